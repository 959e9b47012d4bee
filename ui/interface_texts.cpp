#include "ui/interface.h"
#include "ui/menu_choices.h"
#include "ui/menu_layout.h"
#include "base/world_tables.h"
#include "ui/text_formats.h"
#include "ui/world_records.h"

// A changing number stays centred; the HUD rise keeps control of the line.
static void recentre(sf::Text& text, float windowWidth)
{
    text.setPosition(windowWidth / 2.0f - text.getGlobalBounds().width / 2.0f, text.getPosition().y);
}

void Interface::showLevelTexts()
{
    const LevelView& view = *level;
    if (hud.hudChangesShown != view.hudChanges) {
        hud.hudChangesShown = view.hudChanges;
        hud.hudText.setString(view.clockShown ? timeText(view.clock) : integerText(view.score));
        recentre(hud.hudText, layout.windowWidth);
        // The final stage's countdown, with its caption so it is not read as a second score.
        hud.hudSubText.setString(view.countdownShown ? "ends in " + integerText(view.countdown) + "s" : "0");
        recentre(hud.hudSubText, layout.windowWidth);
    }
    // The player has grabbed: the explore label is no longer a hint.
    if (!view.grabHint && labelSprites.size() > LabelExplore)
        labelSprites[LabelExplore].setColor(sf::Color(255, 255, 255, 255));
}

void Interface::recordResult(int score, float progress, float time, bool exploreMode, int world)
{
    records.newRecord = false;
    records.levelComplete = false;
    records.worldCompleted = false;
    const RunVerdict verdict = applyRunResult(records.worldProgress, records.worldBestScore, records.worldBestTime,
                                              worldTrack[world], score, progress, time, exploreMode);
    records.newRecord = verdict.newRecord;
    records.levelComplete = verdict.levelComplete;
    records.worldCompleted = verdict.worldCompleted;
    levelPanel.resultText.setString(verdict.resultLine);
    refreshWorldTexts();
    updateDots();
}

// A list row's value in ink; a word in its place ("locked", "not yet") smaller and softer.
static void showRowValue(sf::Text& text, const std::string& words, bool quiet)
{
    text.setString(words);
    text.setCharacterSize(quiet ? rowQuietLetters : rowValueLetters);
    text.setFillColor(quiet ? sf::Color(120, 112, 140) : sf::Color(34, 30, 46));
}

void Interface::refreshWorldTexts()
{
    for (std::size_t i = 0; i < 4; ++i) {
        const float progress = records.worldProgress[i], bestTime = records.worldBestTime[i];
        showRowValue(*records.worldTimeTexts[i], worldTimeListText(progress, bestTime),
                     worldTimeIsQuiet(progress, bestTime));
        showRowValue(*records.worldScoreTexts[i], worldScoreListText(records.worldBestScore[i]),
                     records.worldBestScore[i] == 0.0f);
    }
    records.tutorialHintShown = noWorldPlayedYet(records.worldProgress, records.worldBestScore, records.worldBestTime);
}

#include "ui/interface.h"
#include "ui/menu_choices.h"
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
    if (hudChangesShown != view.hudChanges) {
        hudChangesShown = view.hudChanges;
        hudText.setString(view.clockShown ? timeText(view.clock) : integerText(view.score));
        recentre(hudText, windowWidth);
        // The final stage's countdown, with its caption so it is not read as a second score.
        hudSubText.setString(view.countdownShown ? "ends in " + integerText(view.countdown) + "s" : "0");
        recentre(hudSubText, windowWidth);
    }
    // The player has grabbed: the explore label is no longer a hint.
    if (!view.grabHint && labelSprites.size() > LabelExplore)
        labelSprites[LabelExplore].setColor(sf::Color(255, 255, 255, 255));
}

void Interface::recordResult(int score, float progress, float time, bool exploreMode, int world)
{
    newRecord = false;
    levelComplete = false;
    worldCompleted = false;
    const RunVerdict verdict = applyRunResult(worldProgress, worldBestScore, worldBestTime, worldTrack[world],
                                              score, progress, time, exploreMode);
    newRecord = verdict.newRecord;
    levelComplete = verdict.levelComplete;
    worldCompleted = verdict.worldCompleted;
    resultText.setString(verdict.resultLine);
    refreshWorldTexts();
    updateDots();
}

void Interface::refreshWorldTexts()
{
    for (int i = 0; i < 4; ++i) {
        worldTimeTexts[i]->setString(worldTimeListText(worldProgress[i], worldBestTime[i]));
        worldScoreTexts[i]->setString(worldScoreListText(worldBestScore[i]));
    }
}

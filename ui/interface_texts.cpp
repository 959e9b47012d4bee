#include "ui/interface.h"
#include "game/world_tables.h"
#include "ui/text_formats.h"
#include "ui/world_records.h"

// A changing number stays centred; the HUD rise keeps control of the line.
static void recentre(sf::Text& text, float windowWidth)
{
    text.setPosition(windowWidth / 2.0f - text.getGlobalBounds().width / 2.0f, text.getPosition().y);
}

void Interface::resetSessionTexts(bool exploreMode)
{
    finalMusicStarted = false;
    bannerVisible = false;
    if (exploreMode) {
        // The explore clock rises in at once; the score waits for the final stage.
        hudText.setString("0.0s");
        startHudRise();
    } else {
        hudText.setString("0");
    }
    hudSubText.setString("0");
}

void Interface::setHudScore(int score)
{
    hudText.setString(integerText(score));
    recentre(hudText, windowWidth);
}

void Interface::setHudTime(float seconds)
{
    hudText.setString(timeText(seconds));
    recentre(hudText, windowWidth);
}

void Interface::setHudSubText(int value)
{
    // The final stage's countdown, with its caption so it is not read as a second score.
    hudSubText.setString("ends in " + integerText(value) + "s");
    recentre(hudSubText, windowWidth);
}

void Interface::recordResult(int score, float progress, float time, bool exploreMode, int world)
{
    resultsMoved = false;
    newRecord = false;
    bannerVisible = false;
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
    if (!resultsShown) {
        resultsOpening = true;
        resultsShown = true;
    }
}

void Interface::refreshWorldTexts()
{
    for (int i = 0; i < 4; ++i) {
        worldTimeTexts[i]->setString(worldTimeListText(worldProgress[i], worldBestTime[i]));
        worldScoreTexts[i]->setString(worldScoreListText(worldBestScore[i]));
    }
}

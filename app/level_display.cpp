/*
 * Keeps the level's view and the interface in step: a level screen is set on both at once, a HUD
 * rise request is passed on once, and the panel's opening and closing flags drive its slide until
 * the interface reports it done.
 */
#include "app/level_display.h"

#include "game/game.h"
#include "ui/interface.h"
#include "ui/screens.h"

namespace {

ScreenNumber screenNumber(LevelScreen screen)
{
    switch (screen) {
    case LevelScreen::Tutorial: return Tutorial;
    case LevelScreen::NormalPlay: return NormalPlay;
    case LevelScreen::ExplorePlay: return ExplorePlay;
    case LevelScreen::Results: return Results;
    case LevelScreen::None: break;
    }
    // LevelScreen::None, the view off any level, answers WorldSelect.
    return WorldSelect;
}

} // namespace

void showLevelScreen(Game& game, Interface& iface, LevelScreen screen)
{
    game.view.screen = screen;
    iface.screen = screenNumber(screen);
}

void showLevelView(Game& game, Interface& iface)
{
    iface.showLevelTexts();
    if (game.view.hudRiseRequested) {
        // Cleared before the rise starts, so each request starts one rise.
        game.view.hudRiseRequested = false;
        iface.startHudRise();
    }
}

void togglePausePanel(LevelPanel& panel, Interface& iface)
{
    if (panel.shown) {
        panel.closing = true;
        return;
    }
    panel.opening = true;
    iface.raiseLevelPanel();
    panel.shown = true;
}

void slideLevelPanel(LevelPanel& panel, Interface& iface, float dt)
{
    if (!panel.sliding()) return;
    // The slide ends only when the interface says it has arrived; a closing panel then stops
    // counting as shown.
    if (!iface.slideLevelPanel(panel.opening, dt)) return;
    if (panel.closing) panel.shown = false;
    panel.opening = false;
    panel.closing = false;
    panel.moved = true;
}

void showRunResult(LevelView& view, Interface& iface, int score, float progress, float time, bool exploreMode,
                   int world)
{
    view.panel.moved = false;
    view.bannerVisible = false;
    iface.recordResult(score, progress, time, exploreMode, world);
    // Unlike the pause panel, nothing is put back above the window first.
    if (!view.panel.shown) {
        view.panel.opening = true;
        view.panel.shown = true;
    }
}

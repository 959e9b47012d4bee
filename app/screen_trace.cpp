/*
 * Names the current screen in words and writes each lasting change of that name through the trace
 * file set up from ZENTREL_SCREEN_TRACE. screenState joins the screen, the level's state and
 * whether a slide is running. ScreenTrace::shown compares that name with the one from its previous
 * call and the one last written.
 */
#include "app/screen_trace.h"

#include "ui/interface.h"
#include "ui/menu_choices.h"
#include "ui/screens.h"

namespace {

std::string levelState(const Interface& iface)
{
    if (iface.screen == Results) return "results";
    // The order matters: results come first, and the pause panel is checked before the count-in,
    // so a paused count-in reads "pause panel".
    if (iface.level->panel.shown) return "pause panel";
    if (iface.level->countingIn()) return "count-in";
    return iface.screen == ExplorePlay ? "explore play" : "normal play";
}

} // namespace

std::string screenState(const Interface& iface)
{
    std::string name;
    bool moving = false;
    switch (iface.screen) {
    case MainMenu:
        name = "main menu";
        moving = iface.menuSlideRunning();
        break;
    case WorldSelect:
        name = iface.menus.hoveredSide == SideLeft ? "explore list" : "world list";
        moving = iface.menuSlideRunning();
        break;
    case MakingOf:
        // The page is shown counting from 1.
        name = "making-of page " + std::to_string(iface.makingOf.makingOfPage + 1);
        moving = iface.menuSlideRunning();
        break;
    case NormalPlay:
    case ExplorePlay:
    case Results:
        name = levelState(iface);
        moving = iface.level->panel.sliding();
        break;
    case Tutorial:
        name = "tutorial step " + std::to_string(iface.tutorial.tutorialStep);
        break;
    }
    return moving ? name + " moving" : name;
}

ScreenTrace& ScreenTrace::instance()
{
    static ScreenTrace trace;
    return trace;
}

ScreenTrace::ScreenTrace() : file("ZENTREL_SCREEN_TRACE") {}

void ScreenTrace::shown(const Interface& iface)
{
    if (!file.active()) return;
    std::string state = screenState(iface);
    // A state is written only when it comes up on two calls in a row and differs from the last one
    // written. A screen held for a single call is never written, and a one-call flicker back to
    // the written state writes nothing.
    if (state == seen && state != written) {
        file.write(state + "\n");
        written = state;
    }
    seen = std::move(state);
}

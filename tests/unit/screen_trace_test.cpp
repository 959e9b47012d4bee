// The screen states the game reports to whoever drives it from outside: a
// state "at rest" must mean keys are taken, so every slide reads as moving.
#include "app/screen_trace.h"
#include "ui/menu_choices.h"
#include "ui/screens.h"
#include "interface_window_fixture.h"

// Each row sets every field screenState reads, so nothing left over from the previous row can
// change the answer.
TEST_F(InterfaceWindowTest, ScreenStateNamesTheScreenAndEverySlide)
{
    struct Case {
        ScreenNumber screen;
        int side;
        int page;
        int step;
        bool panelOpening, pageForward, levelPanelShown, levelPanelOpening, levelPanelClosing;
        const char* state;
    };
    // Rows show how the text is built: the world list reads "explore list" on the left side, the
    // making-of page counts from one (page 4 gives "page 5"), the level panel reads "moving" while
    // it opens or closes, and results use the same panel flags.
    const Case cases[] = {
        {MainMenu, NoSideChosen, 0, 0, false, false, false, false, false, "main menu"},
        {MainMenu, SideRight, 0, 0, true, false, false, false, false, "main menu moving"},
        {WorldSelect, SideRight, 0, 0, false, false, false, false, false, "world list"},
        {WorldSelect, SideLeft, 0, 0, false, false, false, false, false, "explore list"},
        {WorldSelect, SideLeft, 0, 0, true, false, false, false, false, "explore list moving"},
        {MakingOf, SideBottom, 0, 0, false, false, false, false, false, "making-of page 1"},
        {MakingOf, SideBottom, 4, 0, false, true, false, false, false, "making-of page 5 moving"},
        {NormalPlay, SideRight, 0, 0, false, false, false, false, false, "normal play"},
        {ExplorePlay, SideLeft, 0, 0, false, false, false, false, false, "explore play"},
        {NormalPlay, SideRight, 0, 0, false, false, true, true, false, "pause panel moving"},
        {ExplorePlay, SideLeft, 0, 0, false, false, true, false, false, "pause panel"},
        {NormalPlay, SideRight, 0, 0, false, false, true, false, true, "pause panel moving"},
        {Results, SideRight, 0, 0, false, false, true, true, false, "results moving"},
        {Results, SideLeft, 0, 0, false, false, true, false, false, "results"},
        {Tutorial, SideRight, 0, 3, false, false, false, false, false, "tutorial step 3"},
    };
    // Menu, making-of and tutorial fields live on iface, but the level panel lives on the
    // fixture's view, and both sets are set for every row.
    for (const Case& c : cases) {
        iface->screen = c.screen;
        iface->menus.hoveredSide = c.side;
        iface->makingOf.makingOfPage = c.page;
        iface->tutorial.tutorialStep = c.step;
        iface->menus.panelOpening = c.panelOpening;
        iface->makingOf.pageForward = c.pageForward;
        view.panel.shown = c.levelPanelShown;
        view.panel.opening = c.levelPanelOpening;
        view.panel.closing = c.levelPanelClosing;
        // A row passes only if the whole string matches exactly, "moving" suffix included.
        EXPECT_EQ(screenState(*iface), c.state);
    }
}

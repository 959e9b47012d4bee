"""One walk through every menu screen of the real game, by keys and by the
mouse, checked on screenshots; the menu test files run it at their screen sizes."""

from harness import image_stats
from support import (DIFFERENT, Layout, ONE_WORLD_DONE, SAME, click_at, creature_row, image_difference,
                     keep_shot, quit_from_menu, wait_for_creature_row, wait_for_menu, wait_for_screen)


def shown_since(run, before):
    """The screen states the game showed after `before` (an earlier run.screen_states()).

    An input that must change nothing has no state of its own to wait for: follow
    it with one whose states are known and, once they show, check that they are
    all that came (the game handles input in order)."""
    return run.screen_states()[len(before):]


class MenuWalk:
    """Mixed into a GameTestCase: one walk through every menu screen."""

    def assertScreen(self, run, name, like, what, *, state):
        shot = wait_for_screen(run, name, like=like, state=state)
        self.assertLess(image_difference(shot, like), SAME, what)
        return shot

    def assertNewScreen(self, run, name, unlike, what, *, state):
        shot = wait_for_screen(run, name, unlike=unlike, state=state)
        for other in unlike:
            self.assertGreater(image_difference(shot, other), DIFFERENT, what)
        return shot

    def assertCreature(self, run, layout, explore, expected, what):
        self.assertEqual(wait_for_creature_row(run, layout, explore, expected), expected, what)

    def walk_the_menus(self, width, height):
        run = self.start_game(width, height, add={"profile.zob": ONE_WORLD_DONE})
        layout = Layout(width, height)
        wait_for_menu(run)
        menu = wait_for_screen(run, "main_menu", state="main menu")
        mean, spread = image_stats(menu)
        self.assertGreater(spread, 0.05, "the main menu is one flat colour")

        # Normal list by keys: Down walks rows 0..3 and stops; Up climbs to the tutorial row.
        run.key("Right")
        normal = self.assertNewScreen(run, "normal_list", [menu], "Right did not open the normal list",
                                      state="world list")
        self.assertIsNone(creature_row(run, layout, False), "a creature before any row is chosen")
        for presses, expected in (("Down", 0), ("Down Down Down", 3), ("Down", 3),
                                  ("Up", 2), ("Up Up Up", 8), ("Up", 8)):
            run.key(*presses.split())
            self.assertCreature(run, layout, False, expected, "after " + presses)
            keep_shot(run.screenshot(), "%dx%d_normal_list_row%d" % (width, height, expected))
        run.key("Escape")
        self.assertScreen(run, "back_by_escape", menu, "Escape on the normal list", state="main menu")

        # Explore list by keys: only row 1 (world 3) is open.
        run.key("Left")
        explore = self.assertNewScreen(run, "explore_list", [menu, normal],
                                       "Left did not open the explore list", state="explore list")
        for keys in ("Down", "Down Up"):
            run.key(*keys.split())
            self.assertCreature(run, layout, True, 1, "after " + keys)
        keep_shot(run.screenshot(), "%dx%d_explore_list_row1" % (width, height))
        run.key("Right")
        self.assertScreen(run, "back_by_right", menu, "Right on the explore list", state="main menu")

        # Both lists by the mouse: the creature follows the pointer; back by
        # right click and by each list's back margin.
        click_at(run, layout.side_right())
        self.assertScreen(run, "normal_by_click", normal, "a click on the right side", state="world list")
        for row in (2, 8):
            run.move_mouse(*layout.normal_row(row))
            self.assertCreature(run, layout, False, row, "hovering row %d" % row)
        click_at(run, layout.normal_row(8), button=3)
        self.assertScreen(run, "back_by_right_click", menu, "right click", state="main menu")
        click_at(run, layout.side_right())
        self.assertScreen(run, "normal_by_click_again", normal, "a click on the right side",
                          state="world list")
        click_at(run, layout.normal_back_margin())
        self.assertScreen(run, "back_by_normal_margin", menu, "normal back margin", state="main menu")

        click_at(run, layout.side_left())
        self.assertScreen(run, "explore_by_click", explore, "a click on the left side", state="explore list")
        run.move_mouse(*layout.explore_row(1))
        self.assertCreature(run, layout, True, 1, "hovering the open row")
        run.move_mouse(*layout.explore_row(2))
        self.assertCreature(run, layout, True, None, "hovering a locked row")
        before = run.screen_states()
        click_at(run, layout.explore_row(2))   # locked: starts nothing
        self.assertScreen(run, "locked_row_clicked", explore, "a click on a locked row", state="explore list")
        # The back margin's click comes after it: once the main menu is back, the
        # locked row's click was handled, and the panel's way out is all that showed.
        click_at(run, layout.explore_back_margin())
        self.assertScreen(run, "back_by_explore_margin", menu, "explore back margin", state="main menu")
        self.assertEqual(shown_since(run, before), ["explore list moving", "main menu"],
                         "a click on a locked row")

        # Making-of by keys: pages turn both ways, Up goes back.
        run.key("Down")
        page0 = self.assertNewScreen(run, "making_of_page0", [menu], "Down did not open the making-of",
                                     state="making-of page 1")
        run.key("Right")
        page1 = self.assertNewScreen(run, "making_of_page1", [page0], "Right did not turn the page",
                                     state="making-of page 2")
        run.key("Left")
        self.assertScreen(run, "making_of_back_to_page0", page0, "Left", state="making-of page 1")
        before = run.screen_states()
        run.key("Left")   # nothing before the first page
        self.assertScreen(run, "making_of_still_page0", page0, "Left on page 0", state="making-of page 1")
        run.key("Up")
        self.assertScreen(run, "back_by_up", menu, "Up on the making-of", state="main menu")
        self.assertEqual(shown_since(run, before), ["making-of page 1 moving", "main menu"],
                         "Left on page 0")

        # Making-of by the mouse: right and left edges turn, the top fifth closes.
        click_at(run, layout.side_bottom())
        self.assertScreen(run, "making_of_by_click", page0, "bottom click", state="making-of page 1")
        click_at(run, layout.page_forward())
        self.assertScreen(run, "making_of_click_forward", page1, "right edge", state="making-of page 2")
        click_at(run, layout.page_forward())
        self.assertNewScreen(run, "making_of_page2", [page1, page0], "the second forward click",
                             state="making-of page 3")
        click_at(run, layout.page_back())
        self.assertScreen(run, "making_of_click_back", page1, "left edge", state="making-of page 2")
        click_at(run, layout.close_band())
        self.assertScreen(run, "back_by_top_click", menu, "top fifth", state="main menu")
        for way_back in ("Escape", "right click"):
            run.key("Down")
            # Reopened on its first page.
            self.assertScreen(run, "making_of_again", page0, way_back, state="making-of page 1")
            if way_back == "Escape":
                run.key("Escape")
            else:
                click_at(run, layout.page_forward(), button=3)
            self.assertScreen(run, "back_again", menu, way_back, state="main menu")

        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertEqual(run.workdir.read("profile.zob", binary=True), ONE_WORLD_DONE)

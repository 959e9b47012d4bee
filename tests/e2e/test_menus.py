"""The menu screens of the real game, driven by keys and by the mouse: the main
menu's sides, both world lists with their creature, the making-of pages and
every way back to the main menu, checked on screenshots."""

import time
import unittest

from harness import GameTestCase, image_stats
from menu_support import (EXIT_TIMEOUT, NO_WORLD_DONE, ONE_WORLD_DONE, Layout, click_at,
                          creature_row, image_difference, keep_shot, loud_span, settle,
                          wait_for_menu, wait_for_wav, wav_position, wav_rms)

SAME = 0.02        # two shots of the same still screen
DIFFERENT = 0.06   # two different screens


class MenuNavigationTest(GameTestCase):

    def shot(self, run, name):
        path = run.screenshot(name)
        keep_shot(path, "%dx%d_%s" % (run.display.width, run.display.height, name))
        return path

    def assertSameScreen(self, shot, reference, what):
        self.assertLess(image_difference(shot, reference), SAME, what)

    def assertOtherScreen(self, shot, reference, what):
        self.assertGreater(image_difference(shot, reference), DIFFERENT, what)

    def walk_the_menus(self, width, height):
        run = self.start_game(width, height, add={"profile.zob": ONE_WORLD_DONE})
        layout = Layout(width, height)
        wait_for_menu(run)
        menu = self.shot(run, "main_menu")
        mean, spread = image_stats(menu)
        self.assertGreater(spread, 0.05, "the main menu is one flat colour")

        # Normal list by keys: Down walks rows 0..3 and stops; Up climbs to the tutorial row.
        run.key("Right")
        settle()
        normal = self.shot(run, "normal_list")
        self.assertOtherScreen(normal, menu, "Right did not open the normal list")
        self.assertIsNone(creature_row(run, layout, False), "a creature before any row is chosen")
        for presses, expected in (("Down", 0), ("Down Down Down", 3), ("Down", 3),
                                  ("Up", 2), ("Up Up Up", 8), ("Up", 8)):
            run.key(*presses.split())
            self.assertEqual(creature_row(run, layout, False), expected, "after " + presses)
            if expected == 3:
                self.shot(run, "normal_list_row3")
        self.shot(run, "normal_list_tutorial_row")
        run.key("Escape")
        settle()
        self.assertSameScreen(self.shot(run, "back_by_escape"), menu, "Escape on the normal list")

        # Explore list by keys: only row 1 (world 3) is open.
        run.key("Left")
        settle()
        explore = self.shot(run, "explore_list")
        self.assertOtherScreen(explore, menu, "Left did not open the explore list")
        self.assertOtherScreen(explore, normal, "the explore list looks like the normal one")
        for key in ("Down", "Down Up"):
            run.key(*key.split())
            self.assertEqual(creature_row(run, layout, True), 1, "after " + key)
        self.shot(run, "explore_list_row1")
        run.key("Right")
        settle()
        self.assertSameScreen(self.shot(run, "back_by_right"), menu, "Right on the explore list")

        # Both lists by the mouse: the creature follows the pointer; back by
        # right click and by each list's back margin.
        click_at(run, layout.side_right())
        settle()
        self.assertLess(image_difference(self.shot(run, "normal_by_click"), normal), DIFFERENT)
        run.move_mouse(*layout.normal_row(2))
        self.assertEqual(creature_row(run, layout, False), 2, "hovering row 2")
        run.move_mouse(*layout.normal_row(8))
        self.assertEqual(creature_row(run, layout, False), 8, "hovering the tutorial row")
        click_at(run, layout.normal_row(8), button=3)
        settle()
        self.assertSameScreen(self.shot(run, "back_by_right_click"), menu, "right click")
        click_at(run, layout.side_right())
        settle()
        click_at(run, layout.normal_back_margin())
        settle()
        self.assertSameScreen(self.shot(run, "back_by_normal_margin"), menu, "normal back margin")

        click_at(run, layout.side_left())
        settle()
        self.assertLess(image_difference(self.shot(run, "explore_by_click"), explore), DIFFERENT)
        run.move_mouse(*layout.explore_row(1))
        self.assertEqual(creature_row(run, layout, True), 1, "hovering the open row")
        run.move_mouse(*layout.explore_row(2))
        self.assertIsNone(creature_row(run, layout, True), "a creature beside a locked row")
        click_at(run, layout.explore_row(2))   # locked: starts nothing
        settle(1.0)
        click_at(run, layout.explore_back_margin())
        settle()
        self.assertSameScreen(self.shot(run, "back_by_explore_margin"), menu, "explore back margin")

        # Making-of by keys: pages turn both ways, Up goes back.
        run.key("Down")
        settle()
        page0 = self.shot(run, "making_of_page0")
        self.assertOtherScreen(page0, menu, "Down did not open the making-of")
        run.key("Right")
        settle()
        page1 = self.shot(run, "making_of_page1")
        self.assertOtherScreen(page1, page0, "Right did not turn the page")
        run.key("Left")
        settle()
        self.assertSameScreen(self.shot(run, "making_of_back_to_page0"), page0, "Left")
        run.key("Left")   # nothing before the first page
        settle()
        self.assertSameScreen(self.shot(run, "making_of_still_page0"), page0, "Left on page 0")
        run.key("Up")
        settle()
        self.assertSameScreen(self.shot(run, "back_by_up"), menu, "Up on the making-of")

        # Making-of by the mouse: right and left edges turn, the top fifth closes.
        click_at(run, layout.side_bottom())
        settle()
        self.assertSameScreen(self.shot(run, "making_of_by_click"), page0, "bottom click")
        click_at(run, layout.page_forward())
        settle()
        self.assertSameScreen(self.shot(run, "making_of_click_forward"), page1, "right edge")
        click_at(run, layout.page_forward())
        settle()
        page2 = self.shot(run, "making_of_page2")
        self.assertOtherScreen(page2, page1, "the second forward click")
        click_at(run, layout.page_back())
        settle()
        self.assertSameScreen(self.shot(run, "making_of_click_back"), page1, "left edge")
        click_at(run, layout.close_band())
        settle()
        self.assertSameScreen(self.shot(run, "back_by_top_click"), menu, "top fifth")
        for way_back in ("Escape", "right click"):
            run.key("Down")
            settle()
            # Reopened on its first page.
            self.assertSameScreen(self.shot(run, "making_of_again"), page0, way_back)
            if way_back == "Escape":
                run.key("Escape")
            else:
                click_at(run, layout.page_forward(), button=3)
            settle()
            self.assertSameScreen(self.shot(run, "back_again"), menu, way_back)

        run.key("Escape")
        result = run.wait_exit(EXIT_TIMEOUT)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertEqual(run.workdir.read("profile.zob", binary=True), ONE_WORLD_DONE)

    def test_every_menu_screen_by_keys_and_mouse(self):
        for width, height in ((1920, 1080), (1280, 1024)):
            with self.subTest(screen="%dx%d" % (width, height)):
                self.walk_the_menus(width, height)

    def test_explore_stays_locked_without_a_completed_world(self):
        run = self.start_game(1920, 1080, add={"profile.zob": NO_WORLD_DONE}, sound="wave")
        layout = Layout(1920, 1080)
        wait_for_menu(run)
        menu = self.shot(run, "locked_menu")
        quiet = wav_rms(run.wav_path, max(0.0, wav_position(run) - 1.5), 1.0)

        # The error buzz lasts half a second; the click of an opening panel is short.
        def loud_after(action):
            at = wav_position(run)
            action()
            wait_for_wav(run, at + 1.5)
            return loud_span(run.wav_path, at, 1.2, quiet * 2.0)

        buzz_by_key = loud_after(lambda: run.key("Left"))
        settle(1.0)
        self.assertSameScreen(self.shot(run, "locked_after_left"), menu, "Left opened a panel")
        buzz_by_click = loud_after(lambda: click_at(run, layout.side_left()))
        settle(1.0)
        self.assertSameScreen(self.shot(run, "locked_after_click"), menu, "a left click opened a panel")
        click_only = loud_after(lambda: run.key("Right"))
        settle()
        self.assertOtherScreen(self.shot(run, "normal_list"), menu, "Right did not open the list")
        self.assertGreaterEqual(buzz_by_key, 0.3, "no error sound after Left")
        self.assertGreaterEqual(buzz_by_click, 0.3, "no error sound after the click")
        self.assertLess(click_only, 0.2, "the panel's click sounds like the error")

        run.key("Escape")
        settle()
        run.key("Escape")
        result = run.wait_exit(EXIT_TIMEOUT)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(run.workdir.read("profile.zob", binary=True), NO_WORLD_DONE)


if __name__ == "__main__":
    unittest.main()

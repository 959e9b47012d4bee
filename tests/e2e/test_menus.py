"""The menu screens of the real game on a wide screen, driven by keys and by
the mouse: the main menu's sides, both world lists with their creature, the
making-of pages and every way back to the main menu, checked on screenshots;
and the explore side staying shut while no world is completed."""

import unittest

from harness import GameTestCase
from support import (ERROR_SOUND_LIFT, ERROR_SOUND_SECONDS, Layout, NO_WORLD_DONE, click_at, loud_span,
                     quit_from_menu, wait_for_error_sound, wait_for_menu, wait_for_screen, wait_for_wav,
                     wav_position, wav_rms)
from menu_walk import MenuWalk, shown_since


class MenuNavigationTest(MenuWalk, GameTestCase):

    def test_every_menu_screen_by_keys_and_mouse(self):
        self.walk_the_menus(1920, 1080)

    def test_explore_stays_locked_without_a_completed_world(self):
        run = self.start_game(1920, 1080, add={"profile.zob": NO_WORLD_DONE}, sound="wave")
        layout = Layout(1920, 1080)
        wait_for_menu(run)
        menu = wait_for_screen(run, "locked_menu", state="main menu")
        quiet = wav_rms(run.wav_path, max(0.0, wav_position(run) - 1.5), 1.0)

        def buzz_after(action):
            at = wav_position(run)
            action()
            return wait_for_error_sound(run, at, quiet)

        # The error sound lasts about 0.4 s; the click of an opening panel is short.
        def loud_after(action):
            at = wav_position(run)
            action()
            wait_for_wav(run, at + 1.5)
            return loud_span(run.wav_path, at, 1.2, quiet * ERROR_SOUND_LIFT)

        # The error sound says the game has handled the press: from then on a
        # panel would be on its way.
        before = run.screen_states()
        buzz_by_key = buzz_after(lambda: run.key("Left"))
        self.assertGreaterEqual(buzz_by_key, ERROR_SOUND_SECONDS, "no error sound after Left")
        self.assertEqual(shown_since(run, before), [], "Left opened a panel")
        self.assertScreen(run, "locked_after_left", menu, "Left opened a panel", state="main menu")
        buzz_by_click = buzz_after(lambda: click_at(run, layout.side_left()))
        self.assertGreaterEqual(buzz_by_click, ERROR_SOUND_SECONDS, "no error sound after the click")
        self.assertEqual(shown_since(run, before), [], "a left click opened a panel")
        self.assertScreen(run, "locked_after_click", menu, "a left click opened a panel", state="main menu")
        click_only = loud_after(lambda: run.key("Right"))
        self.assertNewScreen(run, "normal_list", [menu], "Right did not open the list", state="world list")
        # The same measure that finds the error sound above must not find it here
        # (the menu loop's own beats add a window or two to either).
        self.assertLess(click_only, ERROR_SOUND_SECONDS, "the panel's click sounds like the error")

        run.key("Escape")
        self.assertScreen(run, "back", menu, "Escape on the normal list", state="main menu")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(run.workdir.read("profile.zob", binary=True), NO_WORLD_DONE)


if __name__ == "__main__":
    unittest.main()

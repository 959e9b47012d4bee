"""The keyboard belongs to the window that has the focus: a game in a window
that loses it pauses its level, and keys typed meanwhile (into another window
of the same screen) play nothing. The focus back, the level waits for the
player to resume it."""

import subprocess
import unittest

from harness import GameTestCase
from support import (ROUTE_KEYS, ROUTES_CLEARED, STARTUP_TIMEOUT, press_and_show, quit_from_menu,
                     start_from_normal_list, tap, wait_for_count, wait_for_menu)

TAPS = 30   # E, P, L and D together


def root_window(run):
    """The screen's root window: with no window manager, focusing it takes the
    focus from every program's window, as switching to another program does."""
    info = subprocess.run(["xwininfo", "-root"], env=run.display.env(), capture_output=True, text=True,
                          timeout=20, check=True).stdout
    return next(line.split()[3] for line in info.splitlines() if "Window id:" in line)


class FocusTest(GameTestCase):

    def test_keys_typed_elsewhere_play_nothing_and_the_level_pauses(self):
        run = self.start_game(1920, 1080, args=["--window", "1280x720"])
        wait_for_menu(run)
        window = run.wait_for_window(STARTUP_TIMEOUT)
        start_from_normal_list(run, "1")

        run.display.run_tool("xdotool", "windowfocus", root_window(run))
        run.wait_until_shown("pause panel")
        for _ in range(TAPS):
            tap(run, *ROUTE_KEYS)
            run.wait_frames(3)   # the game has seen each tap come and go
        self.assertNotIn("first grab !", run.log_lines(), "keys typed into another window grabbed")
        self.assertEqual(run.screen_state(), "pause panel")

        # Back in the game: still paused until Space.
        run.display.run_tool("xdotool", "windowfocus", window)
        run.wait_frames(3)
        self.assertEqual(run.screen_state(), "pause panel")
        press_and_show(run, "space", "normal play")

        press_and_show(run, "Escape", "pause panel")
        press_and_show(run, "Escape", "world list")
        wait_for_count(run, ROUTES_CLEARED, 2)
        press_and_show(run, "Escape", "main menu")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertNotIn("first grab !", result.log)


if __name__ == "__main__":
    unittest.main()

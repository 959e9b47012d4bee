"""The game stopped from outside keeps what the run earned. A stop signal (a
desktop logout's SIGTERM, Ctrl-C's SIGINT, a closed terminal's SIGHUP) ends
it as a closed window does: the records saved, "Exiting !", status 0, even
when more signals follow while it saves. A display that goes away under it
(its window destroyed by another program, its X client killed, the X server
gone) saves the records too, names what happened in one line on standard
error and in the log, and ends with status 1."""

import os
import signal
import subprocess
import unittest

from harness import GameTestCase
from support import (EXIT_TIMEOUT, ONE_WORLD_DONE, earn_explore_time, profile_bytes, read_profile,
                     start_from_normal_list, wait_for_menu)

W, H = 1280, 800
EARNED_WORLD_TRACK = 0       # world 1, the top row: open in the prepared profile
OPENED = profile_bytes(progress=[1.0 if t == EARNED_WORLD_TRACK else 0.0 for t in range(4)])


def send_until_exit(run, number):
    """Sends `number` again and again until the game has ended: some arrive
    while it saves the records and leaves."""
    while True:
        try:
            os.kill(run.process.pid, number)
        except ProcessLookupError:
            return
        try:
            run.process.wait(0.005)
            return
        except subprocess.TimeoutExpired:
            pass


class StoppedFromOutsideTest(GameTestCase):

    def level_after_a_record(self):
        """A normal level on screen, after an explore best time earned in the same run."""
        run = self.start_game(W, H, add={"profile.zob": OPENED})
        wait_for_menu(run)
        earn_explore_time(run)
        start_from_normal_list(run, "2", starts=2)
        return run

    def assert_saved(self, run, result):
        self.assertIn("profile saved", result.stderr_lines)
        progress, _, best_time = read_profile(run.workdir)
        self.assertEqual(progress[EARNED_WORLD_TRACK], 1.0)
        self.assertGreater(best_time[EARNED_WORLD_TRACK], 1.0, best_time)
        self.assertEqual([name for name in os.listdir(run.workdir.path) if name.startswith("profile.zob.")], [],
                         "a temporary file was left behind")

    def test_stop_signals_during_a_level_keep_the_records(self):
        cases = [
            ("SIGINT", lambda run: os.kill(run.process.pid, signal.SIGINT)),
            ("SIGHUP", lambda run: os.kill(run.process.pid, signal.SIGHUP)),
            ("SIGTERM", lambda run: send_until_exit(run, signal.SIGTERM)),
        ]
        for name, stop in cases:
            with self.subTest(signal=name):
                run = self.level_after_a_record()
                stop(run)
                result = run.wait_exit(EXIT_TIMEOUT)
                self.assertEqual(result.status, 0, result.stderr)
                self.assertEqual(result.log[-2:], ["stopped by " + name, "Exiting !"])
                self.assert_saved(run, result)

    def test_sigterm_on_the_main_menu_ends_the_game_normally(self):
        run = self.start_game(W, H, add={"profile.zob": ONE_WORLD_DONE})
        wait_for_menu(run)
        os.kill(run.process.pid, signal.SIGTERM)
        result = run.wait_exit(EXIT_TIMEOUT)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-2:], ["stopped by SIGTERM", "Exiting !"])
        self.assertIn("profile saved", result.stderr_lines)
        self.assertEqual(run.workdir.read("profile.zob", binary=True), ONE_WORLD_DONE)

    def test_a_lost_display_during_a_level_keeps_the_records(self):
        cases = [
            # (what happens, how, the start of the line the game ends with)
            ("window destroyed", lambda run: run.display.run_tool("xdotool", "windowclose", run.wait_for_window(5)),
             "display error: the window is lost ("),
            ("client killed", lambda run: run.display.run_tool("xdotool", "windowkill", run.wait_for_window(5)),
             "display lost: the connection to the X server :"),
            ("server gone", lambda run: run.display.close(),
             "display lost: the connection to the X server :"),
        ]
        for name, lose, told in cases:
            with self.subTest(display=name):
                run = self.level_after_a_record()
                lose(run)
                result = run.wait_exit(EXIT_TIMEOUT)
                self.assertEqual(result.status, 1, result.stderr)
                lines = [line for line in result.stderr_lines if line.startswith(told)]
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertIn(lines[0], result.log)
                self.assertNotIn("Exiting !", result.log)
                self.assertFalse([line for line in result.stderr_lines if "X Error" in line or "XIO" in line],
                                 result.stderr)
                self.assert_saved(run, result)


if __name__ == "__main__":
    unittest.main()

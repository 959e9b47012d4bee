"""The real game without a sound device: it starts, plays a level and ends as
usual, and standard error says once that it plays silently instead of
reporting every sound call that failed (hundreds of lines before)."""

import time
import unittest

from harness import GameRun, GameTestCase
from support import EXIT_TIMEOUT, ROUTE_KEYS, start_from_normal_list, tap, wait_for_menu

NOTICE = "no sound device: the game plays silently"
# The resolution line, "smoothing !", "profile saved" and the notice.
MOST_LINES = 6


class NoSoundDeviceTest(GameTestCase):

    def start_without_sound(self, extra_env):
        display = self.start_display(1280, 800)
        workdir = self.make_workdir()
        run = GameRun(display, workdir, extra_env=extra_env)
        self.addCleanup(self._finish_run, run)
        return run

    def test_one_line_says_the_game_plays_silently(self):
        cases = [
            ("no such OpenAL driver", {"ALSOFT_DRIVERS": "nosuchdriver"}),
            # ALSA with no configuration at all finds no device, and ALSA
            # itself then prints its own errors at every attempt.
            ("ALSA without a device", {"ALSOFT_DRIVERS": "alsa", "ALSA_CONFIG_PATH": "/dev/null"}),
        ]
        for name, extra_env in cases:
            with self.subTest(name):
                run = self.start_without_sound(extra_env)
                wait_for_menu(run)
                # A level loads a few dozen sounds, and a catch or a miss plays them.
                start_from_normal_list(run, "1")
                for _ in range(5):
                    tap(run, *ROUTE_KEYS)
                    time.sleep(0.8)
                run.close_window()
                result = run.wait_exit(EXIT_TIMEOUT)
                self.assertEqual(result.status, 0, result.stderr)
                self.assertEqual(result.log[-1], "Exiting !")
                lines = result.stderr_lines
                self.assertEqual(lines.count(NOTICE), 1, result.stderr)
                self.assertLessEqual(len(lines), MOST_LINES, result.stderr)
                self.assertIn("profile saved", lines)


if __name__ == "__main__":
    unittest.main()

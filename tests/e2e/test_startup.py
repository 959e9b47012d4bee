"""Start-up of the real game: resolution choice, log, bindings notice, missing
data, the first picture on screen and a clean exit from the main menu."""

import os
import re
import struct
import unittest

from harness import GameTestCase, image_stats
from support import (DIFFERENT, EXIT_TIMEOUT, INIT_ROUTES, ROUTE_KEYS, ROW_KEYS, STARTUP_TIMEOUT, image_difference,
                     press_and_show, quit_from_menu, start_from_normal_list, tap, wait_for_menu)

FIRST_LOG_LINE = re.compile(r"^Zentrel \d{10}$")

# A profile the game must leave alone when it stops on a failure.
PREPARED_PROFILE = struct.pack("<12f", 1.0, 0.5, 0.0, 0.25, 900, 0, 0, 120, 0, 33.5, 0, 0)


class StartupTest(GameTestCase):

    def quit_early(self, run):
        """Escape on the main menu, once start-up is far enough to have a window."""
        run.wait_for_window(STARTUP_TIMEOUT)
        run.wait_for_stderr("image ", STARTUP_TIMEOUT)
        return quit_from_menu(run, STARTUP_TIMEOUT + EXIT_TIMEOUT)

    def test_resolution_variant_follows_the_screen_shape(self):
        cases = [
            (1920, 1080, "image 1600_900 rap 1.77778 imageX1600 scaleX1.2", True),
            (2048, 1536, "image 2048_1536 rap 1.33333 imageX2048 scaleX1", False),
            (1280, 800, "image 1600_1000 rap 1.6 imageX1600 scaleX0.8", True),
        ]
        for width, height, line, smoothing in cases:
            with self.subTest(screen="%dx%d" % (width, height)):
                result = self.quit_early(self.start_game(width, height))
                self.assertEqual(result.status, 0, result.stderr)
                lines = result.stderr_lines
                self.assertIn(line, lines)
                self.assertEqual(len([l for l in lines if l.startswith("image ")]), 1, lines)
                self.assertEqual("smoothing !" in lines, smoothing, lines)

    def test_menu_shows_then_escape_quits_and_saves(self):
        run = self.start_game(1920, 1080)
        run.wait_for_window(STARTUP_TIMEOUT)
        # Written just before the first frame of the main loop.
        run.wait_for_stderr("smoothing !", STARTUP_TIMEOUT)
        run.wait_until_shown("main menu", STARTUP_TIMEOUT)
        mean, spread = image_stats(run.screenshot("main_menu"))
        self.assertGreater(mean, 0.02, "the screen is black")
        self.assertGreater(spread, 0.01, "the screen is one flat colour")

        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertRegex(result.log[0], FIRST_LOG_LINE)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertIn("profile saved", result.stderr_lines)
        self.assertEqual(len(run.workdir.read("profile.zob", binary=True)), 48)

    def test_a_level_paused_then_quit(self):
        """The smoke run of the quick tier: start, a level, its pause panel, and
        every way back out to a clean exit."""
        run = self.start_game(1280, 800)
        wait_for_menu(run)
        self.assertGreater(image_stats(run.screenshot("main_menu"))[1], 0.01, "the main menu is one flat colour")
        start_from_normal_list(run, ROW_KEYS[0])
        tap(run, *ROUTE_KEYS)
        board = run.screenshot("board")
        press_and_show(run, "space", "pause panel")
        pause = run.screenshot("pause")
        self.assertGreater(image_difference(board, pause), DIFFERENT, "the pause panel did not come down")
        press_and_show(run, "space", "normal play")
        press_and_show(run, "Escape", "pause panel")
        # Escape on the pause panel leaves the level with its result.
        press_and_show(run, "Escape", "world list")
        press_and_show(run, "Escape", "main menu")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log.count(INIT_ROUTES), 1, result.log)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertIn("profile saved", result.stderr_lines)

    def test_log_is_appended_and_names_the_key_source(self):
        display = self.start_display(1280, 800)
        workdir = self.make_workdir()

        first = self.quit_early(self.start_game(display=display, workdir=workdir))
        self.assertEqual(first.status, 0, first.stderr)
        self.assertRegex(first.log[0], FIRST_LOG_LINE)
        self.assertEqual(first.log[1], "bindings.txt not found, using default keys")

        workdir.write("bindings.txt", "CUBES E\nCITRUS P\nDODEC L\nPYRAM D\n")
        second = self.quit_early(self.start_game(display=display, workdir=workdir))
        self.assertEqual(second.status, 0, second.stderr)
        self.assertEqual(second.log[:len(first.log)], first.log, "the first run's lines changed")
        run_starts = [i for i, line in enumerate(second.log) if FIRST_LOG_LINE.match(line)]
        self.assertEqual(run_starts, [0, len(first.log)], second.log)
        self.assertEqual(second.log[len(first.log) + 1], "using bindings.txt keys")
        self.assertEqual(second.log[-1], "Exiting !")

    def test_a_log_that_cannot_be_written_is_said_once_and_the_game_plays_on(self):
        # log.txt a link into a folder that is not there: it cannot be opened.
        workdir = self.make_workdir()
        os.symlink("gone/log.txt", workdir.file("log.txt"))
        run = self.start_game(1280, 800, workdir=workdir)
        run.wait_until_shown("main menu", STARTUP_TIMEOUT)
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        said = [line for line in result.stderr_lines if line.startswith("log.txt cannot be written")]
        self.assertEqual(said, ["log.txt cannot be written: No such file or directory; the game goes on without it"],
                         result.stderr)
        self.assertIn("profile saved", result.stderr_lines)
        self.assertFalse(os.path.exists(workdir.file("gone")))

    def test_missing_data_stops_with_status_1_and_keeps_the_profile(self):
        cases = [
            "graphs/Menu/fondsNus/loading.jpg",
            "graphs/Jauges/J2.png",
            "graphs/Atlas/3_30.png",
        ]
        for missing in cases:
            with self.subTest(missing=missing):
                run = self.start_game(1280, 800, remove=[missing],
                                      add={"profile.zob": PREPARED_PROFILE})
                result = run.wait_exit(STARTUP_TIMEOUT)
                self.assertEqual(result.status, 1, result.stderr)
                self.assertEqual(run.workdir.read("profile.zob", binary=True), PREPARED_PROFILE)
                # The start-up check of the manifest names the file before anything loads.
                line = "error loading game data: %s is missing" % missing
                self.assertEqual(result.stderr_lines, [line], result.stderr)
                self.assertEqual(result.log[-1], line)

    def test_route_3_has_no_picture_31(self):
        # A broken 3_31.png would stop start-up if the game ever asked for it.
        run = self.start_game(1280, 800, add={"graphs/Atlas/3_31.png": b"not a picture"})
        result = self.quit_early(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")


if __name__ == "__main__":
    unittest.main()

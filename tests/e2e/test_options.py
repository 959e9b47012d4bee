"""The command line of the real game: help and version without a screen, bad
options refused before anything is written, a window of a chosen size, and the
game data read from another folder."""

import os
import re
import subprocess
import tempfile
import unittest

from harness import SCREEN_TIMEOUT, GameTestCase, image_stats
from support import STARTUP_TIMEOUT, Layout, click_at, press_and_show, quit_from_menu


def run_plain(args, cwd):
    """The game with no display at all: what it prints and its status."""
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env["ALSOFT_DRIVERS"] = "null"
    return subprocess.run([os.environ["ZENTREL_BIN"]] + args, cwd=cwd, env=env, capture_output=True,
                          text=True, timeout=60)


class OptionsTest(GameTestCase):

    def test_help_and_version_print_and_open_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            help_run = run_plain(["--help"], folder)
            self.assertEqual(help_run.returncode, 0, help_run.stderr)
            for option in ("--window WxH", "--vsync", "--fps N", "--data DIR", "--version",
                           "profile.zob", "log.txt", "bindings.txt"):
                self.assertIn(option, help_run.stdout)
            version = run_plain(["--version"], folder)
            self.assertEqual(version.returncode, 0, version.stderr)
            self.assertRegex(version.stdout, r"^zentrel \d+\.\d+\.\d+( \([0-9a-f]+(-dirty)?\))?\n$")
            self.assertEqual(help_run.stderr + version.stderr, "")
            self.assertEqual(os.listdir(folder), [])

    def test_bad_options_exit_2_and_write_nothing(self):
        workdir = self.make_workdir()
        before = sorted(os.listdir(workdir.path))
        cases = [
            (["--fullscreen"], "unknown option '--fullscreen'"),
            (["--window", "800"], "bad window size '800' for --window"),
            (["--window"], "option --window needs a value"),
            (["--fps", "0"], "bad frame rate '0' for --fps"),
            (["--vsync=on"], "option --vsync takes no value"),
        ]
        for args, reason in cases:
            with self.subTest(args=args):
                result = run_plain(args, workdir.path)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertIn(reason, lines[0])
                self.assertIn("--help", lines[0])
        self.assertEqual(sorted(os.listdir(workdir.path)), before, "a refused run wrote files")

    def test_window_of_a_chosen_size_on_a_larger_screen(self):
        run = self.start_game(1920, 1080, args=["--window", "1280x720"])
        window = run.wait_for_window(STARTUP_TIMEOUT)
        run.wait_for_log("done loading images", STARTUP_TIMEOUT)
        run.wait_until_shown("main menu", STARTUP_TIMEOUT)
        geometry = subprocess.run(["xdotool", "getwindowgeometry", window], env=run.display.env(),
                                  capture_output=True, text=True, timeout=20).stdout
        self.assertIn("Geometry: 1280x720", geometry)
        # Laid out for the window, exactly as a 1280 x 720 screen would be.
        self.assertIn("image 1600_900 rap 1.77778 imageX1600 scaleX0.8", run.stderr().splitlines())
        x, y = [int(v) for v in re.search(r"Position: (-?\d+),(-?\d+)", geometry).groups()]
        self.assertTrue(0 <= x <= 1920 - 1280 and 0 <= y <= 1080 - 720, "the window is off screen: " + geometry)
        shot = run.screenshot("windowed_menu")
        inside, spread = image_stats(shot, (x, y, 1280, 720))
        self.assertGreater(inside, 0.3, "the menu is not drawn in the window")
        self.assertGreater(spread, 0.05, "the window shows one flat colour")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)

    def test_window_larger_than_the_screen_is_fitted_and_said(self):
        run = self.start_game(1280, 800, args=["--window", "1600x1000"])
        window = run.wait_for_window(STARTUP_TIMEOUT)
        run.wait_until_shown("main menu", STARTUP_TIMEOUT)
        geometry = subprocess.run(["xdotool", "getwindowgeometry", window], env=run.display.env(),
                                  capture_output=True, text=True, timeout=20).stdout
        self.assertIn("Geometry: 1280x800", geometry)
        self.assertIn("image 1600_1000 rap 1.6 imageX1600 scaleX0.8", run.stderr().splitlines())
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertIn("zentrel: a window of 1600x1000 is larger than the screen (1280x800): using 1280x800",
                      result.stderr_lines)

    def test_a_window_resized_from_outside_gets_its_size_back_and_clicks_land(self):
        run = self.start_game(1920, 1080, args=["--window", "1280x720"])
        window = run.wait_for_window(STARTUP_TIMEOUT)
        run.wait_until_shown("main menu", STARTUP_TIMEOUT)

        def geometry():
            return subprocess.run(["xdotool", "getwindowgeometry", window], env=run.display.env(),
                                  capture_output=True, text=True, timeout=20).stdout

        run.display.run_tool("xdotool", "windowsize", window, "800", "600")
        run.wait_for_log("window resized to 800x600, set back to 1280x720")
        run.wait_until(lambda: "Geometry: 1280x720" in geometry(), SCREEN_TIMEOUT, "the window's size back")
        # A click on the right side (PLAY), where a 1280 x 720 screen has it.
        x, y = [int(v) for v in re.search(r"Position: (-?\d+),(-?\d+)", geometry()).groups()]
        side_x, side_y = Layout(1280, 720).side_right()
        click_at(run, (x + side_x, y + side_y))
        run.wait_until_shown("world list")
        press_and_show(run, "Escape", "main menu")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)

    def test_data_read_from_another_folder(self):
        data = os.environ["ZENTREL_DATA"]
        run = self.start_game(1280, 800, workdir=self.make_workdir(empty=True), args=["--data", data])
        run.wait_for_window(STARTUP_TIMEOUT)
        run.wait_for_log("done loading images", STARTUP_TIMEOUT)
        run.wait_until_shown("main menu", STARTUP_TIMEOUT)
        self.assertGreater(image_stats(run.screenshot("menu_from_data_folder"))[0], 0.3)
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")
        # The player's files in the working directory, nothing in the data folder.
        self.assertTrue(run.workdir.exists("profile.zob"))
        for name in ("log.txt", "profile.zob"):
            self.assertFalse(os.path.exists(os.path.join(data, name)), name + " written into the data")
        self.assertEqual(sorted(os.listdir(run.workdir.path)), ["log.txt", "profile.zob"])

    def test_missing_data_folder_is_named(self):
        run = self.start_game(1280, 800, workdir=self.make_workdir(empty=True),
                              args=["--data", "/nonexistent/zentrel"])
        result = run.wait_exit(STARTUP_TIMEOUT)
        self.assertNotEqual(result.status, 0)
        self.assertIn("/nonexistent/zentrel", result.stderr)


if __name__ == "__main__":
    unittest.main()

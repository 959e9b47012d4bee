"""The player's profile in the real game: created on the first start, kept
through every way out, wiped by the reset box on the first making-of page (and
by no click on a later page), and never lost when it cannot be written."""

import os
import unittest

from harness import GameTestCase
from support import (ERROR_SOUND_SECONDS, EXIT_TIMEOUT, Layout, ONE_WORLD_DONE, SAME, ZERO_PROFILE, click_at,
                     image_difference, press_and_show, quit_from_menu, wait_for_error_sound, wait_for_menu,
                     wait_for_screen, wav_position, wav_rms)
from menu_walk import shown_since


class ProfileTest(GameTestCase):

    def test_first_start_creates_a_zero_profile(self):
        run = self.start_game(1280, 1024)
        wait_for_menu(run)
        self.assertIn("creating new profile", run.log_lines())
        self.assertEqual(run.workdir.read("profile.zob", binary=True), ZERO_PROFILE)
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertIn("profile saved", result.stderr_lines)
        self.assertEqual(run.workdir.read("profile.zob", binary=True), ZERO_PROFILE)
        self.assertEqual([name for name in os.listdir(run.workdir.path) if name.startswith("profile.zob.")], [],
                         "a temporary file was left behind")

    def test_profile_survives_every_way_out(self):
        def close_window(run):
            run.close_window()

        # Each key with the screen it brings.
        cases = [
            ("escape on the main menu", [], lambda run: run.key("Escape")),
            ("window closed on the main menu", [], close_window),
            ("window closed on the normal list", [("Right", "world list")], close_window),
            ("window closed on the explore list", [("Left", "explore list")], close_window),
            ("window closed on the making-of",
             [("Down", "making-of page 1"), ("Right", "making-of page 2")], close_window),
        ]
        for name, keys, leave in cases:
            with self.subTest(way_out=name):
                run = self.start_game(1280, 1024, add={"profile.zob": ONE_WORLD_DONE})
                wait_for_menu(run)
                self.assertIn("loading profile", run.log_lines())
                for key, state in keys:
                    press_and_show(run, key, state)
                leave(run)
                result = run.wait_exit(EXIT_TIMEOUT)
                self.assertEqual(result.status, 0, result.stderr)
                self.assertEqual(result.log[-1], "Exiting !")
                self.assertIn("profile saved", result.stderr_lines)
                self.assertEqual(run.workdir.read("profile.zob", binary=True), ONE_WORLD_DONE)

    def reset_records(self, run, layout):
        """Clicks the reset box on the first making-of page: the error sound
        answers, and the page stays."""
        run.key("Down")
        page = wait_for_screen(run, "making_of", state="making-of page 1")
        quiet = wav_rms(run.wav_path, max(0.0, wav_position(run) - 1.5), 1.0)
        log_before = run.log_lines()
        at = wav_position(run)
        click_at(run, layout.reset_box_centre())
        # The sound says the click was handled: what follows looks at its outcome.
        self.assertGreaterEqual(wait_for_error_sound(run, at, quiet), ERROR_SOUND_SECONDS,
                                "no error sound after the reset")
        self.assertEqual(run.log_lines(), log_before, "the reset wrote to the log")
        self.assertLess(image_difference(wait_for_screen(run, "after_reset", like=page,
                                                         state="making-of page 1"), page),
                        SAME, "the reset click left the first page")

    def test_reset_box_clears_every_record(self):
        for width, height in ((1920, 1080), (1280, 1024)):
            with self.subTest(screen="%dx%d" % (width, height)):
                run = self.start_game(width, height, add={"profile.zob": ONE_WORLD_DONE},
                                      sound="wave")
                layout = Layout(width, height)
                wait_for_menu(run)
                self.reset_records(run, layout)
                run.key("Escape")
                # No world is completed any more: explore play is locked again.
                menu = wait_for_screen(run, "menu", state="main menu")
                before = run.screen_states()
                run.key("Left")
                self.assertLess(image_difference(run.screenshot("after_left"), menu), SAME)
                # Right comes after it: once the normal list shows, Left was handled.
                press_and_show(run, "Right", "world list")
                self.assertEqual(shown_since(run, before), ["main menu moving", "world list"],
                                 "Left opened the explore list")
                press_and_show(run, "Escape", "main menu")
                result = quit_from_menu(run)
                self.assertEqual(result.status, 0, result.stderr)
                self.assertEqual(run.workdir.read("profile.zob", binary=True), ZERO_PROFILE)

    def test_reset_box_and_volume_icon_act_on_the_first_page_only(self):
        run = self.start_game(1920, 1080, add={"profile.zob": ONE_WORLD_DONE})
        layout = Layout(1920, 1080)
        wait_for_menu(run)
        run.key("Down")
        first = wait_for_screen(run, "first_page", state="making-of page 1")
        run.key("Right")
        second = wait_for_screen(run, "second_page", unlike=(first,), state="making-of page 2")
        before = run.screen_states()
        # Where the first page has its reset box and its volume icon.
        click_at(run, layout.reset_box_centre())
        click_at(run, layout.volume_icon_centre())
        self.assertLess(image_difference(run.screenshot("after_clicks"), second), SAME,
                        "the clicks changed the second page")
        # Escape comes after them: once the main menu shows, the clicks were handled.
        press_and_show(run, "Escape", "main menu")
        self.assertEqual(shown_since(run, before), ["making-of page 2 moving", "main menu"],
                         "the clicks turned or closed the second page")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertIn("profile saved", result.stderr_lines)
        self.assertEqual(run.workdir.read("profile.zob", binary=True), ONE_WORLD_DONE,
                         "a click on the second page wiped the records")
        self.assertFalse([line for line in result.log if line.startswith("animmutestage")],
                         "the sound was switched from the second page")

    def test_failed_save_keeps_the_old_profile_and_says_why(self):
        # Runs as root, so a read-only folder would not stop the write. The
        # profile is a link into a folder that goes away while the game runs
        # (a disk taken out): the save cannot make its file there. What lies at
        # the old temporary name is the game's no longer, and stays as it is.
        workdir = self.make_workdir(add={"saves/mine.zob": ONE_WORLD_DONE})
        os.symlink("saves/mine.zob", workdir.file("profile.zob"))
        os.mkdir(workdir.file("profile.zob.tmp"))
        run = self.start_game(1920, 1080, workdir=workdir, sound="wave")
        wait_for_menu(run)
        self.reset_records(run, Layout(1920, 1080))   # the tables in memory now differ
        press_and_show(run, "Escape", "main menu")
        os.rename(workdir.file("saves"), workdir.file("saves-gone"))
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(workdir.read("saves-gone/mine.zob", binary=True), ONE_WORLD_DONE)
        self.assertFalse(workdir.exists("saves"))
        self.assertEqual(os.readlink(workdir.file("profile.zob")), "saves/mine.zob")
        self.assertNotIn("profile saved", result.stderr_lines)
        failures = [line for line in result.stderr_lines if line.startswith("profile not saved: ")]
        self.assertEqual(len(failures), 1, result.stderr)
        self.assertIn("saves/mine.zob", failures[0])
        self.assertIn("No such file or directory", failures[0])
        self.assertIn(failures[0], result.log)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertTrue(os.path.isdir(workdir.file("profile.zob.tmp")))
        self.assertEqual(os.listdir(workdir.file("profile.zob.tmp")), [])

if __name__ == "__main__":
    unittest.main()

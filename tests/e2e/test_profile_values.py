"""A profile holding values no game saves (NaN, infinities, negatives, huge
numbers) in the real game: those values count as 0, so both world lists look
exactly as they do for the same profile with zeros in their place; the load
is an error and the original file is kept in profile.zob.bak."""

import unittest

from harness import GameTestCase
from support import (SAME, image_difference, press_and_show, profile_bytes, quit_from_menu, wait_for_menu,
                     wait_for_screen)

NAN = float("nan")
INF = float("inf")

# By track: tracks 0 and 1 completed; every other value is impossible.
ODD = profile_bytes(progress=(1.0, 1.0, NAN, -0.5),
                    best_score=(INF, 1200, -5, 1e30),
                    best_time=(95.5, NAN, 1e30, -INF))
# The same with each impossible value at 0.
SANE = profile_bytes(progress=(1.0, 1.0, 0, 0),
                     best_score=(0, 1200, 0, 0),
                     best_time=(95.5, 0, 0, 0))

class ProfileValuesTest(GameTestCase):

    def lists_of(self, profile, name):
        """Screenshots of the normal and the explore list; the run's result."""
        run = self.start_game(1920, 1080, add={"profile.zob": profile})
        wait_for_menu(run)
        menu = wait_for_screen(run, name + "_menu", state="main menu")
        run.key("Right")
        normal = wait_for_screen(run, name + "_normal_list", unlike=(menu,), state="world list")
        press_and_show(run, "Escape", "main menu")
        run.key("Left")
        explore = wait_for_screen(run, name + "_explore_list", unlike=(menu, normal), state="explore list")
        press_and_show(run, "Escape", "main menu")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        return normal, explore, run, result

    def test_impossible_values_show_and_save_as_zero_and_the_file_is_kept(self):
        odd_normal, odd_explore, odd, odd_result = self.lists_of(ODD, "odd")
        sane_normal, sane_explore, _, sane_result = self.lists_of(SANE, "sane")

        self.assertLess(image_difference(odd_normal, sane_normal), SAME, "the normal list differs")
        self.assertLess(image_difference(odd_explore, sane_explore), SAME, "the explore list differs")

        self.assertIn("error loading profile !", odd_result.log)
        self.assertNotIn("error loading profile !", sane_result.log)
        self.assertIn("damaged profile kept in profile.zob.bak", odd_result.log)
        self.assertEqual(odd.workdir.read("profile.zob.bak", binary=True), ODD)
        self.assertEqual(odd.workdir.read("profile.zob", binary=True), SANE)

if __name__ == "__main__":
    unittest.main()

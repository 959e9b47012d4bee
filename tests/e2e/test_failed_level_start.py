"""A level that cannot start ends the game with status 1, but keeps what the
run earned before it: an explore run on an open world sets a best time, then
a level whose board picture, break music or tutorial picture is damaged
(its size kept, so the start-up check lets it by) is started. The game names
the file on standard error and in the log, saves the records and exits 1."""

import unittest

from harness import GameTestCase
from support import (EXIT_TIMEOUT, INIT_ROUTES, LEVEL_START_TIMEOUT, ROUTES_CLEARED, open_explore_list,
                     open_normal_list, press_and_show, profile_bytes, read_profile, wait_for_count,
                     wait_for_menu, wait_game_time)

W, H = 1280, 800
EARNED_WORLD_TRACK = 0       # world 1, the top row: open in the prepared profile
DAMAGED = [
    # (damaged file, key on the normal world list, the line the game ends with)
    ("graphs/Board/plateau_3_1600_1000.jpg", "2", "error loading world pictures"),
    ("vo_audio/zentrel_vo2_waves/zentrel_vo2_break_scoring.ogg", "2", "error loading final music"),
    ("graphs/Tuto/tut3.png", "0", "error loading tutorial pictures"),
]


class FailedLevelStartTest(GameTestCase):

    def earn_explore_time(self, run):
        """Plays world 1 in explore mode for a few seconds and leaves it with its time."""
        open_explore_list(run)
        press_and_show(run, "1", "explore play", LEVEL_START_TIMEOUT)
        wait_for_count(run, INIT_ROUTES, 1)
        wait_game_time(run, 3.0)   # the time to be earned
        press_and_show(run, "Escape", "pause panel")
        press_and_show(run, "Escape", "explore list")
        wait_for_count(run, ROUTES_CLEARED, 2)
        press_and_show(run, "Escape", "main menu")   # the explore list closes

    def test_damaged_level_data_ends_the_game_with_the_records_saved(self):
        opened = profile_bytes(progress=[1.0 if t == EARNED_WORLD_TRACK else 0.0 for t in range(4)])
        for path, key, what in DAMAGED:
            with self.subTest(file=path):
                run = self.start_game(W, H, add={"profile.zob": opened}, damage={path: "zeroed"})
                wait_for_menu(run)
                self.earn_explore_time(run)
                open_normal_list(run)
                run.key(key)
                result = run.wait_exit(EXIT_TIMEOUT)

                line = "%s: %s is damaged (it cannot be decoded)" % (what, path)
                self.assertEqual(result.status, 1, result.stderr)
                self.assertEqual(result.stderr_lines.count(line), 1, result.stderr)
                self.assertIn(line, result.log)
                self.assertNotIn("Exiting !", result.log)
                self.assertIn("profile saved", result.stderr_lines)
                progress, _, best_time = read_profile(run.workdir)
                self.assertEqual(progress[EARNED_WORLD_TRACK], 1.0)
                self.assertGreater(best_time[EARNED_WORLD_TRACK], 1.0, best_time)


if __name__ == "__main__":
    unittest.main()

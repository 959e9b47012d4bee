"""A level that cannot start ends the game with status 1, but keeps what the
run earned before it: an explore run on an open world sets a best time, then
a level whose board picture, break music or tutorial picture is damaged
(its size kept, so the start-up check lets it by) is started. The game names
the file on standard error and in the log, saves the records and exits 1."""

import unittest

from harness import GameTestCase
from support import EXIT_TIMEOUT, earn_explore_time, open_normal_list, profile_bytes, read_profile, wait_for_menu

W, H = 1280, 800
EARNED_WORLD_TRACK = 0       # world 1, the top row: open in the prepared profile
DAMAGED = [
    # (damaged file, key on the normal world list, the line the game ends with)
    ("graphs/Board/plateau_3_1600_1000.jpg", "2", "error loading world pictures"),
    ("vo_audio/zentrel_vo2_waves/zentrel_vo2_break_scoring.ogg", "2", "error loading final music"),
    ("graphs/Tuto/tut3.png", "0", "error loading tutorial pictures"),
]


class FailedLevelStartTest(GameTestCase):

    def test_damaged_level_data_ends_the_game_with_the_records_saved(self):
        opened = profile_bytes(progress=[1.0 if t == EARNED_WORLD_TRACK else 0.0 for t in range(4)])
        for path, key, what in DAMAGED:
            with self.subTest(file=path):
                run = self.start_game(W, H, add={"profile.zob": opened}, damage={path: "zeroed"})
                wait_for_menu(run)
                earn_explore_time(run)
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

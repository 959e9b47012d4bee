"""An explore run in the real game on a world that a prepared profile has
opened: left idle it ends by itself at the first creature missed on an empty
gauge, the results panel shows the time played, Space plays it again without
loading anything, and the best time reaches the world list and the profile.
One of the world's music layers is damaged (its size kept, so the start-up
check lets it by): the loader says so once and the run goes on without it."""

import time
import unittest

from harness import GameTestCase, image_stats
from support import (EXPLORE_ROW_BANDS, INIT_ROUTES, LEVEL_START_TIMEOUT, MENUS, ROW_KEYS, ROW_WORLD, WORLD_TRACK,
                     Layout, changed_pixels, count_lines, keep_files_when_asked, open_explore_list, press_and_show,
                     profile_bytes, quit_from_menu, read_profile, wait_for_count, wait_for_menu)

W, H = 1280, 800
ROW = 0                                  # the top row: world 1
TRACK = WORLD_TRACK[ROW_WORLD[ROW]]      # its records in the profile
# Route 1's fourth layer of that track (file number track + 1, route number 2).
DAMAGED_LAYER = "vo_audio/zentrel_vo%d_waves/zentrel_vo%d_t2_4.ogg" % (TRACK + 1, TRACK + 1)
END_TIMEOUT = 90

# The results panel: a plain stretch of the panel under its text box, and the
# text box itself, which holds the result line ("Time: ...").
PANEL_FLOOR = (int(W * 0.1), int(H * 0.56), int(W * 0.8), int(H * 0.12))
RESULT_BOX = (int(W * 0.3), int(H * 0.4), int(W * 0.4), int(H * 0.12))


def best_time_cell(row):
    """The explore list's best-time column in a row, as (x, y, w, h)."""
    layout = Layout(W, H)
    top, bottom = EXPLORE_ROW_BANDS[row]
    left = layout.explore_column() + (MENUS["exploreList"]["timeColumn"] - 200) * layout.sy
    return tuple(int(v) for v in (left, top * layout.sy, 400 * layout.sy, (bottom - top) * layout.sy))


class ExploreTest(GameTestCase):

    def wait_for_results(self, run, name):
        """Waits until the run has ended and the results panel is at rest (keys
        pressed while it slides are not for it), and checks that it is down
        with a result line in its box. Returns its screenshot."""
        run.wait_until_shown("results", END_TIMEOUT)
        shot = run.screenshot(name + "_results")
        self.assertGreater(image_stats(shot, PANEL_FLOOR)[0], 0.8, name + ": no results panel")
        self.assertGreater(image_stats(shot, RESULT_BOX)[1], 0.1, name + ": no result line on the panel")
        return shot

    def test_idle_explore_run_ends_by_itself_and_restarts(self):
        run = self.start_game(W, H, damage={DAMAGED_LAYER: "zeroed"},
                              add={"profile.zob": profile_bytes(
                                  progress=[1.0 if t == TRACK else 0.0 for t in range(4)],
                                  best_score=[40.0 if t == TRACK else 0.0 for t in range(4)])})
        keep_files_when_asked(self, run)
        wait_for_menu(run)
        open_explore_list(run)
        list_before = run.screenshot("explore_list")

        run.key(ROW_KEYS[ROW])
        wait_for_count(run, INIT_ROUTES, 1, timeout=LEVEL_START_TIMEOUT)
        started = time.monotonic()
        run.wait_until_shown("explore play", LEVEL_START_TIMEOUT)
        board = run.screenshot("explore_board")
        self.assertLess(image_stats(board, PANEL_FLOOR)[0], 0.6, "a panel covers the board")

        self.wait_for_results(run, "first_run")
        self.assertIn("error music!", run.stderr().splitlines())

        # Space plays the world again from the results panel; nothing is loaded again.
        press_and_show(run, "space", "explore play")
        wait_for_count(run, "on recommence", 1)
        wait_for_count(run, INIT_ROUTES, 2)
        self.assertLess(image_stats(run.screenshot("second_run"), PANEL_FLOOR)[0], 0.6,
                        "the results panel stayed after the restart")
        self.wait_for_results(run, "second_run")

        played = time.monotonic() - started   # both runs, and the restart between them
        press_and_show(run, "Escape", "explore list")
        wait_for_count(run, "pressed esc game_end exiting", 1)
        list_after = run.screenshot("explore_list_after")
        self.assertGreater(changed_pixels(list_before, list_after, best_time_cell(ROW)), 20,
                           "the explore list does not show the new best time")

        press_and_show(run, "Escape", "main menu")   # the list closes
        result = quit_from_menu(run)  # the game ends from the main menu
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertEqual(count_lines(run, INIT_ROUTES), 2)
        self.assertEqual(count_lines(run, "on recommence"), 1)
        # One loader for the level: its one failure is reported once.
        self.assertEqual(result.stderr_lines.count("error music!"), 1, result.stderr)
        self.assertNotIn("error loading touch!", result.stderr_lines)

        progress, best_score, best_time = read_profile(run.workdir)
        self.assertEqual(progress, tuple(1.0 if t == TRACK else 0.0 for t in range(4)))
        self.assertEqual(best_score, tuple(40.0 if t == TRACK else 0.0 for t in range(4)))
        self.assertGreater(best_time[TRACK], 3.0)
        self.assertLess(best_time[TRACK], played)
        self.assertEqual([b for t, b in enumerate(best_time) if t != TRACK], [0.0] * 3)


if __name__ == "__main__":
    unittest.main()

"""The tutorial level in the real game: started from the world list, left with
Escape at any step, and played through its steps (a key, then catches on each
route in turn) to "Well done!", which a key leaves for "start !" only once it
has been read, the same world going on as a normal level."""

import time
import unittest

from harness import GameTestCase, image_stats
from support import (EXIT_TIMEOUT, INIT_ROUTES, ROUTE_KEYS, ROUTES_CLEARED, TUTORIAL_KEY, TUTORIAL_LATER_STEPS,
                     TUTORIAL_STEP_TIMEOUT, changed_pixels, count_lines, keep_files_when_asked, open_normal_list,
                     tap_until_log, wait_for_count, wait_for_menu)

W, H = 1280, 800
# Every step's words sit in one box at the top of the board, so a new step
# changes what the box says; the large keycap of route 3 comes beside its lane.
INTRO = (int(W * 0.22), 0, int(W * 0.56), int(H * 0.2))
STEP_ONE = INTRO
PANEL = (int(W * 0.1), int(H * 0.3), int(W * 0.8), int(H * 0.35))


class TutorialTest(GameTestCase):

    def test_tutorial_steps_lead_to_normal_play(self):
        run = self.start_game(W, H)
        keep_files_when_asked(self, run)
        wait_for_menu(run)
        open_normal_list(run)

        # Escape leaves the tutorial at once, even at its first step.
        run.key(TUTORIAL_KEY)
        wait_for_count(run, INIT_ROUTES, 1, timeout=30)
        time.sleep(1.0)
        run.key("space")
        time.sleep(0.5)
        run.key("Escape")
        wait_for_count(run, ROUTES_CLEARED, 2, timeout=10)   # the start's and the leave's
        time.sleep(1.0)

        run.key(TUTORIAL_KEY)
        wait_for_count(run, INIT_ROUTES, 2, timeout=30)
        time.sleep(1.5)
        intro = run.screenshot("tutorial_intro")
        self.assertGreater(image_stats(intro, INTRO)[1], 0.1, "no tutorial words at the top")

        # A key sends route 3's creature and words the box for the first step;
        # more keys change nothing until creatures are caught.
        run.key("space")
        time.sleep(1.5)
        step_one = run.screenshot("tutorial_step_one")
        self.assertGreater(changed_pixels(intro, step_one, STEP_ONE), 1000,
                           "the box kept the opening words at the first step")
        for _ in range(3):
            run.key("space")
            time.sleep(0.5)
        self.assertNotIn("start !", run.log_lines())

        # Catches on route 3, route 0, then routes 1 and 2.
        for line in TUTORIAL_LATER_STEPS:
            tap_until_log(run, ROUTE_KEYS, line, timeout=TUTORIAL_STEP_TIMEOUT)
        # The keys of the last catch came before "Well done!" had been read: they
        # did not start the level. A key once it has been on screen a while does.
        self.assertNotIn("start !", run.log_lines())
        tap_until_log(run, ("space",), "start !", timeout=30)
        wait_for_count(run, INIT_ROUTES, 3, timeout=10)
        time.sleep(1.5)
        playing = run.screenshot("after_tutorial")
        self.assertLess(image_stats(playing, INTRO)[1], image_stats(intro, INTRO)[1],
                        "the tutorial words stay on the normal level")

        # The normal level's Space: the pause panel (in the tutorial Space does nothing else).
        run.key("space")
        time.sleep(1.3)
        paused = run.screenshot("pause_after_tutorial")
        self.assertGreater(image_stats(paused, PANEL)[0], image_stats(playing, PANEL)[0] + 0.2,
                           "Space on the level after the tutorial shows no pause panel")
        run.key("Escape")
        # The second tutorial's start, the normal level's start and this leave.
        wait_for_count(run, ROUTES_CLEARED, 5, timeout=10)

        run.close_window()
        result = run.wait_exit(EXIT_TIMEOUT)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertEqual(count_lines(run, "start !"), 1)
        self.assertIn("profile saved", result.stderr_lines)


if __name__ == "__main__":
    unittest.main()

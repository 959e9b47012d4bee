"""The end of a normal level as a player sees it at five window sizes: the
final stage with its countdown, then the results panel. The level is driven
to its end the way a tester would: a first catch starts the music, then the
Q + X + keypad 7 chord sends every route into the final stage at its next
measure, and the break music plays to its end while the grab keys are tapped.
Screenshots go to ZENTREL_ARTIFACTS/results_screens/<width>x<height>/.

Checked: the countdown runs in its plate, the results panel is down with the
result line in its box, the log's final score is the one the panel shows."""

import re
import unittest

from harness import SCREEN_TIMEOUT, GameTestCase, image_stats
from support import (EXIT_TIMEOUT, Layout, MENUS, ROUTE_KEYS, ROW_KEYS, ROW_WORLD, WORLD_TRACK,
                     changed_pixels, kept_screenshot, profile_bytes, read_profile, screen_sizes,
                     start_from_normal_list, tap_until_log, wait_for_menu, wait_game_time)

SCREENS = "results_screens"   # the artifacts folder
# The world with the shortest break music: its final stage lasts 112 s.
WORLD = 1
FINISH_CHORD = ("q", "x", "KP_7")
FINAL_STAGE = "starting final music!"
BANNER_SECONDS = 9       # the "FINAL STAGE!" banner hides after 8 s of it
LEVEL_END = re.compile(r"^Explore end\. Score: ([0-9.]+)$")   # the running score, a float
LEVEL_END_GAME_TIME = 150   # seconds of the game's clock: the break music is 112 s
PANEL_TEXT_BOX = MENUS["panelTextBox"]


def plate_region(width, height):
    """The score plate at the bottom middle: the countdown above the score.
    The plate is scaled with the window's height."""
    return (int(width / 2 - 0.15 * height), int(0.86 * height), int(0.3 * height), int(0.12 * height))


def panel_text_region(width, height):
    """The panel's result box, shrunk a little to stay clear of its rounded edge."""
    x, y, w, h = PANEL_TEXT_BOX
    region = Layout(width, height).stretched(x + 0.1 * w, y + 0.15 * h, x + 0.9 * w, y + 0.85 * h)
    return tuple(int(v) for v in region)


class ResultsScreensTest(GameTestCase):

    def test_final_stage_and_results(self):
        for size in screen_sizes():
            with self.subTest(size="%dx%d" % size):
                # At the smallest size the world was completed before: the
                # panel says "NEW RECORD!" rather than "WORLD COMPLETED".
                completed_before = size == (1280, 800)
                self.play_to_the_end(size, completed_before)

    def finish_chord_until_final_stage(self, run, timeout=120):
        """Holds the chord until the final stage starts. The routes wait for the
        end of their measure, and only while their music plays: on a slow
        machine the uncaught creatures may empty every gauge first, and the
        board falls silent. So the grab keys are tapped meanwhile, which brings
        the music back."""
        for key in FINISH_CHORD:
            run.key_down(key)
        try:
            tap_until_log(run, ROUTE_KEYS, FINAL_STAGE, timeout=timeout)
        finally:
            for key in reversed(FINISH_CHORD):
                run.key_up(key)

    def play_to_the_end(self, size, completed_before):
        width, height = size
        track = WORLD_TRACK[WORLD]
        add = None
        if completed_before:
            progress = [0, 0, 0, 0]
            progress[track] = 1
            add = {"profile.zob": profile_bytes(progress=tuple(progress))}
        run = self.start_game(width, height, add=add)
        wait_for_menu(run)
        start_from_normal_list(run, ROW_KEYS[ROW_WORLD.index(WORLD)])
        tap_until_log(run, ROUTE_KEYS, "first grab !", timeout=180)
        self.finish_chord_until_final_stage(run)

        wait_game_time(run, BANNER_SECONDS)
        plate = plate_region(width, height)
        first = kept_screenshot(run, SCREENS, "final_stage")
        wait_game_time(run, 2.5)
        second = run.screenshot("final_stage_later")
        self.assertGreater(changed_pixels(first, second, plate), 20,
                           "the countdown did not move at %dx%d" % size)

        # The level ends by the game's clock: a busy machine slows it down.
        end = tap_until_log(run, ROUTE_KEYS, LEVEL_END, SCREEN_TIMEOUT + 10 * LEVEL_END_GAME_TIME, period=0.6,
                            game_time=LEVEL_END_GAME_TIME)
        score = int(float(LEVEL_END.match(run.log_lines()[end]).group(1)))   # the panel and the record keep its whole part
        run.wait_until_shown("results")
        results = kept_screenshot(run, SCREENS, "results_new_record" if completed_before else "results")
        box_mean, box_spread = image_stats(results, panel_text_region(width, height))
        self.assertGreater(box_mean, 0.6, "the result box is not on screen at %dx%d" % size)
        self.assertGreater(box_spread, 0.08, "no result line in its box at %dx%d" % size)
        run.close_window()
        run.wait_exit(EXIT_TIMEOUT)
        progress, best_score, _ = read_profile(run.workdir)
        self.assertEqual(progress[track], 1.0)
        self.assertEqual(best_score[track], score)


if __name__ == "__main__":
    unittest.main()

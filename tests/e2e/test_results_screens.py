"""The end of a normal level as a player sees it at five window sizes: the
final stage with its countdown, then the results panel. The level is driven
to its end the way a tester would: a first catch starts the music, then the
Q + X + keypad 7 chord sends every route into the final stage at its next
measure, and the break music plays to its end while the grab keys are tapped.
On the way: the board with its gauge numbers, the mark of each kind of grab
as it first comes (and the streak, if the taps make one), a pause and the
count after it. Screenshots go to ZENTREL_ARTIFACTS/results_screens/<width>x<height>/.

Checked: each grab mark seen stands at its route's pad in the route's colour
(a miss and at least one kind of catch come in every run), the count's
number stands in the board's middle, the countdown runs in its plate, the
results panel is down with the result line and the keys in its box (clear of
the box's edges), the breakdown under it, its left word across its button, and
nothing of it over the dark sides of a wide window; the log's final score is
the one the panel shows."""

import re
import unittest

from harness import SCREEN_TIMEOUT, GameTestCase, image_stats
from menu_screens_walk import MenuScreensWalk
from support import (EXIT_TIMEOUT, TABLES, Layout, MENUS, ROUTE_KEYS, ROW_KEYS, ROW_WORLD, WORLD_TRACK,
                     catch_until_log, changed_pixels, colour_pixels, kept_screenshot, press_and_show, profile_bytes,
                     read_profile, screen_sizes, start_from_normal_list, tap_until_log, wait_for_menu, wait_game_time)

SCREENS = "results_screens"   # the artifacts folder
# The world with the shortest break music: its final stage lasts 112 s.
WORLD = 1
FINISH_CHORD = ("q", "x", "KP_7")
FINAL_STAGE = "starting final music!"
FIRST_GRAB_GAME_TIME = 60   # seconds of the game's clock: the first creatures land within a few
BANNER_SECONDS = 9       # the "FINAL STAGE!" banner hides after 8 s of it
LEVEL_END = re.compile(r"^Explore end\. Score: ([0-9.]+)$")   # the running score, a float
LEVEL_END_GAME_TIME = 150   # seconds of the game's clock: the break music is 112 s
PANEL_TEXT_BOX = MENUS["panelTextBox"]
BOARD = TABLES["board"]
# The frame record's word for each grab mark shown: its kind and route.
GRAB_MARK = re.compile(r"^grab-(early|in-time|late|miss)-([0-3])$")
STREAK = re.compile(r"^streak-([0-9]+)$")
# Enough pixels of a colour in a region to be more than a stray creature's edge, per 1280 pixels of width.
LETTER_PIXELS = 40


def mark_region(route, width, height):
    """Where a route's grab mark stands from its start to the top of its rise:
    the middle of its word, which every word covers."""
    x, y = BOARD["grabMarkCentres"][route]
    letters = BOARD["grabMarkLetters"]
    return Layout(width, height).board((x - 1.2 * letters, y - letters / 2 - BOARD["grabMarkRise"],
                                        2.4 * letters, letters + BOARD["grabMarkRise"]))


def middle_region(letters, width, height):
    """The board's middle, where the streak and the count stand."""
    x, y = BOARD["streakCentre"]
    return Layout(width, height).board((x - letters, y - letters / 2, 2 * letters, letters))


def enough_letters(width):
    return LETTER_PIXELS * width // 1280


class FeedbackWatch:
    """Called between taps: keeps a screenshot of each kind of grab mark the
    first time one shows (and of the streak), checked where it stands."""

    def __init__(self, run, size):
        self.run, self.size = run, size
        self.read = 0
        self.kinds = set()
        self.streak = False

    def __call__(self):
        marks = self.run.frame_marks()
        new = [name for name, _ in marks[self.read:]]
        self.read = len(marks)
        grabs = [GRAB_MARK.match(name) for name in new if GRAB_MARK.match(name)]
        # The newest mark of a kind not kept yet: older ones may have gone.
        fresh = [m for m in grabs if m.group(1) not in self.kinds]
        if fresh and self.look_at_mark(fresh[-1].group(1), int(fresh[-1].group(2))):
            self.kinds.add(fresh[-1].group(1))
        if not self.streak and any(STREAK.match(name) for name in new):
            shot = kept_screenshot(self.run, SCREENS, "streak")
            region = middle_region(BOARD["streakLetters"], *self.size)
            self.streak = colour_pixels(shot, region, BOARD["feedbackPaper"]) >= enough_letters(self.size[0])

    def look_at_mark(self, kind, route):
        shot = kept_screenshot(self.run, SCREENS, "mark_" + kind)
        region = mark_region(route, *self.size)
        width = self.size[0]
        return (colour_pixels(shot, region, BOARD["routeColours"][route]) >= enough_letters(width) and
                colour_pixels(shot, region, BOARD["feedbackInk"], fuzz=6) >= enough_letters(width))


def plate_region(width, height):
    """The score plate at the bottom middle: the countdown above the score.
    The plate is scaled with the window's height."""
    return (int(width / 2 - 0.15 * height), int(0.86 * height), int(0.3 * height), int(0.12 * height))


def panel_text_region(width, height):
    """The panel's result box, shrunk a little to stay clear of its rounded edge."""
    x, y, w, h = PANEL_TEXT_BOX
    region = Layout(width, height).panel(x + 0.1 * w, y + 0.15 * h, x + 0.9 * w, y + 0.85 * h)
    return tuple(int(v) for v in region)


def keys_region(layout):
    """The results panel's key hints: their picture keeps its middle on the
    panel's reference x and is sized by the window's height."""
    x, y, w, h = MENUS["resultsKeys"]
    centre = layout.panel(x + w / 2.0, y, x + w / 2.0, y + h)[0]
    return (int(centre - w / 2.0 * layout.sy), int(y * layout.sy), int(w * layout.sy), int(h * layout.sy))


class ResultsScreensTest(MenuScreensWalk, GameTestCase):
    """The panel's checks are those of the menu screens' walk (its pause and
    explore results)."""

    def test_final_stage_and_results(self):
        for size in screen_sizes():
            with self.subTest(size="%dx%d" % size):
                # At the smallest size the world was completed before: the
                # panel says "NEW RECORD!" rather than "WORLD COMPLETED".
                completed_before = size == (1280, 800)
                self.play_to_the_end(size, completed_before)

    def finish_chord_until_final_stage(self, run, timeout=120, meanwhile=None):
        """Holds the chord until the final stage starts. The routes wait for the
        end of their measure, and only while their music plays: on a slow
        machine the uncaught creatures may empty every gauge first, and the
        board falls silent. So the grab keys are tapped meanwhile, which brings
        the music back."""
        for key in FINISH_CHORD:
            run.key_down(key)
        try:
            tap_until_log(run, ROUTE_KEYS, FINAL_STAGE, timeout=timeout, meanwhile=meanwhile)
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
        watch = FeedbackWatch(run, size)
        catch_until_log(run, "first grab !", FIRST_GRAB_GAME_TIME, meanwhile=watch)
        kept_screenshot(run, SCREENS, "board_feedback")   # the gauge numbers and rings, for the eye
        self.finish_chord_until_final_stage(run, meanwhile=watch)

        wait_game_time(run, BANNER_SECONDS)
        plate = plate_region(width, height)
        first = kept_screenshot(run, SCREENS, "final_stage")
        # The plate rises from the bottom of the board, never from a black band under it.
        layout = Layout(width, height)
        board_x, board_y, board_w, board_h = layout.board_area()
        self.assertTrue(board_x <= plate[0] and plate[0] + plate[2] <= board_x + board_w and
                        plate[1] + plate[3] <= board_y + board_h, "the score plate is off the board at %dx%d" % size)
        for side in (board_x, plate[0] + plate[2]):
            foot = (side, height - 4, plate[0] - board_x, 4)
            self.assertGreater(image_stats(first, foot)[0], 0.02,
                               "a black band beside the score plate at %dx%d" % size)
        wait_game_time(run, 2.5)
        second = run.screenshot("final_stage_later")
        self.assertGreater(changed_pixels(first, second, plate), 20,
                           "the countdown did not move at %dx%d" % size)

        # A pause, and the count before play goes on.
        press_and_show(run, "space", "pause panel")
        press_and_show(run, "space", "count-in")
        count = kept_screenshot(run, SCREENS, "count_in")
        self.assertGreaterEqual(colour_pixels(count, middle_region(BOARD["countInLetters"], *size), BOARD["feedbackPaper"]),
                                enough_letters(width), "no count in the board's middle at %dx%d" % size)
        run.wait_until_shown("normal play")

        # The level ends by the game's clock: a busy machine slows it down.
        end = tap_until_log(run, ROUTE_KEYS, LEVEL_END, SCREEN_TIMEOUT + 10 * LEVEL_END_GAME_TIME, period=0.6,
                            game_time=LEVEL_END_GAME_TIME, meanwhile=watch)
        score = int(float(LEVEL_END.match(run.log_lines()[end]).group(1)))   # the panel and the record keep its whole part
        run.wait_until_shown("results")
        results = kept_screenshot(run, SCREENS, "results_new_record" if completed_before else "results")
        box_mean, box_spread = image_stats(results, panel_text_region(width, height))
        self.assertGreater(box_mean, 0.6, "the result box is not on screen at %dx%d" % size)
        self.assertGreater(box_spread, 0.08, "no result line in its box at %dx%d" % size)
        for name in ("breakdownTable", "breakdownChart"):
            x, y, w, h = MENUS[name]
            region = tuple(int(v) for v in layout.panel(x, y, x + w, y + h))
            self.assertGreater(image_stats(results, region)[1], 0.08, "%s empty at %dx%d" % ((name,) + size))
        # The keys under the result line, all within the light box; the panel
        # stays on the board, off the dark sides of a wide window.
        self.assertGreater(image_stats(results, keys_region(layout))[1], 0.08, "no keys shown at %dx%d" % size)
        self.assertWordsInside(results, layout, PANEL_TEXT_BOX, "the result line and keys")
        self.assertSidesDark(results, layout, "the results panel")
        self.assertButtonWords(results, layout, "MENU")
        self.assertIn("miss", watch.kinds, "no miss mark seen at %dx%d" % size)
        self.assertTrue(watch.kinds & {"early", "in-time", "late"}, "no catch mark seen at %dx%d" % size)
        run.close_window()
        run.wait_exit(EXIT_TIMEOUT)
        progress, best_score, _ = read_profile(run.workdir)
        self.assertEqual(progress[track], 1.0)
        self.assertEqual(best_score[track], score)


if __name__ == "__main__":
    unittest.main()

"""The board as a player sees it at five window sizes: every step of the
tutorial up to "Well done!" (its rules among them) and a level of every world, each screenshot kept
in the artifacts folder (ZENTREL_ARTIFACTS/board_screens/<width>x<height>/)
for looking at by eye. Checked here: nothing black, the board down to the
window's bottom (no black band under it on screens squarer than 4:3), each
route's keycap on the board (and the large ones of the tutorial's step), each
step's own words in their box."""

import unittest

from harness import SCREEN_TIMEOUT, GameTestCase, image_stats
from support import (EXIT_TIMEOUT, INIT_ROUTES, LEVEL_START_TIMEOUT, Layout, ROUTES_CLEARED,
                     ROW_KEYS, ROW_WORLD, TABLES, TUTORIAL_KEY, TUTORIAL_LATER_STEPS, TUTORIAL_READ_ON,
                     TUTORIAL_STEP_GAME_TIME, catch_until_log, changed_pixels, colour_means, kept_screenshot,
                     press_and_show, read_on, screen_sizes, start_from_normal_list, wait_for_count, wait_for_menu,
                     wait_game_time)

SCREENS = "board_screens"   # the artifacts folder
BOARD_KEYCAPS = TABLES["board"]["keycaps"]
TUTORIAL_KEYCAPS = TABLES["board"]["tutorialKeycaps"]
# The routes whose large keycap each step shows, from the first words to "Well done!".
STEP_ROUTES = TABLES["board"]["tutorialStepRoutes"]
STEP_BOX = TABLES["board"]["tutorialStepBox"]
# A level's first second and a half: the creatures' homes come out.
BOARD_COMES_ALIVE = 1.5
# The screenshot of each step after the first.
LATER_STEP_SHOTS = ("tutorial_step2", "tutorial_step3", "tutorial_rule1")
# The steps a key brings after them: the other rules, then "Well done!".
READ_ON_SHOTS = tuple("tutorial_rule%d" % (k + 2) for k in range(len(TUTORIAL_READ_ON) - 2)) + ("tutorial_well_done",)


def on_screen(rect, width, height):
    """A board rectangle in window pixels."""
    return Layout(width, height).board(rect)


def keycap_face(rect, width, height):
    """The light upper band of a keycap, above its letters."""
    x, y, w, h = on_screen(rect, width, height)
    return (x + w // 4, y + max(1, h // 10), max(1, w // 2), max(1, h // 8))


class BoardScreensTest(GameTestCase):

    def assert_board_to_the_bottom(self, path, size, what):
        """The board's picture reaches the window's bottom: no black band under it."""
        layout = Layout(*size)
        x, y, w, h = layout.board_area()
        self.assertEqual(y + h, size[1], "the board stops above the window's bottom at %dx%d" % size)
        self.assertGreater(image_stats(path, layout.under_the_board())[0], 0.02,
                           "a black band under the board on %s at %dx%d" % ((what,) + size))

    def assert_keycaps(self, path, rects, routes, size, what):
        """Each of `routes` shows its keycap at its rectangle of `rects`."""
        for route in routes:
            rect = rects[route]
            bright = min(colour_means(path, keycap_face(rect, *size)))
            self.assertGreater(bright, 0.7, "%s of route %d missing at %dx%d" % (what, route, size[0], size[1]))

    def leave_level(self, run, starts):
        """Pause, then leave the level with its result: back on the world list."""
        press_and_show(run, "Escape", "pause panel")
        press_and_show(run, "Escape", "world list")
        wait_for_count(run, ROUTES_CLEARED, starts, timeout=SCREEN_TIMEOUT)

    def walk_later_steps(self, run, size, previous):
        """Catches creatures until each later step shows, then reads on to "Well done!"; each step has its own words."""
        box = on_screen(STEP_BOX, *size)
        for step, (line, name) in enumerate(zip(TUTORIAL_LATER_STEPS, LATER_STEP_SHOTS), start=2):
            catch_until_log(run, line, TUTORIAL_STEP_GAME_TIME)
            run.wait_until_shown("tutorial step %d" % step)
            shot = kept_screenshot(run, SCREENS, name)
            self.assert_keycaps(shot, TUTORIAL_KEYCAPS, STEP_ROUTES[step], size, "large keycap at " + name)
            self.assertGreater(changed_pixels(previous, shot, box), 1000,
                               "%s kept the last step's words at %dx%d" % ((name,) + size))
            previous = shot
        # The other rules and "Well done!": a key each, once read.
        for step, (line, name) in enumerate(zip(TUTORIAL_READ_ON, READ_ON_SHOTS), start=len(LATER_STEP_SHOTS) + 2):
            read_on(run, line)
            run.wait_until_shown("tutorial step %d" % step)
            shot = kept_screenshot(run, SCREENS, name)
            self.assertGreater(changed_pixels(previous, shot, box), 1000,
                               "%s kept the last step's words at %dx%d" % ((name,) + size))
            previous = shot

    def test_tutorial_and_every_world(self):
        for size in screen_sizes():
            with self.subTest(size="%dx%d" % size):
                self.look_at(size)

    def look_at(self, size):
        width, height = size
        run = self.start_game(width, height)
        wait_for_menu(run)
        start_from_normal_list(run, TUTORIAL_KEY)
        intro = kept_screenshot(run, SCREENS, "tutorial_intro")
        self.assert_keycaps(intro, BOARD_KEYCAPS, range(len(BOARD_KEYCAPS)), size, "board keycap")
        self.assert_board_to_the_bottom(intro, size, "the tutorial")
        self.assertGreater(image_stats(intro, on_screen(STEP_BOX, width, height))[1], 0.1,
                           "no words in the step box at %dx%d" % size)
        press_and_show(run, "space", "tutorial step 1")
        step_one = kept_screenshot(run, SCREENS, "tutorial_step1")
        self.assert_keycaps(step_one, TUTORIAL_KEYCAPS, STEP_ROUTES[1], size, "large tutorial keycap")
        self.walk_later_steps(run, size, step_one)
        press_and_show(run, "Escape", "world list")
        wait_for_count(run, ROUTES_CLEARED, 2, timeout=SCREEN_TIMEOUT)

        starts = 1
        for row, world in enumerate(ROW_WORLD):
            press_and_show(run, ROW_KEYS[row], "normal play", LEVEL_START_TIMEOUT)
            starts += 1
            wait_for_count(run, INIT_ROUTES, starts, timeout=LEVEL_START_TIMEOUT)
            wait_game_time(run, BOARD_COMES_ALIVE)   # the shot is for the eye: homes and first creatures out
            board = kept_screenshot(run, SCREENS, "world%d" % world)
            self.assert_keycaps(board, BOARD_KEYCAPS, range(len(BOARD_KEYCAPS)), size, "board keycap")
            self.assert_board_to_the_bottom(board, size, "world %d" % world)
            self.leave_level(run, 2 * starts)
        run.close_window()
        run.wait_exit(EXIT_TIMEOUT)


if __name__ == "__main__":
    unittest.main()

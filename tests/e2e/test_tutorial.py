"""The tutorial level in the real game: started from the world list, left with
Escape at any step, and played through its steps (a key, then catches on each
route in turn, then its rules a key each) to "Well done!", which a key leaves
for "start !" only once it has been read, the same world going on as a normal
level."""

import unittest

from harness import GameTestCase, image_stats
from support import (EXIT_TIMEOUT, INIT_ROUTES, LEVEL_START_TIMEOUT, ROUTES_CLEARED, TUTORIAL_KEY,
                     TUTORIAL_LATER_STEPS, TUTORIAL_READ_ON, TUTORIAL_STEP_GAME_TIME, TUTORIAL_WELL_DONE,
                     TUTORIAL_BAND, MENUS, REFERENCE_WIDTH, Layout, catch_until_log, changed_pixels, colour_pixels, count_lines,
                     keep_files_when_asked, open_normal_list, press_and_show, read_on, wait_for_count,
                     wait_for_menu)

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
        # A first run: the tutorial row says where to start.
        top, bottom = TUTORIAL_BAND
        row = tuple(int(v) for v in Layout(W, H).stretched(0, top, REFERENCE_WIDTH, bottom))
        self.assertGreater(colour_pixels(run.screenshot("first_run_list"), row, MENUS["tutorialHintColour"]), 40,
                           "no word on the tutorial row of a first run")

        # Escape leaves the tutorial at once, even at its first step.
        press_and_show(run, TUTORIAL_KEY, "tutorial step 0", LEVEL_START_TIMEOUT)
        wait_for_count(run, INIT_ROUTES, 1)
        press_and_show(run, "space", "tutorial step 1")
        shown = len(run.screen_states())
        press_and_show(run, "Escape", "world list")
        self.assertEqual(run.screen_states()[shown:], ["world list"])
        wait_for_count(run, ROUTES_CLEARED, 2)   # the start's and the leave's

        press_and_show(run, TUTORIAL_KEY, "tutorial step 0", LEVEL_START_TIMEOUT)
        wait_for_count(run, INIT_ROUTES, 2)
        intro = run.screenshot("tutorial_intro")
        self.assertGreater(image_stats(intro, INTRO)[1], 0.1, "no tutorial words at the top")

        # A key sends route 3's creature and words the box for the first step;
        # more keys change nothing until creatures are caught.
        press_and_show(run, "space", "tutorial step 1")
        step_one = run.screenshot("tutorial_step_one")
        self.assertGreater(changed_pixels(intro, step_one, STEP_ONE), 1000,
                           "the box kept the opening words at the first step")
        shown = len(run.screen_states())
        for _ in range(3):
            run.key("space")

        # Catches on route 3, route 0, then routes 1 and 2. The game reads keys
        # in order: by the first catch it has read those Spaces, and they did
        # nothing but leave the first step on screen.
        first, *later = TUTORIAL_LATER_STEPS
        catch_until_log(run, first, TUTORIAL_STEP_GAME_TIME)
        run.wait_until_shown("tutorial step 2")
        self.assertNotIn("start !", run.log_lines())
        self.assertEqual(run.screen_states()[shown:], ["tutorial step 2"])
        for line in later:
            catch_until_log(run, line, TUTORIAL_STEP_GAME_TIME)
        # The keys of the last catch came before the first rule had been read:
        # they did not turn it. A key once a rule or "Well done!" has been on
        # screen a while turns it, the last one starting the level.
        run.wait_until_shown(later[-1])
        self.assertEqual([line for line in run.log_lines() if line in TUTORIAL_READ_ON], [])
        rule = run.screenshot("tutorial_rule")
        self.assertGreater(changed_pixels(step_one, rule, STEP_ONE), 1000, "the first rule kept the step's words")
        for line in TUTORIAL_READ_ON[:-1]:
            read_on(run, line)
        run.wait_until_shown(TUTORIAL_WELL_DONE)
        read_on(run, "start !")
        self.assertEqual([line for line in run.log_lines() if line in TUTORIAL_READ_ON], list(TUTORIAL_READ_ON))
        run.wait_until_shown("normal play")
        wait_for_count(run, INIT_ROUTES, 3)
        playing = run.screenshot("after_tutorial")
        self.assertLess(image_stats(playing, INTRO)[1], image_stats(intro, INTRO)[1],
                        "the tutorial words stay on the normal level")

        # The normal level's Space: the pause panel (in the tutorial Space does nothing else).
        press_and_show(run, "space", "pause panel")
        paused = run.screenshot("pause_after_tutorial")
        self.assertGreater(image_stats(paused, PANEL)[0], image_stats(playing, PANEL)[0] + 0.2,
                           "Space on the level after the tutorial shows no pause panel")
        press_and_show(run, "Escape", "world list")
        # The second tutorial's start, the normal level's start and this leave.
        wait_for_count(run, ROUTES_CLEARED, 5)

        run.close_window()
        result = run.wait_exit(EXIT_TIMEOUT)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertEqual(count_lines(run, "start !"), 1)
        self.assertIn("profile saved", result.stderr_lines)


if __name__ == "__main__":
    unittest.main()

"""The life of a normal level in the real game: every world started from the
world list by its number key and by a click on its row, the board on screen,
pausing and resuming (the grab keys ignored, the drone and music silent,
no click as the sounds go and come back), the music layers after the first
catch (no quieter than the drone, panned, and no click as the drone stops or
as they pause), no click as the drone starts, leaving with a result that the world
list and the profile then show, and closing the window in the middle of a level."""

import unittest

from harness import SCREEN_TIMEOUT, GameTestCase, image_stats
from support import (EXIT_TIMEOUT, INIT_ROUTES, LEVEL_START_TIMEOUT, ROUTES_CLEARED, ROUTE_KEYS, ROW_KEYS,
                     ROW_WORLD, WORLD_TRACK, changed_pixels, channel_loudness, colour_means, count_lines,
                     first_step_above, keep_files_when_asked, loudness, open_normal_list, press_and_show,
                     quit_from_menu, read_profile, row_point, sharpest_step, tap, tap_until_log,
                     wait_for_count, wait_for_menu, wait_for_wav, wait_game_time, wav_position)

W, H = 1280, 800
# How long a tap on the paused board is listened to for a touch sound.
TAP_LISTEN = 0.6
# The menu's click sound: its first step is above CLICK_STEP, and it has died
# down below any click threshold within CLICK_SECONDS.
CLICK_STEP = 0.05
CLICK_SECONDS = 0.05
# Where the drone starts and the menu music gives way: no step above this.
START_STEP = 0.05
# The count after a pause ticks with that click: its last tick is looked for
# this far on each side of the moment the game said its last number was up.
COUNT_TICK_SEARCH = 0.3


def corner_regions():
    """The four corners of the board, where the routes come in."""
    w, h = W // 4, int(H * 0.3)
    return {"CUBES": (0, 0, w, h), "CITRUS": (W - w, 0, w, h),
            "DODEC": (W - w, H - h, w, h), "PYRAM": (0, H - h, w, h)}


# Open sky above the board: its colour is the world's own.
SKY = (int(W * 0.35), 0, int(W * 0.3), int(H * 0.12))
# The pause panel covers the top of the board.
PANEL = (int(W * 0.1), int(H * 0.3), int(W * 0.8), int(H * 0.35))


def tap_until_first_catch(run, key, timeout):
    """Taps `key` until the log says "first grab !" and returns where the sound
    capture was then (the log is watched between taps: within a frame or two
    of the catch)."""
    tap_until_log(run, (key,), "first grab !", timeout)
    return wav_position(run)


class LevelTest(GameTestCase):

    def leave_from_pause(self, run, starts):
        """Escape opens the pause panel, a second Escape leaves the level (the
        `starts`-th level of the run, each started and left once)."""
        press_and_show(run, "Escape", "pause panel")
        press_and_show(run, "Escape", "world list")
        wait_for_count(run, ROUTES_CLEARED, 2 * starts)

    def check_board(self, run, name):
        first = run.screenshot(name)
        mean, spread = image_stats(first)
        self.assertGreater(mean, 0.05, name + ": the screen is black")
        for route, region in corner_regions().items():
            self.assertGreater(image_stats(first, region)[1], 0.03,
                               "%s: the %s corner is one flat colour" % (name, route))
        # Creatures move on the game's clock, which a busy machine slows down.
        wait_game_time(run, 1.0)
        later = run.screenshot(name + "_later")
        self.assertGreater(changed_pixels(first, later, (0, 0, W, H)), 200, name + ": nothing moves on the board")
        return colour_means(first, SKY)

    def test_every_world_starts_by_key_and_by_mouse(self):
        run = self.start_game(W, H)
        keep_files_when_asked(self, run)
        wait_for_menu(run)
        open_normal_list(run)
        starts = 0
        skies = {}
        for row, world in enumerate(ROW_WORLD):
            for way in ("key", "mouse"):
                with self.subTest(world=world, way=way):
                    if way == "key":
                        run.key(ROW_KEYS[row])
                    else:
                        run.click(*row_point(row, W, H))
                    starts += 1
                    run.wait_until_shown("normal play", LEVEL_START_TIMEOUT)
                    wait_for_count(run, INIT_ROUTES, starts, timeout=LEVEL_START_TIMEOUT)
                    skies[(world, way)] = self.check_board(run, "world%d_%s" % (world, way))
                    self.leave_from_pause(run, starts)

        # The same world whichever way it was started; four different worlds.
        for world in ROW_WORLD:
            by_key, by_mouse = skies[(world, "key")], skies[(world, "mouse")]
            self.assertLess(max(abs(a - b) for a, b in zip(by_key, by_mouse)), 0.03,
                            "world %d: %s by key, %s by mouse" % (world, by_key, by_mouse))
        for world in ROW_WORLD:
            for other in ROW_WORLD:
                if other < world:
                    a, b = skies[(world, "key")], skies[(other, "key")]
                    self.assertGreater(max(abs(x - y) for x, y in zip(a, b)), 0.03,
                                       "worlds %d and %d look alike" % (world, other))

        # Leaving a level the moment it started, while its sounds may still be
        # decoding, many times over: Escape goes as soon as the routes are
        # built, before the board is on screen (the first frame reads it).
        for _ in range(5):
            run.key(ROW_KEYS[0])
            starts += 1
            wait_for_count(run, INIT_ROUTES, starts, timeout=LEVEL_START_TIMEOUT)
            self.leave_from_pause(run, starts)

        press_and_show(run, "Escape", "main menu")   # the world list closes
        result = quit_from_menu(run)  # the main menu ends the game
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertEqual(count_lines(run, INIT_ROUTES), starts)
        self.assertNotIn("error music!", result.stderr_lines)
        self.assertNotIn("error loading touch!", result.stderr_lines)

    def test_pause_music_layers_result_and_closing_mid_level(self):
        row = 1
        world = ROW_WORLD[row]
        run = self.start_game(W, H, sound="wave")
        keep_files_when_asked(self, run)
        wait_for_menu(run)
        open_normal_list(run)
        empty_list = run.screenshot("world_list")

        clicked_at = wav_position(run)
        run.click(*row_point(row, W, H))
        wait_for_count(run, INIT_ROUTES, 1, timeout=LEVEL_START_TIMEOUT)
        start = wav_position(run)
        wait_for_wav(run, start + 4.0)
        run.wait_until_shown("normal play")
        board = run.screenshot("board")
        drone = loudness(run, start + 1.0, 2.5)
        self.assertGreater(drone, 0.01, "the world's drone is not heard")

        # Paused with Space: the panel, the drone silent, the grab keys ignored
        # (a press with nothing in reach would play the route's touch sound).
        pressed_at = wav_position(run)
        press_and_show(run, "space", "pause panel")
        paused_at = wav_position(run)
        pause = run.screenshot("pause_panel")
        self.assertGreater(image_stats(pause, PANEL)[0], image_stats(board, PANEL)[0] + 0.2,
                           "no pause panel over the board")
        for _ in range(3):
            tap(run, *ROUTE_KEYS)
            wait_for_wav(run, wav_position(run) + TAP_LISTEN)
        resumed_at = wav_position(run)
        self.assertLess(loudness(run, paused_at, resumed_at - paused_at), 0.002,
                        "sound while paused")
        self.assertNotIn("first grab !", run.log_lines())

        # The panel slides out, a count of 3, 2, 1 ticks, and the level goes on.
        press_and_show(run, "space", "count-in")
        run.wait_until(lambda: ("count-in-1" in [name for name, _ in run.frame_marks()]), SCREEN_TIMEOUT,
                       "the count's last number")
        last_number_at = wav_position(run)
        run.wait_until_shown("normal play")
        # The sounds come back, fading in, once the count is over.
        back_at = wav_position(run)
        wait_for_wav(run, back_at + 2.3)
        self.assertGreater(loudness(run, back_at + 0.3, 2.0), 0.01,
                           "the drone did not come back after the pause")
        # No click where the drone starts and the menu music gives way to it
        # (from the end of the row's click sound to well after the level
        # start), nor where it pauses and resumes. The drone bends smoothly,
        # so even a soft sample-sized jump stands out. (Measured while the
        # level goes on, where nothing is at stake yet.)
        steady = sharpest_step(run, start + 1.0, 2.5)
        click_heard = first_step_above(run, clicked_at - 0.2, start + 1.2 - clicked_at, CLICK_STEP)
        self.assertIsNotNone(click_heard, "the row's click is not heard")
        at_start = sharpest_step(run, click_heard + CLICK_SECONDS, start + 1.0 - click_heard - CLICK_SECONDS)
        at_pause = sharpest_step(run, pressed_at, paused_at - pressed_at)
        last_tick = first_step_above(run, last_number_at - COUNT_TICK_SEARCH, 2 * COUNT_TICK_SEARCH, CLICK_STEP)
        self.assertIsNotNone(last_tick, "the count's last tick is not heard")
        at_resume = sharpest_step(run, last_tick + CLICK_SECONDS, back_at + 2.3 - last_tick - CLICK_SECONDS)
        print("sharpest step: drone %.4f, at its start %.4f, at the pause %.4f, at the resume %.4f"
              % (steady, at_start, at_pause, at_resume))
        # (the drone cut at the pause or started whole jumped about 0.01 to 0.09;
        # faded, no more than the drone's own bends)
        # At the start the bound is wider: once in several runs a single step of
        # about 0.04 came a tenth of a second after the row's click, during the
        # level's first frame, larger than the menu music's own bends (0.015);
        # a drone started whole or the menu music cut in one sample jumps further.
        self.assertLess(at_start, max(3.0 * steady, START_STEP), "a click where the drone starts")
        self.assertLess(at_pause, max(3.0 * steady, 0.005), "a click where the drone pauses")
        self.assertLess(at_resume, max(3.0 * steady, 0.005), "a click where the drone resumes")
        self.assertLess(changed_pixels(board, run.screenshot("resumed"), PANEL), W * H // 20,
                        "the pause panel is still shown")

        # The first catch, on CITRUS alone (a catching press plays no other
        # route's touch sound): the drone fades out and CITRUS's first layer
        # takes over, no quieter than the drone, leaning right towards its corner.
        caught_at = tap_until_first_catch(run, ROUTE_KEYS[1], timeout=180)
        # Paused (with Escape) as soon as the capture holds what is measured:
        # every creature missed meanwhile may lower CITRUS's gauge, and the
        # world list below should show the progress made.
        wait_for_wav(run, caught_at + 4.0)
        pressed_at = wav_position(run)
        press_and_show(run, "Escape", "pause panel")
        paused_at = wav_position(run)
        layers = loudness(run, caught_at + 0.5, 3.5)
        left, right = channel_loudness(run, caught_at + 0.5, 3.5)
        # No click where the drone stops: a sound cut in one sample breaks the
        # smooth line of the drone (a step of 0.1 when it was cut); the
        # touch sounds of the presses before the catch stay far below that.
        at_stop = sharpest_step(run, caught_at - 1.5, 2.0)
        print("drone %.4f, first layer %.4f (left %.4f, right %.4f), sharpest step: drone %.4f, at its stop %.4f"
              % (drone, layers, left, right, steady, at_stop))
        # (a creature missed in the meantime may glitch the layer for a moment)
        self.assertGreater(layers, drone * 0.85, "the first catch makes the music quieter")
        self.assertGreater(right, left * 1.2, "CITRUS's layer does not lean right")
        self.assertLess(at_stop, max(3.0 * steady, 0.02), "a click where the drone stops")

        # Paused with Escape: music silent, faded out rather than cut (a miss
        # glitching the layer shows in its own steps, so they set the bar;
        # measured once paused, when misses cost nothing);
        # a second Escape leaves with the result.
        wait_for_wav(run, paused_at + 1.2)
        self.assertLess(loudness(run, paused_at, 1.2), 0.002, "the layers go on while paused")
        layers_steady = sharpest_step(run, caught_at + 0.5, 3.5)
        at_layers_pause = sharpest_step(run, pressed_at, paused_at - pressed_at)
        print("sharpest step: layers %.4f, at their pause %.4f" % (layers_steady, at_layers_pause))
        self.assertLess(at_layers_pause, max(3.0 * layers_steady, 0.005), "a click where the layers pause")
        press_and_show(run, "Escape", "world list")
        wait_for_count(run, ROUTES_CLEARED, 2)   # the start's and the leave's
        with_result = run.screenshot("world_list_with_result")
        top, bottom = row_point(row, W, H)[1] - 30 * H / 800, row_point(row, W, H)[1] + 30 * H / 800
        self.assertGreater(changed_pixels(empty_list, with_result,
                                          (int(W * 0.2), int(top), int(W * 0.55), int(bottom - top))),
                           10, "the world list shows no progress for the world just played")

        # The same world again, and the window closed in the middle of it.
        press_and_show(run, ROW_KEYS[row], "normal play", LEVEL_START_TIMEOUT)
        wait_for_count(run, INIT_ROUTES, 2)
        run.close_window()
        result = run.wait_exit(EXIT_TIMEOUT)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertIn("profile saved", result.stderr_lines)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertEqual(len(run.workdir.read("profile.zob", binary=True)), 48)
        progress, best_score, _ = read_profile(run.workdir)
        track = WORLD_TRACK[world]
        self.assertGreater(progress[track], 0.0, progress)
        self.assertAlmostEqual(progress[track] * 36, round(progress[track] * 36), places=3)
        self.assertEqual([p for t, p in enumerate(progress) if t != track], [0.0] * 3)
        self.assertEqual(best_score, (0.0,) * 4)


if __name__ == "__main__":
    unittest.main()

"""A random-input soak of the real game: menu keys, route keys, Escape, Space,
arrows, digits and clicks anywhere, across every screen, for three minutes.

It fails when the game crashes (an exit status other than 0, or a signal),
when input stops being answered (every half minute it goes back to the main
menu with Escape, turns a few pages and clicks near the corners of the
making-of, and checks that the menu still opens and closes it), or
when memory keeps growing (the lowest RSS of the last third of a run above the
highest of the first third by more than a quarter). Escape on the main menu
ends the game normally: the soak avoids it, and starts the game again when it
happens all the same.

Longer by hand, from tests/e2e after the data has been generated once:

    ZENTREL_SOAK_SECONDS=1800 ZENTREL_BIN=$PWD/../../build/zentrel \\
      ZENTREL_DATA=$PWD/../../build/e2e-data python3 test_soak.py -v

ZENTREL_SOAK_SEED repeats a run's sequence of inputs (each run prints its seed).
"""

import collections
import os
import random
import time
import unittest

from harness import SCREEN_TIMEOUT, GameTestCase, HarnessError
from support import (INIT_ROUTES, LEVEL_START_TIMEOUT, ONE_WORLD_DONE, ROUTE_KEYS, SAME, STARTUP_TIMEOUT,
                     count_lines, image_difference, keep_shot, press_and_show, tap, wait_for_count, wait_game_time,
                     wait_for_screen)

SOAK_SECONDS = float(os.environ.get("ZENTREL_SOAK_SECONDS", "180"))
CHECK_EVERY = 30.0        # seconds of random input between two answer checks
RSS_EVERY = 2.0           # seconds between two memory samples
GROWTH_LIMIT = 1.25       # last third's lowest RSS over the first third's highest
MIN_JUDGED_SPAN = 60.0    # a run shorter than this says nothing about growth
ESCAPES_TO_MENU = 8       # from a level: pause, leave, close the world list, and spares
KEY_TRIES = 3
WARM_UP_PLAY = 3.0        # seconds of the first level before memory is judged
BURST_ACTIONS = 5         # random turns through the making-of at each check
WIDTH, HEIGHT = 1280, 720
MENU_LOADED = "done loading images"
# The main menu but its left side, whose EXPLORE label darkens after a first catch.
MENU_BUT_EXPLORE = (int(WIDTH * 0.4), 0, WIDTH - int(WIDTH * 0.4), HEIGHT)
LEVEL_BUILT = INIT_ROUTES

KEYS = ("Up", "Down", "Left", "Right", "Return", "space") + ROUTE_KEYS + (
        "0", "1", "2", "3", "4", "KP_0", "KP_1", "KP_2", "KP_3", "KP_4", "x", "q")


def rss_mib(pid):
    """Resident memory of a process in MiB, or None once it is gone."""
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        return None
    return None


def growth(samples):
    """(highest of the first third, lowest of the last third) of [(time, MiB)]."""
    third = len(samples) // 3
    return (max(mib for _, mib in samples[:third]), min(mib for _, mib in samples[-third:]))


class SoakTest(GameTestCase):

    def setUp(self):
        super().setUp()
        seed = int(os.environ.get("ZENTREL_SOAK_SEED", str(int(time.time()))))
        print("soak seed %d, %.0f s" % (seed, SOAK_SECONDS), flush=True)
        self.random = random.Random(seed)
        self.display = self.start_display(WIDTH, HEIGHT)
        self.workdir = self.make_workdir(add={"profile.zob": ONE_WORLD_DONE})
        self.lives = []           # per run of the game: [(time, MiB)]
        self.restarts = 0
        self.checks = 0
        self.actions = 0
        self.recent = collections.deque(maxlen=6)   # the last inputs, told on a restart

    # ---- the game's life

    def start_life(self):
        # The log is the same file for every run: count this run's lines.
        loaded = len([line for line in self.workdir.log_lines() if line == MENU_LOADED])
        self.run = self.start_game(display=self.display, workdir=self.workdir)
        self.run.wait_for_window(STARTUP_TIMEOUT)
        wait_for_count(self.run, MENU_LOADED, loaded + 1, STARTUP_TIMEOUT)
        self.menu = wait_for_screen(self.run, "main_menu_%d" % len(self.lives), state="main menu",
                                    timeout=STARTUP_TIMEOUT)
        self.lives.append([])
        self.last_sample = 0.0
        self.warm_up()

    def warm_up(self):
        """A level and the making-of first: the first visit of each allocates
        what later visits reuse."""
        levels = count_lines(self.run, LEVEL_BUILT)
        press_and_show(self.run, "Right", "world list")
        press_and_show(self.run, "1", "normal play", LEVEL_START_TIMEOUT)
        wait_for_count(self.run, LEVEL_BUILT, levels + 1, LEVEL_START_TIMEOUT)
        wait_game_time(self.run, WARM_UP_PLAY)
        # From here on memory is judged: a level has been played at least once.
        self.sample_memory(time.monotonic())
        self.back_to_menu_and_check()   # goes through the making-of too

    def still_running(self):
        """False (after a restart) when the game ended normally; fails on a crash."""
        if self.run.running():
            return True
        status = self.run.process.returncode
        self.assertEqual(status, 0, "the game ended with status %d%s after %d actions"
                         % (status, " (a signal)" if status < 0 else "", self.actions))
        self.restarts += 1
        print("the game ended normally after: " + ", ".join(self.recent), flush=True)
        keep_shot(os.path.join(self.run.captures, "probe.png"), "soak_restart_%d" % self.restarts)
        self.start_life()
        return False

    def sample_memory(self, now):
        if now - self.last_sample < RSS_EVERY:
            return
        mib = rss_mib(self.run.process.pid)
        if mib is not None:
            self.lives[-1].append((now, mib))
            self.last_sample = now

    # ---- looking at the screen

    def at_rest(self):
        """What the game shows once the input sent so far is handled and
        nothing slides ("" when it has ended)."""
        def still():
            state = self.run.screen_state()
            return state if state and not state.endswith(" moving") else None
        try:
            self.run.wait_frames(2)
            return self.run.wait_until(still, SCREEN_TIMEOUT, "a screen at rest")
        except HarnessError:
            if self.run.running():
                self.fail_with_shot("the screen never came to rest (%r)" % self.run.screen_state())
            return ""

    def settles_on_main_menu(self):
        """Whether the screen comes to rest on the main menu."""
        return self.at_rest() == "main menu"

    def main_menu_drawn(self):
        """Whether the main menu the game shows at rest is drawn as at start-up;
        None when it has moved on meanwhile."""
        for _ in range(2):
            if image_difference(self.run.screenshot("probe"), self.menu, MENU_BUT_EXPLORE) < SAME:
                return True
            # On a busy machine the X server may hand the game an input sent
            # earlier only now, setting a panel moving after the state was read.
            if self.at_rest() != "main menu":
                return None
        return False

    def wait_main_menu(self, present, timeout=SCREEN_TIMEOUT):
        """Waits until the main menu is (or is no longer) shown at rest; a main
        menu is also checked on the screen itself. False when the game ended,
        the time ran out or the menu moved on."""
        def shown():
            state = self.run.screen_state()
            return not state.endswith(" moving") and (state == "main menu") == present
        try:
            self.run.wait_until(shown, timeout, "the main menu" if present else "a screen other than the main menu")
        except HarnessError:
            return False
        if not present:
            return True
        drawn = self.main_menu_drawn()
        if drawn is False:
            self.fail_with_shot("the main menu is not drawn as at start-up")
        return bool(drawn)

    def back_to_menu_and_check(self):
        """Back to the main menu, a few random turns through the making-of (its
        corner clicks once locked the menus), back again; then Down and Up must
        open and close the making-of. A game that ends on an Escape answered it."""
        if not self.escape_to_menu():
            return
        if not self.answers("Down", leaves_menu=True):
            self.fail_with_shot("the main menu did not answer Down")
        self.making_of_burst()
        if not self.escape_to_menu():
            return
        if not self.answers("Down", leaves_menu=True):
            self.fail_with_shot("the main menu did not answer Down after the making-of")
        if not self.answers("Up", leaves_menu=False):
            self.fail_with_shot("the making-of did not answer Up")
        self.checks += 1

    def escape_to_menu(self):
        """Escape until the main menu shows; False when the game ended (and was started again)."""
        # Keys are ignored while a panel slides: each Escape waits for rest.
        for _ in range(ESCAPES_TO_MENU):
            state = self.at_rest()
            if not self.still_running():
                return False
            if state == "main menu":
                drawn = self.main_menu_drawn()
                if drawn is False:
                    self.fail_with_shot("the main menu is not drawn as at start-up")
                if drawn:
                    return True
                continue   # it moved on: Escape again once it rests
            before = len(self.run.screen_states())
            self.key("Escape")
            self.wait_for_new_state(before)
        self.fail_with_shot("Escape presses did not bring the main menu back")

    def making_of_burst(self):
        for _ in range(BURST_ACTIONS):
            time.sleep(self.random.uniform(0.1, 1.5))
            pick = self.random.random()
            if pick < 0.4:
                self.key(self.random.choice(("Left", "Right")))
            elif pick < 0.8:
                self.corner_click()
            else:
                self.click(self.random.uniform(0, WIDTH - 1), self.random.uniform(0, HEIGHT - 1))

    def corner_click(self):
        """Near a top corner: the making-of's closing band meets its page edges."""
        side = self.random.choice((0.0, 0.85))
        self.click(self.random.uniform(side, side + 0.15) * (WIDTH - 1),
                   self.random.uniform(0.0, 0.2) * (HEIGHT - 1))

    def answers(self, key, leaves_menu):
        """Pressed at rest, a key must move the menu; a few presses, each given
        time; a locked game ignores them all."""
        for _ in range(KEY_TRIES):
            self.at_rest()
            self.key(key)
            if self.wait_main_menu(not leaves_menu):
                return True
        return False

    def wait_for_new_state(self, before, timeout=SCREEN_TIMEOUT):
        """Until the game shows another screen than it had shown `before`
        states ago, or the time is up (an Escape that changes nothing)."""
        try:
            self.run.wait_until(lambda: len(self.run.screen_states()) > before, timeout, "a new screen")
        except HarnessError:
            pass

    def fail_with_shot(self, what):
        shot = self.run.screenshot("unanswered")
        keep_shot(shot, "soak_unanswered")
        self.fail("%s (after %d actions, %d checks)" % (what, self.actions, self.checks))

    # ---- random input

    def random_action(self):
        pick = self.random.random()
        if pick < 0.45:
            self.key(self.random.choice(KEYS))
        elif pick < 0.50:
            # Escape anywhere but on the main menu, where it ends the game.
            if not self.settles_on_main_menu():
                self.key("Escape")
        elif pick < 0.60:
            keys = self.random.sample(ROUTE_KEYS, self.random.randint(1, 2))
            self.note("hold " + "+".join(keys))
            tap(self.run, *keys, hold=self.random.uniform(0.05, 0.5))
        elif pick < 0.75:
            self.click(self.random.uniform(0, WIDTH - 1), self.random.uniform(0, HEIGHT - 1))
        elif pick < 0.85:
            self.corner_click()
        elif pick < 0.95:
            self.click(self.random.uniform(0, WIDTH - 1), self.random.uniform(0, HEIGHT - 1), button=3)
        else:
            self.note("move")
            self.run.move_mouse(self.random.uniform(0, WIDTH - 1), self.random.uniform(0, HEIGHT - 1))

    def note(self, what):
        self.actions += 1
        self.recent.append(what)

    def key(self, name):
        self.note(name)
        self.run.key(name, delay_ms=30)

    def click(self, x, y, button=1):
        self.note("click%d %d,%d" % (button, x, y))
        self.run.click(x, y, button=button)

    # ---- the soak

    def test_random_input_never_crashes_locks_or_leaks(self):
        self.start_life()
        start = time.monotonic()
        next_check = start + CHECK_EVERY
        while time.monotonic() - start < SOAK_SECONDS:
            self.random_action()
            time.sleep(self.random.uniform(0.05, 0.5))
            if not self.still_running():
                continue
            now = time.monotonic()
            self.sample_memory(now)
            if now >= next_check:
                self.back_to_menu_and_check()
                next_check = time.monotonic() + CHECK_EVERY
        if self.still_running():
            self.back_to_menu_and_check()
        self.judge_memory(time.monotonic() - start)

    def judge_memory(self, seconds):
        judged = 0
        for life, samples in enumerate(self.lives):
            if len(samples) < 9 or samples[-1][0] - samples[0][0] < MIN_JUDGED_SPAN:
                continue
            first_high, last_low = growth(samples)
            print("run %d: %.0f s, RSS %.0f..%.0f MiB, first third up to %.0f, last third from %.0f"
                  % (life, samples[-1][0] - samples[0][0], min(m for _, m in samples),
                     max(m for _, m in samples), first_high, last_low), flush=True)
            self.assertLessEqual(last_low, first_high * GROWTH_LIMIT,
                                 "memory kept growing in run %d: %s" % (life, samples))
            judged += 1
        print("soak: %.0f s, %d actions, %d answer checks, %d restarts"
              % (seconds, self.actions, self.checks, self.restarts), flush=True)
        if SOAK_SECONDS >= 2 * MIN_JUDGED_SPAN:
            self.assertGreater(judged, 0, "no run of the game lasted long enough to judge its memory")


if __name__ == "__main__":
    unittest.main()

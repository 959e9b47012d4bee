"""Helpers for the menu tests: where things are on screen, prepared profiles,
waiting for slides, comparing screenshots and reading the captured sound."""

import array
import os
import struct
import subprocess
import time

from harness import HarnessError

STARTUP_TIMEOUT = 120   # loading every picture and menu sound on a busy machine
EXIT_TIMEOUT = 60

# The profile tables are indexed by track; worlds 0..3 use entries 3, 0, 2, 1.
WORLD_TRACK = (3, 0, 2, 1)
# The world shown in each row of the world lists, top to bottom.
ROW_WORLD = (1, 3, 2, 0)


def profile_bytes(progress=(0, 0, 0, 0), best_score=(0, 0, 0, 0), best_time=(0, 0, 0, 0)):
    """A "profile.zob" image; each table is given by track (row) number."""
    return struct.pack("<12f", *progress, *best_score, *best_time)


ZERO_PROFILE = bytes(48)
# World 3 (track 1, row 1) completed, with records on every row.
ONE_WORLD_DONE = profile_bytes((0.5, 1.0, 0.25, 0.0), (900, 1200, 300, 0), (0, 95.5, 0, 0))
# Progress without any completed world: explore play stays locked.
NO_WORLD_DONE = profile_bytes((0.5, 0.99, 0.25, 0.0), (900, 1200, 300, 0), (0, 0, 0, 0))


class Layout:
    """Window positions of the menu targets for a W x H screen.

    Rows and boxes are given on the 2048 x 1536 reference canvas; the making-of
    slide follows the window width and sits L above the top edge."""

    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.sx = width / 2048.0
        self.sy = height / 1536.0
        self.letterbox = (width * 1536.0 / 2048.0 - height) * 0.5

    # main menu sides (the screen is cut by its diagonals)
    def side_right(self):
        return (self.w * 0.95, self.h * 0.5)

    def side_left(self):
        return (self.w * 0.05, self.h * 0.5)

    def side_bottom(self):
        return (self.w * 0.5, self.h * 0.95)

    def side_top(self):
        return (self.w * 0.5, self.h * 0.05)

    # world lists: the middle of a row band, x in the middle of the screen
    def normal_row(self, row):
        """Row 0..3 of the normal list, or 8 for the tutorial row."""
        bands = {8: (800, 934), 0: (934, 1060), 1: (1060, 1179), 2: (1179, 1312), 3: (1312, 1440)}
        top, bottom = bands[row]
        return (self.w * 0.5, (top + bottom) * 0.5 * self.sy)

    def explore_row(self, row):
        bands = {0: (860, 1017), 1: (1017, 1137), 2: (1137, 1278), 3: (1278, 1400)}
        top, bottom = bands[row]
        return (self.w * 0.5, (top + bottom) * 0.5 * self.sy)

    def normal_back_margin(self):
        return (100 * self.sx, self.h * 0.5)

    def explore_back_margin(self):
        return (1950 * self.sx, self.h * 0.5)

    # making-of
    def page_forward(self):
        return (self.w * 0.95, self.h * 0.5)

    def page_back(self):
        return (self.w * 0.05, self.h * 0.5)

    def close_band(self):
        return (self.w * 0.5, self.h * 0.1)

    def top_corner(self, side):
        """A point both in the closing band and on a page-turning edge."""
        return (self.w * (0.95 if side == "right" else 0.05), self.h * 0.05)

    def volume_icon(self):
        """The icon's rectangle (left, top, width, height) at rest on frame 0."""
        left = int(1267 * self.sx)
        top = int(945 * self.sx - self.letterbox)
        size = 120 * self.sy
        return (left, top, size, size)

    def volume_icon_centre(self):
        left, top, width, height = self.volume_icon()
        return (left + width / 2, top + height / 2)

    def reset_box_centre(self):
        left = 1309 * self.sx
        top = 504 * self.sx - self.letterbox
        return (left + 56 * self.sx / 2, top + 34 * self.sx / 2)


def wait_for_menu(run):
    """Waits until the main loop runs on the main menu and holds the focus."""
    run.wait_for_window(STARTUP_TIMEOUT)
    run.wait_for_stderr("image ", STARTUP_TIMEOUT)
    run.wait_for_log("done loading images", STARTUP_TIMEOUT)
    time.sleep(2.0)


# A panel or page slide lasts one second of game time; frames are capped at
# 1/12 s, so a slow machine needs longer on the wall clock.
SLIDE_WAIT = 2.5


def settle(seconds=SLIDE_WAIT):
    time.sleep(seconds)


def click_at(run, point, button=1):
    """Moves the pointer first: the game reads its position when it handles the click."""
    run.move_mouse(*point)
    time.sleep(0.3)
    run.click(button=button)


def image_difference(first, second, region=None):
    """Root mean square difference (0..1) of two screenshots, or of one region."""
    args = ["compare", "-metric", "RMSE"]
    if region:
        x, y, w, h = (int(v) for v in region)
        crop = "%dx%d+%d+%d" % (w, h, x, y)
        args = ["compare", "-metric", "RMSE", "-extract", crop]
    done = subprocess.run(args + [first, second, "null:"], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60)
    text = done.stderr.decode(errors="replace").strip()
    if done.returncode not in (0, 1) or "(" not in text:
        raise HarnessError("compare failed: " + text)
    return float(text.split("(")[1].rstrip(")"))


# ---- captured sound

WAV_HEADER = 44
WAV_RATE = 44100
WAV_FRAME = 4   # 16-bit stereo


def wav_position(run):
    """Seconds of sound the capture holds so far (it is written in real time)."""
    size = os.path.getsize(run.wav_path) if os.path.exists(run.wav_path) else WAV_HEADER
    return max(0, size - WAV_HEADER) / float(WAV_RATE * WAV_FRAME)


def wait_for_wav(run, seconds, timeout=30):
    """Waits until the capture holds at least `seconds` of sound."""
    deadline = time.monotonic() + timeout
    while wav_position(run) < seconds:
        if time.monotonic() > deadline:
            raise HarnessError("the sound capture did not reach %.1f s" % seconds)
        time.sleep(0.1)


def wav_rms(path, start, length):
    """RMS (0..1) of both channels over [start, start + length) seconds."""
    with open(path, "rb") as source:
        source.seek(WAV_HEADER + int(start * WAV_RATE) * WAV_FRAME)
        data = source.read(int(length * WAV_RATE) * WAV_FRAME)
    samples = array.array("h")
    samples.frombytes(data[:len(data) - len(data) % 2])
    if not samples:
        raise HarnessError("no sound captured at %.2f s" % start)
    total = sum(value * value for value in samples)
    return (total / len(samples)) ** 0.5 / 32768.0


# The error sound, soft as it is, lifts the menu music's 50 ms windows above
# this many times its level for at least this long; a click only for a moment.
ERROR_SOUND_LIFT = 1.6
ERROR_SOUND_SECONDS = 0.25


def loud_span(path, start, length, level, step=0.05):
    """Seconds within [start, start + length) whose 50 ms windows are above `level`."""
    loud = 0.0
    at = start
    while at + step <= start + length:
        if wav_rms(path, at, step) > level:
            loud += step
        at += step
    return loud


# ---- the world-list creature

# The normal list's creature is blue, the explore list's one is red.
def BLUE_CREATURE(r, g, b):
    return b > 204 and r < 128


def RED_CREATURE(r, g, b):
    return r > 191 and g < 153 and b < 153


# Reference y of each row's creature, and the column's top (Part of the panel layout).
NORMAL_CREATURE_Y = {8: 668, 0: 796, 1: 919, 2: 1037, 3: 1159}
NORMAL_COLUMN_TOP = 171
EXPLORE_CREATURE_Y = {0: 770, 1: 891, 2: 1009, 3: 1131}
EXPLORE_COLUMN_TOP = 156


def creature_box(path, colour, x_range, height):
    """(left, top, width, height) of the creature's pixels within x_range, or None."""
    x0, x1 = (int(v) for v in x_range)
    width = x1 - x0
    done = subprocess.run(["convert", path, "-crop", "%dx%d+%d+0" % (width, height, x0), "+repage",
                           "-depth", "8", "rgb:-"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=60, check=True)
    data = done.stdout
    xs, ys = [], []
    for i, (r, g, b) in enumerate(zip(data[0::3], data[1::3], data[2::3])):
        if colour(r, g, b):
            ys.append(i // width)
            xs.append(i % width)
    if not xs:
        return None
    return (x0 + min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def creature_row(run, layout, explore, samples=9, spacing=0.1):
    """The list row nearest to the creature's usual height over a whole hop
    (it moves a lot, so one frame is not enough); None when it is hidden."""
    colour = RED_CREATURE if explore else BLUE_CREATURE
    x_range = (layout.w * 0.5, layout.w) if explore else (0, layout.w * 0.3)
    centres = []
    for _ in range(samples):
        box = creature_box(run.screenshot(), colour, x_range, layout.h)
        if box:
            centres.append(box[1] + box[3] / 2.0)
        time.sleep(spacing)
    if len(centres) <= samples // 2:
        return None
    # the median: a few frames of the hop reach far below the row
    centres.sort()
    middle = centres[len(centres) // 2]
    rows = EXPLORE_CREATURE_Y if explore else NORMAL_CREATURE_Y
    top = EXPLORE_COLUMN_TOP if explore else NORMAL_COLUMN_TOP
    # the creature is drawn at 0.6 of the interface scale, about 30 reference pixels to its middle
    return min(rows, key=lambda row: abs((rows[row] + top + 30) * layout.sy - middle))


def wait_for_creature_row(run, layout, explore, expected, timeout=12):
    """The creature's row once it shows `expected` (a busy machine runs few
    frames a second), or the last row seen when it never does."""
    deadline = time.monotonic() + timeout
    while True:
        row = creature_row(run, layout, explore)
        if row == expected or time.monotonic() > deadline:
            return row


SAME = 0.02        # two shots of the same still screen
DIFFERENT = 0.06   # two different screens


def wait_for_screen(run, name, like=None, unlike=(), timeout=15):
    """Screenshots until the screen looks like `like`, or, without it, until it
    has come to rest unlike every picture of `unlike`; returns the last shot."""
    deadline = time.monotonic() + timeout
    previous = None
    attempt = 0
    while True:
        attempt += 1
        path = run.screenshot("%s_%d" % (name, attempt))
        if like is not None:
            done = image_difference(path, like) < SAME
        else:
            done = (previous is not None and image_difference(path, previous) < SAME
                    and all(image_difference(path, other) > DIFFERENT for other in unlike))
        if done or time.monotonic() > deadline:
            keep_shot(path, "%dx%d_%s" % (run.display.width, run.display.height, name))
            return path
        previous = path
        time.sleep(0.3)


def keep_shot(path, name):
    """Copies a screenshot for a human to look at when ZENTREL_KEEP_SHOTS names a folder."""
    folder = os.environ.get("ZENTREL_KEEP_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["cp", path, os.path.join(folder, name + ".png")], check=False)

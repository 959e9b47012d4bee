"""Helpers for the end-to-end tests: where things are on screen, prepared and
read profiles, waiting for the menu and for slides, reaching the world lists,
tapping the grab keys, comparing screenshots and reading the captured sound.

Positions and tables come from the game itself: `zentrel-assets --tables`
(found through ZENTREL_ASSETS, else beside ZENTREL_BIN) prints them."""

import array
import json
import os
import re
import shutil
import struct
import subprocess
import time

from harness import SCREEN_TIMEOUT, HarnessError, image_stats, wav_stats


def _read_tables():
    tool = os.environ.get("ZENTREL_ASSETS")
    if not tool:
        tool = os.path.join(os.path.dirname(os.environ["ZENTREL_BIN"]), "zentrel-assets")
    done = subprocess.run([tool, "--tables"], stdout=subprocess.PIPE, check=True, timeout=60)
    return json.loads(done.stdout)


TABLES = _read_tables()
WORLDS = TABLES["worlds"]
MENUS = TABLES["menus"]
PICTURES = TABLES["pictures"]
REFERENCE_WIDTH, REFERENCE_HEIGHT = MENUS["referenceSize"]

STARTUP_TIMEOUT = 120   # loading every picture and menu sound on a busy machine
EXIT_TIMEOUT = 60
LEVEL_START_TIMEOUT = 90   # a level's pictures load and its board is drawn once

# The screen shapes the screenshot files look at, each one a ctest entry of its
# own (tests/e2e/CMakeLists.txt reads this line): 16:9, 5:4, 16:10, 21:9 and 4K.
SCREEN_SIZES = ("1920x1080", "1280x1024", "1280x800", "2560x1080", "3840x2160")


def screen_sizes():
    """(width, height) of each size to look at: ZENTREL_SCREEN_SIZES ("1280x800 ...",
    set per ctest entry) or every one of SCREEN_SIZES."""
    text = os.environ.get("ZENTREL_SCREEN_SIZES") or " ".join(SCREEN_SIZES)
    return tuple(tuple(int(v) for v in size.split("x")) for size in text.split())

# The profile tables are indexed by track: the track of each world.
WORLD_TRACK = tuple(WORLDS["worldTrack"])
# The world shown in each row of the world lists, top to bottom.
ROW_WORLD = tuple(WORLDS["rowWorld"])
# The number key that starts each row.
ROW_KEYS = ("1", "2", "3", "4")
# Default grab keys (X names) in route order: CUBES, CITRUS, DODEC, PYRAM.
ROUTE_KEYS = tuple(name.lower() for name in WORLDS["defaultRouteKeys"])
# Reference y bands of the rows of the normal world list (the tutorial row first).
_NORMAL_EDGES = MENUS["normalListEdges"]
TUTORIAL_BAND = (_NORMAL_EDGES[0], _NORMAL_EDGES[1])
ROW_BANDS = tuple(zip(_NORMAL_EDGES[1:-1], _NORMAL_EDGES[2:]))
EXPLORE_ROW_BANDS = tuple(zip(MENUS["exploreListEdges"][:-1], MENUS["exploreListEdges"][1:]))

# The tutorial: the key that starts it from the normal list, the log line of
# each step after the first (catches on route 3, route 0, then routes 1 and 2),
# and how long tapping may take to reach each of them: seconds of the game's
# clock (a busy machine draws slowly, and the creatures come by that clock).
TUTORIAL_KEY = "0"
# The tutorial's steps that catches bring (the last catch brings its first rule).
TUTORIAL_LATER_STEPS = ("tutorial step 2", "tutorial step 3", "tutorial step 4")
TUTORIAL_STEP_GAME_TIME = 120
# Then a key turns each rule, and at last "Well done!" starts the level: the
# log line each key brings, in order.
TUTORIAL_READ_ON = tuple("tutorial step %d" % step for step in range(5, TABLES["board"]["tutorialWellDoneStep"])) + \
    ("well done shown", "start !")
TUTORIAL_WELL_DONE = "tutorial step %d" % TABLES["board"]["tutorialWellDoneStep"]
# What the game says of a key on a rule or on "Well done!" before it has been read.
TUTORIAL_TOO_SOON = ("too soon after a rule", "too soon after well done")

# Lines written when a set of routes is built: once per level start or restart.
INIT_ROUTES = "init routes !"
# Written when the routes are cleared: by every start or restart (before the
# new routes are built) and by every way out of a level.
ROUTES_CLEARED = "done clearing routes"


def read_on(run, line, timeout=SCREEN_TIMEOUT):
    """On a rule of the tutorial or on "Well done!": presses Space until the
    log has `line` (the next step's, or "start !"), each press once the game
    has answered the one before (too soon, or the line)."""
    def too_soon():
        return sum(1 for text in run.log_lines() if text in TUTORIAL_TOO_SOON)

    while line not in run.log_lines():
        answered = too_soon()
        run.key("space")
        run.wait_until(lambda: too_soon() > answered or line in run.log_lines(), timeout,
                       "an answer to Space in the tutorial (%r)" % line)


def profile_bytes(progress=(0, 0, 0, 0), best_score=(0, 0, 0, 0), best_time=(0, 0, 0, 0)):
    """A "profile.zob" image: progress, best score and best time, four floats each, by track."""
    return struct.pack("<12f", *progress, *best_score, *best_time)


def read_profile(workdir):
    values = struct.unpack("<12f", workdir.read("profile.zob", binary=True))
    return values[0:4], values[4:8], values[8:12]


ZERO_PROFILE = bytes(48)
# World 3 (track 1, row 1) completed, with records on every row.
ONE_WORLD_DONE = profile_bytes((0.5, 1.0, 0.25, 0.0), (900, 1200, 300, 0), (0, 95.5, 0, 0))
# Progress without any completed world: explore play stays locked.
NO_WORLD_DONE = profile_bytes((0.5, 0.99, 0.25, 0.0), (900, 1200, 300, 0), (0, 0, 0, 0))


class Layout:
    """Window positions for a W x H screen: every mapping from the reference
    canvas to screen pixels the tests make.

    Menu pictures are stretched to the window; making-of pages (and what sits
    on them) keep their shape: at the window's width, overhanging the top and
    bottom by a letterbox, or, on screens too wide to show their band of
    content so, at the band's height and centred sideways; the board is fitted
    as the game fits it."""

    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.sx = width / float(REFERENCE_WIDTH)
        self.sy = height / float(REFERENCE_HEIGHT)
        band_top, band_bottom = MENUS["makingOfBand"]
        if (band_bottom - band_top) * width <= height * REFERENCE_WIDTH:
            self.page_scale = self.sx
            self.page_left = 0
            self.page_top = -(width * REFERENCE_HEIGHT / float(REFERENCE_WIDTH) - height) * 0.5
        else:
            self.page_scale = height / float(band_bottom - band_top)
            self.page_left = int((width - REFERENCE_WIDTH * self.page_scale) / 2.0 + 0.5)
            self.page_top = -band_top * self.page_scale
        self.step = max(1, width // 1920)   # pixels looked at, each way, on big screens

    def stretched(self, left, top, right, bottom):
        """A reference rectangle of a stretched menu picture, as (x, y, w, h)."""
        return (left * self.sx, top * self.sy, (right - left) * self.sx, (bottom - top) * self.sy)

    def stretched_point(self, x, y):
        return (x * self.sx, y * self.sy)

    def page(self, left, top, right, bottom):
        """A reference rectangle of a making-of page, as (x, y, w, h)."""
        s = self.page_scale
        return (self.page_left + left * s, self.page_top + top * s, (right - left) * s, (bottom - top) * s)

    def board(self, rect):
        """A board rectangle (x, y, w, h) in whole window pixels: the board is as
        wide as the window up to its widest shape, centred, and raised by the
        resolution variant's offset."""
        left, right = self.board_span()
        scale = (right - left) / float(REFERENCE_WIDTH)
        offset = self.variant()["offset"]
        x, y, w, h = rect
        return (int(left + x * scale), int((y - offset) * scale), max(1, int(w * scale)), max(1, int(h * scale)))

    def board_span(self):
        """Window x of the board's left and right edges: the whole width but on
        windows wider than the board, where it stands in the middle."""
        aspect_width, aspect_height = PICTURES["boardAspect"]
        board_width = min(self.w, self.h * aspect_width / aspect_height)
        left = (self.w - board_width) // 2
        return left, left + board_width

    def panel(self, left, top, right, bottom):
        """A reference rectangle of the pause and results panel, laid over the
        board, as (x, y, w, h)."""
        board_left, board_right = self.board_span()
        scale = (board_right - board_left) / float(REFERENCE_WIDTH)
        return (board_left + left * scale, top * self.sy, (right - left) * scale, (bottom - top) * self.sy)

    def explore_column(self):
        """Window x of the explore list's left edge: centred on the paper right
        of the back strip, its row boxes kept between the back margins."""
        listing = MENUS["exploreList"]
        box_left, box_right = listing["rowBoxes"]
        margin_left, margin_right = MENUS["exploreListMargins"]
        paper = listing["backStrip"] * self.sx
        centred = (paper + self.w - listing["width"] * self.sy) / 2.0
        most = margin_right * self.sx - (box_right + 8) * self.sy
        least = margin_left * self.sx - (box_left - 8) * self.sy
        return max(min(centred, most), least)

    def variant(self):
        """The board picture's variant for the window's shape (its row of the tables)."""
        aspect = self.w / float(self.h)
        return next(v for v in PICTURES["resolutionVariants"] if aspect > v["minAspect"] or v["minAspect"] == 0)

    def board_area(self):
        """The window rectangle (x, y, w, h) the board picture covers: its
        picture's band from the variant's offset down, cut by the window."""
        left, right = self.board_span()
        scale = (right - left) / float(REFERENCE_WIDTH)
        return (int(left), 0, int(right - left), min(self.h, int(self.variant()["band"] * scale)))

    def under_the_board(self, rows=4):
        """The window's bottom rows across the board's columns: board, never a black band."""
        x, _, w, _ = self.board_area()
        return (x, self.h - rows, w, rows)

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
        top, bottom = TUTORIAL_BAND if row == 8 else ROW_BANDS[row]
        return (self.w * 0.5, (top + bottom) * 0.5 * self.sy)

    def explore_row(self, row):
        top, bottom = EXPLORE_ROW_BANDS[row]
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
        x, y = MENUS["volumeIconAt"]
        left, top, _, _ = self.page(x, y, x, y)
        size = 120 * self.sy
        return (int(left), int(top), size, size)

    def volume_icon_centre(self):
        left, top, width, height = self.volume_icon()
        return (left + width / 2, top + height / 2)

    def reset_box_centre(self):
        x, y, width, height = MENUS["resetRecordsBox"]
        left, top, width, height = self.page(x, y, x + width, y + height)
        return (left + width / 2, top + height / 2)


def wait_for_menu(run):
    """Waits until the main loop runs on the main menu and holds the focus."""
    run.wait_for_window(STARTUP_TIMEOUT)
    run.wait_for_stderr("image ", STARTUP_TIMEOUT)
    run.wait_for_log("done loading images", STARTUP_TIMEOUT)
    run.wait_until_shown("main menu", STARTUP_TIMEOUT)


def quit_from_menu(run, timeout=EXIT_TIMEOUT):
    """Escape on the main menu: the game saves the records and ends. Returns
    the run's result."""
    run.key("Escape")
    return run.wait_exit(timeout)


def press_and_show(run, key, states, timeout=SCREEN_TIMEOUT):
    """Presses a key and waits until the game has handled it and shows one of
    `states` at rest."""
    run.key(key)
    run.wait_frames(2, timeout)
    return run.wait_until_shown(states, timeout)


def click_at(run, point, button=1):
    """Moves the pointer first, and lets the game handle the move (hovering
    changes what some screens show) before the click, whose position the game
    reads when it handles it."""
    run.move_mouse(*point)
    run.wait_frames(2)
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


# ---- the level's life

def open_normal_list(run):
    press_and_show(run, "Right", "world list")


def open_explore_list(run):
    press_and_show(run, "Left", "explore list")


def start_from_normal_list(run, key, starts=1):
    """Opens the normal world list and starts the row of `key` ("0" is the
    tutorial); waits until the log has `starts` level starts and the level is on screen."""
    open_normal_list(run)
    press_and_show(run, key, ("tutorial step 0",) if key == TUTORIAL_KEY else ("normal play",),
                   LEVEL_START_TIMEOUT)
    wait_for_count(run, INIT_ROUTES, starts, timeout=LEVEL_START_TIMEOUT)


def earn_explore_time(run, key="1"):
    """From the main menu: plays the explore list's row of `key` for a few
    seconds of the game's clock, leaves it from the pause panel with its time
    (a best time, on a world without one) and comes back to the main menu."""
    open_explore_list(run)
    press_and_show(run, key, "explore play", LEVEL_START_TIMEOUT)
    wait_for_count(run, INIT_ROUTES, 1)
    wait_game_time(run, 3.0)   # the time to be earned
    press_and_show(run, "Escape", "pause panel")
    press_and_show(run, "Escape", "explore list")
    wait_for_count(run, ROUTES_CLEARED, 2)
    press_and_show(run, "Escape", "main menu")   # the explore list closes


def row_point(row, width, height):
    """A point in the middle of a row of the normal world list, in screen pixels."""
    top, bottom = ROW_BANDS[row]
    return Layout(width, height).stretched_point(960, (top + bottom) / 2.0)


def count_lines(run, text):
    return sum(1 for line in run.log_lines() if line == text)


def wait_for_count(run, text, count, timeout=60):
    """Waits until `text` is a whole line of the log at least `count` times."""
    run.wait_until(lambda: count_lines(run, text) >= count, timeout,
                   lambda: "%r %d times (it came %d)" % (text, count, count_lines(run, text)))


# The game's clock: each frame moves its animations and timers on by the
# frame's length, but never by more than this.
LONGEST_FRAME_STEP = WORLDS["longestFrameStep"]


def game_seconds(run, frames=None):
    """Seconds of the game's own clock so far (or over its first `frames`
    frames), from its frame record."""
    return sum(min(length, LONGEST_FRAME_STEP) for length in run.frame_times()[:frames])


def wait_game_time(run, seconds):
    """Waits until `seconds` have passed on the game's clock: a busy machine
    draws fewer frames, and its game runs slower than the wall clock."""
    until = game_seconds(run) + seconds
    run.wait_until(lambda: game_seconds(run) >= until, SCREEN_TIMEOUT + 10 * seconds,
                   "%.1f s of the game's clock" % seconds)


# A tap lasts at least this long, and a little longer than the game's recent
# frames: the game looks at the keys once a frame, so a press that starts and
# ends between two looks is lost (a starved game draws slowly). Not much
# longer: a hand held closed takes late arrivals as misses.
SHORTEST_TAP = 0.1
TAP_PER_FRAME = 1.2
LONGEST_TAP = 0.5


def tap_length(run):
    """How long a tap is held now, from the last frames' lengths."""
    recent = run.frame_times()[-10:]
    frame = max(recent) if recent else 0.0
    return min(LONGEST_TAP, max(SHORTEST_TAP, TAP_PER_FRAME * frame))


def tap(run, *keys, hold=None):
    """Presses keys together for a short while: the game polls the grab keys
    every frame, so a press must last a few frames, and a held key never grabs."""
    if hold is None:
        hold = tap_length(run)
    args = ["xdotool"]
    for key in keys:
        args += ["keydown", key]
    args += ["sleep", "%.2f" % hold]
    for key in keys:
        args += ["keyup", key]
    run.display.run_tool(*args)


def tap_until_log(run, keys, line, timeout=None, period=1.0, start=0, game_time=None, meanwhile=None):
    """Taps `keys` about every `period` seconds until the log has a line equal
    to `line` (text) or matching it (a compiled pattern), from line `start`
    on; returns the index of that line. The log is read between taps too:
    callers learn at once when the line came. With `game_time`, fails once that
    many seconds of the game's clock have passed (a line that comes by the
    game's clock: a busy machine slows it down); then `timeout`, if not given,
    is a wall-clock cap for a game that stopped drawing. `meanwhile`, if
    given, is called between taps (to look at the screen while playing)."""
    if timeout is None:
        timeout = SCREEN_TIMEOUT + 10 * game_time
    taps = {"count": 0, "next": time.monotonic()}
    matches = line.match if hasattr(line, "match") else (lambda text: text == line)
    until = game_seconds(run) + game_time if game_time is not None else None

    def found_or_tap():
        lines = run.log_lines()
        for index in range(start, len(lines)):
            if matches(lines[index]):
                return (index,)
        if meanwhile is not None:
            meanwhile()
        if until is not None and game_seconds(run) > until:
            raise HarnessError("no %r in the log within %ss of the game's clock" % (told, game_time))
        if time.monotonic() >= taps["next"]:
            tap(run, *keys)
            taps["count"] += 1
            # A period that drifts against the beat, so presses meet arrivals at every phase.
            taps["next"] = time.monotonic() + period + 0.07 * (taps["count"] % 5)
        return None

    told = getattr(line, "pattern", line)
    return run.wait_until(found_or_tap, timeout, "%r in the log while tapping" % told)[0]


LANDING = re.compile(r"^landing-([0-3])$")
# A creature is caught in time from the second frame of its landing (the
# first is still early): its key is tapped this many seconds of the game's
# clock into the landing, a frame and a half of the creature's.
LANDING_TAP_DELAY = 0.125


def catch_until_log(run, line, game_time, meanwhile=None):
    """Catches creatures in time until the log has the line `line`: the game
    marks each creature's landing in its frame record, and the route's key is
    tapped a frame and a half into it (a creature let go or caught out of time
    is sent again in the tutorial). Fails once `game_time` seconds of the
    game's clock have passed. `meanwhile`, if given, is called between looks
    (to look at the screen while playing)."""
    state = {"marks": len(run.frame_marks()), "due": []}   # due: (game time, route)
    until = game_seconds(run) + game_time

    def found_or_catch():
        if line in run.log_lines():
            return True
        if meanwhile is not None:
            meanwhile()
        now = game_seconds(run)
        if now > until:
            raise HarnessError("no %r in the log within %ss of the game's clock" % (line, game_time))
        marks = run.frame_marks()
        for name, frames_before in marks[state["marks"]:]:
            landed = LANDING.match(name)
            if landed:
                # The landing's frame is the next one drawn after the mark.
                landed_at = game_seconds(run, frames_before)
                state["due"].append((landed_at + LANDING_TAP_DELAY, int(landed.group(1))))
        state["marks"] = len(marks)
        ready = [route for due, route in state["due"] if due <= now]
        if ready:
            state["due"] = [(due, route) for due, route in state["due"] if due > now]
            tap(run, *(ROUTE_KEYS[r] for r in sorted(set(ready))))
        return None

    run.wait_until(found_or_catch, SCREEN_TIMEOUT + 10 * game_time, "%r in the log while catching" % line)


def changed_pixels(first, second, region):
    """How many pixels of `region` (x, y, width, height) differ clearly between two screenshots."""
    x, y, w, h = region
    crop = "%dx%d+%d+%d" % (w, h, x, y)
    done = subprocess.run(["compare", "-metric", "AE", "-fuzz", "15%",
                           first + "[" + crop + "]", second + "[" + crop + "]", "null:"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    text = done.stderr.decode(errors="replace").strip()
    try:
        return int(float(text.split()[0]))
    except (IndexError, ValueError):
        raise HarnessError("compare failed: " + text)


def colour_pixels(path, region, rgb, fuzz=12):
    """How many pixels of `region` (x, y, width, height) are within `fuzz` per
    cent of the colour `rgb` (red, green, blue, 0..255)."""
    x, y, w, h = region
    colour = "rgb(%d,%d,%d)" % tuple(rgb)
    out = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-fuzz", "%d%%" % fuzz, "-fill", "black", "+opaque", colour,
                          "-fill", "white", "-opaque", colour,
                          "-format", "%[fx:mean*w*h]", "info:"],
                         check=True, stdout=subprocess.PIPE, timeout=60).stdout.decode()
    return int(round(float(out)))


def colour_means(path, region):
    """Mean red, green and blue (0..1) of a region (x, y, width, height) of a PNG."""
    x, y, w, h = region
    out = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-format", "%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]", "info:"],
                         check=True, stdout=subprocess.PIPE, timeout=60).stdout.decode()
    return tuple(float(v) for v in out.split())


def keep_files_when_asked(test, run):
    """With ZENTREL_KEEP_FILES set to a folder, keeps the screenshots, log and
    sound of a run even when its test passes (for looking at them by eye)."""
    folder = os.environ.get("ZENTREL_KEEP_FILES")
    if folder:
        test.addCleanup(run.keep_files, os.path.join(folder, test.id().split(".")[-1]))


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
    run.wait_until(lambda: wav_position(run) >= seconds, timeout, "%.1f s of captured sound" % seconds)


def loudness(run, start, length):
    rms, _ = wav_stats(run.wav_path, start=start, length=length)
    return rms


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


def channel_loudness(run, start, length):
    """RMS of the left and of the right channel over [start, start + length)."""
    return tuple(_channel_rms(run.wav_path, channel, start, length) for channel in (1, 2))


def _channel_rms(path, channel, start, length):
    done = subprocess.run(["sox", "--ignore-length", path, "-n", "remix", str(channel),
                           "trim", "%.3f" % start, "%.3f" % length, "stat"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    for line in done.stderr.decode(errors="replace").splitlines():
        name, _, value = line.partition(":")
        if name.strip() == "RMS     amplitude":
            return float(value)
    raise HarnessError("no RMS in the sox output for %s" % path)


def _steps(run, start, length):
    """Per stereo frame of [start, start + length): the larger second difference
    of its two channels, on the 0..1 scale."""
    raw = subprocess.run(["sox", "--ignore-length", run.wav_path, "-t", "s16", "-",
                          "trim", "%.3f" % max(0.0, start), "%.3f" % length],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60).stdout
    samples = array.array("h", raw[:len(raw) - len(raw) % 4])
    left, right = samples[0::2], samples[1::2]
    return [max(abs(left[i] - 2 * left[i - 1] + left[i - 2]),
                abs(right[i] - 2 * right[i - 1] + right[i - 2])) / 32768.0
            for i in range(2, len(left))]


def sharpest_step(run, start, length):
    """The largest second difference of the sound over [start, start + length),
    either channel, on the 0..1 scale. Music and pads bend smoothly from sample
    to sample; a sound cut in one sample (a click) breaks the line and shows
    here as a spike about the size of the jump."""
    return max(_steps(run, start, length), default=0.0)


def first_step_above(run, start, length, level):
    """Where in the capture (seconds) the first second difference above `level`
    lies within [start, start + length), or None."""
    for i, step in enumerate(_steps(run, start, length)):
        if step > level:
            return max(0.0, start) + (i + 2) / float(WAV_RATE)
    return None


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


# The error sound is looked for this long in the capture after the press: on a
# busy machine both the game's answer and the capture's writer run late.
ERROR_SOUND_SEARCH = 20.0
ERROR_SOUND_WINDOW = 1.2   # the sound lasts about 0.4 s; a click is short


def wait_for_error_sound(run, at, quiet):
    """The longest error-sound span (seconds) in any ERROR_SOUND_WINDOW of the
    capture from `at` on, as soon as one reaches ERROR_SOUND_SECONDS; after
    ERROR_SOUND_SEARCH seconds of captured sound without one, the longest seen."""
    step = 0.05
    level = quiet * ERROR_SOUND_LIFT
    per_window = int(round(ERROR_SOUND_WINDOW / step))
    loud = []   # one flag per 50 ms of the capture from `at`, read once each
    best = {"span": 0.0}

    def found():
        while at + (len(loud) + 1) * step <= wav_position(run) and len(loud) * step < ERROR_SOUND_SEARCH:
            loud.append(wav_rms(run.wav_path, at + len(loud) * step, step) > level)
            best["span"] = max(best["span"], step * sum(loud[-per_window:]))
            if best["span"] >= ERROR_SOUND_SECONDS:
                return (best["span"],)
        if len(loud) * step >= ERROR_SOUND_SEARCH:
            return (best["span"],)
        return None

    return run.wait_until(found, SCREEN_TIMEOUT + 2 * ERROR_SOUND_SEARCH, "the error sound in the capture")[0]


# ---- the world-list creature

# The normal list's creature is blue, the explore list's one is red.
def BLUE_CREATURE(r, g, b):
    return b > 204 and r < 128


def RED_CREATURE(r, g, b):
    return r > 191 and g < 153 and b < 153


# Reference y of each row's creature (8: the tutorial row), and the list's top.
NORMAL_CREATURE_Y = dict(enumerate(y for _, y in MENUS["normalCreatureRows"]))
NORMAL_CREATURE_Y[8] = MENUS["tutorialCreatureRow"][1]
NORMAL_COLUMN_TOP = MENUS["normalListTop"]
EXPLORE_CREATURE_Y = dict(enumerate(y for _, y in MENUS["exploreCreatureRows"]))
EXPLORE_COLUMN_TOP = MENUS["exploreListTop"]


# Pixels looked at per grab of the screen at most: big screens are sampled.
PROBE_PIXELS = 200000


def probe_step(width, height):
    """Every how many pixels (each way) a region is looked at."""
    step = 1
    while (width // step) * (height // step) > PROBE_PIXELS:
        step += 1
    return step


def colour_box(data, width, colour):
    """(left, top, right, bottom) of the pixels of raw RGB `data` (rows of
    `width`) that pass `colour`, or None."""
    xs, ys = [], []
    for i, (r, g, b) in enumerate(zip(data[0::3], data[1::3], data[2::3])):
        if colour(r, g, b):
            ys.append(i // width)
            xs.append(i % width)
    if not xs:
        return None
    return (min(xs), min(ys), max(xs), max(ys))


def in_screen(box, region, step):
    """A box (left, top, right, bottom) found in a region looked at every
    `step`-th pixel, in screen pixels; None stays None."""
    if box is None:
        return None
    left, top, right, bottom = box
    return (region[0] + left * step, region[1] + top * step, region[0] + right * step, region[1] + bottom * step)


def creature_box(run, colour, x_range, height):
    """(left, top, right, bottom) of the creature's pixels within x_range of
    the screen as it is now, or None."""
    x0, x1 = (int(v) for v in x_range)
    region = (x0, 0, x1 - x0, height)
    step = probe_step(region[2], height)
    return in_screen(colour_box(*run.grab(region, step), colour), region, step)


def creature_row(run, layout, explore, samples=9, spacing=0.1):
    """The list row nearest to the creature's usual height over a whole hop
    (it moves a lot, so one frame is not enough); None when it is hidden."""
    colour = RED_CREATURE if explore else BLUE_CREATURE
    # The explore list starts at its row boxes: on squarer screens its creature
    # stands left of the middle (only it is red there; the words are dark).
    x_range = (layout.w * 0.25, layout.w) if explore else (0, layout.w * 0.3)
    centres = []
    for _ in range(samples):
        box = creature_box(run, colour, x_range, layout.h)
        if box:
            centres.append((box[1] + box[3]) / 2.0)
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


def wait_for_screen(run, name, like=None, unlike=(), timeout=SCREEN_TIMEOUT, state=None):
    """Screenshots until the screen looks like `like`, or, without it, until it
    has come to rest unlike every picture of `unlike`; returns the last shot.
    With `state` (see GameRun.screen_state), the shots start once the game
    shows that screen at rest."""
    if state is not None:
        run.wait_until_shown(state, timeout)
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


def kept_screenshot(run, folder, name):
    """Takes a screenshot, keeps it as ZENTREL_ARTIFACTS/<folder>/<width>x<height>/<name>.png
    for looking at by eye, and fails on a black screen (which would prove nothing)."""
    path = run.screenshot(name)
    size = "%dx%d" % (run.display.width, run.display.height)
    artifacts = os.environ.get("ZENTREL_ARTIFACTS")
    if artifacts:
        kept = os.path.join(artifacts, folder, size)
        os.makedirs(kept, exist_ok=True)
        shutil.copy2(path, os.path.join(kept, name + ".png"))
    mean, _ = image_stats(path)
    if mean <= 0.05:
        raise HarnessError("%s at %s: the screen is black" % (name, size))
    return path

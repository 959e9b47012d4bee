"""Helpers for the end-to-end tests of a level's life: reaching the world
lists, starting worlds by key or mouse, tapping the grab keys, reading the
captured sound at the moment something happened, and the profile file."""

import array
import os
import struct
import subprocess
import time

from harness import HarnessError, wav_stats

STARTUP_TIMEOUT = 120   # loading every picture and menu sound on a busy machine
EXIT_TIMEOUT = 60
PANEL_SLIDE = 1.5       # the side panel slides in (or out) in about a second

# Default grab keys (X names) in route order: CUBES, CITRUS, DODEC, PYRAM.
ROUTE_KEYS = ("e", "p", "l", "d")

# The world shown in each row of the world list, top to bottom, and the
# track (profile entry) of each world.
ROW_WORLD = (1, 3, 2, 0)
WORLD_TRACK = (3, 0, 2, 1)
# The number key that starts each row.
ROW_KEYS = ("1", "2", "3", "4")
# Reference y bands of the rows of the normal world list (2048 x 1536 canvas).
ROW_BANDS = ((934, 1060), (1060, 1179), (1179, 1312), (1312, 1440))

# Lines written when a set of routes is built: once per level start or restart.
INIT_ROUTES = "init routes !"
# Written when the routes are cleared: by every start or restart (before the
# new routes are built) and by every way out of a level.
ROUTES_CLEARED = "done clearing routes"

WAV_BYTES_PER_SECOND = 44100 * 2 * 2   # 16-bit stereo
WAV_HEADER = 44


def wait_for_menu(run):
    """Waits for the first frames of the main menu."""
    run.wait_for_window(STARTUP_TIMEOUT)
    run.wait_for_log("done loading images", STARTUP_TIMEOUT)
    time.sleep(2.0)   # the menu sounds and drones load after the pictures


def open_normal_list(run):
    run.key("Right")
    time.sleep(PANEL_SLIDE)


def open_explore_list(run):
    run.key("Left")
    time.sleep(PANEL_SLIDE)


def row_point(row, width, height):
    """A point in the middle of a row of the normal world list, in screen pixels."""
    top, bottom = ROW_BANDS[row]
    return 960 * width / 2048.0, (top + bottom) / 2.0 * height / 1536.0


def count_lines(run, text):
    return sum(1 for line in run.log_lines() if line == text)


def wait_for_count(run, text, count, timeout=60):
    """Waits until `text` is a whole line of the log at least `count` times."""
    deadline = time.monotonic() + timeout
    while count_lines(run, text) < count:
        if not run.running():
            raise HarnessError("the game exited before %r came %d times" % (text, count))
        if time.monotonic() > deadline:
            raise HarnessError("%r came %d times, not %d, within %ss"
                               % (text, count_lines(run, text), count, timeout))
        time.sleep(0.1)


def tap(run, *keys, hold=0.1):
    """Presses keys together for a short while: the game polls the grab keys
    every frame, so a press must last a few frames, and a held key never grabs."""
    args = ["xdotool"]
    for key in keys:
        args += ["keydown", key]
    args += ["sleep", "%.2f" % hold]
    for key in keys:
        args += ["keyup", key]
    run.display.run_tool(*args)


def tap_until_log(run, keys, text, timeout, period=1.0, start=0):
    """Taps `keys` about every `period` seconds until the log has a line equal
    to `text` (from line `start` on); returns the index of that line."""
    deadline = time.monotonic() + timeout
    step = 0
    while True:
        lines = run.log_lines()
        for index in range(start, len(lines)):
            if lines[index] == text:
                return index
        if not run.running():
            raise HarnessError("the game exited before the log showed %r" % text)
        if time.monotonic() > deadline:
            raise HarnessError("the log did not show %r within %ss of tapping" % (text, timeout))
        tap(run, *keys)
        step += 1
        # A period that drifts against the beat, so presses meet arrivals at every phase.
        time.sleep(period + 0.07 * (step % 5))


def wav_now(run):
    """How many seconds of sound the game has written so far."""
    size = os.path.getsize(run.wav_path) if os.path.exists(run.wav_path) else 0
    return max(0.0, (size - WAV_HEADER) / float(WAV_BYTES_PER_SECOND))


def loudness(run, start, length):
    rms, _ = wav_stats(run.wav_path, start=start, length=length)
    return rms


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


def sharpest_step(run, start, length):
    """The largest second difference of the sound over [start, start + length),
    either channel, on the 0..1 scale. Music and pads bend smoothly from sample
    to sample; a sound cut in one sample (a click) breaks the line and shows
    here as a spike about the size of the jump."""
    raw = subprocess.run(["sox", "--ignore-length", run.wav_path, "-t", "s16", "-",
                          "trim", "%.3f" % start, "%.3f" % length],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60).stdout
    samples = array.array("h", raw[:len(raw) - len(raw) % 4])
    sharpest = 0
    for channel in (0, 1):
        line = samples[channel::2]
        for i in range(2, len(line)):
            sharpest = max(sharpest, abs(line[i] - 2 * line[i - 1] + line[i - 2]))
    return sharpest / 32768.0


def profile_bytes(progress=(0, 0, 0, 0), best_score=(0, 0, 0, 0), best_time=(0, 0, 0, 0)):
    """A "profile.zob": progress, best score and best time, four floats each, by track."""
    return struct.pack("<12f", *(list(progress) + list(best_score) + list(best_time)))


def read_profile(workdir):
    values = struct.unpack("<12f", workdir.read("profile.zob", binary=True))
    return values[0:4], values[4:8], values[8:12]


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

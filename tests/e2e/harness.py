"""End-to-end harness: runs the real game on a virtual X screen.

Each run gets its own Xvfb display at a chosen size, a fresh working
directory holding the generated data (hard links, so laying it out is cheap),
and captured standard output, standard error, "log.txt", screenshots and,
when sound is under test, a WAV file of everything OpenAL played.

Paths come from the environment that CMake sets for the e2e tests:
  ZENTREL_BIN        the game binary
  ZENTREL_DATA       the generated data folder (holds graphs/, vo_audio/ and
                     manifest.txt, which the game checks at start-up)
  ZENTREL_ARTIFACTS  where the files of failing runs are kept (optional)

Only the Python standard library and the command-line tools Xvfb, xdotool,
ImageMagick (import, convert) and sox are used.

A test file, one ctest test (tests/e2e/test_*.py):

    import unittest
    from harness import GameTestCase, image_stats, wav_stats

    class MenuTest(GameTestCase):
        def test_escape_quits(self):
            run = self.start_game(1920, 1080, add={"bindings.txt": "CUBES Q"},
                                  sound="wave")
            run.wait_for_window(120)
            run.wait_for_stderr("smoothing !", 120)   # start-up is over
            mean, spread = image_stats(run.screenshot("menu"))
            run.key("Escape")                          # X key names
            result = run.wait_exit(60)                 # kills and fails on timeout
            self.assertEqual(result.status, 0)
            self.assertEqual(result.log[-1], "Exiting !")
            rms, peak = wav_stats(result.wav, start=1.0, length=2.0)

    if __name__ == "__main__":
        unittest.main()

Damaged data: start_game(damage={"graphs/Atlas/0_3.png": "truncated"}); a
removed or resized file stops the game at start-up (see WorkDir.damage).

Other inputs: key_down / key_up / hold (held keys, which the game polls),
move_mouse, click (button 1 left, 3 right), close_window. Runs can share a
display and a working directory (start_game(display=..., workdir=...)) to
see what a second run finds.
"""

import atexit
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest


class HarnessError(AssertionError):
    """A run did not do what the test waited for (reported as a test failure)."""


# Everything a run leaves on the machine, for the last-resort clean-up when
# the test process is stopped from outside by SIGTERM. (On SIGKILL the
# children still die with it: see _child_set_up.)
_live_processes = set()
_live_folders = set()


def _clean_up_everything():
    for process in list(_live_processes):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    for folder in list(_live_folders):
        shutil.rmtree(folder, ignore_errors=True)


def _stopped_from_outside(signum, _frame):
    _clean_up_everything()
    os._exit(128 + signum)


atexit.register(_clean_up_everything)
signal.signal(signal.SIGTERM, _stopped_from_outside)


def _child_set_up(priority=0):
    """Runs in each child before exec: its own process group, dies with us."""
    def set_up():
        try:
            ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
        except (OSError, AttributeError):
            pass
        if priority:
            os.nice(priority)
    return set_up


def _temp_folder(prefix):
    folder = tempfile.mkdtemp(prefix=prefix)
    _live_folders.add(folder)
    return folder


def _forget_folder(folder):
    shutil.rmtree(folder, ignore_errors=True)
    _live_folders.discard(folder)


def _env_path(name):
    value = os.environ.get(name)
    if not value:
        raise HarnessError(name + " is not set: run the e2e tests through ctest")
    return value


# --------------------------------------------------------------------------
# Virtual screen

class Display:
    """An Xvfb server on a display number it picks itself (-displayfd)."""

    def __init__(self, width=1920, height=1080, depth=24, timeout=20):
        self.width = width
        self.height = height
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end),
                 "-screen", "0", "%dx%dx%d" % (width, height, depth),
                 "-nolisten", "tcp", "-noreset", "+extension", "GLX"],
                pass_fds=(write_end,),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True, preexec_fn=_child_set_up())
            _live_processes.add(self.process)
        finally:
            os.close(write_end)
        try:
            number = self._read_display_number(read_end, timeout)
        except BaseException:
            self.close()
            raise
        finally:
            os.close(read_end)
        self.name = ":" + number

    def _read_display_number(self, fd, timeout):
        text = b""
        deadline = time.monotonic() + timeout
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0:
                raise HarnessError("Xvfb did not report a display within %ss" % timeout)
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 64)
                if not chunk:
                    raise HarnessError("Xvfb ended before reporting a display")
                text += chunk
        return text.decode().strip()

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.name
        env.pop("XAUTHORITY", None)
        return env

    def run_tool(self, *args, timeout=20):
        """Runs an X tool (xdotool, import ...) on this display."""
        done = subprocess.run(list(args), env=self.env(), timeout=timeout,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if done.returncode != 0:
            raise HarnessError("%s failed (%d): %s" % (
                " ".join(args), done.returncode, done.stderr.decode(errors="replace").strip()))
        return done.stdout.decode(errors="replace")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        _live_processes.discard(self.process)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


# --------------------------------------------------------------------------
# Working directory

# The game checks every file of the data's manifest at start-up: a file that
# is missing or of another size stops it at once. Damage that keeps the size
# gets as far as the file's own loader.
DAMAGES = ("removed", "truncated", "zeroed", "garbled")


class WorkDir:
    """A fresh working directory with the generated data hard-linked in
    (the manifest, "manifest.txt", too).

    add:    {relative path: bytes or str} files to write (a prepared
            "profile.zob", a "bindings.txt", a replacement picture ...)
    remove: relative paths to delete (a missing picture ...)
    damage: {relative path: one of DAMAGES} (see damage())
    empty:  no data at all (a run that reads its data from elsewhere)
    """

    def __init__(self, data=None, add=None, remove=(), damage=None, empty=False):
        self.data = None
        self.root = _temp_folder("zentrel-e2e-")
        self.path = os.path.join(self.root, "run")
        os.mkdir(self.path)
        if not empty:
            data = data or _env_path("ZENTREL_DATA")
            if not os.path.isdir(os.path.join(data, "graphs")):
                raise HarnessError("no generated data in " + data)
            if not os.path.isfile(os.path.join(data, "manifest.txt")):
                raise HarnessError("no manifest.txt in %s: generate the data again" % data)
            self.data = data
            subprocess.run(["cp", "-al", os.path.join(data, "."), self.path], check=True)
        for relative in remove:
            os.unlink(self.file(relative))
        for relative, content in (add or {}).items():
            self.write(relative, content)
        for relative, how in (damage or {}).items():
            self.damage(relative, how)

    def manifest(self):
        """The files the generator listed in "manifest.txt": {path: size}."""
        with open(os.path.join(self.data, "manifest.txt")) as source:
            lines = source.read().splitlines()[1:]
        listed = {}
        for line in lines:
            path, size, _checksum = line.rsplit(" ", 2)
            listed[path] = int(size)
        return listed

    def damage(self, relative, how):
        """Damages a data file as a failing disk or copy might:
        "removed"; "truncated" (cut in half); "zeroed" (every byte zero, the
        size kept: no decoder takes it); "garbled" (the middle half zeroed, the
        size kept: only the checksum tells)."""
        if how == "removed":
            os.unlink(self.file(relative))
            return
        content = self.read(relative, binary=True)
        size = len(content)
        if how == "truncated":
            damaged = content[:size // 2]
        elif how == "zeroed":
            damaged = bytes(size)
        elif how == "garbled":
            damaged = content[:size // 4] + bytes(size // 2) + content[size // 4 + size // 2:]
        else:
            raise ValueError("damage must be one of %s" % (DAMAGES,))
        self.write(relative, damaged)

    def restore(self, relative):
        """Puts the generated file back (a hard link again)."""
        target = self.file(relative)
        if os.path.lexists(target):
            os.unlink(target)
        os.link(os.path.join(self.data, relative), target)

    def file(self, relative):
        return os.path.join(self.path, relative)

    def write(self, relative, content):
        target = self.file(relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        # Never write through a hard link into the shared data folder.
        if os.path.lexists(target):
            os.unlink(target)
        mode = "w" if isinstance(content, str) else "wb"
        with open(target, mode) as out:
            out.write(content)

    def read(self, relative, binary=False):
        with open(self.file(relative), "rb" if binary else "r",
                  **({} if binary else {"errors": "replace"})) as source:
            return source.read()

    def exists(self, relative):
        return os.path.exists(self.file(relative))

    def log_lines(self):
        """The lines of "log.txt" (empty when the game has not written it)."""
        if not self.exists("log.txt"):
            return []
        return self.read("log.txt").splitlines()

    def close(self):
        _forget_folder(self.root)


# --------------------------------------------------------------------------
# One run of the game

# Every run draws at most this many frames a second unless its arguments say
# otherwise: uncapped, a game on a software renderer takes every core it can
# get, and tests running side by side would starve one another. Fades move
# their sound's volume once a frame, so a run whose sound is captured and
# measured draws more of them, as a player's machine would.
GAME_FPS = 15
MEASURED_SOUND_FPS = 30

# How often a wait looks again.
POLL = 0.05

# How long a screen may take to come to rest after a key on a busy machine:
# a slide lasts a second of game time, and frames are capped at 1/12 s.
SCREEN_TIMEOUT = 60

# Lines that SFML writes on every run on the virtual screen (its OpenGL has no
# swap control); they come from the test set-up, not from the game.
DISPLAY_NOISE = ("Setting vertical sync not supported",)


def without_display_noise(text):
    """The lines of `text` minus the virtual screen's own messages."""
    return [line for line in text.splitlines() if line not in DISPLAY_NOISE]


class RunResult:
    """What a finished run left behind."""

    def __init__(self, status, log, stdout, stderr, screenshots, wav):
        self.status = status            # exit status (negative: killed by a signal)
        self.log = log                  # lines of "log.txt" after the run
        self.stdout = stdout            # text
        self.stderr = stderr            # text
        self.screenshots = screenshots  # PNG paths, in the order taken
        self.wav = wav                  # captured WAV path, or None

    @property
    def stderr_lines(self):
        """Standard error lines, without the virtual screen's noise."""
        return without_display_noise(self.stderr)

    @property
    def stdout_lines(self):
        return self.stdout.splitlines()


class GameRun:
    """The game running in `workdir` on `display`.

    sound="null": OpenAL plays into nothing; sound="wave": OpenAL writes all
    it plays to `wav_path` (a 16-bit stereo 44.1 kHz WAV, filled in real time).
    """

    def __init__(self, display, workdir, sound="null", binary=None, extra_env=None, args=(), fps=None):
        self.display = display
        self.workdir = workdir
        self.binary = binary or _env_path("ZENTREL_BIN")
        self.captures = _temp_folder("zentrel-capture-")
        self.screenshots = []
        self.wav_path = None
        env = display.env()
        env.pop("ALSOFT_CONF", None)
        env.pop("ALSOFT_DRIVERS", None)
        if sound == "wave":
            self.wav_path = os.path.join(self.captures, "sound.wav")
            conf = os.path.join(self.captures, "alsoft.conf")
            with open(conf, "w") as out:
                out.write("[general]\ndrivers=wave\nchannels=stereo\n"
                          "sample-type=int16\nfrequency=44100\n"
                          "[wave]\nfile=%s\n" % self.wav_path)
            env["ALSOFT_CONF"] = conf
        elif sound == "null":
            env["ALSOFT_DRIVERS"] = "null"
        else:
            raise ValueError("sound must be 'null' or 'wave'")
        # What the game shows, and whether it is still sliding (see screen_state).
        self.screen_trace = os.path.join(self.captures, "screens.txt")
        env["ZENTREL_SCREEN_TRACE"] = self.screen_trace
        # One line per frame drawn (see frames_drawn).
        self.frame_record = os.path.join(self.captures, "frames.txt")
        env["ZENTREL_FRAME_RECORD"] = self.frame_record
        self._frame_record_read = 0   # bytes of it read
        self._frame_times = []
        self._frame_marks = []
        env.update(extra_env or {})
        args = list(args)
        if fps is None:
            fps = MEASURED_SOUND_FPS if sound == "wave" else GAME_FPS
        if fps and "--fps" not in args:
            args = ["--fps", str(fps)] + args
        self.stdout_path = os.path.join(self.captures, "stdout.txt")
        self.stderr_path = os.path.join(self.captures, "stderr.txt")
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.process = subprocess.Popen(
                [self.binary] + list(args), cwd=workdir.path, env=env,
                stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                # The frame loop takes all the CPU it gets; the X server and the
                # tools that drive the game must still get their turn.
                start_new_session=True, preexec_fn=_child_set_up(priority=5))
        _live_processes.add(self.process)
        self.result = None

    # ---- what the game has written so far

    def stdout(self):
        with open(self.stdout_path, errors="replace") as source:
            return source.read()

    def stderr(self):
        with open(self.stderr_path, errors="replace") as source:
            return source.read()

    def log_lines(self):
        return self.workdir.log_lines()

    def running(self):
        return self.process.poll() is None

    def screen_states(self):
        """Every screen state the game has shown so far, in order ("main menu",
        "world list moving", "world list", "pause panel" ...)."""
        if not os.path.exists(self.screen_trace):
            return []
        with open(self.screen_trace, errors="replace") as source:
            return source.read().splitlines()

    def screen_state(self):
        """What the game shows now ("" before its first frame)."""
        states = self.screen_states()
        return states[-1] if states else ""

    # ---- waiting

    def wait_until(self, check, timeout, what):
        """Polls `check` until it returns something true and returns that. Fails
        naming `what` (a text, or a function that gives it then) when the game
        exits first (after one last look) or when `timeout` seconds pass."""
        deadline = time.monotonic() + timeout
        while True:
            exited = not self.running()
            found = check()
            if found:
                return found
            if exited or time.monotonic() > deadline:
                told = what() if callable(what) else what
                if exited:
                    raise HarnessError("the game exited (status %s) before %s" % (self.process.returncode, told))
                raise HarnessError("no %s within %ss" % (told, timeout))
            time.sleep(POLL)

    def _wait_for_line(self, read_lines, where, pattern, timeout, start):
        """Waits until a line (from index `start`) matches; returns the line."""
        matcher = pattern if hasattr(pattern, "search") else re.compile(re.escape(pattern))
        return self.wait_until(
            lambda: next((line for line in read_lines()[start:] if matcher.search(line)), None),
            timeout, "%r in %s" % (getattr(pattern, "pattern", pattern), where))

    def wait_for_log(self, pattern, timeout=30, start=0):
        """Waits for a "log.txt" line containing `pattern` (text or compiled regex)."""
        return self._wait_for_line(self.log_lines, "log.txt", pattern, timeout, start)

    def wait_for_stderr(self, pattern, timeout=30):
        return self._wait_for_line(lambda: self.stderr().splitlines(), "standard error",
                                   pattern, timeout, 0)

    def wait_for_stdout(self, pattern, timeout=30):
        return self._wait_for_line(lambda: self.stdout().splitlines(), "standard output",
                                   pattern, timeout, 0)

    def _read_frame_record(self):
        if os.path.exists(self.frame_record):
            with open(self.frame_record, "rb") as source:
                source.seek(self._frame_record_read)
                new = source.read()
            whole = new[:new.rfind(b"\n") + 1]
            self._frame_record_read += len(whole)
            for line in whole.splitlines():
                if line.startswith(b"F "):
                    self._frame_times.append(float(line.split()[3]) / 1000.0)
                elif line.startswith(b"M "):
                    # Each mark with the number of frames drawn before it.
                    self._frame_marks.append((line.split()[1].decode(), len(self._frame_times)))

    def frame_times(self):
        """The length in seconds of every frame the game has drawn so far (its
        frame record's F lines)."""
        self._read_frame_record()
        return self._frame_times

    def frame_marks(self):
        """The frame record's marks so far ("level-start", "grab-late-2" ...),
        each with the number of frames drawn before it."""
        self._read_frame_record()
        return self._frame_marks

    def frames_drawn(self):
        return len(self.frame_times())

    def wait_frames(self, count=2, timeout=SCREEN_TIMEOUT):
        """Waits until the game has drawn `count` more frames. Input sent
        before the call has then been handled: a frame reads every event that
        came before it began."""
        wanted = self.frames_drawn() + count
        self.wait_until(lambda: self.frames_drawn() >= wanted, timeout, "%d more frames" % count)

    def wait_until_shown(self, states, timeout=SCREEN_TIMEOUT):
        """Waits until the game shows one of `states` (a state or a tuple of
        them) at rest, and returns it: keys sent then are for that screen."""
        wanted = (states,) if isinstance(states, str) else tuple(states)
        return self.wait_until(lambda: self.screen_state() in wanted and self.screen_state(), timeout,
                               lambda: "screen %s (it shows %r)" % (" or ".join(wanted), self.screen_state()))

    def wait_for_window(self, timeout=30):
        """Waits until the game's window is mapped and gives it the keyboard focus."""
        deadline = time.monotonic() + timeout
        while True:
            if not self.running():
                raise HarnessError("the game exited (status %s) before showing its window"
                                   % self.process.returncode)
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zentrel$"],
                                   env=self.display.env(), stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, timeout=20)
            windows = found.stdout.split()
            if windows:
                self.display.run_tool("xdotool", "windowfocus", windows[-1].decode())
                return windows[-1].decode()
            if time.monotonic() > deadline:
                raise HarnessError("no window named Zentrel within %ss" % timeout)
            time.sleep(0.2)

    def wait_exit(self, timeout=30):
        """Waits for the game to end by itself; kills it and fails on timeout."""
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise HarnessError("the game did not exit within %ss (killed)" % timeout)
        return self.finish()

    def stop(self, timeout=10):
        """Ends the run from outside (SIGTERM, then SIGKILL) and returns its result."""
        if self.running():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.kill()
        return self.finish()

    def close_window(self):
        """Asks the game's window to close, as a window manager's close button does."""
        window = self.wait_for_window(5)
        _send_delete_window(self.display.name, int(window))

    def kill(self):
        if self.running():
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.process.wait()

    def finish(self):
        self.result = RunResult(self.process.returncode, self.log_lines(), self.stdout(),
                                self.stderr(), list(self.screenshots), self.wav_path)
        return self.result

    # ---- input

    def key(self, *names, delay_ms=60):
        """Presses and releases keys (X key names: Escape, Return, space, e, 1 ...)."""
        self.display.run_tool("xdotool", "key", "--delay", str(delay_ms), *names)

    def key_down(self, name):
        self.display.run_tool("xdotool", "keydown", name)

    def key_up(self, name):
        self.display.run_tool("xdotool", "keyup", name)

    def hold(self, name, seconds):
        """Holds a key down for a while (the game polls held keys every frame)."""
        self.key_down(name)
        try:
            time.sleep(seconds)
        finally:
            self.key_up(name)

    def move_mouse(self, x, y):
        self.display.run_tool("xdotool", "mousemove", str(int(x)), str(int(y)))

    def click(self, x=None, y=None, button=1):
        """Clicks button 1 (left) or 3 (right), at (x, y) when given."""
        if x is not None:
            self.move_mouse(x, y)
        self.display.run_tool("xdotool", "click", str(button))

    # ---- pictures

    def _copy_screen(self, args):
        """Runs ImageMagick's import on the screen with the game held still:
        a game starved of the CPU by the copy, or drawing during it, would show
        a frame torn or late (its frame time is capped, so the pause costs it at
        most one short step)."""
        paused = self.running()
        if paused:
            os.kill(self.process.pid, signal.SIGSTOP)
        try:
            done = subprocess.run(["import", "-window", "root"] + args, env=self.display.env(), timeout=60,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        finally:
            if paused:
                os.kill(self.process.pid, signal.SIGCONT)
        if done.returncode != 0:
            raise HarnessError("import failed (%d): %s" % (
                done.returncode, done.stderr.decode(errors="replace").strip()))
        return done.stdout

    def screenshot(self, name=None):
        """Saves the whole screen as a PNG and returns its path."""
        name = name or "shot%02d" % (len(self.screenshots) + 1)
        path = os.path.join(self.captures, name + ".png")
        self._copy_screen([path])
        self.screenshots.append(path)
        return path

    def grab(self, region, step=1):
        """The RGB bytes (8 bits a channel) of a region (x, y, width, height) of
        the screen, every `step`-th pixel each way, and the width of a row of
        them: for measuring pixels, much cheaper than a screenshot's PNG."""
        x, y, w, h = (int(v) for v in region)
        args = ["-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
        if step > 1:
            w, h = max(1, w // step), max(1, h // step)
            args += ["-filter", "point", "-resize", "%dx%d!" % (w, h)]   # nearest pixel: colours stay as drawn
        return self._copy_screen(args + ["-depth", "8", "rgb:-"]), w

    # ---- clean-up

    def keep_files(self, folder):
        """Copies the captured files and "log.txt" into `folder` for a human."""
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(self.captures):
            if name != "alsoft.conf":
                shutil.copy2(os.path.join(self.captures, name), folder)
        if self.workdir.exists("log.txt"):
            shutil.copy2(self.workdir.file("log.txt"), folder)

    def close(self):
        if self.process.poll() is None:
            self.kill()
        _live_processes.discard(self.process)
        _forget_folder(self.captures)


# --------------------------------------------------------------------------
# The window manager's "close" request, without a window manager

class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _send_delete_window(display_name, window):
    """Sends WM_DELETE_WINDOW to `window`: the game sees a Closed event."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_long, ctypes.POINTER(_Event)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = xlib.XOpenDisplay(display_name.encode())
    if not connection:
        raise HarnessError("cannot open display " + display_name)
    try:
        event = _Event()
        event.message.type = 33  # ClientMessage
        event.message.window = window
        event.message.message_type = xlib.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        event.message.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(connection, window, 0, 0, ctypes.byref(event)):
            raise HarnessError("the close request could not be sent")
        xlib.XFlush(connection)
    finally:
        xlib.XCloseDisplay(connection)


# --------------------------------------------------------------------------
# Measuring

def image_stats(path, region=None):
    """Mean and standard deviation of the brightness (0..1) of a PNG.

    region: (x, y, width, height) in pixels, or None for the whole picture.
    """
    args = ["convert", path]
    if region:
        x, y, w, h = region
        args += ["-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
    args += ["-colorspace", "Gray", "-format", "%[fx:mean] %[fx:standard_deviation]", "info:"]
    out = subprocess.run(args, check=True, stdout=subprocess.PIPE, timeout=60).stdout.decode()
    mean, deviation = out.split()
    return float(mean), float(deviation)


def wav_stats(path, start=0.0, length=None):
    """RMS and peak amplitude (0..1) of a WAV over [start, start + length) seconds.

    Reads files whose header was never finished (a killed run) as well.
    """
    args = ["sox", "--ignore-length", path, "-n", "trim", "%.3f" % start]
    if length is not None:
        args.append("%.3f" % length)
    args.append("stat")
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    text = done.stderr.decode(errors="replace")
    if done.returncode != 0:
        raise HarnessError("sox failed on %s: %s" % (path, text.strip()))
    values = {}
    for line in text.splitlines():
        name, _, value = line.partition(":")
        values[name.strip()] = value.strip()
    try:
        return float(values["RMS     amplitude"]), float(values["Maximum amplitude"])
    except (KeyError, ValueError):
        raise HarnessError("no amplitude in the sox output: " + text.strip())


def wav_duration(path):
    done = subprocess.run(["soxi", "-D", path], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60)
    if done.returncode == 0:
        return float(done.stdout.decode())
    raise HarnessError("soxi failed on %s" % path)


# --------------------------------------------------------------------------
# Test case base

class GameTestCase(unittest.TestCase):
    """Gives each test `start_game`, cleans everything up afterwards and keeps
    the screenshots, logs and WAV of a failing test in ZENTREL_ARTIFACTS.
    Subclasses that define setUp must call super().setUp()."""

    def setUp(self):
        self._problems_before = self._problem_count()

    def _problem_count(self):
        result = getattr(getattr(self, "_outcome", None), "result", None)
        if result is None:
            return None
        return len(getattr(result, "failures", ())) + len(getattr(result, "errors", ()))

    def start_display(self, width=1920, height=1080):
        display = Display(width, height)
        self.addCleanup(display.close)
        return display

    def make_workdir(self, add=None, remove=(), damage=None, empty=False):
        workdir = WorkDir(add=add, remove=remove, damage=damage, empty=empty)
        self.addCleanup(workdir.close)
        return workdir

    def start_game(self, width=1920, height=1080, add=None, remove=(), damage=None, sound="null",
                   workdir=None, display=None, args=(), binary=None, extra_env=None, fps=None):
        """Starts the game on a new (or the given) screen and working directory,
        with command-line `args`; `binary` runs another program in its place
        (an installed launcher)."""
        display = display or self.start_display(width, height)
        workdir = workdir or self.make_workdir(add, remove, damage)
        run = GameRun(display, workdir, sound=sound, binary=binary, extra_env=extra_env, args=args, fps=fps)
        self.addCleanup(self._finish_run, run)
        return run

    def _finish_run(self, run):
        before = getattr(self, "_problems_before", None)
        now = self._problem_count()
        failed = before is None or now is None or now > before
        artifacts = os.environ.get("ZENTREL_ARTIFACTS")
        if failed and artifacts:
            index = 1
            test_id = self.id()
            if test_id.startswith("__main__."):
                script = os.path.splitext(os.path.basename(sys.argv[0]))[0]
                test_id = script + test_id[len("__main__"):]
            base = os.path.join(artifacts, test_id)
            folder = base
            while os.path.exists(folder):
                index += 1
                folder = "%s.%d" % (base, index)
            try:
                run.keep_files(folder)
            except OSError:
                pass
        run.close()

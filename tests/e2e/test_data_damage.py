"""Damaged game data in the real game.

Every file of the data's manifest, removed or cut in half, stops the game at
start-up, before any window, with status 1 and one line naming the file and
why, on standard error and in the log; the profile is left alone. A file
damaged without a change of size gets as far as its loader: a file the game
needs stops it the same way, a level's touch sound goes silent and the level
plays on, saying so once.

The normal run damages one file of each folder of the manifest, and the
manifest itself. The whole matrix, every file of the manifest, runs with
ZENTREL_DAMAGE_MATRIX=full (a few minutes):

    ZENTREL_DAMAGE_MATRIX=full ctest --test-dir build -R e2e.test_data_damage
"""

import os
import struct
import time
import unittest

from harness import GameTestCase
from support import (LEVEL_START_TIMEOUT, ROUTE_KEYS, ROUTES_CLEARED, press_and_show, quit_from_menu,
                     start_from_normal_list, tap_until_log, wait_for_count, wait_for_menu, wait_for_wav,
                     wav_position, wav_rms)

W, H = 1280, 800
CHECK_TIMEOUT = 30      # the manifest check comes before the window
LOAD_TIMEOUT = 120      # a loader near the end of start-up, on a busy machine
FULL_MATRIX = os.environ.get("ZENTREL_DAMAGE_MATRIX") == "full"

PREPARED_PROFILE = struct.pack("<12f", 1.0, 0.5, 0.0, 0.25, 900, 0, 0, 120, 0, 33.5, 0, 0)
DATA_ERROR = "error loading game data: "
MUSIC_PLAYS = 0.005     # RMS of the captured sound: well above silence, below any music layer

# One file of each thing the game loads itself between the manifest check and
# the main menu, in the order it loads them.
LOADED_AT_START_UP = (
    "graphs/Menu/fondsNus/loading.jpg",
    "graphs/Jauges/J1.png",
    "graphs/Atlas/2_17.png",
    "graphs/Menu/fondsNus/medallion.png",
    "graphs/Menu/fondsNus/side3.jpg",
    "graphs/Menu/texts/dots.png",
    "graphs/Tuto/tut7.png",
    "graphs/SATELLITE.OTF",
    "vo_audio/zentrel_error/zentrel_sound_error6.ogg",
    "vo_audio/zentrel_drones/zentrel_drone4.ogg",
)
# World 1 (the top row) is track 0: its touch sounds are those of file number 1.
TOP_ROW_TOUCH = "vo_audio/zentrel_touches/zentrel_vo1/zentrel_vo1_touche2.ogg"


def one_of_each_folder(listed):
    """The middle file (in path order) of each folder of the manifest."""
    folders = {}
    for path in sorted(listed):
        folders.setdefault(os.path.dirname(path), []).append(path)
    return [files[len(files) // 2] for _, files in sorted(folders.items())]


class DataDamageTest(GameTestCase):

    def test_removed_or_cut_file_stops_start_up_naming_it(self):
        display = self.start_display(W, H)
        workdir = self.make_workdir(add={"profile.zob": PREPARED_PROFILE})
        listed = workdir.manifest()
        files = sorted(listed) if FULL_MATRIX else one_of_each_folder(listed)
        files.append("manifest.txt")
        started = time.monotonic()
        for path in files:
            for how in ("removed", "truncated"):
                with self.subTest(file=path, damage=how):
                    size = os.path.getsize(workdir.file(path))
                    workdir.damage(path, how)
                    try:
                        result = self.start_game(display=display, workdir=workdir).wait_exit(CHECK_TIMEOUT)
                    finally:
                        workdir.restore(path)
                    if path == "manifest.txt" and how == "removed":
                        line = "game data not found in the working directory: manifest.txt is missing"
                    elif path == "manifest.txt":
                        line = DATA_ERROR + "manifest.txt is damaged: "
                    elif how == "removed":
                        line = DATA_ERROR + path + " is missing"
                    else:
                        line = DATA_ERROR + "%s is damaged: %d bytes instead of %d" % (path, size // 2, size)
                    self.assertEqual(result.status, 1, result.stderr)
                    self.assertEqual(len(result.stderr_lines), 1, result.stderr)
                    self.assertTrue(result.stderr_lines[0].startswith(line), result.stderr)
                    self.assertEqual(result.log[-1], result.stderr_lines[0])
        print("%d files, removed and cut: %.1f s" % (len(files), time.monotonic() - started))
        self.assertEqual(workdir.read("profile.zob", binary=True), PREPARED_PROFILE)
        self.assertFalse(workdir.exists("profile.zob.bak"))

    def test_file_damaged_in_place_stops_start_up_at_its_loader(self):
        display = self.start_display(W, H)
        workdir = self.make_workdir(add={"profile.zob": PREPARED_PROFILE})
        for path in LOADED_AT_START_UP:
            with self.subTest(file=path):
                workdir.damage(path, "zeroed")
                try:
                    result = self.start_game(display=display, workdir=workdir).wait_exit(LOAD_TIMEOUT)
                finally:
                    workdir.restore(path)
                line = DATA_ERROR + path + " is damaged (it cannot be decoded)"
                self.assertEqual(result.status, 1, result.stderr)
                self.assertEqual(result.stderr_lines.count(line), 1, result.stderr)
                self.assertEqual(result.log[-1], line)
                self.assertNotIn("profile saved", result.stderr_lines)
        self.assertEqual(workdir.read("profile.zob", binary=True), PREPARED_PROFILE)

    def test_touch_sound_damaged_in_place_goes_silent_alone_and_is_reported_once(self):
        run = self.start_game(W, H, damage={TOP_ROW_TOUCH: "zeroed"}, sound="wave")
        wait_for_menu(run)
        start_from_normal_list(run, "1")
        run.wait_for_stderr("error loading touch!", LEVEL_START_TIMEOUT)
        # The level's other sounds still load: once the first catch has faded
        # the drone out, the music layers play.
        tap_until_log(run, ROUTE_KEYS, "first grab !", timeout=LEVEL_START_TIMEOUT)
        at = wav_position(run)
        wait_for_wav(run, at + 12, timeout=LEVEL_START_TIMEOUT)
        seconds = [wav_rms(run.wav_path, at + 2 + k, 1) for k in range(10)]
        # Uncaught creatures glitch the music now and then, and a glitch that
        # fades a route out runs by the game's clock, slower than the music's on
        # a busy machine: a second or two may be quiet. A silenced level is
        # quiet throughout.
        playing = [rms for rms in seconds if rms > MUSIC_PLAYS]
        self.assertGreater(len(playing), len(seconds) // 2, "the level fell silent: RMS %r" % seconds)
        self.assertEqual(run.screen_state(), "normal play")
        press_and_show(run, "Escape", "pause panel")
        press_and_show(run, "Escape", "world list")   # left with a result
        wait_for_count(run, ROUTES_CLEARED, 2)
        press_and_show(run, "Escape", "main menu")    # the list closes
        result = quit_from_menu(run)  # the game ends
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.stderr_lines.count("error loading touch!"), 1, result.stderr)
        self.assertNotIn("error music!", result.stderr_lines)
        named = "a level sound stays silent: %s is damaged (it cannot be decoded)" % TOP_ROW_TOUCH
        self.assertEqual(result.log.count(named), 1, result.log)
        self.assertEqual(result.log[-1], "Exiting !")

if __name__ == "__main__":
    unittest.main()

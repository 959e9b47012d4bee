"""An install into a temporary prefix, then a run of the installed launcher as a
player would start it: the data from the install, the records and the log in
the player's own data folder."""

import os
import subprocess
import unittest

from harness import GameTestCase, image_stats
from support import STARTUP_TIMEOUT, quit_from_menu

INSTALL_TIMEOUT = 400   # the install generates the game data once per generator build


def lines_of(path):
    with open(path, errors="replace") as source:
        return source.read().splitlines()


class InstallTest(GameTestCase):

    def test_installed_launcher_keeps_records_in_the_players_folder(self):
        prefix = os.path.join(self.make_workdir(empty=True).path, "prefix")
        installed = subprocess.run(["cmake", "--install", os.environ["ZENTREL_BUILD"], "--prefix", prefix],
                                   capture_output=True, text=True, timeout=INSTALL_TIMEOUT)
        self.assertEqual(installed.returncode, 0, installed.stdout + installed.stderr)
        for path in ("bin/zentrel", "bin/zentrel-assets", "bin/zentrel-launch",
                     "share/zentrel/graphs/SATELLITE.OTF", "share/zentrel/vo_audio/zentrel_menu/zentrel_menu_loop3.ogg",
                     "share/applications/zentrel.desktop", "share/icons/hicolor/256x256/apps/zentrel.png"):
            self.assertTrue(os.path.exists(os.path.join(prefix, path)), path + " not installed")
        with open(os.path.join(prefix, "share/applications/zentrel.desktop")) as entry:
            self.assertIn("Exec=zentrel-launch", entry.read())

        home = os.path.join(self.make_workdir(empty=True).path, "home")
        os.mkdir(home)
        player = os.path.join(home, ".local", "share", "zentrel")
        log = os.path.join(player, "log.txt")
        # Started from an unrelated folder, as a desktop would.
        run = self.start_game(1280, 800, workdir=self.make_workdir(empty=True),
                              binary=os.path.join(prefix, "bin", "zentrel-launch"),
                              extra_env={"HOME": home, "XDG_DATA_HOME": ""})
        run.wait_for_window(STARTUP_TIMEOUT)
        run.wait_until_shown("main menu", STARTUP_TIMEOUT)
        # Its pictures loaded before the menu came, as the player's own log says.
        self.assertIn("done loading images", lines_of(log))
        self.assertGreater(image_stats(run.screenshot("installed_menu"))[0], 0.3, "the screen is dark")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(lines_of(log)[-1], "Exiting !")
        self.assertEqual(os.path.getsize(os.path.join(player, "profile.zob")), 48)
        self.assertEqual(os.listdir(run.workdir.path), [], "the launcher wrote into the folder it was started from")

        # Without a home folder the launcher says what is missing and fails as a
        # failed start does (status 2 is for a bad command line).
        env = {name: value for name, value in os.environ.items() if name not in ("HOME", "XDG_DATA_HOME")}
        homeless = subprocess.run([os.path.join(prefix, "bin", "zentrel-launch")], env=env, capture_output=True,
                                  text=True, timeout=STARTUP_TIMEOUT, cwd=run.workdir.path)
        self.assertEqual(homeless.returncode, 1, homeless.stderr)
        self.assertEqual(homeless.stderr, "zentrel: no folder for your records: neither HOME nor XDG_DATA_HOME is set\n")


if __name__ == "__main__":
    unittest.main()

"""The Debian package as a player gets it: unpacked into an empty root, its
launcher started from there finds its data and keeps the records in the
player's own data folder. The package itself installs files and nothing
else, so removing it leaves nothing of it behind."""

import glob
import os
import subprocess
import unittest

from harness import GameTestCase, image_stats
from support import PICTURES, STARTUP_TIMEOUT, quit_from_menu

DPKG_TIMEOUT = 120


def dpkg_deb(*args):
    return subprocess.run(["dpkg-deb"] + list(args), check=True, capture_output=True, text=True,
                          timeout=DPKG_TIMEOUT).stdout


def lines_of(path):
    with open(path, errors="replace") as source:
        return source.read().splitlines()


class PackageTest(GameTestCase):

    def test_unpacked_package_starts_from_its_launcher(self):
        # Made by the package.deb test (a fixture of this one).
        packages = glob.glob(os.path.join(os.environ["ZENTREL_BUILD"], "package", "zentrel_*.deb"))
        self.assertEqual(len(packages), 1, packages)
        package = packages[0]

        # Only the control file and the checksums: no maintainer script that
        # could make files the package does not list.
        control = os.path.join(self.make_workdir(empty=True).path, "control")
        dpkg_deb("-e", package, control)
        self.assertEqual(sorted(os.listdir(control)), ["control", "md5sums"])
        fields = dict(line.split(": ", 1) for line in lines_of(os.path.join(control, "control"))
                      if ": " in line and not line.startswith(" "))
        self.assertEqual((fields["Package"], fields["Section"]), ("zentrel", "games"))
        self.assertIn("libsfml-graphics", fields["Depends"])

        listed = [line.split()[-1] for line in dpkg_deb("-c", package).splitlines()]
        self.assertEqual([path for path in listed if not path.startswith("./usr/")], [])
        wanted = ["./usr/games/zentrel", "./usr/lib/games/zentrel/zentrel", "./usr/share/games/zentrel/manifest.txt",
                  "./usr/share/applications/zentrel.desktop", "./usr/share/man/man6/zentrel.6.gz",
                  "./usr/share/metainfo/org.zentrel.zentrel.metainfo.xml", "./usr/share/doc/zentrel/copyright"]
        wanted += ["./usr/share/icons/hicolor/%dx%d/apps/zentrel.png" % (size, size) for size in PICTURES["iconSizes"]]
        self.assertEqual([path for path in wanted if path not in listed], [])

        root = os.path.join(self.make_workdir(empty=True).path, "root")
        dpkg_deb("-x", package, root)
        home = os.path.join(self.make_workdir(empty=True).path, "home")
        os.mkdir(home)
        player = os.path.join(home, ".local", "share", "zentrel")
        log = os.path.join(player, "log.txt")
        # Started from an unrelated folder, as a desktop would.
        run = self.start_game(1280, 800, workdir=self.make_workdir(empty=True),
                              binary=os.path.join(root, "usr", "games", "zentrel"),
                              extra_env={"HOME": home, "XDG_DATA_HOME": ""})
        run.wait_for_window(STARTUP_TIMEOUT)
        run.wait_until_shown("main menu", STARTUP_TIMEOUT)
        self.assertIn("done loading images", lines_of(log))
        self.assertGreater(image_stats(run.screenshot("package_menu"))[0], 0.3, "the screen is dark")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(lines_of(log)[-1], "Exiting !")
        self.assertEqual(os.path.getsize(os.path.join(player, "profile.zob")), 48)
        self.assertEqual(os.listdir(run.workdir.path), [], "the launcher wrote into the folder it was started from")


if __name__ == "__main__":
    unittest.main()

"""The menu screens on wide screens, 16:9 and 21:9, with the explore results
at 1920 x 1080 (see menu_screens_walk.py for what is looked at). The 4K
screen has its own file: it is slow to draw on a software renderer."""

import unittest

from harness import GameTestCase
from menu_screens_walk import MenuScreensWalk


class WideMenuScreensTest(MenuScreensWalk, GameTestCase):

    def test_menu_screens_on_wide_screens(self):
        for size in ((1920, 1080), (2560, 1080)):
            with self.subTest(size="%dx%d" % size):
                self.walk(size, explore_results=size == (1920, 1080))


if __name__ == "__main__":
    unittest.main()

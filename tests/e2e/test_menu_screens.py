"""The menu screens at every screen shape, with the explore results at
1920 x 1080 (see menu_screens_walk.py for what is looked at). Each size is a
ctest entry of its own (ZENTREL_SCREEN_SIZES)."""

import unittest

from harness import GameTestCase
from menu_screens_walk import MenuScreensWalk
from support import screen_sizes


class MenuScreensTest(MenuScreensWalk, GameTestCase):

    def test_menu_screens(self):
        for size in screen_sizes():
            with self.subTest(size="%dx%d" % size):
                self.walk(size, explore_results=size == (1920, 1080))


if __name__ == "__main__":
    unittest.main()

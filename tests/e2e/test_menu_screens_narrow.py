"""The menu screens on 16:10 and 5:4 screens, where the menu pictures are
stretched less than on wide ones (see menu_screens_walk.py)."""

import unittest

from harness import GameTestCase
from menu_screens_walk import MenuScreensWalk


class NarrowMenuScreensTest(MenuScreensWalk, GameTestCase):

    def test_menu_screens_on_narrower_screens(self):
        for size in ((1280, 800), (1280, 1024)):
            with self.subTest(size="%dx%d" % size):
                self.walk(size, explore_results=False)


if __name__ == "__main__":
    unittest.main()

"""The menu screens on a 3840 x 2160 screen, the 16:9 shape at twice the
pixels (see menu_screens_walk.py)."""

import unittest

from harness import GameTestCase
from menu_screens_walk import MenuScreensWalk


class MenuScreens4kTest(MenuScreensWalk, GameTestCase):

    def test_menu_screens_on_a_4k_screen(self):
        self.walk((3840, 2160), explore_results=False)


if __name__ == "__main__":
    unittest.main()

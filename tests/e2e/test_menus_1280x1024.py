"""The walk through every menu screen on a 1280 x 1024 screen: narrower than
4:3, so the making-of slides sit between black bands at the top and bottom
instead of overhanging the top edge."""

import unittest

from harness import GameTestCase
from menu_walk import MenuWalk


class MenuNavigationOnSquarerScreenTest(MenuWalk, GameTestCase):

    def test_every_menu_screen_by_keys_and_mouse(self):
        self.walk_the_menus(1280, 1024)


if __name__ == "__main__":
    unittest.main()

"""A click near a top corner of the making-of lies both in the closing band and
on a page-turning edge: it must close the book and leave a main menu that
still answers keys. Before, the page turn could outlast the panel and every
key and click was ignored from then on, about one try in two."""

import unittest

from harness import GameTestCase
from support import Layout, click_at, press_and_show, quit_from_menu, wait_for_menu, wait_for_screen
from menu_walk import MenuWalk

# Enough tries that a lock-up showing half the time cannot slip through.
TRIES = ("right", "left", "right", "left", "right", "left")


class MakingOfCornerTest(MenuWalk, GameTestCase):

    def test_corner_click_closes_the_book_and_the_menu_still_answers(self):
        run = self.start_game(1920, 1080)
        layout = Layout(1920, 1080)
        wait_for_menu(run)
        menu = wait_for_screen(run, "main_menu", state="main menu")
        for attempt, corner in enumerate(TRIES, 1):
            run.key("Down")
            self.assertNewScreen(run, "book_%d" % attempt, [menu],
                                 "the main menu ignored Down before try %d" % attempt,
                                 state="making-of page 1")
            if corner == "left":
                # The second page, so the left edge would turn a page back.
                press_and_show(run, "Right", "making-of page 2")
            click_at(run, layout.top_corner(corner))
            self.assertScreen(run, "closed_%d" % attempt, menu,
                              "the %s corner click did not bring the main menu back" % corner,
                              state="main menu")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, "the main menu ignored Escape")


if __name__ == "__main__":
    unittest.main()

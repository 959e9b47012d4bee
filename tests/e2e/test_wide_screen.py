"""On a screen wider than 16:9 the board is fitted by height and centred: at
2560 x 1080 it stands 320 pixels in, drawn exactly as on a 1920 x 1080 screen,
with its bottom routes and their gauges whole, and the sides left dark."""

import subprocess
import unittest

from harness import GameTestCase, image_stats
from support import changed_pixels, keep_shot, start_from_normal_list, wait_for_menu

# The creatures and the homes' idle frames differ from run to run; a board
# drawn at another scale or place differs almost everywhere.
BOARD_CHANGES_AT_MOST = 0.03


class WideScreenTest(GameTestCase):

    def board_shot(self, width, height):
        run = self.start_game(width, height)
        wait_for_menu(run)
        # Waits until the routes are built and the board is on the screen.
        start_from_normal_list(run, "2")
        shot = run.screenshot("board")
        keep_shot(shot, "%dx%d_board" % (width, height))
        run.stop()
        return shot

    def test_the_whole_board_stands_in_the_middle(self):
        wide = self.board_shot(2560, 1080)
        usual = self.board_shot(1920, 1080)
        middle = wide[:-4] + "_middle.png"
        subprocess.run(["convert", wide, "-crop", "1920x1080+320+0", "+repage", middle],
                       check=True, timeout=60)
        changed = changed_pixels(middle, usual, (0, 0, 1920, 1080)) / (1920.0 * 1080.0)
        self.assertLess(changed, BOARD_CHANGES_AT_MOST,
                        "the board at 2560 x 1080 is not the 1920 x 1080 board, 320 pixels in")
        for side in ((0, 0, 320, 1080), (2240, 0, 320, 1080)):
            mean, _ = image_stats(wide, region=side)
            self.assertLess(mean, 0.02, "the board reaches into the side %r" % (side,))


if __name__ == "__main__":
    unittest.main()

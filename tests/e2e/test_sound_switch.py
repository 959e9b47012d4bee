"""The sound switch on the first making-of page: a click on the volume icon
silences the menu loop, the next one brings it back, and a click while the
icon is still turning changes nothing."""

import re
import unittest

from harness import GameTestCase
from support import (Layout, click_at, image_difference, press_and_show, quit_from_menu, wait_for_menu,
                     wait_for_screen, wait_for_wav, wav_position, wav_rms)

MUTE_STAGE = re.compile(r"^animmutestage\d$")


class SoundSwitchTest(GameTestCase):

    def mute_stages(self, run):
        return [line for line in run.log_lines() if MUTE_STAGE.match(line)]

    def test_volume_icon_mutes_and_unmutes_the_menu_loop(self):
        for width, height in ((1920, 1080), (1280, 1024)):
            with self.subTest(screen="%dx%d" % (width, height)):
                self.switch_sound(width, height)

    def switch_sound(self, width, height):
        run = self.start_game(width, height, sound="wave")
        layout = Layout(width, height)
        wait_for_menu(run)
        run.key("Down")
        sound_on = wait_for_screen(run, "sound_on", state="making-of page 1")
        loud = wav_rms(run.wav_path, max(0.0, wav_position(run) - 2.0), 2.0)
        self.assertGreater(loud, 0.01, "the menu loop is not playing")

        # Mute, and click again while the icon turns: the second click is ignored.
        # The sound is measured from when the game had handled the click (its
        # log line), however long a busy machine took to get there.
        click_at(run, layout.volume_icon_centre())
        run.click()
        run.wait_for_log("animmutestage0")
        muted_at = wav_position(run)
        wait_for_wav(run, muted_at + 3.0)
        stages = self.mute_stages(run)
        self.assertEqual(stages[0], "animmutestage0")
        self.assertEqual(len(stages), 2, stages)
        self.assertRegex(stages[1], r"^animmutestage[1-7]$")
        silent = wav_rms(run.wav_path, muted_at + 0.5, 2.0)
        self.assertLess(silent, loud * 0.05, "the menu loop still plays after muting")
        # A page turn lasts a second of game time, the icon's turn 7/12 of one:
        # back on the first page, the icon rests on its muted frame.
        press_and_show(run, "Right", "making-of page 2")
        press_and_show(run, "Left", "making-of page 1")
        icon = layout.volume_icon()
        sound_off = wait_for_screen(run, "sound_off", state="making-of page 1")
        self.assertGreater(image_difference(sound_off, sound_on, icon), 0.05,
                           "the volume icon did not turn")
        self.assertLess(image_difference(sound_off, sound_on), 0.02,
                        "more than the volume icon changed")

        # Unmute: the icon rests on its last frame.
        click_at(run, layout.volume_icon_centre())
        run.wait_for_log("animmutestage8")
        unmuted_at = wav_position(run)
        wait_for_wav(run, unmuted_at + 3.5)
        self.assertEqual(self.mute_stages(run)[2:], ["animmutestage8"])
        back = wav_rms(run.wav_path, unmuted_at + 0.5, 3.0)
        self.assertGreater(back, loud * 0.3, "the menu loop did not come back")
        back_on = wait_for_screen(run, "sound_back_on", like=sound_on, state="making-of page 1")
        self.assertLess(image_difference(back_on, sound_on, icon), 0.02, "the icon did not turn back")

        press_and_show(run, "Escape", "main menu")
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()

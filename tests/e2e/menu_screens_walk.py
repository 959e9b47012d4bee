"""One walk through the menu screens at a given screen size: the main menu,
both world lists (a world never played, one half done, one completed, explore
rows locked), the making-of, the pause panel and, when asked, the explore
results. Every screenshot is kept in ZENTREL_ARTIFACTS/menu_screens for a
person to look at; the checks measure what goes wrong when pictures drawn for
one shape are stretched onto another: words off their buttons or stacked one
letter a line, words cut by their box's edge, a panel over the dark sides of a
wide window, an explore time out of level with its world's name, a squashed
main menu, a list creature that wanders off its row, empty dots and empty pages."""

import os
import shutil
import subprocess
import time

from harness import SCREEN_TIMEOUT, HarnessError, image_stats
from support import (BLUE_CREATURE, EXPLORE_ROW_BANDS, INIT_ROUTES, LEVEL_START_TIMEOUT, Layout, MENUS,
                     RED_CREATURE, ROW_BANDS, colour_box, in_screen, press_and_show, profile_bytes,
                     quit_from_menu, wait_for_creature_row, wait_for_menu, wait_for_screen)

# By track (list row): row 0 never played, row 1 completed, row 2 part done.
PROFILE = profile_bytes((0.0, 1.0, 0.4, 0.0), (0, 1200, 300, 0), (0, 95.5, 0, 0))
RESULTS_TIMEOUT = 120   # an idle explore run ends at its first miss on an empty gauge


def pixels(path, region, step=1):
    """The RGB bytes of a region (x, y, width, height) of a PNG, every
    `step`-th pixel each way, and the width of a row of them."""
    x, y, w, h = (int(v) for v in region)
    args = ["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
    if step > 1:
        w, h = w // step, h // step
        args += ["-sample", "%dx%d!" % (w, h)]
    done = subprocess.run(args + ["-depth", "8", "rgb:-"], stdout=subprocess.PIPE, check=True, timeout=60)
    return done.stdout, w


def box_of(path, region, wanted, step=1):
    """(left, top, right, bottom) in screen pixels of the pixels of `region`
    whose colour passes `wanted`, or None; big screens are looked at every
    `step`-th pixel, which is plenty for where a thing is."""
    return in_screen(colour_box(*pixels(path, region, step), wanted), region, step)


def light(r, g, b):
    return min(r, g, b) > 225


def dark(r, g, b):
    return max(r, g, b) < 90


def book_ink(r, g, b):
    """The making-of's page number and arrows (purple on the light page)."""
    return r < 150 and b > 110 and b - g > 20


def citrus(r, g, b):
    return r > 215 and 140 < g < 205 and b < 100


class MenuScreensWalk:
    """Mixed into a GameTestCase."""

    def keep(self, path, size, name):
        folder = os.environ.get("ZENTREL_ARTIFACTS")
        if folder:
            folder = os.path.join(folder, "menu_screens")
            os.makedirs(folder, exist_ok=True)
            shutil.copy(path, os.path.join(folder, "%dx%d_%s.png" % (size[0], size[1], name)))
        return path

    def rest(self, run, size, name, unlike=(), state=None):
        shot = wait_for_screen(run, name, unlike=unlike, state=state)
        mean, spread = image_stats(shot)
        self.assertGreater(mean, 0.05, "%s is black" % name)
        self.assertGreater(spread, 0.03, "%s is one flat colour" % name)
        return self.keep(shot, size, name)

    def assertCentredOn(self, box, left, right, what, share=0.05):
        self.assertIsNotNone(box, what + ": nothing found")
        middle = (box[0] + box[2]) / 2.0
        self.assertLess(abs(middle - (left + right) / 2.0), share * (right - left),
                        "%s is off the middle of %d..%d: %r" % (what, left, right, box))

    def assertCreatureStays(self, run, layout, explore, band, what):
        """Over a whole hop the list creature keeps close to one height: its
        middle never strays half a row from where it usually is, and that is
        within the row's band (top, bottom in reference pixels)."""
        colour = RED_CREATURE if explore else BLUE_CREATURE
        left, right = (layout.w * 0.3, layout.w) if explore else (0, layout.w * 0.3)
        top, bottom = (band[0] - 150) * layout.sy, (band[1] + 150) * layout.sy
        step = layout.step
        middles = []
        for _ in range(8):
            region = (left, top, right - left, bottom - top)
            box = in_screen(colour_box(*run.grab(region, step), colour), region, step)
            if box:
                middles.append((box[1] + box[3]) / 2.0)
            time.sleep(0.1)
        self.assertGreater(len(middles), 4, what + ": the creature is missing")
        middles.sort()
        usual = middles[len(middles) // 2]
        self.assertLess(max(abs(m - usual) for m in middles), 60 * layout.sy, what + ": %r" % middles)
        self.assertTrue(band[0] * layout.sy < usual < band[1] * layout.sy,
                        "%s: the creature is off its row: %r" % (what, middles))

    def walk(self, size, explore_results):
        width, height = size
        run = self.start_game(width, height, add={"profile.zob": PROFILE})
        layout = Layout(width, height)
        step = layout.step
        wait_for_menu(run)
        menu = self.rest(run, size, "main_menu", state="main menu")
        # The medallion keeps its shape over the stretched background: its
        # citrus slice (top right of the middle) is round at every screen shape.
        slice_box = box_of(menu, layout.stretched(1024, 400, 1500, 768), citrus, step)
        self.assertIsNotNone(slice_box, "no citrus slice in the main menu")
        aspect = (slice_box[2] - slice_box[0] + 1.0) / (slice_box[3] - slice_box[1] + 1.0)
        self.assertAlmostEqual(aspect, 1.0, delta=0.12, msg="the citrus slice is not round")

        # Normal list: the row of a world never played still shows its ten
        # dots' sockets; the creature hops beside the row it marks.
        run.key("Right")
        normal = self.rest(run, size, "normal_list", unlike=[menu], state="world list")
        dots_left = (179 + MENUS["normalDotsLeft"]) * layout.sy
        sockets = (dots_left, (ROW_BANDS[0][0] + 10) * layout.sy, 400 * layout.sy, 100 * layout.sy)
        self.assertGreater(image_stats(normal, sockets)[1], 0.05, "no dots on the row never played")
        run.key("Down")
        wait_for_creature_row(run, layout, False, 0, timeout=SCREEN_TIMEOUT)
        self.assertCreatureStays(run, layout, False, ROW_BANDS[0], "normal list, first row")
        self.keep(run.screenshot(), size, "normal_list_first_row")
        run.key("Escape")
        wait_for_screen(run, "back_from_normal", like=menu, state="main menu")

        # Explore list: only row 1 is open, its best time level with its name;
        # the others say they are locked.
        run.key("Left")
        explore = self.rest(run, size, "explore_list", unlike=[menu], state="explore list")
        self.assertLevelWithName(explore, layout, 1)
        run.key("Down")
        wait_for_creature_row(run, layout, True, 1, timeout=SCREEN_TIMEOUT)
        self.assertCreatureStays(run, layout, True, EXPLORE_ROW_BANDS[1], "explore list, second row")
        self.keep(run.screenshot(), size, "explore_list_second_row")
        run.key("Escape")
        wait_for_screen(run, "back_from_explore", like=menu, state="main menu")

        # Making-of: the speaker sits in its tile; pages show pictures, not
        # just lines of text.
        run.key("Down")
        first = self.rest(run, size, "making_of_1", unlike=[menu], state="making-of page 1")
        # The icon's size follows the window's height, the tile's the width:
        # it is exactly in the middle at 16:9 only, and near it at other shapes.
        tile = layout.page(1222, 900, 1402, 1080)
        speaker = box_of(first, tile, dark, step)
        self.assertCentredOn(speaker and (speaker[0], 0, speaker[2], 0), tile[0], tile[0] + tile[2],
                             "the speaker icon", share=0.1)
        previous = first
        for page in (2, 3):
            run.key("Right")
            shot = self.rest(run, size, "making_of_%d" % page, unlike=[previous], state="making-of page %d" % page)
            art = layout.page(140, 730, 1640, 1200)
            self.assertGreater(image_stats(shot, art)[1], 0.08, "page %d has no picture" % page)
            self.assertPageWhole(shot, layout, page)
            previous = shot
        run.key("Escape")
        wait_for_screen(run, "back_from_making_of", like=menu, state="main menu")

        # Pause panel: the words sit in the middle of their buttons, the keys in the white box.
        run.key("Right")
        normal = self.rest(run, size, "normal_list_again", unlike=[menu], state="world list")
        started = len(run.log_lines())
        run.key("2")
        run.wait_for_log(INIT_ROUTES, LEVEL_START_TIMEOUT, start=started)
        run.wait_until_shown("normal play", LEVEL_START_TIMEOUT)
        press_and_show(run, "Escape", "pause panel")
        self.wait_for_panel(run, layout, "pause", SCREEN_TIMEOUT, board_first=False)
        pause = self.rest(run, size, "pause", unlike=[normal], state="pause panel")
        self.assertButtonWords(pause, layout, "QUIT")
        x, y, w, h = MENUS["panelTextBox"]
        keys = layout.panel(x, y, x + w, y + h)
        self.assertGreater(image_stats(pause, keys)[1], 0.1, "the pause panel's box is empty")
        self.assertWordsInside(pause, layout, MENUS["panelTextBox"], "the pause keys")
        self.assertSidesDark(pause, layout, "the pause panel")
        run.key("Escape")
        self.rest(run, size, "left_the_level", unlike=[pause], state="world list")
        run.key("Escape")
        wait_for_screen(run, "back_from_level", like=menu, state="main menu")

        if explore_results:
            run.key("Left")
            self.rest(run, size, "explore_list_again", unlike=[menu], state="explore list")
            started = len(run.log_lines())
            run.key("2")
            run.wait_for_log(INIT_ROUTES, LEVEL_START_TIMEOUT, start=started)
            run.wait_until_shown("results", RESULTS_TIMEOUT)
            self.wait_for_panel(run, layout, "results", SCREEN_TIMEOUT, board_first=False)
            results = self.rest(run, size, "explore_results", state="results")
            self.assertButtonWords(results, layout, "MENU")
            x, y, w, h = MENUS["panelTextBox"]
            line = box_of(results, layout.panel(x, y, x + w, y + h), dark, step)
            self.assertCentredOn(line, 0, width, "the result line")
            self.assertWordsInside(results, layout, MENUS["panelTextBox"], "the result line and keys")
            run.key("Escape")
            self.rest(run, size, "back_from_results", unlike=[results], state="explore list")
            run.key("Escape")
            wait_for_screen(run, "back_to_menu", like=menu, state="main menu")
        self.assertEqual(quit_from_menu(run).status, 0, "the main menu ignored Escape")

    def assertPageWhole(self, shot, layout, page):
        """A making-of page shows its title clear of the window's top, its page
        number and both arrows on screen, and no dark band at any edge."""
        line_y = layout.page(0, 450, 0, 450)[1]
        title = box_of(shot, (0, 0, layout.w, line_y), dark, layout.step)
        self.assertIsNotNone(title, "no title on page %d" % page)
        self.assertGreater(title[1], 0.05 * layout.h, "page %d's title touches the window's top" % page)
        for what, (left, right) in (("left arrow", (70, 150)), ("page number", (900, 1150)),
                                    ("right arrow", (1898, 1978))):
            region = tuple(int(v) for v in layout.page(left, 1225, right, 1320))
            self.assertTrue(0 <= region[0] and region[0] + region[2] <= layout.w and region[1] + region[3] <= layout.h,
                            "page %d's %s is off the screen" % (page, what))
            self.assertIsNotNone(box_of(shot, region, book_ink, layout.step), "no %s on page %d" % (what, page))
        for edge in ((0, 0, 4, layout.h), (layout.w - 4, 0, 4, layout.h), (0, 0, layout.w, 4),
                     (0, layout.h - 4, layout.w, 4)):
            self.assertGreater(image_stats(shot, edge)[0], 0.8, "page %d leaves a dark band at %r" % (page, edge))

    def assertButtonWords(self, shot, layout, word):
        """The light words of both buttons sit on their buttons' middles, inside
        them and written across (wider than tall), not one letter a line."""
        buttons = MENUS["panelButtons"]
        for (left, top, width, height), what in zip(buttons, (word, "the right button's word")):
            button = layout.panel(left, top, left + width, top + height)
            region = layout.panel(left + 20, top + 20, left + width - 20, top + height - 20)
            found = box_of(shot, region, light, layout.step)
            self.assertCentredOn(found, button[0], button[0] + button[2], what)
            self.assertGreater(found[0], region[0] + layout.step, what + " runs off its button: %r" % (found,))
            self.assertLess(found[2], region[0] + region[2] - 2 * layout.step, what + " runs off its button: %r" % (found,))
            self.assertGreater(found[2] - found[0], found[3] - found[1], what + " is not written across: %r" % (found,))

    def assertWordsInside(self, shot, layout, box, what):
        """The dark words in the panel's light box keep clear of its edges: none
        is cut by them."""
        x, y, w, h = box
        region = layout.panel(x, y, x + w, y + h)
        found = box_of(shot, region, dark, layout.step)
        self.assertIsNotNone(found, what + ": nothing in the box")
        margin = 2 * layout.step
        self.assertTrue(region[0] + margin < found[0] and found[2] < region[0] + region[2] - margin and
                        region[1] + margin < found[1] and found[3] < region[1] + region[3] - margin,
                        "%s touch the box's edges: %r in %r" % (what, found, region))

    def assertSidesDark(self, shot, layout, what):
        """Nothing is drawn over the dark sides of a window wider than the board."""
        left, right = layout.board_span()
        for side in ((0, 0, left, layout.h), (right, 0, layout.w - right, layout.h)):
            if side[2] >= 1:
                self.assertLess(image_stats(shot, side)[0], 0.03, "%s runs over the dark sides: %r" % (what, side))

    def assertLevelWithName(self, shot, layout, row):
        """An explore row's best time stands in its column, level with the row's name."""
        listing = MENUS["exploreList"]
        column = layout.explore_column()
        top, bottom = EXPLORE_ROW_BANDS[row]
        band = (top + 8) * layout.sy, (bottom - 8) * layout.sy
        name_x = column + listing["titleLeft"] * layout.sy
        time_x = column + (listing["timeColumn"] - 200) * layout.sy
        boxes = []
        for x in (name_x, time_x):
            region = (x, band[0], 380 * layout.sy, band[1] - band[0])
            boxes.append(box_of(shot, region, dark, layout.step))
        self.assertIsNotNone(boxes[0], "no name in explore row %d" % row)
        self.assertIsNotNone(boxes[1], "no best time in explore row %d" % row)
        middles = [(b[1] + b[3]) / 2.0 for b in boxes]
        self.assertLess(abs(middles[0] - middles[1]), 0.06 * (bottom - top) * layout.sy,
                        "explore row %d: the time is not level with the name: %r" % (row, boxes))

    def wait_for_panel(self, run, layout, name, timeout, board_first):
        """Waits until the pause or results panel covers the board (the floor
        of the screen is light); with `board_first`, only after the board has
        shown (the world list before it is light too)."""
        deadline = time.monotonic() + timeout
        floor = layout.panel(200, 860, 1848, 1040)
        board_seen = not board_first
        count = 0
        while time.monotonic() < deadline:
            count += 1
            level = image_stats(run.screenshot("%s_%02d" % (name, count)), floor)[0]
            if not board_seen:
                board_seen = level < 0.6
            elif level > 0.8:
                return
            time.sleep(1.0)
        raise HarnessError("no %s panel within %ss" % (name, timeout))

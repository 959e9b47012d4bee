#!/usr/bin/env python3
"""Checks the generated pictures under OUTDIR for anything cut at its edge:
every standalone picture with a clear or plain background keeps its content
off its outermost pixels (except the edges a picture is meant to join), every
home frame keeps its drawing inside its frame of the sheet, and the tutorial
pictures have the size of their place on the board with their box (and so
their words) inside it, a margin all round.

usage: pictures_check.py OUTDIR ZENTREL_ASSETS   (needs ImageMagick's convert;
the layout comes from `zentrel-assets --tables`)
"""
import json
import math
import os
import re
import subprocess
import sys

# Pictures that run off an edge on purpose, with the edges they may touch.
JOINS_EDGE = {
    "graphs/Menu/fondsNus/pause.png": {"top"},      # the panel hangs from the top of the screen
    "graphs/Menu/fondsNus/score.png": {"bottom"},   # the plate stands on the bottom of the screen
}
STANDALONE = ["graphs/Tuto", "graphs/Menu/texts", "graphs/Icon", "graphs/Menu/fondsNus/pause.png",
              "graphs/Menu/fondsNus/score.png", "graphs/Menu/fondsNus/medallion.png", "graphs/Menu/animVolume.png"]
MIN_MARGIN = 1
# Outline half-width and drop shadow of a tutorial box, in pixels past the box.
BOX_OUTLINE = 4
BOX_SHADOW = 7


class Picture:
    """The RGBA pixels of a picture, read once."""

    def __init__(self, path):
        out = subprocess.run(["convert", path, "-format", "%w %h", "-write", "info:-", "rgba:-"], check=True,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120).stdout
        head = re.match(rb"(\d+) (\d+)", out)
        self.width, self.height = int(head.group(1)), int(head.group(2))
        self.pixels = out[head.end():]

    def at(self, x, y):
        i = 4 * (y * self.width + x)
        return self.pixels[i:i + 4]

    def content_box(self, crop=None):
        """(left, top, right, bottom) of what differs from the crop's top-left corner, and the crop's size."""
        width, height, x0, y0 = crop or (self.width, self.height, 0, 0)
        ground = self.at(x0, y0)

        def differs(pixel):
            if ground[3] < 8 and pixel[3] < 8:
                return False   # both clear, whatever their colour
            return max(abs(a - b) for a, b in zip(pixel, ground)) > 8

        rows = [y for y in range(height) if any(differs(self.at(x0 + x, y0 + y)) for x in range(width))]
        if not rows:
            return (0, 0, 0, 0), (width, height)
        cols = [x for x in range(width) if any(differs(self.at(x0 + x, y0 + y)) for y in rows)]
        return (cols[0], rows[0], cols[-1] + 1, rows[-1] + 1), (width, height)


def content_box(path, crop=None):
    return Picture(path).content_box(crop)


def margins(box, size):
    left, top, right, bottom = box
    return {"left": left, "top": top, "right": size[0] - right, "bottom": size[1] - bottom}


def standalone_pictures(out_dir):
    for entry in STANDALONE:
        full = os.path.join(out_dir, entry)
        if os.path.isdir(full):
            for name in sorted(os.listdir(full)):
                if name.endswith(".png"):
                    yield entry + "/" + name
        else:
            yield entry


def check_edges(out_dir, problems):
    for path in standalone_pictures(out_dir):
        full = os.path.join(out_dir, path)
        if not os.path.isfile(full):
            problems.append("missing " + path)
            continue
        box, size = content_box(full)
        for edge, room in margins(box, size).items():
            if room < MIN_MARGIN and edge not in JOINS_EDGE.get(path, ()):
                problems.append("%s is cut at its %s edge" % (path, edge))


def check_homes(out_dir, tables, problems):
    rows = tables["pictures"]["homeRows"]   # world x route x frame
    for world in range(4):
        for route in range(4):
            path = "graphs/Slime/p%d%d.png" % (world, route)
            sheet = Picture(os.path.join(out_dir, path))
            for frame in range(9):
                _, _, left, top, width, height = rows[world][route][frame]
                # The game shows each frame one pixel narrower and shorter than its row.
                box, size = sheet.content_box((width - 1, height - 1, left, top))
                cut = [edge for edge, room in margins(box, size).items() if room < MIN_MARGIN]
                if cut:
                    problems.append("%s frame %d is cut at its %s edge" % (path, frame, ", ".join(cut)))


def check_tutorial(out_dir, tables, problems):
    board = tables["board"]
    margin = board["tutorialPictureMargin"]
    for place in board["tutorialPictures"]:
        path = place["file"]
        wanted = (math.ceil(place["picture"][2]), math.ceil(place["picture"][3]))
        content, size = content_box(os.path.join(out_dir, path))
        if size != wanted:
            problems.append("%s is %dx%d, its place on the board %dx%d" % (path, size[0], size[1], wanted[0], wanted[1]))
            continue
        room = margins(content, size)
        allowed = {"left": margin - BOX_OUTLINE, "top": margin - BOX_OUTLINE, "right": margin - BOX_OUTLINE,
                   "bottom": margin - BOX_OUTLINE - BOX_SHADOW}
        for edge, least in allowed.items():
            if room[edge] < least:
                problems.append("%s: something lies outside its box at the %s (%d px from the edge)"
                                % (path, edge, room[edge]))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    out_dir, generator = sys.argv[1], sys.argv[2]
    tables = json.loads(subprocess.run([generator, "--tables"], stdout=subprocess.PIPE, check=True,
                                       timeout=60).stdout)
    problems = []
    check_edges(out_dir, problems)
    check_homes(out_dir, tables, problems)
    check_tutorial(out_dir, tables, problems)
    for problem in problems:
        print("FAIL: " + problem)
    if not problems:
        print("no picture cut at its edge; the tutorial pictures fit their places")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs zentrel-assets twice into a temporary folder and checks the data tree:
every file the game reads is there, every picture has the size the game and the
sprite-sheet rows expect, the manifest lists every file at its size, both runs
wrote the same bytes, and the generator's check mode passes the data and names
a file damaged without a change of size. Each run's time is printed, not
judged: on a loaded machine it says nothing about the code.

usage: check_generated_assets.py ZENTREL_ASSETS
"""
import filecmp
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import time



# --- the tables, as the generator prints them, so the sheet sizes follow the rows ---

def read_tables(generator):
    done = subprocess.run([generator, "--tables"], stdout=subprocess.PIPE, check=True, timeout=60)
    return json.loads(done.stdout)


def sheet_size(rows):
    """Width and height of a sheet holding rows [x, y, left, top, width, height]."""
    return (max(r[2] + r[4] for r in rows), max(r[3] + r[5] for r in rows))


def expected_pictures(tables):
    """Path under the output folder -> (width, height); None where any size will do."""
    t = tables["pictures"]
    hop = t["framesPerHop"]
    pictures = {}
    full = tuple(tables["menus"]["referenceSize"])
    for name in ("loading.jpg", "centre.jpg", "pause.png", "side1.jpg", "side3.jpg"):
        pictures["graphs/Menu/fondsNus/" + name] = full
    pictures["graphs/Menu/fondsNus/score.png"] = None
    pictures["graphs/Menu/fondsNus/medallion.png"] = tuple(int(v) for v in tables["menus"]["medallion"]["size"])
    for k in range(tables["menus"]["makingOfPageCount"]):
        pictures["graphs/Menu/makingof/mof%d.jpg" % k] = full
    for k in range(tables["menus"]["labelCount"]):
        pictures["graphs/Menu/texts/%d.png" % k] = None
    pictures["graphs/Menu/texts/dots.png"] = None
    for k in range(tables["board"]["tutorialFileCount"]):
        pictures["graphs/Tuto/tut%d.png" % k] = None
    for k in range(tables["board"]["tutorialRuleCount"]):
        pictures["graphs/Tuto/rule%d.png" % k] = None
    for world in range(4):
        for variant in t["resolutionVariants"]:
            pictures["graphs/Board/plateau_%d_%s.jpg" % (world, variant["name"])] = tuple(variant["size"])

    for route, rows in enumerate(t["creatureRows"]):
        normal = t["normalCount"][route]
        for a in range(normal):
            pictures["graphs/Atlas/%d_%d.png" % (route, a)] = sheet_size(rows[a * hop:(a + 1) * hop])
        first = normal * hop
        for s, count in enumerate(t["specialStoredFrames"][route]):
            pictures["graphs/Atlas/%d_%d.png" % (route, normal + s)] = sheet_size(rows[first:first + count])
            first += count
        if first != len(rows):
            raise SystemExit("route %d: the animations use %d of %d frame rows" % (route, first, len(rows)))

    gauge = t["gaugeRows"]
    gauge_rows = t["gaugeSegmentCount"] * t["gaugeStateCount"]
    for route, start in enumerate(t["gaugeFirstRow"]):
        pictures["graphs/Jauges/J%d.png" % route] = sheet_size(gauge[start:start + gauge_rows])
    for world, hands in enumerate(t["grabHandRows"]):
        pictures["graphs/Button/b%d.png" % world] = sheet_size(hands)
        for route, homes in enumerate(t["homeRows"][world]):
            pictures["graphs/Slime/p%d%d.png" % (world, route)] = sheet_size(homes[:9])
    pictures["graphs/Menu/animVolume.png"] = sheet_size(t["interfaceRows"])
    for size in t["iconSizes"]:
        pictures["graphs/Icon/zentrel_%d.png" % size] = (size, size)
    return pictures


def expected_sounds(tables):
    """Every sound file the game reads under vo_audio/."""
    layers = tables["worlds"]["layerCount"]
    files = [
        "vo_audio/zentrel_menu/zentrel_menu_click1.ogg",
        "vo_audio/zentrel_menu/zentrel_menu_loop3.ogg",
        "vo_audio/zentrel_menu/zentrel_menu_maxVol_loop2.ogg",
        "vo_audio/zentrel_error/zentrel_sound_error6.ogg",
    ]
    files += ["vo_audio/zentrel_drones/zentrel_drone%d.ogg" % k for k in range(1, 5)]
    for track in range(4):
        t = track + 1
        files += ["vo_audio/zentrel_touches/zentrel_vo%d/zentrel_vo%d_touche%d.ogg" % (t, t, k) for k in range(1, 5)]
        for route in range(4):
            for v in range(1, layers[track][route] + 1):
                files.append("vo_audio/zentrel_vo%d_waves/zentrel_vo%d_t%d_%d.ogg" % (t, t, route + 1, v))
        files.append("vo_audio/zentrel_vo%d_waves/zentrel_vo%d_break_scoring.ogg" % (t, t))
    return files


# --- picture headers ---

def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def jpeg_size(data):
    if data[:2] != b"\xff\xd8":
        return None
    i = 2
    while i + 4 <= len(data):
        if data[i] != 0xFF:
            return None
        marker = data[i + 1]
        length = struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", data[i + 5:i + 9])
            return width, height
        i += 2 + length
    return None


def picture_size(path):
    with open(path, "rb") as f:
        data = f.read()
    return png_size(data) if path.endswith(".png") else jpeg_size(data)


# --- the check ---

def run(generator, out_dir):
    started = time.monotonic()
    result = subprocess.run([generator, out_dir], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    seconds = time.monotonic() - started
    print(result.stdout, end="")
    print("run into %s: exit %d, %.1f s" % (out_dir, result.returncode, seconds))
    return result.returncode, seconds


def all_files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def check_manifest(generator, out_dir, problems):
    """The manifest lists every data file (and not itself) at its size; the
    check mode passes the fresh data and names a file garbled in place."""
    manifest = os.path.join(out_dir, "manifest.txt")
    if not os.path.isfile(manifest):
        problems.append("missing manifest.txt")
        return
    with open(manifest) as f:
        lines = f.read().splitlines()
    made = {path for path in all_files(out_dir) if path != "manifest.txt"}
    if lines[0] != "Zentrel data: %d files" % len(made):
        problems.append("manifest.txt starts with %r for %d files" % (lines[0], len(made)))
    listed = {}
    for line in lines[1:]:
        path, size, checksum = line.rsplit(" ", 2)
        listed[path] = int(size)
        if not re.fullmatch(r"[0-9a-f]{16}", checksum):
            problems.append("manifest.txt: %r has no 16-digit checksum" % line)
    if [line.rsplit(" ", 2)[0] for line in lines[1:]] != sorted(listed):
        problems.append("manifest.txt is not sorted by path")
    if set(listed) != made:
        problems.append("manifest.txt and the data differ: %s"
                        % sorted(set(listed).symmetric_difference(made))[:10])
    for path in sorted(set(listed) & made):
        if os.path.getsize(os.path.join(out_dir, path)) != listed[path]:
            problems.append("manifest.txt gives %s the wrong size" % path)

    def check_mode():
        done = subprocess.run([generator, "--check", out_dir], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        return done.returncode, done.stdout

    code, output = check_mode()
    if code != 0:
        problems.append("--check fails on fresh data (%d): %s" % (code, output.strip()))
    victim = "vo_audio/zentrel_drones/zentrel_drone2.ogg"
    path = os.path.join(out_dir, victim)
    with open(path, "r+b") as f:
        size = os.path.getsize(path)
        f.seek(size // 4)
        f.write(bytes(size // 2))
    code, output = check_mode()
    if code != 1 or not output.startswith(victim + " is damaged: checksum "):
        problems.append("--check does not name %s garbled in place (%d): %s" % (victim, code, output.strip()))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    generator = sys.argv[1]
    tables = read_tables(generator)
    problems = []
    with tempfile.TemporaryDirectory(prefix="zentrel-assets-") as scratch:
        first, second = os.path.join(scratch, "first"), os.path.join(scratch, "second")
        for out_dir in (first, second):
            code, _ = run(generator, out_dir)
            if code != 0:
                problems.append("zentrel-assets exited with %d" % code)

        pictures = expected_pictures(tables)
        for path, size in sorted(pictures.items()):
            full_path = os.path.join(first, path)
            if not os.path.isfile(full_path):
                problems.append("missing " + path)
                continue
            actual = picture_size(full_path)
            if actual is None:
                problems.append("%s is not a readable %s" % (path, path.rsplit(".", 1)[1].upper()))
            elif size is not None and tuple(actual) != tuple(size):
                problems.append("%s is %dx%d, expected %dx%d" % (path, actual[0], actual[1], size[0], size[1]))

        font = os.path.join(first, "graphs", "SATELLITE.OTF")
        if not os.path.isfile(font):
            problems.append("missing graphs/SATELLITE.OTF")
        else:
            with open(font, "rb") as f:
                if f.read(4) not in (b"OTTO", b"\x00\x01\x00\x00"):
                    problems.append("graphs/SATELLITE.OTF is not an OpenType font")

        for path in expected_sounds(tables):
            full_path = os.path.join(first, path)
            if not os.path.isfile(full_path):
                problems.append("missing " + path)
            else:
                with open(full_path, "rb") as f:
                    if f.read(4) != b"OggS":
                        problems.append(path + " is not an Ogg file")
        # The music itself: lengths, layers that build up, loops that join.
        sounds_check = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds_check.py")
        if subprocess.run([sys.executable, sounds_check, generator, first]).returncode != 0:
            problems.append("the sound check failed (see above)")
        # Nothing cut at its edge; the tutorial's words inside their boxes.
        pictures_check = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures_check.py")
        if subprocess.run([sys.executable, pictures_check, first, generator]).returncode != 0:
            problems.append("the picture check failed (see above)")

        files_first, files_second = all_files(first), all_files(second)
        if files_first != files_second:
            problems.append("the two runs wrote different files: %s"
                            % sorted(files_first.symmetric_difference(files_second))[:10])
        for path in sorted(files_first & files_second):
            if not filecmp.cmp(os.path.join(first, path), os.path.join(second, path), shallow=False):
                problems.append("%s differs between two runs" % path)

        # Last: it damages the second run's data.
        check_manifest(generator, second, problems)

    for problem in problems:
        print("FAIL: " + problem)
    if not problems:
        print("all %d pictures, the font and the sounds checked" % len(pictures))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

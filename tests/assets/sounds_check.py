#!/usr/bin/env python3
"""Checks the generated sounds under OUTDIR/vo_audio: every file the game loads
exists and decodes, layers are exactly one phrase long (one measure, two for
route 0 of track 2), break music outlasts
the break, each route's layers grow louder one by one, the drones and menu loops
join end to start without a click, and nothing is silent or clipping.

The mix, with the levels and volumes from the same tables: every file sits at
the loudness of its role, and as heard (file level plus play volume) the first
layer of every route is at least as loud as any drone, the break music louder
than any route's fullest layer, the error sound at most a few dB above the
menu music, and a key's touch sound peaking under the music of its world.

usage: sounds_check.py ZENTREL_ASSETS OUTDIR   (needs sox and soxi on the PATH)
The track tables and the mix levels come from `ZENTREL_ASSETS --tables`.
"""
import array
import json
import math
import os
import subprocess
import sys

SILENT_RMS = 0.003       # about -50 dBFS
CLIPPING_PEAK = 0.99
LENGTH_TOLERANCE = 0.005
# how far a file's RMS level may sit from its role's (the encoder moves it a little)
LEVEL_TOLERANCE_DB = 1.0


def menu_files():
    return ["vo_audio/zentrel_menu/zentrel_menu_click1.ogg",
            "vo_audio/zentrel_menu/zentrel_menu_loop3.ogg",
            "vo_audio/zentrel_menu/zentrel_menu_maxVol_loop2.ogg",
            "vo_audio/zentrel_error/zentrel_sound_error6.ogg"] + [
            "vo_audio/zentrel_drones/zentrel_drone%d.ogg" % k for k in range(1, 5)]


def touch_file(track, n):
    t = track + 1
    return "vo_audio/zentrel_touches/zentrel_vo%d/zentrel_vo%d_touche%d.ogg" % (t, t, n)


def layer_file(track, route, layer):
    t = track + 1
    return "vo_audio/zentrel_vo%d_waves/zentrel_vo%d_t%d_%d.ogg" % (t, t, route + 1, layer)


def break_file(track):
    t = track + 1
    return "vo_audio/zentrel_vo%d_waves/zentrel_vo%d_break_scoring.ogg" % (t, t)


def measure(path):
    """(duration in seconds, RMS amplitude, peak amplitude) as sox decodes it."""
    duration = float(subprocess.run(["soxi", "-D", path], check=True, capture_output=True, text=True).stdout)
    stat = subprocess.run(["sox", path, "-n", "stat"], check=True, capture_output=True, text=True).stderr
    values = {}
    for line in stat.splitlines():
        name, _, value = line.partition(":")
        values[name.strip()] = value.strip()
    peak = max(abs(float(values["Maximum amplitude"])), abs(float(values["Minimum amplitude"])))
    return duration, float(values["RMS     amplitude"]), peak


def read_tables(generator):
    """The track tables: measure and break lengths, layer counts, phrase lengths.
    Returns the mix levels."""
    global MEASURE_LENGTH, BREAK_LENGTH, LAYER_COUNT, EXTRA_SOUNDS, PHRASE_MEASURES
    done = subprocess.run([generator, "--tables"], stdout=subprocess.PIPE, check=True, timeout=60)
    tables = json.loads(done.stdout)
    worlds = tables["worlds"]
    MEASURE_LENGTH = worlds["trackMeasureLength"]
    BREAK_LENGTH = worlds["trackLength"]
    LAYER_COUNT = worlds["layerCount"]
    # sounds of a route past its layers proper are extra fills, not layers
    EXTRA_SOUNDS = {(track, route): count - proper
                    for track, (counts, propers) in enumerate(zip(LAYER_COUNT, worlds["properLayerCount"]))
                    for route, (count, proper) in enumerate(zip(counts, propers)) if count != proper}
    # measures one layer sound lasts, where a route's phrase is longer than one
    PHRASE_MEASURES = {(track, route): measures
                       for track, row in enumerate(worlds["layerSoundMeasures"])
                       for route, measures in enumerate(row) if measures != 1}
    return tables["mix"]


def looped_files():
    """Sounds that join end to start: the loops, and the layer phrases that
    restart right where they end."""
    return ["vo_audio/zentrel_menu/zentrel_menu_loop3.ogg",
            "vo_audio/zentrel_menu/zentrel_menu_maxVol_loop2.ogg"] + [
            "vo_audio/zentrel_drones/zentrel_drone%d.ogg" % k for k in range(1, 5)] + [
            layer_file(track, route, layer) for (track, route) in PHRASE_MEASURES
            for layer in range(1, LAYER_COUNT[track][route] + 1)]


def seam_jump(path):
    """How far the step from the last sample to the first exceeds the steps
    on either side of the seam (a click makes it far larger)."""
    raw = subprocess.run(["sox", path, "-t", "s16", "-c", "1", "-"], check=True, capture_output=True).stdout
    samples = array.array("h", raw)
    seam = abs(samples[0] - samples[-1])
    around = max(abs(samples[-1] - samples[-2]), abs(samples[1] - samples[0]))
    return seam, around


def db(amplitude):
    return 20.0 * math.log10(max(amplitude, 1e-9))


def role_of_file(mix):
    """File -> (role name, RMS dBFS it should have, play volume)."""
    roles = mix["roles"]

    def role(name, rms_db=None):
        return (name, roles[name]["rmsDb"] if rms_db is None else rms_db, roles[name]["volume"])

    wanted = {
        "vo_audio/zentrel_menu/zentrel_menu_click1.ogg": role("menuClick"),
        "vo_audio/zentrel_menu/zentrel_menu_loop3.ogg": role("menuLoop"),
        "vo_audio/zentrel_menu/zentrel_menu_maxVol_loop2.ogg": role("menuLoudLoop"),
        "vo_audio/zentrel_error/zentrel_sound_error6.ogg": role("error"),
    }
    for k in range(1, 5):
        wanted["vo_audio/zentrel_drones/zentrel_drone%d.ogg" % k] = role("drone")
    first, top = roles["firstLayer"]["rmsDb"], roles["topLayer"]["rmsDb"]
    for track in range(4):
        wanted[break_file(track)] = role("breakMusic")
        for n in range(1, 5):
            wanted[touch_file(track, n)] = role("touch")
        for route in range(4):
            layers = LAYER_COUNT[track][route] - EXTRA_SOUNDS.get((track, route), 0)
            for layer in range(1, LAYER_COUNT[track][route] + 1):
                # the extra sounds stand in for the fullest layer
                place = min(layer - 1, layers - 1) / (layers - 1)
                wanted[layer_file(track, route, layer)] = ("layer %d" % layer, first + place * (top - first),
                                                           roles["firstLayer"]["volume"])
    return wanted


def check_mix(mix, levels, peaks):
    """The loudness rules, on the RMS levels and peaks measured (file -> amplitude)."""
    faults = []
    wanted = role_of_file(mix)
    heard = {}
    for name, (role, rms_db, volume) in sorted(wanted.items()):
        if name not in levels:
            continue
        measured = db(levels[name])
        if abs(measured - rms_db) > LEVEL_TOLERANCE_DB:
            faults.append("off its level: %s (%s, RMS %.1f dBFS, wanted %.1f)" % (name, role, measured, rms_db))
        heard[name] = measured + db(volume / 100.0)

    drones = [heard.get("vo_audio/zentrel_drones/zentrel_drone%d.ogg" % k) for k in range(1, 5)]
    loudest_drone = max((d for d in drones if d is not None), default=None)
    for track in range(4):
        music = heard.get(break_file(track))
        for route in range(4):
            first = heard.get(layer_file(track, route, 1))
            if first is not None and loudest_drone is not None and first < loudest_drone:
                faults.append("the first catch makes the music quieter: %s heard at %.1f dB, a drone at %.1f dB"
                              % (layer_file(track, route, 1), first, loudest_drone))
            top = LAYER_COUNT[track][route] - EXTRA_SOUNDS.get((track, route), 0)
            fullest = heard.get(layer_file(track, route, top))
            if fullest is not None and music is not None and music <= fullest:
                faults.append("break music of track %d (heard %.1f dB) not above the fullest layer of route %d (%.1f dB)"
                              % (track, music, route, fullest))

    # A key's touch sound peaks under the music: the loudest first layer of its world, as heard.
    for track in range(4):
        layer_peaks = [db(peaks[layer_file(track, route, 1)]) + db(mix["roles"]["firstLayer"]["volume"] / 100.0)
                       for route in range(4) if layer_file(track, route, 1) in peaks]
        if not layer_peaks:
            continue
        for n in range(1, 5):
            name = touch_file(track, n)
            if name not in peaks:
                continue
            touch = db(peaks[name]) + db(mix["roles"]["touch"]["volume"] / 100.0)
            if touch > max(layer_peaks) - mix["touchUnderMusicDb"]:
                faults.append("a touch sound peaks at %.1f dB as heard, not %.1f dB under the music's %.1f dB: %s"
                              % (touch, mix["touchUnderMusicDb"], max(layer_peaks), name))

    error = heard.get("vo_audio/zentrel_error/zentrel_sound_error6.ogg")
    menu = heard.get("vo_audio/zentrel_menu/zentrel_menu_loop3.ogg")
    if error is not None and menu is not None and error - menu > mix["errorAboveMenuMaxDb"]:
        faults.append("the error sound is heard %.1f dB above the menu music (at most %.1f)"
                      % (error - menu, mix["errorAboveMenuMaxDb"]))
    return faults


def check(root, mix):
    faults = []
    levels = {}
    peaks = {}

    def examine(name):
        path = os.path.join(root, name)
        if not os.path.isfile(path):
            faults.append("missing: " + name)
            return None
        try:
            duration, rms, peak = measure(path)
        except (subprocess.CalledProcessError, KeyError, ValueError) as error:
            faults.append("unreadable: %s (%s)" % (name, error))
            return None
        if rms < SILENT_RMS:
            faults.append("silent: %s (RMS %.4f)" % (name, rms))
        if peak > CLIPPING_PEAK:
            faults.append("clipping: %s (peak %.3f)" % (name, peak))
        levels[name] = rms
        peaks[name] = peak
        return duration

    for name in menu_files():
        examine(name)
    for track in range(4):
        for n in range(1, 5):
            examine(touch_file(track, n))
        length = examine(break_file(track))
        if length is not None and length < BREAK_LENGTH[track]:
            faults.append("break music too short: %s (%.2f s < %d s)" % (break_file(track), length, BREAK_LENGTH[track]))
        for route in range(4):
            measures = PHRASE_MEASURES.get((track, route), 1)
            for layer in range(1, LAYER_COUNT[track][route] + 1):
                name = layer_file(track, route, layer)
                length = examine(name)
                if length is not None and abs(length - measures * MEASURE_LENGTH[track]) > LENGTH_TOLERANCE:
                    faults.append("not %d measure(s): %s (%.4f s, measure %.2f s)"
                                  % (measures, name, length, MEASURE_LENGTH[track]))
            top = LAYER_COUNT[track][route] - EXTRA_SOUNDS.get((track, route), 0)
            rising = [levels.get(layer_file(track, route, layer)) for layer in range(1, top + 1)]
            if None not in rising and any(upper <= lower for lower, upper in zip(rising, rising[1:])):
                faults.append("layers of track %d route %d do not grow louder one by one (RMS %s)"
                              % (track, route, ", ".join("%.3f" % r for r in rising)))
    for name in looped_files():
        if name in levels:
            seam, around = seam_jump(os.path.join(root, name))
            if seam > 3 * around + 300:
                faults.append("click at the loop seam: %s (jump %d, neighbouring steps %d)" % (name, seam, around))
    # the limiter's ceiling, with room for the encoder's overshoot (up to 2 dB)
    for name, peak in sorted(peaks.items()):
        if peak > mix["peakCeiling"] * 1.25:
            faults.append("above the limiter's ceiling: %s (peak %.3f)" % (name, peak))
    return faults + check_mix(mix, levels, peaks)


def main():
    if len(sys.argv) != 3:
        print("usage: sounds_check.py ZENTREL_ASSETS OUTDIR", file=sys.stderr)
        return 2
    mix = read_tables(sys.argv[1])
    faults = check(sys.argv[2], mix)
    for fault in faults:
        print(fault)
    print("%d sound faults" % len(faults) if faults else "sounds ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

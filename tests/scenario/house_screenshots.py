#!/usr/bin/env python3
"""Screenshots of the house under a virtual X server: the yard, a furnished room, the stairs, the
pause screen over the game room and the puppy's bowl just after the child fed him. Each must show a real picture (not one flat colour) with the HUD
drawn over it where play goes on. Skips (exit 77) when xvfb-run is missing.

    house_screenshots.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import zlib

import played_before

CLOSE_BRIEFING = ["expect inactive Canvas/HUD/AssistantLayer/Panel within 30", "wait 0.5"]
# The first levels with the radar (and the power-ups) and with the map teach them as they begin.
# level 2 opens with a look at Mom, level 6 with a shot of her upstairs, before the controls come
WATCH_MOM = ["expect inactive Level2(Clone)/Opening/WatchMom within 10", "wait 0.5"]
CUT_OUT = ["expect inactive Canvas/HUD/Lessons/CutOutCaption within 8", "wait 0.3"]
RADAR_LESSON = ["expect active Canvas/HUD/RadarTutorial within 2", "press Canvas/HUD/RadarTutorial/Card/Ok",
                "expect active Canvas/HUD/StunGunTutorial within 1", "press Canvas/HUD/StunGunTutorial/Card/Ok",
                "wait 0.5"]
MAP_LESSON = ["expect active Canvas/HUD/MapTutorial within 2", "press Canvas/HUD/MapTutorial/Card/Ok", "wait 0.5"]


def until_placed(script):
    """The level's own scenario script up to the moment its object is placed, and a second more."""
    lines = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), script)).read().splitlines()
    end = next(i for i, line in enumerate(lines) if line.startswith("expect outcome"))
    return lines[:end] + ["wait 1"]


# name, level, script lines, fewest distinct colours (the pause shade flattens the view), and
# whether the play controls show (pausing puts them away under the pause card)
SHOTS = [
    ("yard", 1, CLOSE_BRIEFING, 200, True), ("bedroom", 3, CLOSE_BRIEFING + MAP_LESSON, 200, True),
    ("stairs", 2, CLOSE_BRIEFING + RADAR_LESSON + WATCH_MOM, 200, True),
    ("pause", 6, CLOSE_BRIEFING + CUT_OUT + ["press Canvas/HUD/PauseButton", "wait 0.5", "expect active Canvas/HUD/Pause"], 25, False),
    # the closing shot of the puppy at his bowl has the view to itself
    ("puppy_fed", 10, until_placed("level10_feed_puppy.script"), 200, False),
]


def read_png(path):
    """Decodes an 8-bit RGB or RGBA PNG into (width, height, channels, rows of bytes)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG file" % path)
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if depth != 8 or color not in (2, 6):
                raise ValueError("%s: expected 8-bit RGB(A), found depth %d colour type %d" % (path, depth, color))
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def mean(rows, channels, x0, y0, x1, y1):
    total, n = 0, 0
    for y in range(y0, y1, 4):
        for x in range(x0, x1, 4):
            total += sum(rows[y][x * channels:x * channels + 3]) / 3
            n += 1
    return total / n


def check(path, min_colours, controls):
    w, h, ch, rows = read_png(path)
    if (w, h) != (1280, 720):
        return "%s is %dx%d, expected 1280x720" % (path, w, h)
    # Not blank: the picture has many distinct colours.
    colours = {rows[y][x * ch:x * ch + 3] for y in range(0, h, 9) for x in range(0, w, 9)}
    if len(colours) < min_colours:
        return "%s looks blank (%d colours)" % (path, len(colours))
    # The HUD is drawn: the white RUN button and the joystick's thumb stand out bright.
    if not controls:
        return None
    run = mean(rows, ch, 1120, 560, 1230, 670)  # inside the HUD layout's "run" region at 1280x720
    thumb = mean(rows, ch, 125, 505, 215, 595)
    if run < 170 or thumb < 170:
        return "%s: no HUD over the view (run button %.0f, joystick thumb %.0f)" % (path, run, thumb)
    return None


def shoot(binary, assets, out_dir, name, level, script, min_colours, controls, episode=1, seconds=60):
    """Plays the script in a window on level `level` (of `episode`) and checks the last frame: None
    when it looks right, else what is wrong."""
    png = os.path.join(out_dir, name + ".png")
    data = os.path.join(out_dir, "data-" + name)
    shutil.rmtree(data, ignore_errors=True)
    played_before.seed(data, level)
    path = os.path.join(out_dir, name + ".script")
    open(path, "w").write("\n".join(script) + "\n")
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", binary, "--scene", "GamePlay", "--episode", str(episode),
           "--level", str(level), "--seconds", str(seconds), "--screenshot", png, "--data-dir", data, "--script", path]
    run = subprocess.run(cmd, env=dict(os.environ, PRANKHOUSE_ASSET_DIR=assets), capture_output=True, text=True,
                         timeout=180)
    if run.returncode != 0 or not os.path.exists(png):
        return "%s: the program failed (%d): %s" % (name, run.returncode, run.stderr.strip()[-400:])
    problem = check(png, min_colours, controls)
    if not problem:
        print("ok  " + png)
    return problem


def report(problems):
    failures = [p for p in problems if p]
    for f in failures:
        print("FAILED  " + f)
    return 1 if failures else 0


def main(binary, assets, out_dir):
    if not shutil.which("xvfb-run"):
        print("xvfb-run is missing: skipped")
        return 77
    os.makedirs(out_dir, exist_ok=True)
    return report([shoot(binary, assets, out_dir, *shot) for shot in SHOTS])


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

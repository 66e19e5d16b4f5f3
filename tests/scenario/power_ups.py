#!/usr/bin/env python3
"""The power-ups in the real house, played through the HUD's buttons as a player plays them, on a
test copy of the assets whose level 2 has a marker in the hall, 7-10 m from Mom's kitchen round
(and about as far from Dad's armchair):
- the stun gun fires from the hall (its range is tested by the game tests); invisibility spends one;
- a second start of the game finds the charges saved; with none left the button offers a video:
  watched to the end it gives one charge, closed early (the ad's close button) none;
- a level whose picture-in-picture view runs a 3 s countdown fails when it runs out;
- in a window: the radar shows Mom's square ahead when the child faces her and behind when it
  turns away (pixels of the screenshots), the map view, and, with the prank fixture's pin on the
  kitchen chair, the picture-in-picture grown to the middle showing Mom's reaction while the child
  looks the other way.
The window shots skip when xvfb-run is missing.

    power_ups.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import json
import os
import shutil
import subprocess
import sys

from house_copy import copy_with, find
from house_screenshots import read_png, report
import prank_screenshots
import played_before

LEVEL = 2
L = "Level%d(Clone)" % LEVEL
HUD = "Canvas/HUD/"
STUN = HUD + "PowerUps/Shown/StunButton"
INVISIBLE = HUD + "PowerUps/Shown/InvisibleButton"
SPOT = [-0.8, 0, 6.5]      # in the hall by the kitchen wall
AWAY = [2.3, 0, 3.4]       # seen from the spot, the other way from the kitchen
AD_CLOSE = "tap 1235 45"   # the simulated ad's close button on a 1280x720 screen
RADAR = (0.88 * 1280, 0.35 * 720)

BRIEFED = "expect inactive %sAssistantLayer/Panel within 30" % HUD  # the opening flight and the briefing
# level 2 opens with a look at Mom before the controls come; then Dad watches the hall from the
# stairs for a while: the child goes up the hall once he has left
WATCHED = ["expect inactive %s/Opening/WatchMom within 10" % L,
           "wait_until far Dad 3.5 from House/Waypoints/Stairs timeout 60"]
START = [BRIEFED,
         "expect active %sRadarTutorial within 2" % HUD, "press %sRadarTutorial/Card/Ok" % HUD]
FIRST_START = START + ["expect active %sStunGunTutorial within 1" % HUD,
                       "press %sStunGunTutorial/Card/Ok" % HUD] + WATCHED

SPEND = FIRST_START + [
    "walk_to %s/StunSpot 0.5 20" % L,
    "press " + STUN, "expect pref STUNCOUNTER 1",
    "press " + INVISIBLE, "expect pref INVISIBLECOUNTER 99",
    "expect outcome none",
]
REWARDS = START + WATCHED + [
    "expect pref STUNCOUNTER 1",  # saved by the first run
    "walk_to %s/StunSpot 0.5 20" % L,
    "press " + STUN, "expect pref STUNCOUNTER 0", "wait 5.5",
    # No charge left: the button offers a video; watched to the end it gives one.
    "press " + STUN, "expect active %sRewardedPanel within 1" % HUD,
    "press %sRewardedPanel/Card/Watch" % HUD, "expect inactive %sRewardedPanel within 1" % HUD,
    "wait 6", "expect pref STUNCOUNTER 1", "expect active %sPowerUpNote" % HUD,
    "press " + STUN, "expect pref STUNCOUNTER 0", "wait 5.5",
    # Closed early: nothing, and the note says so.
    "press " + STUN, "expect active %sRewardedPanel within 1" % HUD,
    "press %sRewardedPanel/Card/Watch" % HUD, "wait 1.5", AD_CLOSE, "wait 0.5",
    "expect pref STUNCOUNTER 0", "expect active %sPowerUpNote" % HUD, "expect inactive %sRewardedPanel" % HUD,
    "expect outcome none",
]
# the level's clock is stopped while the opening plays (its view is away with the other cameras)
COUNTDOWN = ["wait 2", "expect outcome none"] + FIRST_START + ["expect outcome failed within 6",
             "expect active %sLevelFail within 6" % HUD]
FACE_MOM = FIRST_START + ["walk_to %s/StunSpot 0.5 20" % L, "look_at Mom", "wait 0.3"]
FACE_AWAY = FIRST_START + ["walk_to %s/StunSpot 0.5 20" % L, "look_at %s/Away" % L, "wait 0.3"]
MAP = [BRIEFED, "expect active %sMapTutorial within 2" % HUD,
       "press %sMapTutorial/Card/Ok" % HUD, "press %sPowerUps/Shown/MapGroup/MapButton" % HUD, "wait 0.5"]


def copy_assets(assets, out_dir, name, level_time=0):
    """A copy of the assets with the hall markers in level 2 (and a countdown when level_time > 0)."""
    copy = os.path.join(out_dir, name)
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(assets, copy)
    path = os.path.join(copy, "scenes", "GamePlay.json")
    scene = json.load(open(path))
    find(scene["objects"], "Level%d" % LEVEL)["children"] += [{"name": "StunSpot", "position": SPOT},
                                                              {"name": "Away", "position": AWAY}]
    if level_time:
        view = next(c for c in find(scene["objects"], "PipCam")["components"] if c["type"] == "SecondaryCam")
        view["levelTime"] = level_time
    json.dump(scene, open(path, "w"))
    return copy


def play(binary, assets, out_dir, name, lines, data, level=LEVEL, window=None):
    """Plays the lines on `level` with the saved progress in `data`; in a window of size `window`
    with a screenshot when given. None when it passed, else why not."""
    script = os.path.join(out_dir, name + ".script")
    open(script, "w").write("\n".join(lines) + "\n")
    cmd = [binary, "--scene", "GamePlay", "--episode", "1", "--level", str(level), "--script", script,
           "--data-dir", data]
    if window:
        png = os.path.join(out_dir, name + ".png")
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % window] + cmd + ["--seconds", "90", "--screenshot", png]
    else:
        cmd.append("--headless")
    run = subprocess.run(cmd, env=dict(os.environ, PRANKHOUSE_ASSET_DIR=assets), capture_output=True, text=True,
                         timeout=240)
    print(run.stdout.strip())
    if run.returncode != 0:
        return "%s failed: %s" % (name, run.stderr.strip()[-400:])
    print("ok  " + name)
    return None


def blip_rows(png, channels_needed=3):
    """Where the radar's red squares are: (dx, dy) of each red pixel from the radar's centre."""
    w, h, ch, rows = read_png(png)
    cx, cy = RADAR
    out = []
    for y in range(int(cy - 100), int(cy + 100)):
        for x in range(int(cx - 100), int(cx + 100)):
            r, g, b = rows[y][x * ch:x * ch + 3]
            if r > 200 and g < 110 and b < 110:
                out.append((x - cx, y - cy))
    return out


def blip_on(png, side):
    """None when a red square stands straight ahead of (above) or behind (below) the radar's centre."""
    near_axis = [(dx, dy) for dx, dy in blip_rows(png) if abs(dx) < 22]
    if side == "ahead":
        hits = [p for p in near_axis if p[1] < -8]
    else:
        hits = [p for p in near_axis if p[1] > 8]
    if len(hits) < 20:
        return "%s: no red square %s of the radar's centre (red pixels: %s)" % (png, side, blip_rows(png)[:12])
    return None


PIP_LARGE = (320, 216, 960, 576)  # the grown view in pixels, top-left origin
PRANK_REACTION = prank_screenshots.REACT + ["wait 3", "look_at House/Waypoints/MainDoor", "wait 1"]


def mom_in_view(png):
    """None when the grown view shows Mom: many pixels of her red dress inside it."""
    w, h, ch, rows = read_png(png)
    x0, y0, x1, y1 = PIP_LARGE
    dress = 0
    for y in range(y0, y1, 2):
        for x in range(x0, x1, 2):
            r, g, b = rows[y][x * ch:x * ch + 3]
            if r > 80 and r > 2 * g and r > 1.4 * b:
                dress += 1
    return None if dress > 300 else "%s: no Mom in the grown picture-in-picture (%d dress pixels)" % (png, dress)


def fresh(out_dir, name, level=LEVEL):
    """The data folder of a player who has won the levels before `level`."""
    data = os.path.join(out_dir, "data-" + name)
    shutil.rmtree(data, ignore_errors=True)
    played_before.seed(data, level)
    return data


def main(binary, assets, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    copy = copy_assets(assets, out_dir, "assets")
    timed = copy_assets(assets, out_dir, "assets-timed", level_time=8)
    saved = fresh(out_dir, "charges")
    problems = [play(binary, copy, out_dir, "spend", SPEND, saved),
                play(binary, copy, out_dir, "rewards", REWARDS, saved),
                play(binary, timed, out_dir, "countdown", COUNTDOWN, fresh(out_dir, "countdown"))]
    if not shutil.which("xvfb-run"):
        print("xvfb-run is missing: screenshots skipped")
        return report(problems) or 77
    shots = [("radar_facing_mom", FACE_MOM, LEVEL, (1280, 720), "ahead"),
             ("radar_facing_away", FACE_AWAY, LEVEL, (1280, 720), "behind"),
             ("map_view", MAP, 3, (1280, 720), None)]
    prank = copy_with(assets, os.path.join(out_dir, "prank"), prank_screenshots.LEVEL, prank_screenshots.with_prank)
    problem = play(binary, prank, out_dir, "pip_reaction", PRANK_REACTION, fresh(out_dir, "pip_reaction", prank_screenshots.LEVEL),
                   prank_screenshots.LEVEL, (1280, 720))
    problems.append(problem or mom_in_view(os.path.join(out_dir, "pip_reaction.png")))
    for name, lines, level, window, side in shots:
        problem = play(binary, copy, out_dir, name, lines, fresh(out_dir, name, level), level, window)
        if not problem and side:
            problem = blip_on(os.path.join(out_dir, name + ".png"), side)
        problems.append(problem)
    return report(problems)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

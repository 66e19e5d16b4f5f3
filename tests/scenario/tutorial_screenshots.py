#!/usr/bin/env python3
"""Screenshots of the lessons under a virtual X server: each overlay of level 1's tutorial route as
the child meets it, the footprint trail, and the overlays that other levels show. Each shot plays
in a test copy of the scene that starts the child near its lesson, without the opening flight and
briefing (which the scenario tests play) or with the overlay switched on. Each must be a real
picture; where the lesson points at the play controls, they must show. Skips (exit 77) when
xvfb-run is missing.

    tutorial_screenshots.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import json
import os
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor

from house_copy import find
from house_screenshots import report, shoot

GATE = ([0, 0, -19.5], 0)
L = "Canvas/HUD/Lessons/"
USE = "Canvas/HUD/Items/UsePanel/UseButton"
# name, the child's start, an overlay to switch on, script, fewest distinct colours, whether the
# run button and the joystick's thumb show
SHOTS = [
    ("lesson_walk", GATE, None, ["expect active %sForward within 1" % L, "wait 0.5"], 150, True),
    ("footprints", GATE, None, ["wait 0.3", "look_at Level1(Clone)/TrailToToy/Print4", "wait 0.6"], 150, True),
    ("lesson_collect", ([3.0, 0, -17.2], 0), None,
     ["wait 0.3", "hold move 0 1 1", "expect active %s within 2" % USE, "expect active %sCollectPrompt" % L,
      "wait 0.3"], 150, True),
    ("lesson_look", ([3.0, 0, -17.2], 0), None,
     ["wait 0.3", "hold move 0 1 1", "expect active %s within 2" % USE, "press " + USE,
      "expect active %sLookAround within 1" % L, "wait 0.5"], 150, False),
    ("lesson_hide", ([4.0, 0, -10.4], 0), None,
     ["wait 0.3", "hold move 0 1 1.5", "expect active %sHide within 1" % L, "wait 0.3"], 100, True),
    ("lesson_kitchen", ([0.8, 0, -7.0], 0), None,
     ["wait 0.3", "hold move 0 1 0.4", "expect active %sKitchenPrompt within 1" % L, "wait 0.3"], 100, True),
    ("lesson_search", ([0, 0, -3.8], 0), None,
     ["wait 0.3", "hold move 0 1 0.5", "expect active %sSearchButton within 1" % L, "wait 0.3"], 100, True),
    ("lesson_door", ([0, 0, -3.8], 0), None,
     ["wait 0.3", "hold move 0 1 0.5", "expect active %sSearchButton within 1" % L, "press %sSearchButton" % L,
      "wait 3", "look_at Level1(Clone)/FrontDoor", "hold move 0 1 0.4", "expect active %sDoorPrompt within 1" % L,
      "wait 0.3"], 100, True),
    ("lesson_panel", GATE, "Panel", ["wait 0.5"], 25, False),
    ("lesson_backward", GATE, "Backward", ["wait 0.5"], 100, True),
]


def test_copy(assets, out_dir, name, start, overlay):
    """A copy of the assets whose level 1 starts at `start`, straight into play (no flight, no
    briefing), with `overlay` of the HUD's lessons switched on."""
    copy = os.path.join(out_dir, "assets-" + name)
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(assets, copy)
    path = os.path.join(copy, "scenes", "GamePlay.json")
    scene = json.load(open(path))
    level = find(scene["objects"], "Level1")
    level["children"] = [c for c in level["children"] if not c["name"].startswith("Cine")]
    next(c for c in level["components"] if c["type"] == "LevelData")["isStartCinematicOn"] = False
    spot = next(c for c in level["children"] if c["name"] == "Start")
    spot["position"], spot["rotation"] = start[0], [0, start[1], 0]
    find(scene["objects"], "AssistantLayer")["active"] = False
    if overlay:
        find(find(scene["objects"], "Lessons")["children"], overlay).pop("active", None)
    json.dump(scene, open(path, "w"))
    return copy


def take(binary, assets, out_dir, shot):
    name, start, overlay, script, colours, controls = shot
    copy = test_copy(assets, out_dir, name, start, overlay)
    problem = shoot(binary, copy, out_dir, name, 1, script, colours, controls)
    shutil.rmtree(copy, ignore_errors=True)
    return problem


def main(binary, assets, out_dir):
    if not shutil.which("xvfb-run"):
        print("xvfb-run is missing: skipped")
        return 77
    os.makedirs(out_dir, exist_ok=True)
    with ThreadPoolExecutor(max_workers=4) as pool:
        return report(list(pool.map(lambda shot: take(binary, assets, out_dir, shot), SHOTS)))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))

#!/usr/bin/env python3
"""Screenshots of the lessons under a virtual X server: each overlay of level 1's tutorial route
as a new player meets it, the footprint trail, and the overlays other levels and power-ups show
(switched on in a test copy of the scene). Each must be a real picture; the route's shots must
show the play controls they point at. Skips (exit 77) when xvfb-run is missing.

    tutorial_screenshots.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import json
import os
import shutil
import sys

from house_copy import find
from house_screenshots import report, shoot

HERE = os.path.dirname(os.path.abspath(__file__))
ROUTE = open(os.path.join(HERE, "level1_tutorial.script")).read().splitlines()


def route_until(expectation, more=("wait 0.3",)):
    """Level 1's tutorial script up to (and with) its first line that starts with `expectation`."""
    end = next(i for i, line in enumerate(ROUTE) if line.startswith(expectation))
    return ROUTE[:end + 1] + list(more)


# name, script, fewest distinct colours, whether the run button and joystick thumb show
ROUTE_SHOTS = [
    ("lesson_walk", route_until("press Canvas/HUD/AssistantLayer"), 150, True),
    ("lesson_collect", route_until("expect active Canvas/HUD/Lessons/CollectPrompt"), 150, True),
    ("lesson_look", route_until("expect active Canvas/HUD/Lessons/LookAround"), 150, False),
    ("footprints", route_until("expect inactive Canvas/HUD/Lessons/Forward", ["look_at Level1(Clone)/ToyCar", "wait 0.5"]),
     150, True),
    ("lesson_hide", route_until("expect active Canvas/HUD/Lessons/Hide "), 100, True),
    ("lesson_door", route_until("expect active Canvas/HUD/Lessons/DoorPrompt"), 100, True),
]
# Overlays shown elsewhere: switched on in a copy of the scene, seen over the start of level 1.
STILL = ["wait 1", "press Canvas/HUD/AssistantLayer/Panel/Box/Close", "wait 0.5"]
COPY_SHOTS = [("lesson_%s" % name.lower(), name, controls) for name, controls in
              [("Panel", False), ("Radar", False), ("Map", False), ("Run", True), ("Backward", True)]]


def copy_showing(assets, out_dir, overlay):
    copy = os.path.join(out_dir, "assets")
    if not os.path.isdir(copy):
        shutil.copytree(assets, copy)
    scene = json.load(open(os.path.join(assets, "scenes", "GamePlay.json")))
    lessons = find(scene["objects"], "Lessons")
    lesson = next(c for c in lessons["children"] if c["name"] == overlay)
    lesson.pop("active", None)
    json.dump(scene, open(os.path.join(copy, "scenes", "GamePlay.json"), "w"))
    return copy


def main(binary, assets, out_dir):
    if not shutil.which("xvfb-run"):
        print("xvfb-run is missing: skipped")
        return 77
    os.makedirs(out_dir, exist_ok=True)
    problems = [shoot(binary, assets, out_dir, name, 1, script, colours, controls)
                for name, script, colours, controls in ROUTE_SHOTS]
    shutil.rmtree(os.path.join(out_dir, "assets"), ignore_errors=True)
    for name, overlay, controls in COPY_SHOTS:
        copy = copy_showing(assets, out_dir, overlay)
        problems.append(shoot(binary, copy, out_dir, name, 1, STILL, 25, controls))
    return report(problems)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))

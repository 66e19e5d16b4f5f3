#!/usr/bin/env python3
"""Screenshots of episode 3's mystery house under a virtual X server: the house from its front
gate, the hidden door in the study swinging open as the lever is pulled (level 3), the basement
lab and the prison with the soldier on guard (level 5). Each is played from the level's own
scenario and must show a real picture with the HUD over it. Skips (exit 77) when xvfb-run is missing.

    ep3_screenshots.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import os
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor

from house_screenshots import report, shoot

HERE = os.path.dirname(os.path.abspath(__file__))


def upto(script, last):
    """The scenario's lines up to and with the first that starts with `last`."""
    lines = open(os.path.join(HERE, script)).read().splitlines()
    return lines[:next(i for i, line in enumerate(lines) if line.startswith(last)) + 1]


READY = "expect inactive Canvas/HUD/AssistantLayer/Panel within 30"
LEVER = upto("ep3_level3_lever.script", "walk_to Ep3Level3(Clone)/Lever") + [
    "expect active Canvas/HUD/Items/UsePanel/UseButton within 2", "press Canvas/HUD/Items/UsePanel/UseButton"]
DOWN = upto("ep3_level5_photos.script", "walk_to MysteryHouse/Waypoints/Lab")
SHOTS = [
    ("front", 1, [READY, "look_at MysteryHouse/Doors/MainDoor", "wait 0.5"]),
    ("hidden_door", 3, LEVER + ["walk_to MysteryHouse/Waypoints/StudyInside 0.8 10",
                               "look_at MysteryHouse/Structure/HiddenDoor", "wait 0.3"]),
    ("basement", 5, DOWN + ["look_at MysteryHouse/Rooms/Lab/Machine", "wait 0.5"]),
    ("prison", 5, upto("ep3_level5_photos.script", "walk_to MysteryHouse/Waypoints/PrisonDoorway")
     + ["look_at Soldier", "wait 0.5"]),
]


def main(binary, assets, out_dir):
    if not shutil.which("xvfb-run"):
        print("xvfb-run is missing: skipped")
        return 77
    os.makedirs(out_dir, exist_ok=True)
    with ThreadPoolExecutor(max_workers=2) as pool:
        problems = list(pool.map(lambda s: shoot(binary, assets, out_dir, "ep3_" + s[0], s[1], s[2], 200, True,
                                                 episode=3, seconds=120), SHOTS))
    return report(problems)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

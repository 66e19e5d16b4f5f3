#!/usr/bin/env python3
"""Screenshots of episode 3's mystery house under a virtual X server: the house from its front
gate, her face in the inset as the flame leaps out of her kitchen window (level 1), the hidden door
in the study swinging open as the lever is pulled (level 3), her key card on the bed, the basement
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
CARD = upto("ep3_level5_photos.script", "wait_until near Owner 0.6 from Ep3Level5(Clone)/O1")
SHOTS = [
    ("front", 1, [READY, "look_at MysteryHouse/Doors/MainDoor", "wait 0.5"]),
    # hidden in the pantry, so without the joystick
    ("window", 1, upto("ep3_level1_window.script", "expect active Ep3Level1(Clone)/Payoff") + ["wait 1.0"],
     dict(seconds=200, controls=False)),
    ("key_card", 5, CARD + ["walk_to MysteryHouse/Waypoints/BedSide 2.2 20", "look_at Ep3Level5(Clone)/KeyCard/Card",
                            "wait 0.3"]),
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
    def take(shot):
        name, level, script, *options = shot
        opts = dict({"seconds": 120, "controls": True}, **(options[0] if options else {}))
        return shoot(binary, assets, out_dir, "ep3_" + name, level, script, 200, opts["controls"], episode=3,
                     seconds=opts["seconds"])

    with ThreadPoolExecutor(max_workers=2) as pool:
        problems = list(pool.map(take, SHOTS))
    return report(problems)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

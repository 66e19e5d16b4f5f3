#!/usr/bin/env python3
"""Hiding protects the child even where an adult walks right up to its spot: in a test copy of the
house, Mom's level-2 round goes from the stove and the sink to the pantry, where the child hides.
The child stays hidden through her visits and is not caught.

    hide_on_route.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import os
import sys

from house_copy import copy_with, play_headless
from house_screenshots import report

LEVEL = 2
PANTRY = ([-8.6, 0, 8.0], [0, -90, 0])  # in front of the pantry, facing it

HIDE = [
    "expect inactive Canvas/HUD/AssistantLayer/Panel within 30",
    # the first level with the radar and the power-ups teaches them
    "expect active Canvas/HUD/RadarTutorial within 2", "press Canvas/HUD/RadarTutorial/Card/Ok",
    "expect active Canvas/HUD/StunGunTutorial within 1", "press Canvas/HUD/StunGunTutorial/Card/Ok",
    "walk_to House/Rooms/Kitchen/PantryHide 1.2 30",
    "expect active Canvas/HUD/Items/HideButton within 2", "press Canvas/HUD/Items/HideButton",
    "expect active Canvas/HUD/HideMode within 1",
    # Her round (stove 6 s, sink 5 s, pantry 3 s and the walks between) brings her to the pantry
    # at least twice in this time.
    "wait 40", "expect outcome none",
]


def mom_visits_the_pantry(level):
    last = next(c for c in level["children"] if c["name"] == "M2")
    last["position"], last["rotation"] = PANTRY


def main(binary, assets, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    assets = copy_with(assets, out_dir, LEVEL, mom_visits_the_pantry)
    return report([play_headless(binary, assets, out_dir, "hide_on_route", LEVEL, HIDE)])


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""A prank in the real house, played the way a player plays it: a copy of the game's assets whose
level 10 also has a pin by the kitchen door and a chair at the kitchen table to put it on. The child
takes the pin, puts it on the chair, and Mom walks from the game room into the trap. Headless, the
whole prank must win the level; in a window, screenshots of the placed pin and of Mom's reaction are
taken and checked. The screenshots skip (exit 77) when xvfb-run is missing.

    prank_screenshots.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import os
import shutil
import sys

from house_copy import copy_with, play_headless
from house_screenshots import report, shoot

LEVEL = 10
L = "Level%d" % LEVEL
USE = "Canvas/HUD/Items/UsePanel/UseButton"
PIN_ID = 5

PLACE = [
    "expect inactive Canvas/HUD/AssistantLayer/Panel within 30",
    "walk_to %s(Clone)/Pin 0.3 10" % L, "expect active %s within 2" % USE, "press " + USE, "wait 1.5",
    # the chair's spot turns the child to the chair and holds it there until the pin is on
    "walk_to %s(Clone)/ChairPrank 0.4 10" % L, "expect active %s within 2" % USE, "press " + USE,
    "expect active %s(Clone)/ChairPrank/PinOnSeat within 1" % L,
    "look_at %s(Clone)/ChairPrank/PinOnSeat/Mesh" % L, "wait 0.5",
]
# Back by the kitchen door, still in the start's safe area, to watch Mom, who came running to the
# chair and found the pin, hop in pain (the level is won 8 s after she reached it).
REACT = PLACE + ["wait 2", "walk_to %s(Clone)/Watch 0.3 10" % L, "look_at %s(Clone)/ChairPrank/PinOnSeat/Mesh" % L,
                 "wait 1", "look_at tag:MomHead", "wait 1"]
WIN = REACT + ["expect outcome won within 15", "expect active Canvas/HUD/LevelWin within 3"]


def with_prank(level):
    """Adds the pin and the chair's prank spot to a level template of the game-play scene."""
    def trigger(size):
        return {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": size}

    def mesh(name, pos, scale, colour, shape="box"):
        return {"name": name, "position": pos, "scale": scale,
                "components": [{"type": "MeshRenderer", "mesh": shape, "material": {"color": colour}}]}

    def drawing_pin(y):
        return [mesh("Mesh", [0, y, 0], [0.1, 0.1, 0.1], [0.95, 0.1, 0.1], "sphere"),
                mesh("Point", [0, y - 0.08, 0], [0.02, 0.1, 0.02], [0.8, 0.8, 0.85])]

    level["children"] += [
        {"name": "Pin", "position": [-3.4, 0, 7.6], "components": [
            trigger([1.2, 2, 1.2]),
            {"type": "Interactable", "ObjectID": PIN_ID, "interactionBtn": USE, "mObject": L + "/Pin/Mesh",
             "objCol": L + "/Pin"}],
         "children": drawing_pin(0.95)},
        {"name": "Watch", "position": [-3.3, 0, 7.3]},
        # ChairB of the kitchen table stands at (-5.3, 0, 9.6), its back to the east; the child uses
        # it from the south, where the seat shows.
        {"name": "ChairPrank", "position": [-5.3, 0, 8.6], "components": [
            trigger([1.2, 2, 1.2]),
            {"type": "ChairWithPin", "DependencyObjectId": PIN_ID, "pin": L + "/ChairPrank/PinOnSeat",
             "interactionBtn": USE, "objCol": L + "/ChairPrank"}],
         "children": [{"name": "PinOnSeat", "active": False, "position": [0, 0, 1.0], "components": [
             trigger([1.1, 2, 1.1]),
             {"type": "WayPoint", "navAgentSpeed": 2.5, "animationToReachWaypoint": "Run"},
             {"type": "TrapReaction"}],
             "children": drawing_pin(0.6)}]},
    ]


def main(binary, assets, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    assets = copy_with(assets, out_dir, LEVEL, with_prank)
    problems = [play_headless(binary, assets, out_dir, "prank_win", LEVEL, WIN)]
    if not shutil.which("xvfb-run"):
        print("xvfb-run is missing: screenshots skipped")
        return report(problems) or 77
    problems += [shoot(binary, assets, out_dir, "prank_placed", LEVEL, PLACE, 200, True),
                 shoot(binary, assets, out_dir, "prank_reaction", LEVEL, REACT, 200, True)]
    return report(problems)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

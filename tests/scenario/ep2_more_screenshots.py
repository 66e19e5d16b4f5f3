#!/usr/bin/env python3
"""Screenshots of episode 2's later levels under a virtual X server: each prank as the child has
just placed it, and Mrs. Bramble's reaction in the picture-in-picture view as she walks into it.
Each is played from the level's own scenario and must show a real picture with the HUD over it.
Skips (exit 77) when xvfb-run is missing.

    ep2_more_screenshots.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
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


def react(level, script, placed, leave, reaction, after):
    """Placed, the child walks to `leave`; the shot comes `after` s after she reaches `reaction`."""
    return upto(script, placed) + [leave, "wait_until near Neighbor 1.6 from Ep2Level%d(Clone)/%s timeout 60" % (level, reaction),
                                   "wait %s" % after]


L6, L7, L8 = "Ep2Level6(Clone)", "Ep2Level7(Clone)", "Ep2Level8(Clone)"
SHOTS = [
    ("oil_placed", 6, upto("ep2_l6_oil.script", "expect active %s/HallOil/SpiltOil" % L6)
     + ["look_at %s/HallOil/SpiltOil/Puddle" % L6, "wait 0.5"], True),
    ("oil_reaction", 6, react(6, "ep2_l6_oil.script", "expect active %s/HallOil/SpiltOil" % L6,
                              "walk_to BrambleHouse/Waypoints/FrontYard 1.0 20", "HallOil/SpiltOil", 1.5), True),
    ("thorns_placed", 7, upto("ep2_l7_throne.script", "expect active %s/ThroneSpot/Thorns" % L7)
     + ["look_at %s/WickerChair/Cushion" % L7, "wait 0.5"], True),
    ("thorns_reaction", 7, react(7, "ep2_l7_throne.script", "expect active %s/ThroneSpot/Thorns" % L7,
                                 "walk_to BrambleHouse/Waypoints/Gate 1.0 30", "ThroneSpot/Thorns", 4.5), True),
    # hidden, the child has no joystick or run button on screen
    ("bucket_reaction", 7, react(7, "ep2_l7_bucket.script", "press Canvas/HUD/Items/HideButton", "wait 0.1",
                                 "DoorBucket/Soaked", 1.0), False),
    ("cookies_reaction", 8, react(8, "ep2_l8_cookies.script", "press Canvas/HUD/Items/HideButton", "wait 0.1",
                                  "CookieFrame/Burnt", 2.0), False),
]


def main(binary, assets, out_dir):
    if not shutil.which("xvfb-run"):
        print("xvfb-run is missing: skipped")
        return 77
    os.makedirs(out_dir, exist_ok=True)
    with ThreadPoolExecutor(max_workers=2) as pool:
        problems = list(pool.map(lambda s: shoot(binary, assets, out_dir, s[0], s[1], s[2], 200, s[3], episode=2, seconds=90),
                                 SHOTS))
    return report(problems)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

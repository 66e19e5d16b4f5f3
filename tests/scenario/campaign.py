#!/usr/bin/env python3
"""The whole first episode in one sitting, from a fresh data folder: the game starts, the menu's
level screen starts level 1, which is played as its own scenario plays it, its win screen's Next
button leads to level 2, and so on to the win of level 14.
The levels' scenario scripts are joined, so each level is played exactly as its own test plays it,
and what the wins save carries the player on.

    campaign.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import os
import sys

from house_copy import play_headless
from house_screenshots import report

HERE = os.path.dirname(os.path.abspath(__file__))
WINS = {1: "level1_tutorial", 2: "level2_fidget_spinner", 3: "level3_pool", 4: "level4_puppy",
        5: "level5_ladder", 6: "level6_console", 7: "level7_pool", 8: "level8_cake", 9: "level9_kitchen_key",
        10: "level10_feed_puppy", 11: "level11_bicycle", 12: "level12_perfume", 13: "level13_tv",
        14: "level14_plane"}


def until_won(name):
    """A level's script up to its win screen."""
    lines = open(os.path.join(HERE, name + ".script")).read().splitlines()
    end = next(i for i, line in enumerate(lines) if line.startswith("expect outcome won"))
    return lines[:end + 1] + ["expect active Canvas/HUD/LevelWin within 3"]


def campaign():
    lines = open(os.path.join(HERE, "menu_to_level.script")).read().splitlines()
    for level in sorted(WINS):
        lines += ["# level %d" % level] + until_won(WINS[level])
        if level + 1 in WINS:
            lines += ["press Canvas/HUD/LevelWin/Card/Buttons/NextButton", "expect active Level%d(Clone) within 10" % (level + 1)]
    return lines + ["expect pref LevelLocked 15", "expect pref Level0 14"]


def main(binary, assets, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    return report([play_headless(binary, assets, out_dir, "campaign", 1, campaign(), start="Startup")])


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""An episode in one sitting, from its entry in the menu. Episode 1 starts from a fresh data
folder through the level screen's level 1; episodes 2 and 3 from their entries in the menu's
bottom bar, as a player who has done the first level's lessons. Each level is played as its own
scenario plays it, its win screen's Next button leads to the next level, and so on to the win of
the episode's last level, whose card has no Next. What the wins save carries the player on.

The levels' scenario scripts are joined: episode 1's are named in EPISODE1, another episode's
level N is won by the first script epE_levelN_*.script or epE_lN_*.script (sorted) that expects
the level won.

    campaign.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR [EPISODE]
"""
import glob
import json
import os
import sys

import played_before
from house_copy import find, play_headless
from house_screenshots import report

HERE = os.path.dirname(os.path.abspath(__file__))
EPISODE1 = {1: "level1_tutorial", 2: "level2_fidget_spinner", 3: "level3_pool", 4: "level4_puppy",
            5: "level5_ladder", 6: "level6_console", 7: "level7_pool", 8: "level8_cake", 9: "level9_kitchen_key",
            10: "level10_feed_puppy", 11: "level11_bicycle", 12: "level12_perfume", 13: "level13_tv",
            14: "level14_plane"}
WIN_CARD = "Canvas/HUD/LevelWin"


def level_templates(assets, episode):
    """The names of the episode's level templates, in play order, from the level spawner."""
    scene = json.load(open(os.path.join(assets, "scenes", "GamePlay.json")))
    spawner = find(scene["objects"], "Spawner")
    return [ref.split("/")[-1] for ref in next(c for c in spawner["components"]
                                                if c["type"] == "LevelSpawner").get("levelEp%d" % episode, [])]


def lines_of(name):
    return open(os.path.join(HERE, name + ".script")).read().splitlines()


def winning_scripts(episode, count):
    if episode == 1:
        return [EPISODE1[n] for n in range(1, count + 1)]
    names = []
    for n in range(1, count + 1):
        paths = sorted(glob.glob(os.path.join(HERE, "ep%d_level%d_*.script" % (episode, n))) +
                       glob.glob(os.path.join(HERE, "ep%d_l%d_*.script" % (episode, n))))
        found = [os.path.basename(p)[:-len(".script")] for p in paths
                 if any(line.startswith("expect outcome won") for line in open(p))]
        if not found:
            sys.exit("episode %d level %d has no scenario that wins it" % (episode, n))
        names.append(found[0])
    return names


def until_won(name):
    """A level's script up to its win screen."""
    lines = lines_of(name)
    end = next(i for i, line in enumerate(lines) if line.startswith("expect outcome won"))
    return lines[:end + 1] + ["expect active %s within 3" % WIN_CARD]


def from_menu(episode):
    if episode == 1:
        return lines_of("menu_to_level")
    return ["expect scene Menu within 5", "wait 0.5", "press Canvas/MainPanel/BottomBar/Episode%d" % episode,
            "expect scene GamePlay within 10"]


def campaign(assets, episode):
    templates = level_templates(assets, episode)
    if not templates:
        sys.exit("episode %d has no levels in the game-play scene" % episode)
    lines = from_menu(episode)
    for level, (template, script) in enumerate(zip(templates, winning_scripts(episode, len(templates))), 1):
        lines += ["# level %d" % level, "expect active %s(Clone) within 10" % template] + until_won(script)
        if level < len(templates):
            lines += ["press %s/Card/Buttons/NextButton" % WIN_CARD]
    last = len(templates)
    return lines + ["expect inactive %s/Card/Buttons/NextButton" % WIN_CARD,
                    "expect pref %s %d" % (played_before.lock_key(episode), last + 1),
                    "expect pref Level%d %d" % (0 if episode == 1 else episode, min(last + 1, 14))]


def main(binary, assets, out_dir, episode="1"):
    episode = int(episode)
    os.makedirs(out_dir, exist_ok=True)
    name = "campaign" if episode == 1 else "campaign-ep%d" % episode
    seed = None if episode == 1 else dict(played_before.progress(1, episode), STORYBOARD_SHOWN=1)
    return report([play_headless(binary, assets, out_dir, name, 1, campaign(assets, episode), start="Startup",
                                 progress=seed)])


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""A data folder as a player leaves it who has won the levels of an episode before LEVEL: those
levels unlocked (each episode keeps its own unlock index) and level 1's lessons (turning, walking,
picking up, hiding, doors) done. Scenarios that start at a later level, or in episode 2 or 3,
begin from it, as no player gets there without the lessons of the first level.

    played_before.py DATA_DIR LEVEL [EPISODE]
"""
import json
import os
import sys

LESSONS_DONE = {"RotateTutorial": 1, "ForwardTutorial": 1, "KEYTUTORIAL": 1, "HIDE_TUTORIAL_PLAYER": 1,
                "DOORUNLOCK": 1}


def lock_key(episode):
    """The saved unlock index of an episode (the first episode's key has no number)."""
    return "LevelLocked" if episode <= 1 else "LevelLocked%d" % episode


def progress(level, episode=1):
    """What the store holds for that player; empty for a new player at episode 1's first level."""
    if level < 2 and episode <= 1:
        return {}
    return dict(LESSONS_DONE, **{lock_key(episode): level})


def seed(data, level, episode=1):
    os.makedirs(data, exist_ok=True)
    saved = progress(level, episode)
    if saved:
        with open(os.path.join(data, "progress.json"), "w") as f:
            json.dump(saved, f)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    seed(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) == 4 else 1)

#!/usr/bin/env python3
"""A data folder as a player leaves it who has won the levels of episode 1 before LEVEL: those
levels unlocked and level 1's lessons (turning, walking, picking up, hiding, doors) done. Scenarios
that start at a later level begin from it, as no player can start there without level 1.

    played_before.py DATA_DIR LEVEL
"""
import json
import os
import sys

LESSONS_DONE = {"RotateTutorial": 1, "ForwardTutorial": 1, "KEYTUTORIAL": 1, "HIDE_TUTORIAL_PLAYER": 1,
                "DOORUNLOCK": 1}


def seed(data, level):
    os.makedirs(data, exist_ok=True)
    if level < 2:
        return
    with open(os.path.join(data, "progress.json"), "w") as f:
        json.dump(dict(LESSONS_DONE, LevelLocked=level), f)


if __name__ == "__main__":
    seed(sys.argv[1], int(sys.argv[2]))

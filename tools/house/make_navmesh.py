#!/usr/bin/env python3
"""Builds the house's nav meshes ahead of play and ships them under assets/nav/: the game plays the
first frames of every level of every episode of "GamePlay" headless with an empty cache folder, and every mesh it
built there (one per distinct level geometry) is copied over the shipped ones. A first play then
loads its mesh instead of building it. Run after make_house.py whenever the house's solid
geometry changes; until then a level whose geometry no shipped mesh matches builds its own at play
(and caches it), as before.

    python3 tools/house/make_navmesh.py build/app/prankhouse           # write assets/nav/
    python3 tools/house/make_navmesh.py build/app/prankhouse --check   # exit 1 if they differ
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import with_numpy  # noqa: F401,E402  (the episodes' generators)
from episodes import EPISODES  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")
SHIPPED = os.path.join(ASSETS, "nav")


def built_meshes(binary, work):
    """Plays each level's first frames with the cache in `work`; returns {file name: bytes}."""
    empty_ship = os.path.join(work, "assets")  # the game reads the shipped meshes first: hide them
    env = dict(os.environ, XDG_CACHE_HOME=os.path.join(work, "cache"), PRANKHOUSE_ASSET_DIR=empty_ship)
    os.makedirs(empty_ship)
    for entry in os.listdir(ASSETS):
        if entry != "nav":
            os.symlink(os.path.join(ASSETS, entry), os.path.join(empty_ship, entry))
    for episode in EPISODES:
        for level in range(1, len(episode.levels()) + 1):
            data = os.path.join(work, "data%d_%d" % (episode.number, level))
            subprocess.run([binary, "--headless", "--scene", "GamePlay", "--episode", str(episode.number),
                            "--level", str(level), "--frames", "30", "--data-dir", data],
                           env=env, check=True, stdout=subprocess.DEVNULL)
    folder = os.path.join(work, "cache", "prankhouse", "nav")
    return {name: open(os.path.join(folder, name), "rb").read()
            for name in sorted(os.listdir(folder)) if name.endswith(".navmesh")}


def main(argv):
    if not argv or argv[0].startswith("-"):
        print(__doc__)
        return 2
    work = tempfile.mkdtemp(prefix="prankhouse-navmesh-")
    try:
        meshes = built_meshes(os.path.abspath(argv[0]), work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    old = {name: open(os.path.join(SHIPPED, name), "rb").read()
           for name in (os.listdir(SHIPPED) if os.path.isdir(SHIPPED) else []) if name.endswith(".navmesh")}
    if "--check" in argv:
        if old != meshes:
            print("out of date (run tools/house/make_navmesh.py): assets/nav/")
            return 1
        return 0
    os.makedirs(SHIPPED, exist_ok=True)
    for name in old:
        if name not in meshes:
            os.remove(os.path.join(SHIPPED, name))
    for name, data in meshes.items():
        if old.get(name) != data:
            with open(os.path.join(SHIPPED, name), "wb") as f:
                f.write(data)
            print("wrote assets/nav/" + name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

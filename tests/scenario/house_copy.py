"""A test copy of the game's assets with one level template of the game-play scene changed, and a
headless run of an input script on it, the way the scenario tests play."""
import json
import os
import shutil
import subprocess

import played_before


def find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        found = find(o.get("children", []), name)
        if found:
            return found
    return None


def copy_with(assets, out_dir, level, edit):
    """Copies `assets` into OUT_DIR/assets and calls edit(template) on level `level`'s template."""
    copy = os.path.join(out_dir, "assets")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(assets, copy)
    scene_path = os.path.join(copy, "scenes", "GamePlay.json")
    scene = json.load(open(scene_path))
    edit(find(scene["objects"], "Level%d" % level))
    json.dump(scene, open(scene_path, "w"))
    return copy


def play_headless(binary, assets, out_dir, name, level, lines, start=None, episode=1, progress=None):
    """Plays the script lines from a fresh data folder, on level `level` of episode `episode` of
    the game-play scene or from the scene `start`, with the store holding `progress` when given:
    None when the script passed, else why not."""
    script = os.path.join(out_dir, name + ".script")
    open(script, "w").write("\n".join(lines) + "\n")
    data = os.path.join(out_dir, "data-" + name)
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    if progress:
        json.dump(progress, open(os.path.join(data, "progress.json"), "w"))
    elif not start:
        played_before.seed(data, level, episode)
    scene = ["--scene", start] if start else ["--scene", "GamePlay", "--episode", str(episode), "--level", str(level)]
    run = subprocess.run([binary, "--headless"] + scene + ["--script", script, "--data-dir", data],
                         env=dict(os.environ, PRANKHOUSE_ASSET_DIR=assets), capture_output=True, text=True, timeout=180)
    print(run.stdout.strip())
    if run.returncode != 0:
        return "%s failed: %s" % (name, run.stderr.strip()[-400:])
    print("ok  " + name)
    return None

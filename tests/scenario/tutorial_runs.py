#!/usr/bin/env python3
"""One player's lessons over three sessions on the same saved progress: level 1 from a fresh
data folder (every lesson), level 1 again (walk and look-around come back, hiding does not), then
level 2 (no lesson comes back).

    tutorial_runs.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import os
import shutil
import subprocess
import sys

from house_screenshots import report

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = [("level1_tutorial", 1), ("tutorial_level1_again", 1), ("level2_after_tutorial", 2)]


def play(binary, assets, data, script, level):
    run = subprocess.run([binary, "--headless", "--scene", "GamePlay", "--episode", "1", "--level", str(level),
                          "--script", os.path.join(HERE, script + ".script"), "--data-dir", data],
                         env=dict(os.environ, PRANKHOUSE_ASSET_DIR=assets), capture_output=True, text=True,
                         timeout=180)
    print(run.stdout.strip())
    if run.returncode != 0:
        return "%s failed: %s" % (script, run.stderr.strip()[-400:])
    print("ok  " + script)
    return None


def main(binary, assets, out_dir):
    data = os.path.join(out_dir, "data")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(out_dir, exist_ok=True)
    problems = []
    for script, level in RUNS:
        problems.append(play(binary, assets, data, script, level))
        if problems[-1]:
            break
    return report(problems)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))

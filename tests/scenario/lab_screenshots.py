#!/usr/bin/env python3
"""Screenshots of the crazy scientist's lab in a window under a virtual X server, taken while he
works at his drafting table (his first station, in the picture-in-picture view): the back room
through its doorway, his machine in the main lab and the crystal orb's flare; each checked for a
real picture (many colours) with the play controls over it.

    lab_screenshots.py PRANKHOUSE_BINARY ASSET_DIR OUT_DIR
"""
import os
import shutil
import subprocess
import sys

from house_screenshots import check, report

READY = "expect inactive Canvas/HUD/AssistantLayer/Panel within 40"
SHOTS = [
    ("lab_back_room", [READY, "walk_to Lab/Opening/CinePoint0 1.5 20", "look_at Lab/Objects/Notebook", "wait 0.5"]),
    ("lab_machine", [READY, "walk_to Lab/Objects/TeslaCoil 1.3 20", "look_at Lab/Machine/Cabinet", "wait 0.5"]),
    ("lab_orb", [READY, "walk_to Lab/CrystalOrb 2.2 20", "look_at Lab/CrystalOrb/Orb", "tap 640 360", "wait 0.3"]),
]


def shoot(binary, assets, out_dir, name, lines):
    png = os.path.join(out_dir, name + ".png")
    data = os.path.join(out_dir, "data-" + name)
    shutil.rmtree(data, ignore_errors=True)
    script = os.path.join(out_dir, name + ".script")
    open(script, "w").write("\n".join(lines) + "\n")
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", binary, "--scene", "CrazyScientistGamePlay",
           "--seconds", "120", "--screenshot", png, "--data-dir", data, "--script", script]
    run = subprocess.run(cmd, env=dict(os.environ, PRANKHOUSE_ASSET_DIR=assets), capture_output=True, text=True,
                         timeout=240)
    if run.returncode != 0 or not os.path.exists(png):
        return "%s: the program failed (%d): %s" % (name, run.returncode, run.stderr.strip()[-400:])
    problem = check(png, 400, True)
    if not problem:
        print("ok  " + png)
    return problem


def main(binary, assets, out_dir):
    if not shutil.which("xvfb-run"):
        print("xvfb-run is missing: skipped")
        return 77
    os.makedirs(out_dir, exist_ok=True)
    return report([shoot(binary, assets, out_dir, name, lines) for name, lines in SHOTS])


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

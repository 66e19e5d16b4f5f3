#!/usr/bin/env python3
"""Peak memory of the game in a real window, per scene: the menu, each episode's level and the lab,
and a player's way from the start-up scene through the menu into level 1.

    xvfb-run -a -s "-screen 0 1280x720x24" bench/memory_peaks.py build/app/prankhouse [--label TEXT] [--frames N]
    bench/memory_compare.sh OLD_REV      # this build and OLD_REV's side by side

The game runs each scene for N frames (default 300; the player plays the scenario) while /proc/PID/smaps is read every 50 ms. At the
highest resident size it prints one JSON line per case: the peak, its private (anonymous) part, the
rest (pages of mapped files and the window's shared image), and the mappings holding most of it, each
as [resident, private]. The GL driver's compiler library is file-backed, shared with every other
process that maps it; only its relocated data is private.
"""
import argparse
import collections
import json
import re
import os
import subprocess
import sys
import tempfile
import time

CASES = [
    ("menu", ["--scene", "Startup"]),
    ("episode 1 level 1", ["--scene", "GamePlay", "--episode", "1", "--level", "1"]),
    ("episode 1 level 7", ["--scene", "GamePlay", "--episode", "1", "--level", "7"]),
    ("episode 2 level 1", ["--scene", "GamePlay", "--episode", "2", "--level", "1"]),
    ("episode 3 level 1", ["--scene", "GamePlay", "--episode", "3", "--level", "1"]),
    ("lab", ["--scene", "CrazyScientistGamePlay"]),
    ("menu to episode 1 level 1, as a player", None),  # the menu's scenario, then 10 s of the level
]
HERE = os.path.dirname(os.path.abspath(__file__))
MAPPING = re.compile(r"^[0-9a-f]+-[0-9a-f]+ ")


def read_smaps(pid):
    """KiB resident and anonymous per mapping name, or None once the process is gone."""
    rss, anon = collections.Counter(), collections.Counter()
    name = "[anon]"
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                if MAPPING.match(line):
                    parts = line.split(None, 5)
                    name = parts[5].strip() if len(parts) > 5 else "[anon]"
                    name = name.rsplit("/", 1)[-1] if name.startswith("/") else name
                elif line.startswith("Rss:"):
                    rss[name] += int(line.split()[1])
                elif line.startswith("Anonymous:"):
                    anon[name] += int(line.split()[1])
    except OSError:
        return None
    return rss, anon


def player_flags(scratch):
    """Start-up scene, the menu's own scenario to level 1, then ten seconds in the level."""
    script = os.path.join(scratch, "menu_to_level.script")
    with open(os.path.join(HERE, "..", "tests", "scenario", "menu_to_level.script")) as f, open(script, "w") as out:
        out.write(f.read() + "\nwait 10\n")
    return ["--scene", "Startup", "--script", script, "--data-dir", os.path.join(scratch, "data")]


def measure(binary, flags):
    game = subprocess.Popen([binary, *flags], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak = None
    while game.poll() is None:
        sample = read_smaps(game.pid)
        if sample and (peak is None or sum(sample[0].values()) > sum(peak[0].values())):
            peak = sample
        time.sleep(0.05)
    if peak is None:
        return {"error": f"exit status {game.returncode}, nothing measured"}
    rss, anon = peak
    mib = lambda kib: round(kib / 1024, 1)
    total, private = sum(rss.values()), sum(anon.values())
    return {"rss_peak_mib": mib(total), "private_mib": mib(private), "file_or_shared_mib": mib(total - private),
            "exit": game.returncode,
            "largest": {k: [mib(v), mib(anon[k])] for k, v in rss.most_common(6)}}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--label", default="")
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--case", action="append", help="only the cases with this text in their name")
    args = parser.parse_args()
    for name, flags in CASES:
        if args.case and not any(c in name for c in args.case):
            continue
        with tempfile.TemporaryDirectory() as scratch:
            run = flags + ["--frames", str(args.frames)] if flags else player_flags(scratch)
            line = {"label": args.label, "case": name, **measure(args.binary, run)}
        print(json.dumps(line), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

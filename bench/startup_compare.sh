#!/usr/bin/env bash
# Start-up of this build and of an older revision, side by side in one run, with an empty shader
# cache, pinned to two cores (taskset), under Xvfb at 1280x720: the menu (from the start-up scene)
# and the first level of each episode.
#
#   bench/startup_compare.sh OLD_REV [BUILD_DIR]
#
# OLD_REV's benchmark is built beside this tree (bench/old_build.sh). Runs alternate old, new, old,
# new so that a change in the machine's load hits both alike. Each line is startup_bench's JSON.
# Environment: CORES (default 0,1), ROUNDS (default 3), FRAMES (played after the first, default 240).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
old_rev=${1:?usage: bench/startup_compare.sh OLD_REV [BUILD_DIR]}
build=${2:-$here/build}
cores=${CORES:-0,1}
rounds=${ROUNDS:-3}
frames=${FRAMES:-240}

. "$here/bench/old_build.sh"
old_binary=$(old_bench "$old_rev" startup_bench)
cmake --build "$build" -j 4 --target startup_bench >/dev/null

run() {  # label binary flags...
  local label=$1 binary=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x720x24" taskset -c "$cores" "$binary" --label "$label" --frames "$frames" "$@" \
    2>/dev/null | tail -n 1
}
cases=("--scene Startup" "--scene GamePlay --episode 1 --level 1" "--scene GamePlay --episode 2 --level 1"
       "--scene GamePlay --episode 3 --level 1")
for c in "${cases[@]}"; do
  read -ra flags <<<"$c"
  for ((r = 0; r < rounds; ++r)); do
    run "old $old_rev" "$old_binary" "${flags[@]}"
    run "new" "$build/bench/startup_bench" "${flags[@]}"
  done
done

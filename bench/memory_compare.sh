#!/usr/bin/env bash
# Peak memory of this build's game and of an older revision's, side by side in one run, in a real
# window under Xvfb at 1280x720, pinned to two cores: the menu, levels of each episode and the lab.
#
#   bench/memory_compare.sh OLD_REV [BUILD_DIR] [memory_peaks.py FLAGS...]   e.g. ... build --case lab
#
# OLD_REV's tree is the one bench/old_build.sh exports; its game is built there. Runs alternate old,
# new. Each line is memory_peaks.py's JSON. Environment: CORES (default 0,1), ROUNDS (default 1).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
old_rev=${1:?usage: bench/memory_compare.sh OLD_REV [BUILD_DIR]}
build=${2:-$here/build}
shift $(($# < 2 ? $# : 2))
cores=${CORES:-0,1}
rounds=${ROUNDS:-1}

. "$here/bench/old_build.sh"
old_bench_binary=$(old_bench "$old_rev" startup_bench)
old_build=${old_bench_binary%/bench/startup_bench}
cmake --build "$old_build" -j 4 --target prankhouse >/dev/null
cmake --build "$build" -j 4 --target prankhouse >/dev/null

for ((r = 0; r < rounds; ++r)); do
  for side in "old $old_rev:$old_build" "new:$build"; do
    xvfb-run -a -s "-screen 0 1280x720x24" taskset -c "$cores" \
      "$here/bench/memory_peaks.py" "${side#*:}/app/prankhouse" --label "${side%%:*}" "$@"
  done
done

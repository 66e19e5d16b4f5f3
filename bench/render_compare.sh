#!/usr/bin/env bash
# The house fly-through of this build and of an older revision, side by side in one run, on two
# cores and on one (taskset), under Xvfb at 1280x720:
#
#   bench/render_compare.sh OLD_REV [BUILD_DIR] [BENCH FLAGS...]   e.g. ... build --episode 2
#
# OLD_REV's benchmark is built beside this tree (bench/old_build.sh). Runs alternate old, new, old,
# new so that a change in the machine's load hits both alike. Each line is house_flight_bench's JSON.
# Each is run as played (inset views and HUD drawn) and bare (the 3D view alone, --bare).
# Environment: CORES2 (default 0,1), CORES1 (default 0), ROUNDS (default 2), FRAMES (per room, default 36),
# VIEWS (default "played bare").
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
old_rev=${1:?usage: bench/render_compare.sh OLD_REV [BUILD_DIR]}
build=${2:-$here/build}
shift $(($# < 2 ? $# : 2))
flags=("$@")  # passed to both benchmarks
cores2=${CORES2:-0,1}
cores1=${CORES1:-0}
rounds=${ROUNDS:-2}
frames=${FRAMES:-36}
views=${VIEWS:-played bare}

. "$here/bench/old_build.sh"
old_binary=$(old_bench "$old_rev" house_flight_bench)
cmake --build "$build" -j 4 --target house_flight_bench >/dev/null

run() {  # cores label binary view
  local view=()
  [ "$4" = bare ] && view=(--bare)
  xvfb-run -a -s "-screen 0 1280x720x24" taskset -c "$1" "$3" --label "$2" --frames-per-room "$frames" "${view[@]}" \
    "${flags[@]}" 2>/dev/null | tail -n 1
}
for cores in "$cores2" "$cores1"; do
  for view in $views; do
    for ((r = 0; r < rounds; ++r)); do
      run "$cores" "old $old_rev, cores $cores" "$old_binary" "$view"
      run "$cores" "new, cores $cores" "$build/bench/house_flight_bench" "$view"
    done
  done
done

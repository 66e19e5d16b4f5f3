#!/usr/bin/env bash
# The house fly-through of this build and of an older revision, side by side in one run, on two
# cores and on one (taskset), under Xvfb at 1280x720:
#
#   bench/render_compare.sh OLD_REV [BUILD_DIR] [BENCH FLAGS...]   e.g. ... build --episode 2
#
# OLD_REV is exported to /tmp/prankhouse-compare-OLD_REV (git archive), this benchmark's source is
# copied in and only the benchmark is built there (through ccache). Runs alternate old, new, old,
# new so that a change in the machine's load hits both alike. Each line is house_flight_bench's JSON.
# Environment: CORES2 (default 0,1), CORES1 (default 0), ROUNDS (default 2), FRAMES (per room, default 36).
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

old_src=/tmp/prankhouse-compare-$(git -C "$here" rev-parse --short "$old_rev")
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-/work} CCACHE_DIR=${CCACHE_DIR:-/work/.ccache}
if [ ! -f "$old_src/build/build.ninja" ]; then
  rm -rf "$old_src" && mkdir -p "$old_src"
  git -C "$here" archive "$old_rev" | tar -x -C "$old_src"
  cmake -S "$old_src" -B "$old_src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
fi
cmp -s "$here/bench/house_flight_bench.cpp" "$old_src/bench/house_flight_bench.cpp" ||
  cp "$here/bench/house_flight_bench.cpp" "$old_src/bench/"
cmake --build "$old_src/build" -j 4 --target house_flight_bench >/dev/null
cmake --build "$build" -j 4 --target house_flight_bench >/dev/null

run() {  # cores label binary
  xvfb-run -a -s "-screen 0 1280x720x24" taskset -c "$1" "$3" --label "$2" --frames-per-room "$frames" "${flags[@]}" 2>/dev/null |
    tail -n 1
}
for cores in "$cores2" "$cores1"; do
  for ((r = 0; r < rounds; ++r)); do
    run "$cores" "old $old_rev, cores $cores" "$old_src/build/bench/house_flight_bench"
    run "$cores" "new, cores $cores" "$build/bench/house_flight_bench"
  done
done

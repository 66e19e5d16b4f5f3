# Sourced by the comparison scripts: builds benchmark BENCH of revision OLD_REV beside this one.
#
#   old_bench OLD_REV BENCH   # prints the path of OLD_REV's BENCH binary
#
# OLD_REV is exported to /tmp/prankhouse-compare-OLD_REV (git archive) once; this tree's source of
# the benchmark and the benchmarks' headers are copied in, so both sides measure the same way, and
# only it is built (through ccache).
old_bench() {
  local here old_src
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  old_src=/tmp/prankhouse-compare-$(git -C "$here" rev-parse --short "$1")
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-/work} CCACHE_DIR=${CCACHE_DIR:-/work/.ccache}
  if [ ! -f "$old_src/build/build.ninja" ]; then
    rm -rf "$old_src" && mkdir -p "$old_src"
    git -C "$here" archive "$1" | tar -x -C "$old_src"
    cmake -S "$old_src" -B "$old_src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  fi
  local file
  for file in "$here/bench/$2.cpp" "$here"/bench/*.h; do
    cmp -s "$file" "$old_src/bench/$(basename "$file")" || cp "$file" "$old_src/bench/"
  done
  cmake --build "$old_src/build" -j 4 --target "$2" >/dev/null
  echo "$old_src/build/bench/$2"
}

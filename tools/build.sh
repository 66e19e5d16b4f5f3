#!/usr/bin/env bash
# One entry point for a fresh Debian machine:
#   tools/build.sh play [flags...]   install what is missing, build, start the game
#   tools/build.sh test              install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-play}"
shift || true

tools/setup-debian.sh

build_dir="${PRANKHOUSE_BUILD_DIR:-build}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j "$jobs"

case "$mode" in
  play)
    exec "$build_dir/app/prankhouse" "$@"
    ;;
  test)
    ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 600
    ;;
  *)
    echo "usage: tools/build.sh play [game flags...] | test" >&2
    exit 2
    ;;
esac

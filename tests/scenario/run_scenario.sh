#!/usr/bin/env bash
# Plays one input script headless from a fresh data folder, as a new player would.
# Usage: run_scenario.sh PRANKHOUSE ASSET_DIR DATA_DIR SCENE SCRIPT [more game flags]
set -eu
bin="$1" assets="$2" data="$3" scene="$4" script="$5"
shift 5
rm -rf "$data"
PRANKHOUSE_ASSET_DIR="$assets" exec "$bin" --headless --scene "$scene" --script "$script" --data-dir "$data" "$@"

#!/usr/bin/env bash
# Two sessions of one player: the first script from a fresh data folder, then the program is
# started again on the same folder for the second script (progress must have been kept).
# Usage: two_runs.sh PRANKHOUSE ASSET_DIR DATA_DIR SCENE FIRST_SCRIPT SECOND_SCRIPT
set -eu
bin="$1" assets="$2" data="$3" scene="$4" first="$5" second="$6"
"$(dirname "$0")/run_scenario.sh" "$bin" "$assets" "$data" "$scene" "$first"
PRANKHOUSE_ASSET_DIR="$assets" exec "$bin" --headless --scene "$scene" --script "$second" --data-dir "$data"

#!/usr/bin/env bash
# Plays one input script headless from a fresh data folder, as a new player would; a script that
# starts at a later level (--level N) or in another episode (--episode E) begins as a player who
# has won the levels of that episode before it.
# Usage: run_scenario.sh PRANKHOUSE ASSET_DIR DATA_DIR SCENE SCRIPT [more game flags]
set -eu
bin="$1" assets="$2" data="$3" scene="$4" script="$5"
shift 5
rm -rf "$data"
level=1 episode=1
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
  [[ "${args[i]}" == --level ]] && level="${args[i + 1]}"
  [[ "${args[i]}" == --episode ]] && episode="${args[i + 1]}"
done
python3 "$(dirname "$0")/played_before.py" "$data" "$level" "$episode"
PRANKHOUSE_ASSET_DIR="$assets" exec "$bin" --headless --scene "$scene" --script "$script" --data-dir "$data" "$@"

#!/usr/bin/env bash
# Plays every episode-1 level scenario (levelN_*.script) for each seed, through run_scenario.sh as
# CI does: the check a level's runs must pass before they go into CI, since no run may depend on
# the luck of a seed. A script of another episode is named epE_levelN_*.script.
# Usage: seed_sweep.sh PRANKHOUSE [FIRST_SEED LAST_SEED] [SCRIPT...]   (seeds 1 to 20 by default)
set -u
bin="$1" first="${2:-1}" last="${3:-20}"
shift $(( $# < 3 ? $# : 3 ))
here=$(cd "$(dirname "$0")" && pwd)
assets="${PRANKHOUSE_ASSET_DIR:-$here/../../assets}"
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$here"/level[0-9]*_*.script)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in "${scripts[@]}"; do
  name=$(basename "$script") episode=1
  [[ "$name" =~ ^ep([0-9]+)_(.*) ]] && episode="${BASH_REMATCH[1]}" name="${BASH_REMATCH[2]}"
  level=$(echo "$name" | sed -E 's/^level([0-9]+)_.*/\1/')
  for seed in $(seq "$first" "$last"); do echo "$script $level $seed $episode"; done
done | xargs -P "${JOBS:-4}" -n 4 sh -c '
  data=$(mktemp -d -p "'"$work"'")
  if ! "'"$here"'/run_scenario.sh" "'"$bin"'" "'"$assets"'" "$data" GamePlay "$0" --episode "$3" --level "$1" --seed "$2" \
       >"$data.out" 2>&1; then
    echo "FAIL $(basename "$0") seed $2: $(tail -1 "$data.out")"
  fi' | sort | tee "$work/failures"
runs=$(( ${#scripts[@]} * (last - first + 1) ))
failed=$(wc -l <"$work/failures")
echo "$runs runs, $failed failed"
[ "$failed" -eq 0 ]

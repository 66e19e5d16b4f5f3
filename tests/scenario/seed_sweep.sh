#!/usr/bin/env bash
# Plays every level scenario (levelN_*.script of episode 1, ep2_levelN_*.script and ep2_lN_*.script of episode 2) for each seed, through run_scenario.sh as
# CI does: the check a level's runs must pass before they go into CI, since no run may depend on
# the luck of a seed.
# Usage: seed_sweep.sh PRANKHOUSE [FIRST_SEED LAST_SEED] [SCRIPT...]   (seeds 1 to 20 by default)
set -u
bin="$1" first="${2:-1}" last="${3:-20}"
shift $(( $# < 3 ? $# : 3 ))
here=$(cd "$(dirname "$0")" && pwd)
assets="${PRANKHOUSE_ASSET_DIR:-$here/../../assets}"
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$here"/level[0-9]*_*.script "$here"/ep2_level[0-9]*_*.script "$here"/ep2_l[0-9]*_*.script)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in "${scripts[@]}"; do
  name=$(basename "$script")
  episode=1
  case "$name" in ep2_*) episode=2 ;; esac
  level=$(echo "$name" | sed -E 's/^(ep[0-9]+_)?(level|l)([0-9]+)_.*/\3/')
  for seed in $(seq "$first" "$last"); do echo "$script $episode $level $seed"; done
done | xargs -P "${JOBS:-4}" -n 4 sh -c '
  data=$(mktemp -d -p "'"$work"'")
  if ! "'"$here"'/run_scenario.sh" "'"$bin"'" "'"$assets"'" "$data" GamePlay "$0" --episode "$1" --level "$2" --seed "$3" \
       >"$data.out" 2>&1; then
    echo "FAIL $(basename "$0") seed $3: $(tail -1 "$data.out")"
  fi' | sort | tee "$work/failures"
runs=$(( ${#scripts[@]} * (last - first + 1) ))
failed=$(wc -l <"$work/failures")
echo "$runs runs, $failed failed"
[ "$failed" -eq 0 ]

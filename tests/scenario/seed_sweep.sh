#!/usr/bin/env bash
# Plays every level scenario for each seed, through run_scenario.sh as CI does: the check a level's
# runs must pass before they go into CI, since no run may depend on the luck of a seed. A script's
# name says where it plays: levelN_*.script level N of episode 1, epE_levelN_*.script (or epE_lN_*)
# level N of episode E, scientist_*.script the scene "CrazyScientistGamePlay".
# Usage: seed_sweep.sh PRANKHOUSE [FIRST_SEED LAST_SEED] [SCRIPT...]   (seeds 1 to 20 by default)
set -u
bin="$1" first="${2:-1}" last="${3:-20}"
shift $(( $# < 3 ? $# : 3 ))
here=$(cd "$(dirname "$0")" && pwd)
assets="${PRANKHOUSE_ASSET_DIR:-$here/../../assets}"
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$here"/level[0-9]*_*.script "$here"/ep[23]_level[0-9]*_*.script "$here"/ep[23]_l[0-9]*_*.script "$here"/scientist_*.script)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Where a script plays, as the flags after the scene: "SCENE [--episode E --level N]".
where() {
  local name
  name=$(basename "$1")
  case "$name" in
    scientist_*) echo CrazyScientistGamePlay ;;
    ep[0-9]_l*[0-9]*) echo "$name" | sed -E 's/^ep([0-9])_l(evel)?([0-9]+)_.*/GamePlay --episode \1 --level \3/' ;;
    *) echo "$name" | sed -E 's/^level([0-9]+)_.*/GamePlay --episode 1 --level \1/' ;;
  esac
}
for script in "${scripts[@]}"; do
  [ -e "$script" ] || continue
  for seed in $(seq "$first" "$last"); do echo "$seed $script $(where "$script")"; done
done | xargs -P "${JOBS:-4}" -L 1 sh -c '
  data=$(mktemp -d -p "'"$work"'")
  seed=$0 script=$1 scene=$2
  shift 2
  if ! "'"$here"'/run_scenario.sh" "'"$bin"'" "'"$assets"'" "$data" "$scene" "$script" "$@" --seed "$seed" \
       >"$data.out" 2>&1; then
    echo "FAIL $(basename "$script") seed $seed: $(tail -1 "$data.out")"
  fi' | sort | tee "$work/failures"
runs=0
for script in "${scripts[@]}"; do [ -e "$script" ] && runs=$(( runs + last - first + 1 )); done
failed=$(wc -l <"$work/failures")
echo "$runs runs, $failed failed"
[ "$failed" -eq 0 ]

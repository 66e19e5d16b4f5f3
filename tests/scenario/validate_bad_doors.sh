#!/usr/bin/env bash
# --validate on scenes with broken doors, locks, keys and waypoints: each problem is named with the
# object's path and the run fails. Usage: validate_bad_doors.sh PATH/TO/prankhouse FIXTURE_ASSETS
set -u
bin="$1" assets="$2"
out=$(PRANKHOUSE_ASSET_DIR="$assets" "$bin" --validate 2>&1)
status=$?
failures=0
[ $status -ne 0 ] || { echo "FAIL: --validate passed broken doors"; failures=1; }
while IFS= read -r expected; do
  echo "$out" | grep -qF -- "$expected" || { echo "FAIL: not reported: $expected"; failures=1; }
done <<'LIST'
(object "PivotlessDoor"): DoorManual needs "doorPivot" to be set
(object "LonelyLock"): lock overlaps no door
(object "LevelLock"): lock overlaps no door
(object "Key"): key id 7 opens no door
(object "Doorway"): the adults' doorway has no leaf to move
(object "StrayWaypoint"): waypoint is off the nav mesh
LIST
[ $failures -eq 0 ] || echo "$out"
exit $failures

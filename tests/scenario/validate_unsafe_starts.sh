#!/usr/bin/env bash
# --validate on levels with adults whose child's start lies in no "DisableSight" volume: each such
# level is named with the file, and the run fails; a level whose start is covered, or that has no
# adults, is not reported. Usage: validate_unsafe_starts.sh PATH/TO/prankhouse FIXTURE_ASSETS
set -u
bin="$1" assets="$2"
out=$(PRANKHOUSE_ASSET_DIR="$assets" "$bin" --validate 2>&1)
status=$?
failures=0
[ $status -ne 0 ] || { echo "FAIL: --validate passed a level whose start is not safe"; failures=1; }
for level in NoZoneLevel ZoneElsewhereLevel; do
  echo "$out" | grep "scenes/UnsafeStarts.json" | grep -qF "(object \"$level\"): the child's start $level/Start is in no" ||
    { echo "FAIL: not reported: $level"; failures=1; }
done
for level in SafeLevel NoAdultsLevel; do
  ! echo "$out" | grep -qF "(object \"$level\")" || { echo "FAIL: reported although fine: $level"; failures=1; }
done
[ $failures -eq 0 ] || echo "$out"
exit $failures

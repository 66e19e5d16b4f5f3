#!/usr/bin/env bash
# The program as a player or a tool starts it: flags, the start-up flow, validation, and a damaged
# save file. Usage: app_smoke.sh PATH/TO/prankhouse
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Start-up scene hands over to the menu.
out=$("$bin" --headless --frames 10 --data-dir "$work/fresh" --log "$work/run.log") || fail "headless run exited $?"
echo "$out" | grep -q '"scene":"Menu"' || fail "start-up did not reach the menu: $out"
echo "$out" | grep -q '"frames":10' || fail "summary does not count 10 frames: $out"

# --episode/--level store the level as a level button does.
"$bin" --headless --frames 1 --episode 3 --level 4 --data-dir "$work/ep" >/dev/null || fail "episode run failed"
grep -q '"Level3": 4' "$work/ep/progress.json" || fail "episode 3 level 4 not saved: $(cat "$work/ep/progress.json" 2>/dev/null)"

# A garbage save file: start from defaults, keep the bad file aside, say so, exit 0.
mkdir -p "$work/bad"
printf '\x00\x01garbage{{{' > "$work/bad/progress.json"
"$bin" --headless --frames 2 --episode 1 --level 2 --data-dir "$work/bad" --log "$work/bad.log" >/dev/null \
  || fail "a damaged save file stopped the game"
[ -f "$work/bad/progress.json.bad" ] || fail "the damaged save file was not kept aside"
cmp -s "$work/bad/progress.json.bad" <(printf '\x00\x01garbage{{{') || fail "the kept file was changed"
grep -q 'progress.json' "$work/bad.log" || fail "the log does not mention the damaged file"

# A save holding a number past every range is damaged the same way: kept aside, defaults, exit 0.
mkdir -p "$work/overflow"
printf '{"Level0": 1e400}' > "$work/overflow/progress.json"
"$bin" --headless --frames 2 --data-dir "$work/overflow" >/dev/null 2>&1 || fail "an overflowing save value stopped the game"
[ -f "$work/overflow/progress.json.bad" ] || fail "the overflowing save file was not kept aside"

# A data folder that is a file: saving fails, is said once on stderr, and the game plays on.
touch "$work/plainfile"
err=$("$bin" --headless --frames 30 --episode 1 --level 2 --data-dir "$work/plainfile" 2>&1 >/dev/null) \
  || fail "a data folder that is a file stopped the game"
[ "$(echo "$err" | grep -c 'Saving progress failed')" = 1 ] || fail "a failed save was not said once on stderr: $err"

# Validation reports a damaged scene file instead of aborting.
mkdir -p "$work/assets/scenes"
printf '{"objects": [{"name": "A", "layer": 1e400}]}' > "$work/assets/scenes/Damaged.json"
out=$(PRANKHOUSE_ASSET_DIR="$work/assets" "$bin" --validate 2>&1)
rc=$?
[ $rc -eq 1 ] || fail "--validate of a damaged scene exited $rc: $out"
echo "$out" | grep -q 'scenes/Damaged.json: not valid JSON at line 1, column 37: a number out of range' \
  || fail "--validate did not name the damaged file and place: $out"

# Every shipped scene is valid.
"$bin" --validate >"$work/validate.txt" || fail "validation failed: $(cat "$work/validate.txt")"

# Bad flags and scenes are refused with a message naming them.
check_refused() {
  local expect="$1"; shift
  local err
  err=$("$bin" "$@" 2>&1 >/dev/null)
  local rc=$?
  [ $rc -ne 0 ] || fail "'$*' was accepted"
  echo "$err" | grep -q -- "$expect" || fail "'$*' did not mention '$expect': $err"
}
check_refused "--frames" --headless --frames ten
check_refused "--bogus" --bogus
check_refused "NoSuchScene" --headless --frames 1 --scene NoSuchScene
check_refused "--episode and --level" --headless --frames 1 --episode 2

# Levels and episodes that do not exist exit 2 naming the range, and save nothing.
check_level_refused() {
  local expect="$1"; shift
  rm -rf "$work/levels"
  check_refused "$expect" --headless --frames 1 --data-dir "$work/levels" "$@"
  "$bin" --headless --frames 1 --data-dir "$work/levels" "$@" >/dev/null 2>&1
  [ $? -eq 2 ] || fail "'$*' did not exit with status 2"
  [ ! -e "$work/levels/progress.json" ] || fail "'$*' saved progress: $(cat "$work/levels/progress.json")"
}
check_level_refused "episode 1 has levels 1 to 14" --episode 1 --level 0
check_level_refused "episode 1 has levels 1 to 14" --episode 1 --level 15
check_level_refused "episode 1 has levels 1 to 14" --episode 1 --level 99
check_level_refused "the episodes are 1 to 3" --episode 0 --level 1
check_level_refused "the episodes are 1 to 3" --episode 9 --level 1

# A script that is a folder, cannot be read or has no commands is refused (status 2).
check_script_refused() {
  local expect="$1" script="$2"
  check_refused "$expect" --headless --script "$script" --data-dir "$work/scripts"
  "$bin" --headless --script "$script" --data-dir "$work/scripts" >/dev/null 2>&1
  [ $? -eq 2 ] || fail "--script $script did not exit with status 2"
}
printf '# nothing to do\n\n' > "$work/empty.script"
check_script_refused "is a folder" "$work"
check_script_refused "cannot read the script" "$work/no-such.script"
check_script_refused "has no commands" "$work/empty.script"

if [ $failures -eq 0 ]; then echo "app smoke: all checks passed"; fi
exit $failures

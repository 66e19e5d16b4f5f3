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

if [ $failures -eq 0 ]; then echo "app smoke: all checks passed"; fi
exit $failures

#!/usr/bin/env bash
# The desktop install: `cmake --install` into a fresh prefix lays out the game, its data, the
# desktop entry and the icon; the installed game, started from elsewhere with nothing pointing at
# the source tree, finds its data beside itself, plays a few frames headless and saves in the
# player's XDG data folder. The Debian package carries the same files and needs the font package.
# Usage: install_test.sh BUILD_DIR WORK_DIR
set -eu
build="$1" work="$2"
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$work"
mkdir -p "$work/home" "$work/xdg"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
for f in bin/prankhouse share/prankhouse/assets/scenes/Menu.json share/prankhouse/assets/textures/story_1.png \
         share/prankhouse/assets/settings/ads.json share/prankhouse/assets/fonts/DejaVuSans.ttf \
         share/prankhouse/assets/fonts/DejaVuSans-Bold.ttf share/applications/prankhouse.desktop \
         share/icons/hicolor/256x256/apps/prankhouse.png; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
grep -q '^Exec=prankhouse$' "$prefix/share/applications/prankhouse.desktop" || fail "the desktop entry does not start prankhouse"
if command -v desktop-file-validate > /dev/null; then desktop-file-validate "$prefix/share/applications/prankhouse.desktop"; fi

cd "$work"
run() { env -u PRANKHOUSE_ASSET_DIR HOME="$work/home" XDG_DATA_HOME="$work/xdg" "$prefix/bin/prankhouse" "$@"; }
where=$(run --scene Nowhere 2>&1 || true)
echo "$where" | grep -q "in $prefix/share/prankhouse/assets/scenes" || fail "the installed game looks for its data elsewhere: $where"
out=$(run --headless --scene Menu --frames 30)
echo "$out" | grep -q '"scene":"Menu"' || fail "the installed game did not run the menu: $out"
[ -f "$work/xdg/prankhouse/progress.json" ] || fail "no saved progress in the XDG data folder"
grep -q STORYBOARD_SHOWN "$work/xdg/prankhouse/progress.json" || fail "the first start was not saved"
[ ! -e "$prefix/share/prankhouse/assets/progress.json" ] || fail "progress was saved into the install"

if command -v cpack > /dev/null && command -v dpkg-deb > /dev/null; then
  (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb" > "$work/cpack.log" 2>&1) || fail "cpack: $(tail -5 "$work/cpack.log")"
  deb=$(ls "$work"/deb/prankhouse_*.deb | head -1)
  dpkg-deb -c "$deb" | grep -q './usr/bin/prankhouse$' || fail "the package has no /usr/bin/prankhouse"
  dpkg-deb -c "$deb" | grep -q './usr/share/applications/prankhouse.desktop$' || fail "the package has no desktop entry"
  dpkg-deb -f "$deb" Depends | grep -q fonts-dejavu-core || fail "the package does not need fonts-dejavu-core"
fi
echo "ok: installed into $prefix and ran"

#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, only those still missing.
# Idempotent and non-interactive; runs apt-get update once, and only when something must be installed.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config git
  libsdl2-dev libepoxy-dev libgl-dev
  libbullet-dev librecast-dev libopenal-dev
  nlohmann-json3-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtinyobjloader-dev libgl1-mesa-dri
  fonts-dejavu-core xvfb xauth python3 python3-numpy
  python3-pil  # tools/scenes/make_story.py draws the story board's pictures
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

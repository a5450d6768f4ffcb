#!/usr/bin/env bash
# Installs, only when missing, every Debian package that building, running and testing the game needs.
# Quiet when everything is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format clang-tidy
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev sqlite3
  nlohmann-json3-dev libpugixml-dev
  libcurl4-openssl-dev libzip-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
  fonts-wqy-microhei
  librsvg2-dev libcairo2-dev libfreetype-dev libjpeg-dev libwebp-dev libmp3lame-dev
  nodejs
  python3 gnuplot-nox
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
forge_npm="$(dirname "$0")/../tools/asset_forge/install.sh"
[ ${#missing[@]} -eq 0 ] && exec bash "$forge_npm"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: missing packages (${missing[*]}) and no sudo to install them; install them as root." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
if ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/tmp/fizzlemoor-apt.log 2>&1; then
  echo "install-deps: apt-get could not install some of: ${missing[*]}" >&2
  for pkg in "${missing[@]}"; do
    apt-cache policy "$pkg" 2>/dev/null | grep -q 'Candidate: (none)' && echo "install-deps: package '$pkg' cannot be had from the configured sources" >&2
    apt-cache policy "$pkg" 2>/dev/null | grep -q Candidate || echo "install-deps: package '$pkg' is unknown to apt" >&2
  done
  tail -n 20 /tmp/fizzlemoor-apt.log >&2
  exit 1
fi
bash "$forge_npm"

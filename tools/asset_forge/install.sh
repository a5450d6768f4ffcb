#!/usr/bin/env bash
# Installs the forge's npm packages (the Twemoji artwork) when node_modules is missing or older than the lock file.
set -euo pipefail
cd "$(dirname "$0")"
marker=node_modules/.package-lock.json
if [ -f "$marker" ] && [ ! package-lock.json -nt "$marker" ]; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  # Debian's nodejs comes without npm; some Node builds bring their own, which Debian's npm package conflicts with.
  echo "asset_forge: installing npm"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm >/dev/null
fi
echo "asset_forge: installing npm packages"
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null

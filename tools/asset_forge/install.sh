#!/usr/bin/env bash
# Installs the forge's npm packages (the Twemoji artwork) when node_modules is missing or older than the lock file.
set -euo pipefail
cd "$(dirname "$0")"
marker=node_modules/.package-lock.json
if [ -f "$marker" ] && [ ! package-lock.json -nt "$marker" ]; then
  exit 0
fi
echo "asset_forge: installing npm packages"
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null

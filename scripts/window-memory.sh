#!/usr/bin/env bash
# Peak and current resident memory of the window build on the title screen (1280 x 720, the sign-in panel open as
# on a first start), on a virtual display with a window manager: Xvfb and openbox, so SDL draws through Mesa's
# software OpenGL where there is no graphics card. Each run starts on a fresh save and is read after SECONDS.
# Usage: scripts/window-memory.sh [BUILD] [RUNS] [SECONDS]   (default: build/release, 3 runs, 25 s)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
runs="${2:-3}"
seconds="${3:-25}"
game="$build/fizzlemoor"
[ -x "$game" ] || { echo "window-memory: build $build first" >&2; exit 1; }
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "window-memory: needs $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
scratch="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

for run in $(seq "$runs"); do
  Xvfb -displayfd 5 -screen 0 2560x1600x24 -nolisten tcp 5>"$scratch/display" 2>/dev/null &
  pids=($!)
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$scratch/display")"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  "$game" --data-dir "$scratch/data$run" >/dev/null 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  sleep "$seconds"
  printf 'run %s: ' "$run"
  grep -E '^(VmHWM|VmRSS):' "/proc/$game_pid/status" | tr -s ' \t' ' ' | tr '\n' ' '
  echo
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
  : >"$scratch/display"
done

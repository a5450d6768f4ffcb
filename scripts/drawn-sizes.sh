#!/usr/bin/env bash
# Surveys how large each forged picture is ever drawn: the title, the level-select map, its top bar's panels
# (handbook, achievements, shop, characters, chests) in both languages, and battles played by the reference player,
# every frame visited as a window would draw it. Prints one line a picture, the largest design units one of its
# pixels covered across and down, smallest first: below 1 the picture is never drawn at its full size.
# Usage: scripts/drawn-sizes.sh [BUILD] [LEVEL...]   (default: build/release, every level --list-levels names;
# about a second a level)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
shift || true
game="$build/fizzlemoor"
[ -x "$game" ] || { echo "drawn-sizes: build $build first" >&2; exit 1; }
if [ $# -gt 0 ]; then levels=("$@"); else mapfile -t levels < <("$game" --list-levels); fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

survey() {  # NAME ARGS...: one headless run on a fresh save
  local name="$1"
  shift
  "$game" --headless --data-dir "$scratch/$name.data" --seed 1 --drawn-sizes "$scratch/$name.sizes" "$@" >/dev/null 2>&1 ||
    echo "drawn-sizes: the run $name failed" >&2
}

for lang in 1 2; do
  # The title, the map, then each of the map's top-bar panels, opened and closed with the back key.
  {
    printf 'wait 11\ntap 100 980\nwait 1\ntap 960 600\nwait 4\n'
    for x in 1000 1155 1310 1465 1620; do printf 'tap %s 1005\nwait 2\nkey back\nwait 1\n' "$x"; done
    printf 'quit\n'
  } >"$scratch/menus$lang.txt"
  survey "menus$lang" --lang "$lang" --script "$scratch/menus$lang.txt"
done
for level in "${levels[@]}"; do
  survey "level$level" --autoplay "$level"
done

# The largest scale of each picture over every run, by its path under the resource trees.
cat "$scratch"/*.sizes | sed -E 's#^.*/(res|res-gen)/##' |
  awk '{ if (!($1 in w) || $2 > w[$1]) w[$1] = $2; if (!($1 in h) || $3 > h[$1]) h[$1] = $3 }
       END { for (f in w) printf "%8.3f %8.3f  %s\n", w[f], h[f], f }' | sort -n

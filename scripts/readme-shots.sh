#!/usr/bin/env bash
# Remakes the README's screenshots from headless runs of the dev build: the title, the level-select map, a battle
# of level 4 and a won level's result. Needs ImageMagick's convert to scale them to 960 pixels across.
# Usage: scripts/readme-shots.sh [LANG]   (1 Chinese, 2 English; default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/dev/fizzlemoor
lang="${1:-2}"
out=docs/shots
[ -x "$game" ] || { echo "readme-shots: build the dev preset first (scripts/test.sh)" >&2; exit 1; }
command -v convert >/dev/null || { echo "readme-shots: needs ImageMagick (apt-get install imagemagick)" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"

play() {  # a script on a fresh save
  "$game" --headless --data-dir "$scratch/$1" --lang "$lang" --seed 1 --script - >/dev/null
}
# The title once the first start's sign-in panel is closed, then its start button.
play menus <<EOT
wait 11
tap 100 980
wait 0.5
shot $scratch/title.png
tap 960 600
wait 3
shot $scratch/map.png
quit
EOT
# Level 4: the start panel's button, the bomb's introduction card, the HUD's start, then 40 s of the battle.
play battle <<EOT
level 4
wait 2
tap 960 110
wait 3
tap 960 250
wait 2
tap 1840 1015
wait 40
shot $scratch/battle.png
end 1
wait 5
shot $scratch/result.png
quit
EOT
for name in title map battle result; do
  convert "$scratch/$name.png" -resize 960x "$out/$name.png"
done
echo "readme-shots: wrote $out/{title,map,battle,result}.png"

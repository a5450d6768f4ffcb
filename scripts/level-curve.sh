#!/usr/bin/env bash
# Plays levels with every autoplay player over several seeds, side by side, and writes the difficulty curve: a CSV
# of every run, a PNG plot of the scores per level, and the report of the level targets (scripts/level_curve.py).
# Usage: scripts/level-curve.sh FIZZLEMOOR [LEVEL...]   (default: 1-80 and 10001-10005)
# CURVE_JOBS sets how many games run at once (default 4); CURVE_OUT the folder of level-curve.csv and
# level-curve.png (default docs/); CURVE_PLAYERS the players (default: idle casual builder strong). Seeds: idle 1-3,
# casual 1-5, builder 1-3, strong 1-3. A battle
# undecided after 600 battle seconds (CI's limit) counts as lost. Exits 1 when a target is missed.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "$1")"
shift
levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  levels=($(seq 1 80) $(seq 10001 10005))
fi
out="${CURVE_OUT:-$here/../docs}"
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

runs() {
  local level player seed
  for level in "${levels[@]}"; do
    for player in ${CURVE_PLAYERS:-idle casual builder strong}; do
      for seed in $(if [ "$player" = casual ]; then seq 1 5; else seq 1 3; fi); do
        echo "$level $player $seed"
      done
    done
  done
}

# One CSV row from the result line: level,player,seed,outcome,stars,time,hp,towers.
play_one() {
  local game="$1" scratch="$2" level="$3" player="$4" seed="$5" line=""
  line="$("$game" --headless --data-dir "$scratch/$level-$player-$seed" --seed "$seed" --autoplay-limit 600 \
    --autoplay-style "$player" --autoplay "$level" 2>/dev/null | grep '^autoplay ')"
  rm -rf "${scratch:?}/$level-$player-$seed"
  line="${line:-autoplay level=$level result=lost stars=0 time=0.0 hp=0 towers=0}"
  echo "$line" | sed -E "s/^autoplay level=([0-9]+) result=([a-z]+) stars=([0-9]+) time=([0-9.]+) hp=([0-9]+) towers=([0-9]+).*/\1,$player,$seed,\2,\3,\4,\5,\6/"
}
export -f play_one

{
  echo "level,player,seed,outcome,stars,time,hp,towers"
  runs | xargs -P "${CURVE_JOBS:-4}" -L 1 bash -c 'play_one "$@"' _ "$game" "$scratch" | sort -t, -k1,1n -k2,2 -k3,3n
} >"$out/level-curve.csv"
python3 "$here/level_curve.py" plot "$out/level-curve.csv" "$out/level-curve.png"
python3 "$here/level_curve.py" check "$out/level-curve.csv"

#!/usr/bin/env bash
# Plays levels with the reference player, several at once, and fails naming each level it did not win with any of
# three seeds, each win whose stars the save database does not hold as printed (the player waits for the
# end-of-level screen, which writes the result), and each level but the first on which an idle hero is not caught
# (lost before the limit).  Usage: scripts/play-levels.sh FIZZLEMOOR [LEVEL...]
# (default: every level the game lists, --list-levels). PLAY_JOBS sets how many games run side by side (default 3).
# A battle undecided after ten minutes is not won.
set -uo pipefail
game="$1"
shift
levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  levels=($("$game" --list-levels))
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

play_one() {
  local game="$1" scratch="$2" level="$3" line="" data stars saved
  for seed in 1 2 3; do
    data="$scratch/$level-$seed"
    line="$("$game" --headless --data-dir "$data" --seed "$seed" --autoplay-limit 600 --autoplay "$level" 2>/dev/null |
      grep '^autoplay ')"
    case "$line" in *result=won*) break ;; esac
  done
  echo "${line:-autoplay level=$level result=lost stars=0 time=0.0}"
  case "$line" in *result=won*) ;; *) return ;; esac
  stars="$(echo "$line" | sed -E 's/.* stars=([0-9]+).*/\1/')"
  saved="$(sqlite3 "$data/fizzlemoor.db" "select xx from tbl_tollgate where id = $level" 2>&1)"
  [ "$saved" = "$stars" ] || echo "save level=$level printed stars=$stars saved stars=${saved:-none}"
}

# The first level's hero stands bound by its lesson; on every other level standing still must get him caught.
idle_one() {
  local game="$1" scratch="$2" level="$3" line
  [ "$level" = 1 ] && return
  line="$("$game" --headless --data-dir "$scratch/$level-idle" --seed 1 --autoplay-limit 600 --autoplay-idle \
    --autoplay "$level" 2>/dev/null | grep '^autoplay ')"
  case "$line" in
    *result=lost*) awk -v t="${line##*time=}" 'BEGIN { exit !(t + 0 < 600) }' && return ;;
  esac
  echo "idle level=$level ${line:-no result}"
}
export -f play_one idle_one

results="$(printf '%s\n' "${levels[@]}" |
  xargs -P "${PLAY_JOBS:-3}" -I{} bash -c 'play_one "$@"; idle_one "$@"' _ "$game" "$scratch" {})"
printf '%s\n' "$results" | sort -t= -k2 -n
lost="$(printf '%s\n' "$results" | grep '^autoplay ' | grep -v 'result=won' |
  sed -E 's/^autoplay level=([0-9]+).*/\1/' | sort -n | tr '\n' ' ')"
unsaved="$(printf '%s\n' "$results" | grep '^save ' | sed -E 's/^save level=([0-9]+).*/\1/' | sort -n | tr '\n' ' ')"
uncaught="$(printf '%s\n' "$results" | grep '^idle ' | sed -E 's/^idle level=([0-9]+).*/\1/' | sort -n | tr '\n' ' ')"
[ -z "$lost" ] || echo "levels not won: $lost"
[ -z "$unsaved" ] || echo "levels whose stars were not saved as printed: $unsaved"
[ -z "$uncaught" ] || echo "levels an idle hero was not caught on: $uncaught"
[ -z "$lost$unsaved$uncaught" ]

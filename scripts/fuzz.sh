#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs them, at most four at a time, each for a while on its
# seed corpus (drawn from res/, the generated art and tests/fixtures/). Not part of CI. A target that fails leaves
# its input in build/fuzz/<target>_crash-*; copy it to fuzz/regressions/<target>/ once mended, where ctest replays it.
# Usage: scripts/fuzz.sh [seconds per target, default 300] [target ...]   (targets: the names of fuzz/*_fuzz.cpp)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for file in "$root"/fuzz/*_fuzz.cpp; do
        name="$(basename "$file" _fuzz.cpp)"
        targets+=("$name")
    done
fi

# The fuzzing toolchain is installed here only, not by the project's ordinary dependency script.
missing=()
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || missing+=(libclang-rt-14-dev)
if [ ${#missing[@]} -gt 0 ]; then
    echo "fuzz.sh: installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

out="$root/build/fuzz"
mkdir -p "$out"
echo "fuzz.sh: building ${targets[*]}"
binaries=()
for target in "${targets[@]}"; do binaries+=("$out/${target}_fuzz"); done
make -s -C "$root/fuzz" -j 5 OUT="$out" "${binaries[@]}"

# Copies the seeds of a target into its working corpus; `prefix` is a byte put before each (the skeleton target
# reads its first byte as the choice of reader).
seed() {
    local corpus="$1" prefix="$2"
    shift 2
    local file
    for file in "$@"; do
        [ -f "$file" ] || continue
        [ "$(stat -c %s "$file")" -le 65536 ] || continue
        local name
        name="$corpus/seed_$(printf '%s' "$prefix$file" | md5sum | cut -c1-16)"
        [ -e "$name" ] && continue
        { [ -z "$prefix" ] || printf '%s' "$prefix"; cat "$file"; } >"$name"
    done
}

seed_corpus() {
    local target="$1" corpus="$out/corpus_$1"
    mkdir -p "$corpus"
    shopt -s nullglob globstar
    local fixtures="$root/tests/fixtures" generated="$root/build/res-gen"
    case "$target" in
        plist) seed "$corpus" "" "$fixtures"/**/*.plist "$generated"/**/*.plist ;;
        particle) seed "$corpus" "" "$fixtures"/render/sparks*.plist "$generated"/**/*particle*.plist \
            "$generated"/**/lizi*.plist ;;
        ui_export) seed "$corpus" "" "$root"/res/ui/*.ExportJson "$fixtures"/ui/*.ExportJson ;;
        skeleton)
            seed "$corpus" "1" "$fixtures"/skeleton/*.json "$generated"/**/skel_*.json
            seed "$corpus" "0" "$fixtures"/skeleton/*.atlas "$generated"/**/skel_*.atlas ;;
        bm_font) seed "$corpus" "" "$fixtures"/**/*.fnt "$generated"/**/*.fnt ;;
        play_script) seed "$corpus" "" "$fixtures"/**/*.txt "$root"/fuzz/corpus/play_script/* ;;
        image) seed "$corpus" "" "$fixtures"/render/*.png "$fixtures"/render/*.jpg "$fixtures"/render/*.webp ;;
        level_data)
            local map
            for map in "$root"/res/config/tollgate_tiled_*.json "$fixtures"/levels/broken/tollgate_tiled_*.json; do
                local instance="${map/tollgate_tiled_/instance_}" name
                name="$corpus/seed_$(basename "$(dirname "$map")")_$(basename "$map" .json)"
                [ -e "$name" ] || { cat "$map"; printf '\0'; cat "$instance" 2>/dev/null || true; } >"$name"
            done ;;
        *) seed "$corpus" "" "$root"/fuzz/corpus/"$target"/* ;;
    esac
    cp -n "$root"/fuzz/regressions/"$target"/* "$corpus"/ 2>/dev/null || true
}

run() {
    local target="$1"
    seed_corpus "$target"
    # Both outputs are closed for the target (libFuzzer keeps its own reports): the readers report every malformed
    # input on standard error.
    if (cd "$out" && "$out/${target}_fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -timeout=10 -close_fd_mask=3 -artifact_prefix="$out/${target}_" "$out/corpus_$target" \
        >"$out/$target.log" 2>&1); then
        echo "fuzz.sh: $target ran ${seconds}s without a failure ($(grep -c . "$out/$target.log") log lines)"
    else
        echo "fuzz.sh: $target FAILED; see $out/$target.log and $out/${target}_*"
        return 1
    fi
}

status=0
running=0
for target in "${targets[@]}"; do
    run "$target" &
    running=$((running + 1))
    if [ "$running" -ge 4 ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
exit "$status"

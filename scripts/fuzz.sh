#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each one for a while on a copy of its seed corpus.
# Not part of CI. Usage: scripts/fuzz.sh [seconds per target, default 300] [target ...]
# Targets: deserialize (stored-value text reader), data_module (JSON data-module reader).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(deserialize data_module)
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

# The library's data code, without the parts that need the engine's scene graph.
sources=(
    src/morvix/value.cpp src/morvix/table.cpp src/morvix/log.cpp src/morvix/json_reader.cpp
    src/morvix/data_module.cpp src/morvix/serialize.cpp src/morvix/table_functions.cpp
    src/engine/core/file_utils.cpp
)
out="$root/build/fuzz"
mkdir -p "$out"
cd "$root"

for target in "${targets[@]}"; do
    binary="$out/${target}_fuzz"
    echo "fuzz.sh: building $target"
    clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -Isrc "${sources[@]}" "fuzz/${target}_fuzz.cpp" -o "$binary"
    corpus="$out/corpus_$target"
    mkdir -p "$corpus"
    cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
    echo "fuzz.sh: running $target for ${seconds}s"
    # Standard output is closed for the target: the data-module reader reports every malformed input there.
    (cd "$out" && "$binary" -max_total_time="$seconds" -max_len=65536 -close_fd_mask=1 \
        -artifact_prefix="$out/${target}_" "$corpus")
    echo "fuzz.sh: $target ran ${seconds}s without a failure"
done

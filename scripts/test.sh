#!/usr/bin/env bash
# Builds the dev preset and runs every unit, scenario and data test. A test that leaves a file in the checkout
# fails the run: tests write to scratch folders of their own. Then the code's form is checked (scripts/lint.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
before="$(git status --porcelain)"
ctest --preset dev -j "$(nproc)"
after="$(git status --porcelain)"
if [[ "$after" != "$before" ]]; then
    echo "the tests left files in the checkout:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
bash scripts/lint.sh

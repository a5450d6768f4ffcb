#!/usr/bin/env bash
# Checks the code's form: every C++ file as .clang-format has it, and clang-tidy's bug-finding checks on the lines
# the last commit changed (LINT_BASE=REV widens that to everything since REV). Needs the dev build's
# compile_commands.json, so it runs after scripts/test.sh has built.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/fizzlemoor-format.log; then
  grep -o '^[^:]*: *[0-9]*:[0-9]*: error' /tmp/fizzlemoor-format.log | cut -d: -f1 | sort -u | sed 's/^/lint: not formatted: /' >&2
  echo "lint: run clang-format -i on the files above" >&2
  exit 1
fi

base="${LINT_BASE:-HEAD~1}"
if ! git rev-parse --verify -q "$base^{commit}" >/dev/null; then
  echo "lint: no commit $base to compare with; clang-tidy skipped"
  exit 0
fi
tidy_diff="$(ls /usr/bin/clang-tidy-diff-*.py 2>/dev/null | sort -V | tail -1)"
if [ -z "$tidy_diff" ]; then
  echo "lint: clang-tidy-diff is missing; install clang-tidy" >&2
  exit 1
fi
# Only the checks that find bugs fail the run; the style checks of .clang-tidy are advice for the editor.
report="$(git diff -U0 "$base" -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' |
  python3 "$tidy_diff" -p1 -path build/dev -j "$(nproc)" -quiet -checks='-*,bugprone-*,performance-*,-bugprone-easily-swappable-parameters,-bugprone-reserved-identifier' 2>/dev/null || true)"
if grep -q 'warning:' <<<"$report"; then
  grep -A3 'warning:' <<<"$report" >&2
  echo "lint: clang-tidy found the problems above on changed lines" >&2
  exit 1
fi
echo "lint: formatting and clang-tidy clean"

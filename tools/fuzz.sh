#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, ASan+UBSan) and runs each for the
# given number of seconds against a copy of its seeds in fuzz/corpus/. Fails on
# any crash, sanitizer report or broken property; the input that did it is kept
# in <build>/fuzz-artifacts/. Installs nothing (tools/install-deps.sh does).
#   bash tools/fuzz.sh [seconds-per-target]        default 5
# AWARD_FUZZ_BUILD_DIR names the build tree (default build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
build=${AWARD_FUZZ_BUILD_DIR:-build-fuzz}

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAWARD_SANITIZE=ON -DAWARD_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_all

# The environment-file target writes real files: give it a folder of its own,
# in memory where there is one, so that fsync costs nothing.
base=/dev/shm
[ -d "$base" ] && [ -w "$base" ] || base=${TMPDIR:-/tmp}
work=$(mktemp -d "$base/award-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

failed=()
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  exe="$build/fuzz/$target"
  [ -x "$exe" ] || { echo "fuzz: $target was not built" >&2; failed+=("$target"); continue; }
  # New inputs go to the copy; the seeds in the project stay as they are.
  mkdir -p "$work/corpus/$target" "$work/tmp/$target"
  cp -a "$seeds". "$work/corpus/$target/"
  log="$work/$target.log"
  if TMPDIR="$work/tmp/$target" "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts/$target-" "$work/corpus/$target" >"$log" 2>&1; then
    echo "fuzz: $target ok ($(grep -o 'Done [0-9]* runs' "$log" | tail -1 || true))"
  else
    echo "fuzz: $target FAILED" >&2
    tail -n 40 "$log" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in $artifacts/)" >&2
  exit 1
fi

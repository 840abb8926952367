#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the suite as the program
# is built for use (under ja_JP.UTF-8), the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer (under C.UTF-8), and a short run of every fuzz
# target.
#   AWARD_FUZZ_SECONDS   seconds per fuzz target (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
bash tools/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAWARD_BUILD_TESTS=ON
cmake --build build -j"$jobs"
# Under the users' locale: the system's messages the program passes on come
# in Japanese there. The sanitized suite below runs under C.UTF-8, so both
# are tried.
env -u LC_ALL -u LANGUAGE LANG=ja_JP.UTF-8 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"

# One clang tree serves the sanitized suite and the fuzz targets, so the code
# is compiled once for both.
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAWARD_BUILD_TESTS=ON -DAWARD_SANITIZE=ON -DAWARD_FUZZ=ON
cmake --build build-asan -j"$jobs"
# Qt from Debian is not instrumented: ASan checks the accesses our code makes.
# Qt keeps its process-wide allocations reachable, so LeakSanitizer has nothing
# of Qt's to report and stays on. Returned-from stack frames are poisoned to
# catch a pointer that outlives its object (as a converter's state once could).
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1
env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs"

AWARD_FUZZ_BUILD_DIR=build-asan bash tools/fuzz.sh "${AWARD_FUZZ_SECONDS:-5}"

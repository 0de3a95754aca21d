#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test: the normal build, the
# AddressSanitizer + UndefinedBehaviorSanitizer build, and a short run of the INI fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

bash scripts/setup.sh

echo "== build and test (RelWithDebInfo)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUM_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUM_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz the INI image (load, save, load) for a bounded time"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUM_COMMON_ONLY=ON -DZUM_FUZZ=ON
cmake --build build-fuzz -j "$jobs" --target ini_fuzzer
mkdir -p build-fuzz/corpus
cp -n cabinet/*.ini build-fuzz/corpus/ 2>/dev/null || true
build-fuzz/common/ini_fuzzer -max_total_time="${ZUM_FUZZ_SECONDS:-30}" -max_len=4096 \
  build-fuzz/corpus 2>&1 | tail -n 3
echo "fuzz: 1 passed, 0 failed"

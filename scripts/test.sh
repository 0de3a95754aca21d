#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test: the normal build, the
# AddressSanitizer + UndefinedBehaviorSanitizer build, and a short run of every fuzzer.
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

echo "== fuzz every parser for a bounded time each"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUM_FUZZ=ON
fuzzers=(ini layout command_line bitmap_header menu_frame)
cmake --build build-fuzz -j "$jobs" --target "${fuzzers[@]/%/_fuzzer}"

# Seeds from the default cabinet: its INI files, layout file and theme pictures (their
# heads: the check reads no more), and the command lines its menus start.
corpus=build-fuzz/corpus
for f in "${fuzzers[@]}"; do mkdir -p "$corpus/$f"; done
cp cabinet/*.ini "$corpus/ini/"
cp cabinet/Menu.ini "$corpus/menu_frame/"
cp cabinet/Themes/Default/resolution.txt "$corpus/layout/"
for picture in build/cabinet/ZumCabinet/Themes/Default/*.bmp; do
  if [ -e "$picture" ]; then head -c 4096 "$picture" >"$corpus/bitmap_header/${picture##*/}"; fi
done
awk -v dir="$corpus/command_line" '
  { sub(/\r$/, ""); key = tolower(substr($0, 1, index($0, "=") - 1)) }
  key ~ /^item[0-9]+exe$/ { exe = substr($0, index($0, "=") + 1) }
  key ~ /^item[0-9]+params$/ && exe != "" {
    file = dir "/line" NR; printf "%s %s", exe, substr($0, index($0, "=") + 1) > file
    close(file); exe = ""
  }' cabinet/Menu.ini

passed=0
for f in "${fuzzers[@]}"; do
  log=build-fuzz/${f}_fuzzer.log
  if ! build-fuzz/fuzzers/${f}_fuzzer -max_total_time="${ZUM_FUZZ_SECONDS:-15}" -max_len=4096 \
      -timeout=10 -artifact_prefix=build-fuzz/ "$corpus/$f" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: ${f}_fuzzer found a fault; its input is in build-fuzz/"
    echo "fuzz: $passed passed, 1 failed"
    exit 1
  fi
  echo "${f}_fuzzer: $(grep -E '^Done' "$log" || tail -n 1 "$log")"
  passed=$((passed + 1))
done
echo "fuzz: $passed passed, 0 failed"

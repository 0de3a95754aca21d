#!/usr/bin/env bash
# Sets up a fresh machine, checks the formatting, builds everything with warnings as errors
# and runs every test: the normal build, the AddressSanitizer + UndefinedBehaviorSanitizer
# build, and a short run of every fuzzer.
#
# Usage: test.sh [step...]   steps: format build test asan fuzz (all of them, in this order,
# when none is named); `test.sh format build` is the formatting and warning check alone.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(format build test asan fuzz)
for step in "${steps[@]}"; do
  case $step in
    format | build | test | asan | fuzz) ;;
    *) echo "test.sh: unknown step '$step' (format build test asan fuzz)" >&2; exit 2 ;;
  esac
done
wanted() { [[ " ${steps[*]} " == *" $1 "* ]]; }

bash scripts/setup.sh

if wanted format; then
  echo "== format: every C and C++ file as clang-format leaves it"
  command -v clang-format >/dev/null || { echo "format: clang-format is not installed" >&2; exit 1; }
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' sources < <(git ls-files -z -- '*.c' '*.cpp' '*.h')
  else
    mapfile -d '' sources < <(find . -path './build*' -prune -o \
      \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -type f -print0)
  fi
  # One run for all files; each change it would make is reported as "file:line:col: error".
  mapfile -t unformatted < <(printf '%s\0' "${sources[@]}" |
    xargs -0 clang-format --dry-run -Werror 2>&1 | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' |
    sed 's|^\./||' | sort -u)
  if [ ${#unformatted[@]} -gt 0 ]; then
    for f in "${unformatted[@]}"; do echo "format: clang-format would change $f"; done
    echo "format: run  clang-format -i ${unformatted[*]}  and commit the result"
    exit 1
  fi
  echo "format: ${#sources[@]} files, all formatted"
fi

# CI builds fail on a compiler warning (ZUM_WERROR); a developer's own build does not.
if wanted build; then
  echo "== build (RelWithDebInfo, warnings are errors)"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUM_BENCH=ON -DZUM_WERROR=ON
  cmake --build build -j "$jobs"
fi

if wanted test; then
  echo "== test (RelWithDebInfo)"
  ctest --test-dir build --output-on-failure -j "$jobs"
fi

if wanted asan; then
  echo "== build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUM_SANITIZE=ON -DZUM_WERROR=ON
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi

wanted fuzz || exit 0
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

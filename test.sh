#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the plain build (with the
# Qt tests on the offscreen platform), the AddressSanitizer/UBSan build, and a short bounded
# run of every fuzz target (VELMORA_FUZZ_SECONDS each, 30 by default; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")"
VELMORA_NEED_CLANG=1 scripts/ensure-deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j"$jobs"

seconds="${VELMORA_FUZZ_SECONDS:-30}"
if [ "$seconds" != 0 ]; then
  if command -v clang++ >/dev/null 2>&1; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j"$jobs"
    scripts/run-fuzz.sh "$seconds"
  else
    echo "velmora: clang++ is missing; the fuzz targets were not run" >&2
    exit 1
  fi
fi

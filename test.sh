#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the plain build (with the
# Qt tests on the offscreen platform), then the sanitizer build (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, which also holds the libFuzzer targets) and its tests, then a
# short bounded run of every fuzz target (VELMORA_FUZZ_SECONDS each, 30 by default; 0 skips
# the runs), as many at a time as there are cores.
set -euo pipefail
cd "$(dirname "$0")"
VELMORA_NEED_CLANG=1 scripts/ensure-deps.sh
scripts/build-dir.sh default asan
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

seconds="${VELMORA_FUZZ_SECONDS:-30}"
if [ "$seconds" != 0 ]; then
  scripts/run-fuzz.sh "$seconds"
fi

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the plain build (with the
# Qt tests on the offscreen platform) and the AddressSanitizer/UBSan build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j"$jobs"

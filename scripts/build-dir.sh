#!/usr/bin/env bash
# Removes the build folder of a preset when an older checkout configured it with another
# generator (CMake refuses to switch generators in place): scripts/build-dir.sh PRESET...
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in "$@"; do
  cache="build/$preset/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    echo "velmora: build/$preset was made with another generator; building it anew"
    rm -rf "build/$preset"
  fi
done

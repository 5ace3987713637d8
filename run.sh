#!/usr/bin/env bash
# Installs what is missing, builds Velmora and starts it: ./run.sh [document]
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target velmora
exec build/default/bin/velmora "$@"

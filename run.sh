#!/usr/bin/env bash
# Installs what is missing, builds Velmora and starts it: ./run.sh [document]
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
scripts/build-dir.sh default
cmake --preset default >/dev/null
# The driver too: the README's checks without a display use it.
cmake --build --preset default -j"$(nproc)" --target velmora velmora-driver
exec build/default/bin/velmora "$@"

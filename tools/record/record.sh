#!/usr/bin/env bash
# Records what the program shows: tools/record/record.sh BUILD_DIR OUT_DIR [-j N] [--only 31,35]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v python3 >/dev/null || { echo "record: python3 is missing (needed to run the recorder)" >&2; exit 2; }
if [ $# -lt 2 ]; then echo "usage: $0 BUILD_DIR OUT_DIR [-j N] [--only CODE,...]" >&2; exit 2; fi
[ -x "$1/bin/velmora-driver" ] || { echo "record: $1/bin/velmora-driver is missing: build it with cmake --build --preset default --target velmora-driver" >&2; exit 2; }
exec python3 "$here/record.py" "$@"

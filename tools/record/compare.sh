#!/usr/bin/env bash
# Compares two records: tools/record/compare.sh OLD_DIR NEW_DIR [--context N] [--hunks N]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v python3 >/dev/null || { echo "compare: python3 is missing (needed to compare records)" >&2; exit 2; }
if [ $# -lt 2 ]; then echo "usage: $0 OLD_DIR NEW_DIR [--context N] [--hunks N]" >&2; exit 2; fi
exec python3 "$here/compare.py" "$@"

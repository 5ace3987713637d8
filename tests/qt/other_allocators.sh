#!/usr/bin/env bash
# The real program beside another allocator than the C library's own heap, on the X display this
# script is run on (tests/qt/with-window-manager.sh):
#   tests/qt/other_allocators.sh PROGRAM checking|jemalloc|tcmalloc
# checking: the C library's checking allocator (libc_malloc_debug.so.0 preloaded, with
# MALLOC_CHECK_=3: a free of a block it did not give ends the program); jemalloc, tcmalloc:
# preloaded in the C library's place. The program starts as tests/qt/real_program.sh runs it: its
# main window shows, opens HEA on a real click, and the program ends with status 0 on Alt+F4.
# Exits with 77 (CTest's "skipped"), saying so, where the allocator's library is not installed
# (scripts/ensure-deps.sh installs them for the test run).
set -uo pipefail

program="${1:?the program}"
allocator="${2:?checking, jemalloc or tcmalloc}"
case "$allocator" in
  checking) library=libc_malloc_debug.so.0 package=libc6 extra=(MALLOC_CHECK_=3) ;;
  jemalloc) library=libjemalloc.so.2 package=libjemalloc2 extra=() ;;
  tcmalloc) library=libtcmalloc_minimal.so.4 package=libtcmalloc-minimal4 extra=() ;;
  *) echo "other_allocators.sh: what is $allocator?" >&2; exit 2 ;;
esac
# The dynamic loader says so where a library to preload cannot be found, and goes on.
if LD_PRELOAD="$library" env true 2>&1 | grep -q .; then
  echo "skipped: $library is not installed (Debian package $package)" >&2
  exit 77
fi

source "$(dirname "$0")/real_program.sh"
settings=(LD_PRELOAD="$library" "${extra[@]}")
run_at unlimited
if [ "$outcome" = starts ]; then
  echo "with $library preloaded: $what"
  exit 0
fi
echo "FAILED with $library preloaded: $what; expected a main window that works, and status 0;" \
  "its standard error ended:" >&2
cat "$work/told" >&2
exit 1

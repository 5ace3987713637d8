#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, and only when
# this machine can (apt-get present, and root or password-less sudo).
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev fonts-liberation libgtest-dev libgmock-dev libbenchmark-dev)
# The test run also needs clang (the sanitizer build and its fuzz targets), pdftoppm (the
# printed pages are checked as pictures), and Xvfb, openbox, xprop/xwininfo and xdotool (Qt
# scenarios under a window manager that frames the windows, with the user's real keys and clicks
# through the X server, tests/qt/with-window-manager.sh), and jemalloc and tcmalloc (the real
# program started beside another allocator than the C library's, tests/qt/other_allocators.sh).
if [ "${VELMORA_NEED_CLANG:-0}" = 1 ]; then
  packages+=(clang libclang-rt-dev poppler-utils xvfb openbox x11-utils xdotool libjemalloc2
             libtcmalloc-minimal4)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "velmora: missing packages (${missing[*]}) and no apt-get to install them" >&2
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo="sudo -n"
  else
    echo "velmora: missing packages (${missing[*]}); install them as root" >&2
    exit 0
  fi
fi
echo "velmora: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

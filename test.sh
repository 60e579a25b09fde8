#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest (PELKO_JOBS at a time, else
# one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/tools/setup.sh"
pelko_install_packages
pelko_build "$root"
pelko_build_fuzz "$root"
cd "$root/build"
export QT_QPA_PLATFORM=offscreen
export PELKO_FUZZ_REQUIRED=1 # the fuzz targets were built above: none may be skipped
ctest --output-on-failure --parallel "${PELKO_JOBS:-$(nproc)}" "$@"

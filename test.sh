#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest (PELKO_JOBS at a time, else
# one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/tools/setup.sh"
# Many tests hand /dev/null to the programs they start (Xvfb, fake tools): a machine where it was
# replaced by an ordinary file fails them in ways that do not say why.
if [ ! -c /dev/null ]; then
  echo "test.sh: /dev/null is not the null device on this machine (see: ls -l /dev/null); as root: rm /dev/null && mknod -m 666 /dev/null c 1 3" >&2
  exit 1
fi
pelko_install_packages
pelko_build "$root"
pelko_build_fuzz "$root"
pelko_build_tsan "$root"
cd "$root/build"
export QT_QPA_PLATFORM=offscreen
export PELKO_FUZZ_REQUIRED=1 # the fuzz targets were built above: none may be skipped
export PELKO_TSAN_REQUIRED=1 # so were the thread sanitizer's tests
ctest --output-on-failure --parallel "${PELKO_JOBS:-$(nproc)}" "$@"

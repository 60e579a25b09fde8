#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pelko.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/tools/setup.sh"
pelko_install_packages
pelko_build "$root"
exec "$root/build/pelko" "$@"

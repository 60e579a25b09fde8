#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pelko.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/tools/setup.sh"
pelko_install_packages
pelko_build "$root"
pelko_install_desktop_entry "$root/build/pelko"
pelko_install_widget_entry "$root"
pelko_install_share_entry "$root/build"
exec "$root/build/pelko" "$@"

#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages Pelko needs (only those missing),
# then configures and builds into build/. Safe to run again: it does nothing that is already done.
set -euo pipefail

PELKO_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qcoro-qt6-dev librlottie-dev libxml2-dev libxcb1-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus-x11 qt6-qpa-plugins fonts-dejavu-core
)

pelko_install_packages() {
  local missing=()
  for p in "${PELKO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "pelko: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

pelko_build() {
  local root="$1"
  local build="$root/build"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  # Qt's automatic moc keeps its per-target list of headers from the last configure: when headers
  # come or go (a pull, a rebase), start those lists afresh so no new Q_OBJECT class goes unmocked.
  local headers stamp="$build/.pelko-headers"
  headers=$(cd "$root" && find src tests -name '*.h' | sort | sha256sum | cut -d' ' -f1)
  if [ "$(cat "$stamp" 2>/dev/null)" != "$headers" ]; then
    rm -rf "$build"/*_autogen "$build"/CMakeFiles/*_autogen.dir/ParseCache.txt
    cmake -S "$root" -B "$build" >/dev/null
    echo "$headers" > "$stamp"
  fi
  cmake --build "$build" --parallel "${PELKO_JOBS:-$(nproc)}"
}

#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages Pelko needs (only those missing),
# then configures and builds into build/. Safe to run again: it does nothing that is already done.
set -euo pipefail

PELKO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PELKO_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache clang-format clang-tidy clang libclang-rt-14-dev python3
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qcoro-qt6-dev librlottie-dev libxml2-dev libfontconfig-dev libxcb1-dev libgl-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus-x11 qt6-qpa-plugins fonts-dejavu-core fonts-noto-cjk xdotool x11-utils
  openbox picom
  orca speech-dispatcher at-spi2-core
  xdg-utils desktop-file-utils appstream qt6-translations-l10n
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

# A build folder configured for another place (the checkout was copied with `cp -a` or moved):
# CMake refuses its cache and Ninja's rules name the other place's files. Its configuration is
# forgotten, so that the next configure starts afresh here (the objects are rebuilt, through the
# compiler cache when there is one).
pelko_forget_moved_build() {
  local build="$1" source="$2"
  local cache="$build/CMakeCache.txt"
  [ -f "$cache" ] || return 0
  local made_in made_from
  made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
  made_from=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  if [ -n "$made_in" ] && [ "$made_in" -ef "$build" ] && [ -n "$made_from" ] && [ "$made_from" -ef "$source" ]; then
    return 0
  fi
  echo "pelko: $build was configured for ${made_from:-another place}; configuring it afresh"
  rm -rf "$cache" "$build/CMakeFiles" "$build/build.ninja" "$build/.ninja_deps" "$build/.ninja_log" \
    "$build/.pelko-headers" "$build"/*_autogen
}

pelko_build() {
  local root="$1"
  local build="$root/build"
  pelko_forget_moved_build "$build" "$root"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  pelko_refresh_moc_lists "$root" "$build" "$root"
  cmake --build "$build" --parallel "${PELKO_JOBS:-$(nproc)}"
}

# Qt's automatic moc keeps its per-target list of headers from the last configure: when headers
# come or go (a pull, a rebase), the build folder BUILD (configured from SOURCE) starts those lists
# afresh so no new Q_OBJECT class goes unmocked.
pelko_refresh_moc_lists() {
  local root="$1" build="$2" source="$3"
  local headers stamp="$build/.pelko-headers"
  headers=$(cd "$root" && find src tests -name '*.h' | sort | sha256sum | cut -d' ' -f1)
  if [ "$(cat "$stamp" 2>/dev/null)" != "$headers" ]; then
    rm -rf "$build"/*_autogen "$build"/CMakeFiles/*_autogen.dir/ParseCache.txt
    cmake -S "$source" -B "$build" >/dev/null
    echo "$headers" > "$stamp"
  fi
}

# Builds the fuzz targets (tests/fuzz) with clang into build/fuzz.
pelko_build_fuzz() {
  local root="$1"
  PELKO_FUZZ_BUILD="$root/build/fuzz" bash "$root/tools/fuzz.sh" build
}

# Builds the tests of the areas whose threads meet under the thread sanitizer into build/tsan:
# of the areas named after the root, else of every area.
pelko_build_tsan() {
  local root="$1"
  shift
  PELKO_TSAN_BUILD="$root/build/tsan" bash "$root/tools/tsan.sh" build "$@"
}

# Exec quoting of the desktop entry spec: the text goes inside double quotes.
pelko_exec_quote() {
  # Inside the quotes \ " ` $ take a backslash, which the string escapes of the file double;
  # a % is doubled so that it is no field code.
  printf '%s' "$1" | sed -e 's/[\\]/\\\\\\\\/g' -e 's/["`$]/\\\\&/g' -e 's/%/%%/g'
}

# The program as the Exec key of a desktop entry names it. Debian 12's xdg-open (xdg-utils 1.1.3)
# takes the first word of Exec as the program and knows no quoting, so a plain path (letters,
# digits and / . _ + -) is written as it stands; a path that would need quoting is reached through
# a link of plain form in the person's data folder; only when even that is not plain is the path
# quoted as the desktop entry spec says (GLib and the desktop portals read it; that xdg-open not).
pelko_exec_program() {
  local program="$1"
  local plain='^[A-Za-z0-9/._+-]+$'
  if [[ "$program" =~ $plain ]]; then
    printf '%s' "$program"
    return 0
  fi
  local bin="${XDG_DATA_HOME:-$HOME/.local/share}/pelko/bin"
  local link="$bin/${program##*/}"
  if [[ "$link" =~ $plain ]] && mkdir -p "$bin" && ln -sfn "$program" "$link"; then
    printf '%s' "$link"
    return 0
  fi
  printf '"%s"' "$(pelko_exec_quote "$program")"
}

# Writes the desktop entry `name` (resources/desktop/<name>.desktop.in, its program put in Exec)
# into the person's own applications folder; rewritten only when it changes.
pelko_write_entry() {
  local name="$1" program="$2"
  local apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
  local template exec content
  template=$(<"$PELKO_ROOT/resources/desktop/$name.desktop.in")
  exec=$(pelko_exec_program "$program")
  content="${template//@EXEC@/"$exec"}"
  mkdir -p "$apps"
  [ "$(cat "$apps/$name.desktop" 2>/dev/null)" = "$content" ] && return 0
  local tmp
  tmp=$(mktemp "$apps/.$name.XXXXXX")
  printf '%s\n' "$content" > "$tmp"
  chmod 0644 "$tmp"
  mv -f "$tmp" "$apps/$name.desktop"
}

# The desktop's caches of the person's applications folder, when the tools are there.
pelko_refresh_desktop() {
  local data="${XDG_DATA_HOME:-$HOME/.local/share}"
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$data/applications" 2>/dev/null || true
  fi
}

# Makes this build the person's Pelko: a desktop entry under their own data folder (no root
# needed) that starts it and takes "pelko://" links, set as the handler of that scheme (its own
# scheme only: no other type's default changes).
pelko_install_desktop_entry() {
  local program="$1"
  local config="${XDG_CONFIG_HOME:-$HOME/.config}"
  pelko_write_entry pelko "$program"
  mkdir -p "$config"
  if command -v xdg-mime >/dev/null 2>&1; then
    xdg-mime default pelko.desktop x-scheme-handler/pelko >/dev/null 2>&1 || true
  fi
  # Written directly as well, for desktops without xdg-utils.
  local list="$config/mimeapps.list"
  if ! grep -qs '^x-scheme-handler/pelko=pelko.desktop' "$list"; then
    if grep -qs '^\[Default Applications\]' "$list"; then
      sed -i -e '/^x-scheme-handler\/pelko=/d' -e '/^\[Default Applications\]/a x-scheme-handler/pelko=pelko.desktop' "$list"
    else
      printf '[Default Applications]\nx-scheme-handler/pelko=pelko.desktop\n' >> "$list"
    fi
  fi
  pelko_install_icon
  pelko_refresh_desktop
}

# Installs the user's desktop entry of the widget (pelko-widget), so that it starts from the
# application menu. Only the user's own applications folder is written, never a system one.
pelko_install_widget_entry() {
  local root="$1"
  pelko_write_entry pelko-widget "$root/build/pelko-widget"
}

# Offers pelko-share ("Ajouter à Pelko") in the application menu and in the full list of an
# "Open with" chooser, for this user only (no root), pointing at the build given. It lists no
# type: an entry of the person's own applications folder that lists a type (web links, HTML,
# text) outranks the system's browser and editor and becomes the default opener of that type
# wherever no default was chosen explicitly.
pelko_install_share_entry() {
  local build="$1"
  pelko_write_entry pelko-share "$build/pelko-share"
  pelko_refresh_desktop
}

# The application's icon in the person's own hicolor theme: the drawing, and the sizes the build
# rendered from it (build/icons/<size>/pelko.png) when there.
pelko_install_icon() {
  local build="${1:-$PELKO_ROOT/build}"
  local icons="${XDG_DATA_HOME:-$HOME/.local/share}/icons/hicolor"
  mkdir -p "$icons/scalable/apps"
  cp -f "$PELKO_ROOT/resources/desktop/pelko.svg" "$icons/scalable/apps/pelko.svg"
  local png size
  for png in "$build"/icons/*/pelko.png; do
    [ -f "$png" ] || continue
    size=$(basename "$(dirname "$png")")
    mkdir -p "$icons/${size}x${size}/apps"
    cp -f "$png" "$icons/${size}x${size}/apps/pelko.png"
  done
}

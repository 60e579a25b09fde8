#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages Pelko needs (only those missing),
# then configures and builds into build/. Safe to run again: it does nothing that is already done.
set -euo pipefail

PELKO_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache clang-format clang-tidy
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qcoro-qt6-dev librlottie-dev libxml2-dev libxcb1-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus-x11 qt6-qpa-plugins fonts-dejavu-core fonts-noto-cjk xdotool x11-utils
  openbox picom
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

# Exec quoting of the desktop entry spec: the text goes inside double quotes.
pelko_exec_quote() {
  # Inside the quotes \ " ` $ take a backslash, which the string escapes of the file double;
  # a % is doubled so that it is no field code.
  printf '%s' "$1" | sed -e 's/[\\]/\\\\\\\\/g' -e 's/["`$]/\\\\&/g' -e 's/%/%%/g'
}

# Makes this build the person's Pelko: a desktop entry under their own data folder (no root
# needed) that starts it and takes "pelko://" links, set as the handler of that scheme.
pelko_install_desktop_entry() {
  local program="$1"
  local data="${XDG_DATA_HOME:-$HOME/.local/share}"
  local config="${XDG_CONFIG_HOME:-$HOME/.config}"
  local entry="$data/applications/pelko.desktop"
  mkdir -p "$data/applications" "$config"
  local quoted
  quoted=$(pelko_exec_quote "$program")
  cat > "$entry.tmp" <<ENTRY
[Desktop Entry]
Type=Application
Name=Pelko
Comment=Ta veille techno, triée pour toi
Exec="$quoted" %u
Terminal=false
Categories=Utility;
MimeType=x-scheme-handler/pelko;
StartupNotify=true
ENTRY
  mv "$entry.tmp" "$entry"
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
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database "$data/applications" >/dev/null 2>&1 || true
  fi
}

# Installs the user's desktop entry of the widget (pelko-widget), so that it starts from the
# application menu. Only the user's own applications folder is written, never a system one.
pelko_install_widget_entry() {
  local root="$1"
  local quoted
  quoted=$(pelko_exec_quote "$root/build/pelko-widget")
  local apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
  mkdir -p "$apps"
  local tmp
  tmp=$(mktemp "$apps/.pelko-widget.XXXXXX")
  cat > "$tmp" <<ENTRY
[Desktop Entry]
Type=Application
Name=Widget pelko
Comment=Ce qui attend d’être trié, ta semaine et la prochaine fouille.
Comment[en]=What waits to be sorted, your week and the next search.
Exec="$quoted"
Terminal=false
Categories=Utility;
StartupNotify=false
ENTRY
  chmod 0644 "$tmp"
  mv -f "$tmp" "$apps/pelko-widget.desktop"
}

# Offers pelko-share in the desktop's "Open with" for web links, HTML and text files: a desktop
# entry for this user only (no root), pointing at the build given. Rewritten only when it changes.
pelko_install_share_entry() {
  local build="$1"
  local apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
  local entry="$apps/pelko-share.desktop"
  local program
  program=$(pelko_exec_quote "$build/pelko-share")
  local content
  content="[Desktop Entry]
Type=Application
Name=Ajouter à Pelko
GenericName=Garder pour la prochaine fouille
Comment=Garde une page, un lien, un fichier ou un texte pour la prochaine fouille de Pelko
Exec=\"$program\" %U
Terminal=false
NoDisplay=false
StartupNotify=true
Categories=Network;Utility;
MimeType=x-scheme-handler/http;x-scheme-handler/https;text/html;text/plain;"
  [ "$(cat "$entry" 2>/dev/null)" = "$content" ] && return 0
  mkdir -p "$apps"
  printf '%s\n' "$content" > "$entry.new" && mv -f "$entry.new" "$entry"
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$apps" 2>/dev/null || true
  fi
}

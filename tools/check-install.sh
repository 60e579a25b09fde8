#!/usr/bin/env bash
# Installs what a Linux desktop reads (cmake --install, the "desktop" part) into a temporary
# prefix and checks it: the three desktop entries pass desktop-file-validate and start the
# installed programs, the share entry lists no type, the icon is in the hicolor theme (the drawing
# and the usual sizes) and the AppStream description passes appstreamcli validate (no network).
#   tools/check-install.sh <build folder>
set -uo pipefail
build="$1"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (tools/setup.sh installs it)"; exit 1; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --component desktop >/dev/null || { echo "cmake --install failed"; exit 1; }
fail=0
problem() { echo "$*"; fail=1; }
for name in pelko pelko-share pelko-widget; do
  entry="$prefix/share/applications/$name.desktop"
  [ -f "$entry" ] || { problem "no $name.desktop"; continue; }
  desktop-file-validate "$entry" || problem "$name.desktop does not validate"
  grep -Eqx "Exec=$prefix/bin/$name( %[uU])?" "$entry" || problem "$name.desktop does not start $prefix/bin/$name: $(grep '^Exec' "$entry")"
  grep -qx "Icon=pelko" "$entry" || problem "$name.desktop has not the application's icon"
done
grep -q '^MimeType=' "$prefix/share/applications/pelko-share.desktop" && problem "pelko-share.desktop lists types"
grep -qx 'MimeType=x-scheme-handler/pelko;' "$prefix/share/applications/pelko.desktop" || problem "pelko.desktop does not take pelko:// links"
[ -s "$prefix/share/icons/hicolor/scalable/apps/pelko.svg" ] || problem "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/pelko.png"
  [ -s "$png" ] || { problem "no ${size} px icon"; continue; }
  # Width and height of the PNG header, big-endian at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || problem "the ${size} px icon is $dims"
done
metainfo="$prefix/share/metainfo/app.pelko.Pelko.metainfo.xml"
[ -f "$metainfo" ] || problem "no AppStream description"
[ -f "$metainfo" ] && { appstreamcli validate --no-net "$metainfo" || problem "the AppStream description does not validate"; }
[ $fail -eq 0 ] && echo "installed entries, icons and description check out"
exit $fail

#!/usr/bin/env bash
# Checks that screens pick their fonts by text role (src/design/Type.h) and never by size: only
# the design system calls Theme::systemFont or Theme::displayFont, or sets a font's size
# (setPixelSize, setPointSize, setPointSizeF); a text that shrinks to fit its room goes through
# design::scaledFont or design::resizedFont. Prints every call found outside <src>/design and
# exits 1 when there is one.
#   tools/check-font-roles.sh <src folder>
#   tools/check-font-roles.sh --self-test     (proves that a planted size is caught)
set -euo pipefail

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/design" "$tree/ui/inbox" "$tree/share"
    echo 'QFont Theme::systemFont(qreal pixels, QFont::Weight weight)' > "$tree/design/Theme.cpp"
    echo 'QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);' > "$tree/ui/inbox/Code.cpp"
    echo 'label->setFont(design::Theme::systemFont(12.5, QFont::DemiBold));' > "$tree/ui/inbox/Row.cpp"
    echo 'const QFont title = Theme::displayFont(size);' > "$tree/share/Sheet.h"
    printf '%s\n' 'font.setPixelSize(14);' 'shown.setPointSizeF(size * 0.9);' 'big.setPointSize (20);' \
        'shown = design::scaledFont(font, 0.9); // not setPixelSize(12)' > "$tree/ui/inbox/Fit.cpp"
    echo 'font.setPixelSize(int(std::round(pixels)));' > "$tree/design/Type.cpp"
    if out=$("$0" "$tree" 2>&1); then
        echo "self-test: the planted sizes were not caught"; exit 1
    fi
    [ "$(grep -c 'sets a size' <<<"$out")" = 5 ] || { echo "self-test: wrong report: $out"; exit 1; }
    for line in 1 2 3; do
        grep -q "^ui/inbox/Fit.cpp:$line " <<<"$out" || { echo "self-test: Fit.cpp:$line not reported: $out"; exit 1; }
    done
    rm -f "$tree/ui/inbox/Row.cpp" "$tree/share/Sheet.h"
    echo 'shown = design::scaledFont(font, 0.9); // not setPixelSize(12)' > "$tree/ui/inbox/Fit.cpp"
    "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused"; exit 1; }
    echo "self-test passed"
    exit 0
fi

src="${1:?usage: check-font-roles.sh <src folder>}"
found=0
while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file="${hit%%:*}"
    rest="${hit#*:}"
    echo "${file#./}:${rest%%:*} sets a size: use a role of design/Type.h"
    found=1
done < <(cd "$src" && grep -rnE '(systemFont|displayFont|setPixelSize|setPointSizeF?)[[:space:]]*\(' --include='*.cpp' --include='*.h' . \
    | grep -v '^\./design/' | grep -v 'QFontDatabase::systemFont' \
    | awk '{ text = $0; sub(/^[^:]*:[0-9]+:/, "", text); sub(/\/\/.*$/, "", text);
             if (text ~ /(systemFont|displayFont|setPixelSize|setPointSizeF?)[[:space:]]*\(/) print }' || true)
exit "$found"

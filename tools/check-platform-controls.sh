#!/usr/bin/env bash
# Checks that screens show the design system's controls, never the platform's: outside
# <src>/design no file names a platform control class (combo box, check box, radio button, spin
# box, time or date edit, message box, push button, slider, progress bar, input dialog, dial),
# and none makes a scroll bar of its own (`new QScrollBar`: a scroll area gets
# design::SlimScrollBar). Reading a scroll area's bar (`QScrollBar *bar = area->verticalScrollBar()`)
# is allowed. Comments are not read. Prints every use found and exits 1 when there is one.
#   tools/check-platform-controls.sh <src folder>
#   tools/check-platform-controls.sh --self-test     (proves that planted uses are caught)
set -euo pipefail

classes='QComboBox|QFontComboBox|QCheckBox|QRadioButton|QSpinBox|QDoubleSpinBox|QTimeEdit|QDateEdit|QDateTimeEdit|QMessageBox|QPushButton|QSlider|QProgressBar|QInputDialog|QDial|QErrorMessage'

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/design" "$tree/ui/settings" "$tree/ui/inbox" "$tree/share"
    echo '#include <QComboBox>' > "$tree/design/MenuButton.cpp"
    echo 'class SlimScrollBar : public QScrollBar {' > "$tree/design/SlimScrollBar.h"
    printf '%s\n' '// Not a QComboBox: the design menu button.' 'QScrollBar *bar = m_list->verticalScrollBar();' \
        'auto *menu = new design::MenuButton(env); // was a QComboBoxLike' > "$tree/ui/inbox/Clean.cpp"
    echo 'm_day = new QComboBox;' > "$tree/ui/settings/Notifications.cpp"
    echo '#include <QMessageBox>' > "$tree/ui/settings/Alert.h"
    echo 'area->setVerticalScrollBar(new QScrollBar(Qt::Vertical));' > "$tree/share/Sheet.cpp"
    echo '    QCheckBox *m_join;' > "$tree/share/Form.h"
    if out=$("$0" "$tree" 2>&1); then
        echo "self-test: the planted controls were not caught"; exit 1
    fi
    [ "$(grep -c 'platform control' <<<"$out")" = 4 ] || { echo "self-test: wrong report: $out"; exit 1; }
    rm -f "$tree/ui/settings/Notifications.cpp" "$tree/ui/settings/Alert.h" "$tree/share/Sheet.cpp" "$tree/share/Form.h"
    "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused"; exit 1; }
    echo "self-test passed"
    exit 0
fi

src="${1:?usage: check-platform-controls.sh <src folder>}"
found=0
while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    echo "${file#./}:$line shows a platform control: use the design system's (src/design)"
    found=1
done < <(cd "$src" && grep -rnE --include='*.cpp' --include='*.h' "\b($classes)\b|new QScrollBar\b" . \
    | grep -v '^\./design/' | sed -E 's#^([^:]*:[0-9]+:)(.*)$#\1\2#' \
    | awk -F: '{ text = $0; sub(/^[^:]*:[0-9]+:/, "", text); sub(/\/\/.*$/, "", text);
                 if (text ~ /(^|[^A-Za-z0-9_])(QComboBox|QFontComboBox|QCheckBox|QRadioButton|QSpinBox|QDoubleSpinBox|QTimeEdit|QDateEdit|QDateTimeEdit|QMessageBox|QPushButton|QSlider|QProgressBar|QInputDialog|QDial|QErrorMessage)([^A-Za-z0-9_]|$)/ || text ~ /new QScrollBar([^A-Za-z0-9_]|$)/) print }' || true)
exit "$found"

#!/usr/bin/env bash
# Checks that screens space their layouts by spacing role (src/design/Metrics.h, `Space`) and
# never by a number: outside <src>/design, no margin or spacing of a layout or a widget
# (setContentsMargins, setSpacing, setHorizontalSpacing, setVerticalSpacing, addSpacing,
# insertSpacing) is given a literal other than 0. A measure only one drawing has is a named
# constant of that drawing; a factor (2 * ring) is no measure and may stay a number. Comments are
# not read. Prints every call found and exits 1 when there is one.
#   tools/check-spacing.sh <src folder>
#   tools/check-spacing.sh --self-test     (proves that planted numbers are caught)
set -euo pipefail

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/design" "$tree/ui/inbox" "$tree/share"
    echo 'column->setContentsMargins(24, 18, 24, 18);' > "$tree/design/Sheet.cpp"
    cat > "$tree/ui/inbox/Good.cpp" <<'EOF'
void Card::build()
{
    column->setContentsMargins(0, 0, 0, 0);
    column->setContentsMargins(Space::card, 0, Space::card, kLegendGap);
    row->setSpacing(Space::small - 2 * int(ScoreChip::ringGrowth)); // 6 - 2 * ring, not setSpacing(6)
    row->addSpacing(design::Space::tight);
    /* row->setSpacing(7); */
    grid->setHorizontalSpacing(Space::group * 2);
    layout()->setContentsMargins(targeted ? design::around(Space::small) : QMargins());
}
EOF
    cat > "$tree/ui/inbox/Bad.cpp" <<'EOF'
void Card::build()
{
    column->setContentsMargins(22, 0, 22, 18);
    row->setSpacing(7);
    row->addSpacing(Space::tight + 1);
    layout()->setContentsMargins(targeted ? QMargins(6, 6, 6, 6) : QMargins());
    grid->setVerticalSpacing(
        reading ? 30 : Space::sheet);
    column->insertSpacing(1, 0.5);
}
EOF
    echo 'note->setSpacing(5);' > "$tree/share/Sheet.h"
    status=0
    out=$(bash "$0" "$tree" 2>&1) || status=$?
    [ "$status" = 1 ] || { echo "self-test: the planted numbers give exit status $status, not 1: $out"; exit 1; }
    for place in ui/inbox/Bad.cpp:3 ui/inbox/Bad.cpp:4 ui/inbox/Bad.cpp:5 ui/inbox/Bad.cpp:6 ui/inbox/Bad.cpp:7 \
                 ui/inbox/Bad.cpp:9 share/Sheet.h:1; do
        grep -q "^$place: " <<<"$out" || { echo "self-test: $place not reported: $out"; exit 1; }
    done
    [ "$(grep -c 'spaces by a number' <<<"$out")" = 7 ] || { echo "self-test: wrong report: $out"; exit 1; }
    rm -f "$tree/ui/inbox/Bad.cpp" "$tree/share/Sheet.h"
    bash "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused: $(bash "$0" "$tree")"; exit 1; }
    echo "self-test passed"
    exit 0
fi

src="${1:?usage: check-spacing.sh <src folder>}"
cd "$src"
find . -path ./design -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 -r perl -e '
use strict;
use warnings;

my $calls = qr/\b(setContentsMargins|setSpacing|setHorizontalSpacing|setVerticalSpacing|addSpacing|insertSpacing)\s*\(/;
# A number other than 0 that is not a factor (next to * or /).
my $number = qr{(?<![\w.])(?<![*/]\s)(?<![*/])(?:0*[1-9]\d*(?:\.\d*)?|0?\.\d*[1-9]\d*)(?![\w.])(?!\s*[*/])};

my $bad = 0;
for my $file (@ARGV) {
    open my $in, "<", $file or die "$file: $!";
    my $text = do { local $/; <$in> };
    close $in;
    (my $name = $file) =~ s{^\./}{};
    # Comments out, keeping the line breaks so that places stay right.
    $text =~ s{("(?:[^"\\]|\\.)*")|//[^\n]*|/\*(.*?)\*/}{defined $1 ? $1 : defined $2 ? "\n" x ($2 =~ tr/\n//) : ""}gse;
    while ($text =~ /$calls/g) {
        my ($call, $start) = ($1, $+[0]);
        my ($depth, $end) = (1, $start);
        while ($end < length $text && $depth) {
            my $c = substr($text, $end++, 1);
            ++$depth if $c eq "(";
            --$depth if $c eq ")";
        }
        my $args = substr($text, $start, $end - $start - 1);
        $args =~ s/"(?:[^"\\]|\\.)*"//g;
        next unless $args =~ $number;
        my $line = 1 + (substr($text, 0, $start) =~ tr/\n//);
        (my $one = $args) =~ s/\s+/ /g;
        $one =~ s/^ | $//g;
        print "$name:$line: spaces by a number: $call($one): use a role of design/Metrics.h (Space)\n";
        $bad = 1;
    }
}
exit $bad;
' || { status=$?; [ "$status" = 123 ] && exit 1; echo "check-spacing: the sources could not be read (status $status)"; exit 2; }

#!/usr/bin/env bash
# Checks that no tooltip can show outside text as rich text. Qt draws a tooltip as HTML as soon
# as its text looks like HTML, so a topic title or an application name reaching a tooltip as it
# stands could load pictures or restyle the tip. Every text handed to setToolTip() or
# QToolTip::showText() must be one of:
#   - a translated literal, tr("…") (or Class::tr("…")), with no .arg();
#   - a literal: "…", QStringLiteral("…"), QLatin1String("…"), QString(), {};
#   - plainToolTip(…), which shows any text as the text it is;
#   - a choice (cond ? a : b) between such texts.
# Prints each other call with its place and exits 1 when there is one (2 when the files could not
# be read).
#   tools/check-tooltips.sh <src folder>
#   tools/check-tooltips.sh --self-test     (proves that planted unsafe tooltips are caught)
set -euo pipefail

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/ui"
    cat > "$tree/ui/Good.cpp" <<'EOF'
void Tray::setToolTip(const QString &text) { m_icon->setToolTip(platform::plainToolTip(text)); }
void View::build()
{
    a->setToolTip(tr("Réglages (Ctrl+,)"));
    b->setToolTip(Strings::tr("Fermer"));
    c->setToolTip(ready ? tr("Elle s’installera (bientôt)") : QString());
    d->setToolTip(plainToolTip(topic.title + tr(" · le retirer")));
    e->setToolTip(QStringLiteral("Pelko"));
    f->setToolTip(tr("Un texte sur "
                     "deux lignes"));
    QToolTip::showText(help->globalPos(), plainToolTip(segment.tip), this, rect);
    g->setToolTip({});
}
EOF
    cat > "$tree/ui/Bad.cpp" <<'EOF'
void View::build()
{
    a->setToolTip(topic.title);
    b->setToolTip(tr("%1 sur 10").arg(name));
    QToolTip::showText(help->globalPos(),
                       toolTipOf(tiles().at(index)), this, rect);
    c->setToolTip(ready ? tr("Prêt") : url.toString());
    d->setToolTip(QStringLiteral("Nom : ") + name);
}
EOF
    status=0
    out=$(bash "$0" "$tree" 2>&1) || status=$?
    [ "$status" = 1 ] || { echo "self-test: the planted tooltips give exit status $status, not 1: $out"; exit 1; }
    grep -q '^tooltips that may show outside text as rich text: 5;' <<<"$out" || { echo "self-test: no summary: $out"; exit 1; }
    for line in 3 4 5 7 8; do
        grep -q "^ui/Bad.cpp:$line:" <<<"$out" || { echo "self-test: Bad.cpp:$line not reported: $out"; exit 1; }
    done
    [ "$(grep -c '^ui/' <<<"$out")" = 5 ] || { echo "self-test: safe tooltips reported: $out"; exit 1; }
    rm -f "$tree/ui/Bad.cpp"
    bash "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused"; exit 1; }
    echo "self-test passed"
    exit 0
fi

src="${1:?usage: check-tooltips.sh <src folder>}"
cd "$src"
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
status=0
find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 perl -e '
use strict;
use warnings;

my $literal = qr/"(?:[^"\\]|\\.)*"/s;
my $literals = qr/$literal(?:\s*$literal)*/s;

# Whether the text of one argument is plain by construction.
sub plain {
    my ($text) = @_;
    $text =~ s/^\s+|\s+$//g;
    $text =~ s/^\((.*)\)$/$1/s while $text =~ /^\((.*)\)$/s && balanced($1);
    return 1 if $text =~ /^(?:\w+::)*plainToolTip\s*\(.*\)$/s && balanced(substr($text, index($text, "(") + 1, -1));
    return 1 if $text =~ /^(?:\w+::)*tr\s*\(\s*$literals\s*(?:,\s*(?:$literal|nullptr))?\s*\)$/s;
    return 1 if $text =~ /^(?:QStringLiteral|QLatin1String|u)?\s*\(?\s*$literals\s*\)?$/s;
    return 1 if $text =~ /^(?:QString\s*\(\s*\)|\{\s*\})$/s;
    my ($condition, $yes, $no) = ternary($text);
    return defined $condition && plain($yes) && plain($no);
}

# Splits "c ? a : b" at its outermost ? and matching :.
sub ternary {
    my ($text) = @_;
    my ($depth, $question, $nested) = (0, -1, 0);
    my @chars = split //, $text;
    for (my $i = 0; $i < @chars; ++$i) {
        my $c = $chars[$i];
        if ($c eq q{"}) {
            for (++$i; $i < @chars && $chars[$i] ne q{"}; ++$i) { ++$i if $chars[$i] eq "\\"; }
            next;
        }
        if ($c eq "(" || $c eq "[" || $c eq "{") { ++$depth; next; }
        if ($c eq ")" || $c eq "]" || $c eq "}") { --$depth; next; }
        next if $depth;
        if ($c eq "?") {
            if ($question < 0) { $question = $i } else { ++$nested }
        } elsif ($c eq ":" && $question >= 0) {
            if ($i + 1 < @chars && $chars[$i + 1] eq ":") { ++$i; next; }
            if ($i > 0 && $chars[$i - 1] eq ":") { next; }
            if ($nested) { --$nested; next; }
            return (substr($text, 0, $question), substr($text, $question + 1, $i - $question - 1), substr($text, $i + 1));
        }
    }
    return ();
}

sub balanced {
    my ($text) = @_;
    my $depth = 0;
    (my $bare = $text) =~ s/$literal//g;
    for my $c (split //, $bare) {
        ++$depth if $c eq "(";
        --$depth if $c eq ")";
        return 0 if $depth < 0;
    }
    return $depth == 0;
}

# The arguments of the call whose "(" is at $open, split at top-level commas, and the end.
sub arguments {
    my ($text, $open) = @_;
    my ($depth, $start, @args) = (0, $open + 1);
    for (my $i = $open; $i < length $text; ++$i) {
        my $c = substr($text, $i, 1);
        if ($c eq q{"}) {
            for (++$i; $i < length $text && substr($text, $i, 1) ne q{"}; ++$i) { ++$i if substr($text, $i, 1) eq "\\"; }
            next;
        }
        if ($c eq "(" || $c eq "[" || $c eq "{") { ++$depth; next; }
        if ($c eq "," && $depth == 1) { push @args, substr($text, $start, $i - $start); $start = $i + 1; next; }
        if ($c eq ")" || $c eq "]" || $c eq "}") {
            --$depth;
            if ($depth == 0) { push @args, substr($text, $start, $i - $start); return @args; }
        }
    }
    return ();
}

my $bad = 0;
for my $file (@ARGV) {
    open my $in, "<", $file or die "$file: $!";
    my $text = do { local $/; <$in> };
    close $in;
    (my $name = $file) =~ s{^\./}{};
    # Comments out, keeping the line breaks so that places stay right.
    $text =~ s{("(?:[^"\\]|\\.)*")|//[^\n]*|/\*(.*?)\*/}{defined $1 ? $1 : defined $2 ? ($2 =~ tr/\n//) x "\n" : ""}gse;
    while ($text =~ /\b(setToolTip|QToolTip::showText)\s*\(/g) {
        my ($call, $open) = ($1, $+[0] - 1);
        my $before = substr($text, 0, $-[0]);
        next if $call eq "setToolTip" && $before =~ /\bvoid\s+(?:\w+::)*$/;
        my @args = arguments($text, $open);
        my $shown = $call eq "setToolTip" ? $args[0] : $args[1];
        next unless defined $shown;
        next if $call eq "setToolTip" && $shown =~ /^\s*const\s+QString\s*&/;
        next if plain($shown);
        my $line = 1 + ($before =~ tr/\n//);
        (my $one = $shown) =~ s/\s+/ /g;
        $one =~ s/^ | $//g;
        print "$name:$line: tooltip text that may be shown as rich text: $one\n";
        ++$bad;
    }
}
exit($bad ? 1 : 0);
' >"$tmp" || status=$?
cat "$tmp"
case "$status" in
    0) exit 0 ;;
    123)
        echo "tooltips that may show outside text as rich text: $(grep -c ': tooltip text that may be shown as rich text: ' "$tmp"); give them tr(\"…\") or plainToolTip(…)"
        exit 1 ;;
    *)
        echo "check-tooltips: the sources could not be read (status $status)"
        exit 2 ;;
esac

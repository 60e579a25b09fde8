#!/usr/bin/env bash
# Checks that waiting for the whole topic list lives in one place. At start the topic list may
# hold only a part of the topics; whether it lacks what a reader needs, and when the rest came in,
# is asked of model/WholeListWait (WholeListWait::lacks, onArrival, or an object kept by a screen
# with a waiting state). Outside src/model, the script refuses
#   - a call of the list's own questions: isComplete(), holdsDoneSince(), and holds() on a
#     receiver named after the list (topics, m_topics, m_topicList, list…; other classes' holds(), such
#     as a popover's, stay free);
#   - the list's completed signal (TopicList::completed).
# Comments are not read. Prints each place and exits 1 when there is one (2 when the files could
# not be read).
#   tools/check-whole-list.sh <src folder>
#   tools/check-whole-list.sh --self-test   (proves that planted waits are caught)
set -euo pipefail

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/model" "$tree/ui/shelf" "$tree/app" "$tree/search" "$tree/design"
    cat > "$tree/model/TopicList.cpp" <<'EOF'
bool TopicList::holds(TopicStatus status) const { return !m_part || status == TopicStatus::inbox; }
void Sync::load() { if (!m_list.isComplete()) connect(&m_list, &TopicList::completed, this, &Sync::check); }
EOF
    cat > "$tree/ui/shelf/Good.cpp" <<'EOF'
// The shelf waits while isComplete() is false and refreshes on TopicList::completed.
Shelf::Shelf(const AppContext &context) : m_whole(new WholeListWait(context.topics, TopicStatus::reserve, this))
{
    connect(m_whole, &WholeListWait::arrived, this, &Shelf::refresh);
    WholeListWait::onArrival(context.topics, WholeListWait::everyTopic, this, [this] { refresh(); });
    if (m_popover->holds(widget) || m_cache.holds(name, 0, size))
        return;
    /* store.holds(TopicStatus::done) */
    const QString text = QStringLiteral("isComplete() holds(");
}
EOF
    cat > "$tree/design/Popover.cpp" <<'EOF'
bool Popover::holds(const QWidget *widget) const { return holds(widget->parentWidget()); }
EOF
    cat > "$tree/ui/shelf/Bad.cpp" <<'EOF'
void Shelf::refresh()
{
    if (!m_context.topics.isComplete())
        return;
    m_in = context.topics.holds(TopicStatus::reserve);
    connect(&context.topics,
            &pelko::TopicList::completed, this, &Shelf::refresh);
}
EOF
    cat > "$tree/app/Bad.cpp" <<'EOF'
/* A comment over two lines,
   isComplete() in it. */
Model::Model(const TopicList &store) { m_held = store.holds(*m_status) && m_store->holdsDoneSince(since); }
EOF
    cat > "$tree/search/Bad.h" <<'EOF'
inline bool whole(const TopicList &list) { return list.isComplete(); }
EOF
    status=0
    out=$(bash "$0" "$tree" 2>&1) || status=$?
    [ "$status" = 1 ] || { echo "self-test: the planted waits give exit status $status, not 1: $out"; exit 1; }
    grep -q '^waits for the whole list outside WholeListWait: 6;' <<<"$out" || { echo "self-test: no summary: $out"; exit 1; }
    for place in ui/shelf/Bad.cpp:3 ui/shelf/Bad.cpp:5 ui/shelf/Bad.cpp:7 app/Bad.cpp:3 search/Bad.h:1; do
        grep -q "^$place:" <<<"$out" || { echo "self-test: $place not reported: $out"; exit 1; }
    done
    [ "$(grep -c '^app/Bad.cpp:3:' <<<"$out")" = 2 ] || { echo "self-test: app/Bad.cpp:3 holds two: $out"; exit 1; }
    if grep -q '^model/\|^design/\|Good.cpp' <<<"$out"; then
        echo "self-test: allowed places reported: $out"
        exit 1
    fi
    rm -f "$tree/ui/shelf/Bad.cpp" "$tree/app/Bad.cpp" "$tree/search/Bad.h"
    bash "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused"; exit 1; }
    echo "self-test passed"
    exit 0
fi

src="${1:?usage: check-whole-list.sh <src folder>}"
cd "$src"
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
status=0
find . -type f \( -name '*.h' -o -name '*.cpp' \) -not -path './model/*' -print0 | sort -z | xargs -0 perl -e '
use strict;
use warnings;

my $bad = 0;
for my $file (@ARGV) {
    open my $in, "<", $file or die "$file: $!";
    my $text = do { local $/; <$in> };
    close $in;
    (my $name = $file) =~ s{^\./}{};
    # Comments and string literals out, keeping the line breaks so that places stay right.
    $text =~ s{("(?:[^"\\]|\\.)*")|//[^\n]*|/\*(.*?)\*/}{defined $1 ? q{""} : defined $2 ? "\n" x ($2 =~ tr/\n//) : ""}gse;
    my $receiver = qr/\b(?:m_)?(?:store|topics|topicList|list)\s*(?:\.|->)\s*/;
    while ($text =~ /\bisComplete\s*\(|\bholdsDoneSince\s*\(|$receiver\bholds\s*\(|\bTopicList\s*::\s*completed\b/g) {
        my $what = $&;
        my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
        $what =~ s/\s+//g;
        print "$name:$line: asks the topic list whether it is whole: $what\n";
        ++$bad;
    }
}
exit($bad ? 1 : 0);
' >"$tmp" || status=$?
cat "$tmp"
case "$status" in
    0) exit 0 ;;
    123)
        echo "waits for the whole list outside WholeListWait: $(grep -c ': asks the topic list whether it is whole: ' "$tmp"); ask model/WholeListWait instead"
        exit 1 ;;
    *)
        echo "check-whole-list: the sources could not be read (status $status)"
        exit 2 ;;
esac

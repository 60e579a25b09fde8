#!/usr/bin/env bash
# Checks that only the application layer changes the application's data. The topic list and its
# file (TopicList, TopicFileSync), the search engine and the brief writer are written by src/app (Commands and the application's own
# work), by their own folders (model, search, judging) and by main.cpp; everywhere else (the
# screens, the design system, the platform layers) they are read-only. A const AppContext makes
# the compiler refuse a direct write; this script catches what const cannot see:
#   - a writable handle on one of them: "TopicList &", "SearchEngine *", "QPointer<BriefWriter>",
#     a const_cast to one of them, or a name of the writable side (DataWriters, AppServices);
#   - a call of one of their mutating methods on a receiver named after them (context.topics,
#     m_topics, topicFile, m_topicList, context.engine, briefs()…), however it was obtained.
# The mutating methods are read from the classes' own headers: every public member function that
# is neither const nor static.
#
# Settings have one home too: the settings file and the other key-value stores are written only by
# the typed tables of src/model (Preferences, WidgetSettings) and the ground, src/base (the app group's
# small shared file).
# Everywhere else the script refuses
#   - a call of setValue() or remove() on a receiver named after settings (settings,
#     m_defaults, group.settings()…);
#   - a writable handle on a key-value store ("KeyValueStore &", "MemoryKeyValueStore *") or any
#     QSettings, which write the file directly;
#   - a store object that is not const, except in the programs' mains, which open the files and
#     hand them to the typed tables.
#   tools/check-writes.sh <src folder>
#   tools/check-writes.sh --list <src folder>   (prints the mutating methods found)
#   tools/check-writes.sh --self-test           (proves that planted writes are caught)
set -euo pipefail

# Class name, then its header under the source folder.
classes=(TopicList:model/TopicList.h TopicFileSync:model/file/TopicFileSync.h SearchEngine:search/SearchEngine.h
    BriefWriter:judging/BriefWriter.h)
# Folders (and files) that may write; the paths are relative to the source folder.
writers='^(app|model|search|judging)/|^main\.cpp$'

# The public member functions of `class` in `header` that are neither const nor static, one name
# a line. Comments are dropped; a declaration runs until a line ending in ";", "{" or "}".
mutators() {
    local class="$1" header="$2"
    sed -e 's://.*$::' "$header" | awk -v class="$class" '
        $0 ~ "^class " class "[ :{]" || $0 ~ "^class " class "$" { inside = 1; public = 0; next }
        !inside { next }
        /^};/ { inside = 0; next }
        /^(public|public slots):/ { public = 1; stmt = ""; next }
        /^[a-z ]+:[ \t]*$/ { public = 0; stmt = ""; next }
        !public { next }
        {
            stmt = stmt " " $0
            if ($0 !~ /[;{}][ \t]*$/) next
            s = stmt; stmt = ""
            if (s ~ /[ \t](static|using|enum|struct|class|friend|typedef)[ \t]/) next
            if (s ~ /(Q_OBJECT|Q_PROPERTY|operator|~|= *delete|= *default)/) next
            open = index(s, "(")
            if (open == 0) next
            head = substr(s, 1, open - 1)
            sub(/[ \t]+$/, "", head)
            n = split(head, words, /[ \t*&]+/)
            name = words[n]
            if (name == class || name == "" || n < 2) next
            if (s ~ /\)[ \t]*const([ \t;{]|$)/) next
            print name
        }' | sort -u
}

# Every mutating method of the data classes, as one alternation for grep -E.
mutator_pattern() {
    local src="$1" entry names=""
    for entry in "${classes[@]}"; do
        local header="$src/${entry#*:}"
        [ -f "$header" ] || { echo "check-writes: $header is missing" >&2; return 1; }
        local found
        found=$(mutators "${entry%%:*}" "$header")
        [ -n "$found" ] || { echo "check-writes: no mutating method found in $header" >&2; return 1; }
        names+=" $found"
    done
    # shellcheck disable=SC2086
    printf '%s\n' $names | sort -u | paste -sd'|'
}

# Folders that may write a key-value store, and the mains that may own one.
store_writers='^(model|base)/'
store_owners='^(main\.cpp|[a-z]+/main\.cpp)$'

check_stores() {
    local src="$1"
    local stores='(Ini|Memory)?KeyValueStore'
    local receiver='[[:alnum:]_]*([Ss]ettings|[Dd]efaults)(\(\))?'
    local call="(^|[^[:alnum:]_])${receiver}[[:space:]]*(\.|->)[[:space:]]*(setValue|remove)[[:space:]]*\("
    local handle="(^|[^:[:alnum:]_]|base::)${stores}[[:space:]]*[&*]"
    local qsettings='(^|[^[:alnum:]_])QSettings([^[:alnum:]_]|$)'
    local object="(^|[^:[:alnum:]_]|base::)(Ini|Memory)KeyValueStore[[:space:]]+[[:alnum:]_]+[[:space:]]*[;({]"

    local files=() file rel
    while IFS= read -r -d '' file; do
        rel="${file#"$src"/}"
        [[ "$rel" =~ $store_writers ]] || files+=("$file")
    done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
    [ ${#files[@]} -gt 0 ] || return 0

    local bad=0 hit
    while IFS= read -r hit; do
        file="${hit%%:*}"
        rel="${file#"$src"/}"
        local rest="${hit#*:}"
        local number="${rest%%:*}"
        local text="${rest#*:}"
        text="${text%%//*}"
        local plain="${text//const base::/const }"
        plain=$(sed -E 's/const[[:space:]]+(Ini|Memory)?KeyValueStore//g' <<<"$plain")
        local what=""
        if [[ "$text" =~ $call ]]; then
            what="calls ${BASH_REMATCH[5]}() on a settings store"
        elif [[ "$text" =~ $qsettings ]]; then
            what="uses QSettings, which writes the file itself"
        elif [[ "$plain" =~ $handle ]]; then
            what="holds a writable key-value store"
        elif [[ "$plain" =~ $object ]] && ! [[ "$rel" =~ $store_owners ]]; then
            what="owns a writable key-value store"
        fi
        [ -n "$what" ] || continue
        text="${text#"${text%%[![:space:]]*}"}"
        echo "$rel:$number: $what: $text"
        bad=1
    done < <(grep -nHE "KeyValueStore|QSettings|${call}" "${files[@]}" || true)
    return $bad
}

check() {
    local src="$1" methods
    methods=$(mutator_pattern "$src") || exit 1
    local types='TopicList|TopicFileSync|SearchEngine|BriefWriter'
    # A writable handle: the type followed by & or * or a closing >, once the const ones are gone.
    local handle="(^|[^:[:alnum:]_])(${types})[[:space:]]*([&*]|>)"
    local writable='(^|[^[:alnum:]_])(DataWriters|AppServices)([^[:alnum:]_]|$)'
    local cast="const_cast[[:space:]]*<[^>]*(${types})"
    # A mutating call on a receiver named after the data: context.topics, m_topics, m_topicList,
    # m_topicFile, store, context.engine, briefs()…
    local receiver='([[:alnum:]_]*([Ss]tore|[Ss]toreFile|[Tt]opicFile|[Tt]opicList|[Ee]ngine|[Bb]riefs)|m_topics|[[:alnum:]_]+(\(\))?[[:space:]]*(\.|->)[[:space:]]*topics)(\(\))?'
    local call="(^|[^[:alnum:]_])${receiver}[[:space:]]*(\.|->)[[:space:]]*(${methods})[[:space:]]*\("

    local files=() file rel
    while IFS= read -r -d '' file; do
        rel="${file#"$src"/}"
        [[ "$rel" =~ $writers ]] || files+=("$file")
    done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
    [ ${#files[@]} -gt 0 ] || return 0

    local bad=0 hit
    while IFS= read -r hit; do
        file="${hit%%:*}"
        rel="${file#"$src"/}"
        local rest="${hit#*:}"
        local number="${rest%%:*}"
        # A line comment goes first, so that a comment about a write is no write.
        local text="${rest#*:}"
        text="${text%%//*}"
        local what="" plain="$text" type
        for type in TopicList TopicFileSync SearchEngine BriefWriter; do
            plain="${plain//const $type/}"
        done
        if [[ "$text" =~ $cast ]]; then
            what="casts away the read-only access"
        elif [[ "$text" =~ $writable ]]; then
            what="reaches the writable side (${BASH_REMATCH[2]})"
        elif [[ "$plain" =~ $handle ]]; then
            what="holds a writable ${BASH_REMATCH[2]}"
        elif [[ "$text" =~ $call ]]; then
            what="calls ${BASH_REMATCH[8]}() on the data"
        fi
        [ -n "$what" ] || continue
        text="${text#"${text%%[![:space:]]*}"}"
        echo "$rel:$number: $what: $text"
        bad=1
    done < <(grep -nHE "${types}|DataWriters|AppServices|${call}" "${files[@]}" || true)
    check_stores "$src" || bad=1
    return $bad
}

self_test() {
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/model" "$tree/search" "$tree/judging" "$tree/app" "$tree/ui/inbox" "$tree/ui/topic" \
        "$tree/design"
    # The data classes: a setter, a const reader on two lines, a static, a signal and a private
    # write; only the public non-const, non-static functions count.
    cat > "$tree/model/TopicList.h" <<'EOF'
class TopicList final : public QObject {
    Q_OBJECT

public:
    explicit TopicList(const Clock &clock, QObject *parent = nullptr);
    const QList<Topic> &topics() const { return m_topics; }
    void add(const QList<Topic> &topics); // saves
    QList<Topic> doneThisWeek(const QDateTime &date, Qt::DayOfWeek firstDay = QLocale().firstDayOfWeek(),
                              const QTimeZone &zone = QTimeZone::systemTimeZone()) const;
    void undo();
    static bool inboxOrder(const Topic &a, const Topic &b);

signals:
    void topicsChanged();

private:
    void resetList(QList<Topic> topics);
};
EOF
    mkdir -p "$tree/model/file"
    cat > "$tree/model/file/TopicFileSync.h" <<'EOF'
class TopicFileSync final : public QObject {
public:
    QString saveError() const { return m_saveError; }
    bool flush();
};
EOF
    cat > "$tree/search/SearchEngine.h" <<'EOF'
class SearchEngine final : public QObject {
public:
    const SearchPhase &phase() const { return m_phase; }
    void setPhase(const SearchPhase &phase);
    QCoro::Task<void> run(Start start, std::optional<EngineAgent> agent = std::nullopt);
};
EOF
    cat > "$tree/judging/BriefWriter.h" <<'EOF'
class BriefWriter final : public QObject {
public:
    bool hasFailed(const QUuid &id) const { return m_failed.contains(id); }
    void retry(const QUuid &id, TopicList &store, TopicFileSync &file, Preferences &prefs);
};
EOF
    local found
    found=$(mutators TopicList "$tree/model/TopicList.h" | paste -sd' ')
    [ "$found" = "add undo" ] || { echo "self-test: mutating methods read as \"$found\""; exit 1; }

    # Reads, and writes where they belong: nothing to report.
    cat > "$tree/ui/inbox/Reads.cpp" <<'EOF'
#include "model/TopicList.h"
void Reads::refresh(const TopicList &store, const TopicFileSync &file, const SearchEngine *engine)
{
    connect(&m_context.topics, &TopicList::topicsChanged, this, &Reads::refresh);
    if (m_context.topicFile.saveError().isEmpty() && file.saveError().isEmpty())
        m_rows->setTopics(store.topics());
    const auto topic = m_context.topics.topic(m_id); // m_context.topics.add({}) would be a write
    m_list.add(topic);
    m_layout->removeWidget(m_row);
    m_context.commands.setNote(m_id, note);
    if (engine->phase().isRunning() && m_context.briefs.hasFailed(m_id))
        m_context.commands.retryBrief(m_id);
}
EOF
    cat > "$tree/app/Commands.cpp" <<'EOF'
void Commands::triage(const QUuid &id, TopicStatus status)
{
    TopicList &store = m_data.topics;
    store.add({});
    m_data.topicFile.flush();
    m_data.engine.setPhase(SearchPhase::idle());
}
EOF
    echo 'int main() { app::AppServices services; services.writers().topics.flush(); }' > "$tree/main.cpp"
    # Settings written where they belong, owned by a main, read elsewhere: nothing to report.
    mkdir -p "$tree/base" "$tree/share" "$tree/ui/settings"
    cat > "$tree/model/Preferences.cpp" <<'EOF'
void write(base::KeyValueStore &store, const QString &key) { store.setValue(key, 1); m_store.remove(key); }
EOF
    echo 'void AppGroup::setAccent() const { settings().setValue(accentKey, m_accent); }' > "$tree/base/Group.cpp"
    cat > "$tree/share/main.cpp" <<'EOF'
int main()
{
    base::IniKeyValueStore settings;
    Preferences preferences(settings, accent);
    const base::IniKeyValueStore read;
}
EOF
    cat > "$tree/ui/settings/Reads.cpp" <<'EOF'
// QSettings would mangle the lists; m_context.defaults.setValue(key, 1) would be a write.
void Reads::show(const base::KeyValueStore &settings, const MemoryKeyValueStore *spare)
{
    m_label->setText(settings.string(QStringLiteral("agent")).value_or(QString()));
    m_slider->setValue(3);
    m_failed.remove(m_id);
    m_settingsRow->setValue(2);
    m_context.preferences.setAgent(AgentChoice::codex);
}
EOF
    "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused: $("$0" "$tree")"; exit 1; }

    # Planted writes, one a line.
    cat > "$tree/ui/topic/Writes.cpp" <<'EOF'
void Writes::plant()
{
    m_store.add(topics);
    context().engine->setPhase(SearchPhase::idle());
    briefs().retry(id, store, prefs);
    auto &store = const_cast<TopicList &>(m_context.topics);
    TopicList *held = nullptr;
    QPointer<SearchEngine> engine;
    const app::DataWriters data = services.writers();
    m_context.topicFile.flush();
    TopicFileSync &file = m_data.topicFile;
    m_context.topics.undo();
}
EOF
    echo 'void takeStore(BriefWriter &writer);' > "$tree/design/Hook.h"
    # Planted settings writes, one a line.
    echo 'void choose(base::KeyValueStore &store, const QString &code) { store.setValue(key, code); }' \
        > "$tree/judging/Lang.cpp"
    echo 'void Updates::skip() { m_settings.setValue(QStringLiteral("updateSkippedVersion"), m_version); }' \
        > "$tree/app/Updates.cpp"
    cat > "$tree/ui/settings/Stores.cpp" <<'EOF'
void Stores::plant()
{
    m_context.defaults.setValue(QStringLiteral("agent"), agent.raw());
    group.settings().remove(QStringLiteral("accent"));
    QSettings legacy;
    base::IniKeyValueStore file(path);
    MemoryKeyValueStore *spare = nullptr;
}
EOF
    local out
    if out=$("$0" "$tree" 2>&1); then
        echo "self-test: the planted writes were not caught"; exit 1
    fi
    local expected
    expected=$(
        cat <<'EOF'
design/Hook.h:1: holds a writable BriefWriter
ui/topic/Writes.cpp:3: calls add() on the data
ui/topic/Writes.cpp:4: calls setPhase() on the data
ui/topic/Writes.cpp:5: calls retry() on the data
ui/topic/Writes.cpp:6: casts away the read-only access
ui/topic/Writes.cpp:7: holds a writable TopicList
ui/topic/Writes.cpp:8: holds a writable SearchEngine
ui/topic/Writes.cpp:9: reaches the writable side (DataWriters)
ui/topic/Writes.cpp:10: calls flush() on the data
ui/topic/Writes.cpp:11: holds a writable TopicFileSync
ui/topic/Writes.cpp:12: calls undo() on the data
app/Updates.cpp:1: calls setValue() on a settings store
judging/Lang.cpp:1: holds a writable key-value store
ui/settings/Stores.cpp:3: calls setValue() on a settings store
ui/settings/Stores.cpp:4: calls remove() on a settings store
ui/settings/Stores.cpp:5: uses QSettings, which writes the file itself
ui/settings/Stores.cpp:6: owns a writable key-value store
ui/settings/Stores.cpp:7: holds a writable key-value store
EOF
    )
    local got
    got=$(sed -e 's/\(: [^:]*\): .*/\1/' <<<"$out")
    [ "$got" = "$expected" ] || { printf 'self-test: wrong report:\n%s\nexpected:\n%s\n' "$out" "$expected"; exit 1; }
    echo "self-test passed"
}

case "${1:-}" in
--self-test) self_test ;;
--list)
    src="${2:?usage: check-writes.sh --list <src folder>}"
    mutator_pattern "$src" | tr '|' '\n'
    ;;
*)
    check "${1:?usage: check-writes.sh <src folder>}"
    ;;
esac

#pragma once

#include "model/Gallery.h"
#include "model/Judgment.h"
#include "model/Tier.h"

#include "model/KeptText.h"
#include "model/OptionalDateTime.h"
#include "model/Packing.h"
#include "model/TopicSources.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace pelko {

struct TopicEntry;

// Where a topic stands in the triage.
//   pending: a captured link waiting to be studied at the next search
//   inbox: judged, waiting to be sorted ("À trier")
//   program: kept for this week's program
//   reserve: put off to the reserve
//   done: finished, in the library, may be rated
//   dismissed: set aside
enum class TopicStatus : quint8 { pending, inbox, program, reserve, done, dismissed };

template <>
struct EnumTable<TopicStatus> {
    static constexpr std::array entries{
        EnumEntry<TopicStatus>{TopicStatus::pending, "pending"},
        EnumEntry<TopicStatus>{TopicStatus::inbox, "inbox"},
        EnumEntry<TopicStatus>{TopicStatus::program, "program"},
        EnumEntry<TopicStatus>{TopicStatus::reserve, "reserve"},
        EnumEntry<TopicStatus>{TopicStatus::done, "done"},
        EnumEntry<TopicStatus>{TopicStatus::dismissed, "dismissed"},
    };
};

// The person's rating of a done topic.
enum class Worth : quint8 { meh, useful, gem };

template <>
struct EnumTable<Worth> {
    static constexpr std::array entries{
        EnumEntry<Worth>{Worth::meh, "meh"},
        EnumEntry<Worth>{Worth::useful, "useful"},
        EnumEntry<Worth>{Worth::gem, "gem"},
    };
};

// "Bof", "Utile", "Pépite".
QString worthLabel(Worth worth);

// An optional value held apart from its topic behind one pointer: for the fields most topics
// lack (an urgency, a correction, a rare text), so that a topic without one does not carry its
// room, and for the values many topics hold alike (a project's or a kind's name, the judge's
// criteria), so that the topics read from one file share one copy of each.
// Reads like a std::optional<T>; copies share the value until one of them changes it.
template <typename T>
class Seldom {
public:
    Seldom() = default;
    Seldom(std::nullopt_t) {}
    Seldom(const T &value) : m_box(new Box{QAtomicInt(1), value}) {}
    Seldom(T &&value) : m_box(new Box{QAtomicInt(1), std::move(value)}) {}
    // From what makes a T ("Atlas" for a text). The constraint leaves out Seldom itself, so the
    // copy and move constructors stay the ones chosen for a Seldom.
    template <typename U>
    requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, Seldom> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::optional<T>> &&
             // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
             !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>) Seldom(U &&value)
        : m_box(new Box{QAtomicInt(1), T(std::forward<U>(value))})
    {}
    Seldom(const std::optional<T> &value)
    {
        if (value)
            m_box = new Box{QAtomicInt(1), *value};
    }
    Seldom(std::optional<T> &&value)
    {
        if (value)
            m_box = new Box{QAtomicInt(1), std::move(*value)};
    }
    Seldom(const Seldom &other) noexcept : m_box(other.m_box)
    {
        if (m_box)
            m_box->ref.ref();
    }
    Seldom(Seldom &&other) noexcept : m_box(std::exchange(other.m_box, nullptr)) {}
    Seldom &operator=(const Seldom &other) noexcept
    {
        if (this != &other)
            Seldom(other).swap(*this);
        return *this;
    }
    Seldom &operator=(Seldom &&other) noexcept
    {
        Seldom(std::move(other)).swap(*this);
        return *this;
    }
    ~Seldom() { reset(); }
    void swap(Seldom &other) noexcept { std::swap(m_box, other.m_box); }

    bool has_value() const { return m_box != nullptr; }
    explicit operator bool() const { return has_value(); }
    void reset() noexcept
    {
        if (m_box && !m_box->ref.deref())
            delete m_box;
        m_box = nullptr;
    }
    // The value; only when there is one.
    const T &value() const { return m_box->value; }
    const T &operator*() const { return m_box->value; }
    const T *operator->() const { return &m_box->value; }
    // The value to change: this copy's own from then on.
    T &operator*()
    {
        detach();
        return m_box->value;
    }
    T *operator->()
    {
        detach();
        return &m_box->value;
    }
    T value_or(const T &fallback) const { return m_box ? m_box->value : fallback; }
    operator std::optional<T>() const { return m_box ? std::optional<T>(m_box->value) : std::nullopt; }
    // Whether this copy and `other` share the one value.
    bool sharesWith(const Seldom &other) const { return m_box && m_box == other.m_box; }

    bool operator==(const Seldom &other) const
    {
        return m_box == other.m_box || (m_box && other.m_box && m_box->value == other.m_box->value);
    }
    bool operator==(const std::optional<T> &other) const
    {
        return other ? has_value() && m_box->value == *other : !has_value();
    }
    bool operator==(std::nullopt_t) const { return !has_value(); }
    bool operator==(const T &other) const { return m_box && m_box->value == other; }

private:
    struct Box {
        QAtomicInt ref;
        T value;
    };
    void detach()
    {
        if (m_box && m_box->ref.loadRelaxed() != 1)
            *this = Seldom(m_box->value);
    }

    Box *m_box = nullptr;
};

// The person's correction of the judge's score.
struct Correction {
    qint64 score = 0;            // the person's own score, 0 to 10
    QStringList tags;            // reasons: see reasonTags(); may be empty
    std::optional<QString> text; // the person's own words
    QDateTime at = QDateTime::currentDateTimeUtc();

    // "trop général", "déjà vu", "hors de mon domaine", "plus important que ça", "pas fiable".
    static QStringList reasonTags();
    // The shown text of a reason tag: one of the five is translated, any other text is kept.
    static QString tagLabel(const QString &tag);

    static Decoded<Correction> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const Correction &) const = default;
};

// The reading brief written for a topic.
struct Brief {
    struct Part {
        QString title;
        QString body;

        static Decoded<Part> fromJson(const QJsonValue &value);
        QJsonObject toJson() const;
        bool operator==(const Part &) const = default;
    };

    struct Source {
        QString title;
        QUrl url;
        QString adds; // what this source adds

        static Decoded<Source> fromJson(const QJsonValue &value);
        QJsonObject toJson() const;
        bool operator==(const Source &) const = default;
    };

    QStringList essentials;
    QList<Part> details;
    std::optional<QString> code; // shown in a monospaced font
    std::optional<QString> forProject;
    std::optional<QString> unclear;
    QList<Source> sources;
    qint64 minutes = 0;
    QDateTime writtenAt = QDateTime::currentDateTimeUtc();

    static Decoded<Brief> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const Brief &) const = default;
};

// A topic's reading brief kept as its JSON text (compact UTF-8, compressed when that makes it
// smaller) until it is read: a brief is long and shown only when its topic is opened, while the
// topic list holds every topic at once. It reads like a std::optional<Brief>, each read decoding the
// text anew (a copy; a Brief to change is assigned back whole). The text is the one Brief::toJson
// gives, compressed the one way, so two kept briefs are equal when their kept bytes are.
class KeptBrief {
public:
    KeptBrief() = default;
    KeptBrief(std::nullopt_t) {}
    KeptBrief(const Brief &brief);
    KeptBrief(const std::optional<Brief> &brief);

    bool has_value() const { return !m_bytes.isEmpty(); }
    explicit operator bool() const { return has_value(); }
    void reset() { m_bytes = PackedBytes(); }
    // The brief (a default one when there is none).
    Brief value() const;
    Brief operator*() const { return value(); }
    // `topic.brief->essentials`: the brief decoded for the length of the expression.
    struct Arrow {
        Brief brief;
        const Brief *operator->() const { return &brief; }
    };
    Arrow operator->() const { return {value()}; }
    operator std::optional<Brief>() const;

    // Its JSON object, as the topic file holds it (empty when there is none).
    QJsonObject toJson() const;
    // The bytes it is kept as.
    qsizetype packedSize() const { return m_bytes.size(); }

    bool operator==(const KeptBrief &other) const { return m_bytes == other.m_bytes; }
    bool operator==(const std::optional<Brief> &other) const { return *this == KeptBrief(other); }
    bool operator==(const Brief &other) const { return *this == KeptBrief(other); }
    bool operator==(std::nullopt_t) const { return !has_value(); }

private:
    friend struct TopicEntry; // the start record keeps the bytes as they stand
    // Its JSON text, whether it is packed or not.
    QByteArray json() const;

    // The JSON text as it is ("{..."), or packed by packText (its first byte is then never "{"),
    // whichever is notably smaller.
    PackedBytes m_bytes;
};

// The texts of a topic: read when it is shown, searched or briefed, never when it is sorted,
// counted or filtered. The rows show the one-line summary: they decode the block once for a topic
// that comes on show and keep that line while they show it.
struct TopicTexts {
    std::optional<QString> tldr; // the summary in one line, which the rows show
    QString summary;
    QString why;
    QString firstStep;
    std::optional<QStringList> changes;
    std::optional<QString> risks;
    std::optional<QString> seenText; // the captured page's text as it came with the capture

    bool operator==(const TopicTexts &) const = default;
};

// One thing found for the person, the judge's verdict on it, and what the person did with it.
// A plain value: the topic list keeps the one list; everyone else copies and hands back.
// Identified by `id`; equal when all 35 fields are equal, and the fields this build does not
// know (otherFields) too.
//
// What lists, sorts, tiers, counts and the search's filters read is held as it is; the texts
// (TopicTexts, the one-line summary with them) are held as one compact block (their JSON text,
// compressed when that pays) and decoded by the one call that names the cost: the topic list
// holds every topic at once, most of them never shown.
struct Topic {
    QUuid id = QUuid::createUuid();
    KeptText title;   // UTF-8: read as a QString where it is shown
    qint64 score = 0; // 0 to 10 as the judge gave it; never clamped
    qint64 minutes = 0;
    qint64 postponedCount = 0;
    // The small values side by side, in the room of one number.
    Gallery gallery = Gallery::stack;
    TopicStatus status = TopicStatus::inbox;
    std::optional<ReadLevel> readLevel;
    std::optional<Worth> worth;
    Seldom<QString> project;
    Seldom<QString> interest;
    Seldom<QString> kind; // free text: an ItemKind name or a French kind ("faille", "casse"...)
    Seldom<Judgment::Urgency> urgency;
    Seldom<Judgment::Criteria> criteria;
    Seldom<Correction> correction;
    // Rare texts (a dependency's name and versions, a capture's note) are held apart.
    Seldom<QString> dependency;
    Seldom<QString> currentVersion;
    Seldom<QString> newVersion;
    Seldom<QString> publishedOn; // "YYYY-MM-DD"
    KeptSources sources;         // the first one is the main link
    QDateTime foundAt = QDateTime::currentDateTimeUtc();
    OptionalDateTime triagedAt;
    OptionalDateTime doneAt;
    // When the person decided to keep it (moved into the program or done from elsewhere);
    // unlike triagedAt, marking it done later leaves this date alone. Absent in files written
    // before it was recorded, and while the topic is neither in the program nor done.
    OptionalDateTime keptAt;
    // When Pelko last changed it (any edit of the person's, a brief, an undo): what tells which of
    // two versions changed last when another Pelko changed it too. Absent in files written before
    // it was recorded and on topics never changed since they were found.
    OptionalDateTime changedAt;
    Seldom<QUrl> capturedURL; // a capture's own link
    Seldom<QString> note;
    KeptBrief brief;

    // ---- The texts, packed until read ----
    // decodeTexts() inflates and parses the whole block at each call (several microseconds): a
    // screen reads it once for the topic it shows, never per row or per paint. A change encodes the
    // block again, so a topic changed in memory keeps its new texts until it is written.
    TopicTexts decodeTexts() const;
    void setTexts(const TopicTexts &texts);
    void setTldr(const std::optional<QString> &tldr);
    void setSummary(const QString &summary);
    void setWhy(const QString &why);
    void setFirstStep(const QString &firstStep);
    void setChanges(const std::optional<QStringList> &changes);
    void setRisks(const std::optional<QString> &risks);
    void setSeenText(const std::optional<QString> &seenText);
    // How many times any topic's texts or brief were decoded in this process, for the tests that
    // check a path decodes none.
    static quint64 decodeCount();
    // The bytes the texts are kept as: the one block for as long as the texts do not change (any
    // change packs them anew), shared by the copies of the topic.
    qsizetype packedTextsSize() const { return m_texts.size(); }
    const PackedBytes &packedTexts() const { return m_texts; }

    // ---- Fields this build does not know ----
    // Keys of the topic's object that no field here reads (written by a newer Pelko on another
    // machine, or by another program), kept as they came and written back with the topic, so
    // that a round trip through this build loses none of them. Most topics have none and hold
    // nothing for them.
    QJsonObject otherFields() const;
    void setOtherFields(const QJsonObject &fields);
    bool hasOtherFields() const { return !m_otherFields.isEmpty(); }

    static Decoded<Topic> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const Topic &) const = default;

    // ---- Derived for display (never stored) ----

    // An urgency of level now; or a score of 9 or more with the kind exactly "faille" or "casse".
    // The one rule for tiers, program order and urgent tags alike.
    bool isUrgent() const;
    // toDig when nothing could be read, then urgent, then by score (8+, 6-7, the rest).
    Tier tier() const;
    // The one-line provenance under the title: project, interest or gallery title.
    QString contextLine() const;
    // "Avant le 26 oct." for a dated urgency, else the capitalised reason, else "Urgent".
    std::optional<QString> urgencyLabel() const;
    // "Publié le 26 octobre" when publishedOn is a calendar date.
    std::optional<QString> publishedLabel() const;
    // The host of the first link without "www.", "GitHub · owner/repo", or "Source".
    QString sourceLabel() const;
    // The shown name of a kind text ("faille" → "Sécurité"...); unknown or absent kinds give none.
    static std::optional<QString> kindLabel(const std::optional<QString> &kind);

private:
    friend struct TopicEntry; // the start record keeps the bytes as they stand
    template <typename Value>
    void setText(Value TopicTexts::*field, const Value &value);
    // The long texts' JSON object (the file's keys), compact, packed by packText when that makes
    // it notably smaller (its first byte is then never "{"); empty when every text is
    // empty or absent. One set of texts is always kept as the same bytes, so equal topics compare
    // equal.
    PackedBytes m_texts;
    // The fields this build does not know: their JSON object, compact (keys sorted, so that equal
    // fields are equal bytes); empty when there are none.
    PackedBytes m_otherFields;
};

} // namespace pelko

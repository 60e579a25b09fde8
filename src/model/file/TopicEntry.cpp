/*
 * Turns a topic into one flat run of bytes and back again. The writing side puts down a bit mask
 * of the optional fields present, then the fields, the links and the blocks already packed; the
 * reading side takes them in exactly that order, because nothing in the bytes names a field. A
 * change on one side therefore needs the same change at the same place on the other. A failed read
 * sticks in the reader, so most fields are taken without a check and one test at the end settles
 * the whole entry. The mark is a digest of a sample topic's entry, so it follows the layout by
 * itself.
 */
#include "model/file/TopicEntry.h"

#include "model/TextPacking.h"
#include "model/TopicSharing.h"
#include "model/file/TopicFile.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace pelko {

namespace {

// Which of the optional fields an entry holds, one bit each.
enum Has : quint32 {
    hasProject = 1u << 0,
    hasInterest = 1u << 1,
    hasKind = 1u << 2,
    hasReadLevel = 1u << 3,
    hasUrgency = 1u << 4,
    hasCriteria = 1u << 5,
    hasCorrection = 1u << 6,
    hasDependency = 1u << 7,
    hasCurrentVersion = 1u << 8,
    hasNewVersion = 1u << 9,
    hasPublishedOn = 1u << 10,
    hasTriagedAt = 1u << 11,
    hasDoneAt = 1u << 12,
    hasKeptAt = 1u << 13,
    hasWorth = 1u << 14,
    hasCapturedUrl = 1u << 15,
    hasNote = 1u << 16,
    hasOtherFields = 1u << 17,
    // The highest bit, yet its date is written right after that of hasKeptAt: the bits say what is
    // present, not where it stands.
    hasChangedAt = 1u << 18,
    // Bits 0 to 18, that is 0x7FFFF. A new bit must widen this, or read refuses the entries that
    // carry it.
    hasEverything = (1u << 19) - 1,
};

// A date as the topic file writes it: the UTC second it falls in (an invalid date is written as
// the epoch).
qint64 secondsOf(const QDateTime &date)
{
    if (!date.isValid())
        return 0;
    const qint64 ms = date.toMSecsSinceEpoch();
    // Rounds down before the epoch too, where plain division would round towards zero: -1 ms gives
    // -1, -1000 ms gives -1 and -1500 ms gives -2.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

// Numbers little-endian, texts as UTF-8 and blocks of bytes after their length.
class Writer {
public:
    explicit Writer(QByteArray &out) : m_out(out) {}

    void byte(quint8 value) { m_out.append(char(value)); }
    void u32(quint32 value)
    {
        const quint32 little = qToLittleEndian(value);
        m_out.append(reinterpret_cast<const char *>(&little), sizeof little);
    }
    void i64(qint64 value)
    {
        const qint64 little = qToLittleEndian(value);
        m_out.append(reinterpret_cast<const char *>(&little), sizeof little);
    }
    void bytes(QByteArrayView bytes)
    {
        // The length takes four bytes even for an empty block, so "abc" takes seven. The limits
        // read puts on its counts rest on this.
        u32(quint32(bytes.size()));
        m_out.append(bytes.data(), bytes.size());
    }
    void text(const QString &text) { bytes(text.toUtf8()); }
    void date(const QDateTime &date) { i64(secondsOf(date)); }
    template <typename E>
    void enumValue(E value)
    {
        // The enumerator's number is stored, not its name: renumbering an enum changes what
        // existing bytes mean.
        byte(quint8(value));
    }

private:
    QByteArray &m_out;
};

// Reads what Writer wrote; once anything is missing or out of range, every read gives nothing
// and ok() is false.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_end; }

    quint8 byte()
    {
        if (!take(1))
            return 0;
        // take has already stepped past the value, so it is read just behind the cursor, here and
        // in u32 and i64.
        return quint8(m_at[-1]);
    }
    quint32 u32()
    {
        if (!take(4))
            return 0;
        return qFromLittleEndian<quint32>(m_at - 4);
    }
    qint64 i64()
    {
        if (!take(8))
            return 0;
        return qFromLittleEndian<qint64>(m_at - 8);
    }
    QByteArrayView bytes()
    {
        const quint32 size = u32();
        // When the length itself could not be read, size is 0 but take still fails, since a
        // failure sticks. The view returned points into the entry's own bytes and is good only as
        // long as they are.
        if (!take(size))
            return {};
        return {m_at - size, qsizetype(size)};
    }
    QString text() { return QString::fromUtf8(bytes()); }
    // After a failure this is the epoch, a valid date: only ok() tells it from one that was
    // written.
    QDateTime date() { return QDateTime::fromSecsSinceEpoch(i64(), Qt::UTC); }
    template <TextEnum E>
    E enumValue()
    {
        const quint8 value = byte();
        const auto &entries = EnumTable<E>::entries;
        // A number outside the enum's table fails the whole entry, and the table's first value is
        // returned so that no E ever holds an unlisted number.
        if (std::none_of(entries.cbegin(), entries.cend(), [value](const auto &e) { return quint8(e.value) == value; }))
            m_ok = false;
        return m_ok ? E(value) : entries[0].value;
    }

private:
    bool take(quint64 count)
    {
        // The count is compared with the bytes left before the pointer moves: a damaged length of
        // 4294967295 with 10 bytes left is refused without forming a pointer past the end. Moving
        // to the end on failure makes atEnd() true as well, so atEnd() alone proves nothing.
        if (!m_ok || count > quint64(m_end - m_at)) {
            m_ok = false;
            m_at = m_end;
            return false;
        }
        m_at += count;
        return true;
    }

    // Only take moves it, and never past m_end.
    const char *m_at;
    const char *m_end;
    bool m_ok = true;
};

} // namespace

void TopicEntry::append(QByteArray &bytes, const Topic &t)
{
    quint32 has = 0;
    const auto mark = [&has](bool present, Has bit) {
        if (present)
            has |= bit;
    };
    mark(t.project.has_value(), hasProject);
    mark(t.interest.has_value(), hasInterest);
    mark(t.kind.has_value(), hasKind);
    mark(t.readLevel.has_value(), hasReadLevel);
    mark(t.urgency.has_value(), hasUrgency);
    mark(t.criteria.has_value(), hasCriteria);
    mark(t.correction.has_value(), hasCorrection);
    mark(t.dependency.has_value(), hasDependency);
    mark(t.currentVersion.has_value(), hasCurrentVersion);
    mark(t.newVersion.has_value(), hasNewVersion);
    mark(t.publishedOn.has_value(), hasPublishedOn);
    mark(t.triagedAt.has_value(), hasTriagedAt);
    mark(t.doneAt.has_value(), hasDoneAt);
    mark(t.keptAt.has_value(), hasKeptAt);
    mark(t.changedAt.has_value(), hasChangedAt);
    mark(t.worth.has_value(), hasWorth);
    mark(t.capturedURL.has_value(), hasCapturedUrl);
    mark(t.note.has_value(), hasNote);
    mark(t.hasOtherFields(), hasOtherFields);

    Writer out(bytes);
    // The mask goes first, as read must know which fields follow before it meets them.
    out.u32(has);
    out.bytes(t.id.toRfc4122());
    out.text(t.title.toString());
    out.i64(t.score);
    out.enumValue(t.gallery);
    out.i64(t.minutes);
    out.enumValue(t.status);
    out.i64(t.postponedCount);
    out.date(t.foundAt);
    if (t.project)
        out.text(*t.project);
    if (t.interest)
        out.text(*t.interest);
    if (t.kind)
        out.text(*t.kind);
    if (t.readLevel)
        out.enumValue(*t.readLevel);
    if (t.urgency) {
        const Judgment::Urgency &u = *t.urgency;
        out.enumValue(u.level);
        // Bit 0 for the date, bit 1 for the reason: both present gives 3, the highest value read
        // accepts.
        out.byte(quint8((u.date ? 1 : 0) | (u.reason ? 2 : 0)));
        if (u.date)
            out.text(*u.date);
        if (u.reason)
            out.text(*u.reason);
    }
    if (t.criteria) {
        const Judgment::Criteria &c = *t.criteria;
        // Five bare numbers, 40 bytes in all: read must list them in the same order, since a swap
        // would go unnoticed.
        for (const qint64 value : {c.impact, c.actionability, c.novelty, c.reliability, c.effortMinutes})
            out.i64(value);
    }
    if (t.correction) {
        const Correction &c = *t.correction;
        out.i64(c.score);
        out.u32(quint32(c.tags.size()));
        for (const QString &tag : c.tags)
            out.text(tag);
        out.byte(c.text ? 1 : 0);
        if (c.text)
            out.text(*c.text);
        out.date(c.at);
    }
    for (const auto &[field, bit] :
         {std::pair{&t.dependency, hasDependency}, std::pair{&t.currentVersion, hasCurrentVersion},
          std::pair{&t.newVersion, hasNewVersion}, std::pair{&t.publishedOn, hasPublishedOn}}) {
        // The inner star reaches the optional and the outer one its text; the bit tested was set
        // from that same optional.
        if (has & bit)
            out.text(**field);
    }
    for (const auto &[field, bit] : {std::pair{&t.triagedAt, hasTriagedAt}, std::pair{&t.doneAt, hasDoneAt},
                                     std::pair{&t.keptAt, hasKeptAt}, std::pair{&t.changedAt, hasChangedAt}}) {
        if (has & bit)
            out.date(**field);
    }
    if (t.worth)
        out.enumValue(*t.worth);
    if (t.capturedURL)
        out.text(JsonCodec<QUrl>::encode(*t.capturedURL).toString());
    if (t.note)
        out.text(*t.note);
    out.u32(quint32(t.sources.size()));
    for (const TopicSource &source : t.sources) {
        // A link titled as the topic is costs one byte for its title. With its address's four
        // length bytes, that makes the five bytes read counts on as a link's least size.
        const bool sameTitle = source.title == t.title;
        out.byte(sameTitle ? 1 : 0);
        if (!sameTitle)
            out.text(source.title);
        out.bytes(source.url.m_text.view());
    }
    // The brief and the texts have no bit in the mask: they are written even when empty, as a bare
    // length.
    out.bytes(t.brief.m_bytes.view());
    out.bytes(t.m_texts.view());
    if (has & hasOtherFields)
        out.bytes(t.m_otherFields.view());
}

std::optional<Topic> TopicEntry::read(QByteArrayView entry)
{
    Reader in(entry);
    // An entry shorter than four bytes gives 0 here and is then refused at the id, which comes
    // back empty.
    const quint32 has = in.u32();
    // A field behind an unknown bit has an unknown length and could not be stepped over, so the
    // entry is refused.
    if (has & ~quint32(hasEverything))
        return std::nullopt;
    // An absent field reads nothing and leaves the cursor where it is. Each call moves the shared
    // reader, so the calls below must keep append's order.
    const auto optionalText = [&](Has bit) { return has & bit ? std::optional(in.text()) : std::nullopt; };
    const auto optionalDate = [&](Has bit) { return has & bit ? std::optional(in.date()) : std::nullopt; };

    Topic t;
    const QByteArrayView id = in.bytes();
    if (id.size() != 16)
        return std::nullopt;
    t.id = QUuid::fromRfc4122(id);
    t.title = KeptText::fromUtf8(in.bytes());
    t.score = in.i64();
    t.gallery = in.enumValue<Gallery>();
    t.minutes = in.i64();
    t.status = in.enumValue<TopicStatus>();
    t.postponedCount = in.i64();
    t.foundAt = in.date();
    t.project = sharedName(optionalText(hasProject));
    t.interest = sharedName(optionalText(hasInterest));
    t.kind = sharedName(optionalText(hasKind));
    if (has & hasReadLevel)
        t.readLevel = in.enumValue<ReadLevel>();
    if (has & hasUrgency) {
        Judgment::Urgency u;
        u.level = in.enumValue<Judgment::Urgency::Level>();
        const quint8 parts = in.byte();
        if (parts & ~quint8(3))
            return std::nullopt;
        if (parts & 1)
            u.date = in.text();
        if (parts & 2)
            u.reason = in.text();
        t.urgency = std::move(u);
    }
    if (has & hasCriteria) {
        Judgment::Criteria c;
        for (qint64 *value : {&c.impact, &c.actionability, &c.novelty, &c.reliability, &c.effortMinutes})
            *value = in.i64();
        t.criteria = sharedCriteria(c);
    }
    if (has & hasCorrection) {
        Correction c;
        c.score = in.i64();
        const quint32 tags = in.u32();
        // Each tag takes at least its length's four bytes: more than that is no entry.
        if (tags > quint32(entry.size()) / 4)
            return std::nullopt;
        // Stops at the first failed read; otherwise a wrong count within the limit would go on
        // adding empty tags.
        for (quint32 i = 0; i < tags && in.ok(); ++i)
            c.tags.append(in.text());
        const quint8 hasText = in.byte();
        if (hasText > 1)
            return std::nullopt;
        if (hasText)
            c.text = in.text();
        c.at = in.date();
        t.correction = std::move(c);
    }
    t.dependency = sharedName(optionalText(hasDependency));
    t.currentVersion = sharedName(optionalText(hasCurrentVersion));
    t.newVersion = sharedName(optionalText(hasNewVersion));
    t.publishedOn = sharedName(optionalText(hasPublishedOn));
    t.triagedAt = optionalDate(hasTriagedAt);
    t.doneAt = optionalDate(hasDoneAt);
    t.keptAt = optionalDate(hasKeptAt);
    t.changedAt = optionalDate(hasChangedAt);
    if (has & hasWorth)
        t.worth = in.enumValue<Worth>();
    if (has & hasCapturedUrl) {
        // Read as the topic file's link is read.
        Decoded<QUrl> url = JsonCodec<QUrl>::decode(QJsonValue(in.text()));
        if (!url)
            return std::nullopt;
        t.capturedURL = std::move(url).value();
    }
    t.note = optionalText(hasNote);
    const quint32 sources = in.u32();
    // Each link takes at least five bytes.
    if (sources > quint32(entry.size()) / 5)
        return std::nullopt;
    // A link's title most often is the topic's own: held once.
    KeptSources::Builder links(t.title);
    for (quint32 i = 0; i < sources && in.ok(); ++i) {
        const quint8 sameTitle = in.byte();
        if (sameTitle > 1)
            return std::nullopt;
        if (sameTitle) {
            links.addTitledAsTopic(in.bytes());
        } else {
            // Read in a statement of its own: C++ does not fix the order in which arguments are
            // evaluated, so two reads inside one call could swap the title and the address.
            const QByteArrayView title = in.bytes();
            links.addUtf8Titled(title, in.bytes());
        }
    }
    t.sources = links.take();
    const QByteArrayView brief = in.bytes();
    const QByteArrayView texts = in.bytes();
    if (has & hasOtherFields) {
        // Taken as they are only when they read as setOtherFields keeps them.
        const QByteArrayView other = in.bytes();
        // Wraps the entry's bytes without copying them; they only need to last for the parsing.
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(other.data(), other.size()));
        if (!document.isObject() || document.object().isEmpty())
            return std::nullopt;
        t.setOtherFields(document.object());
        if (t.m_otherFields.view() != other)
            return std::nullopt;
    }
    // Both tests are needed: a failed take also ends at the end, and a reading that went well may
    // leave bytes over.
    if (!in.ok() || !in.atEnd())
        return std::nullopt;
    // A packed block whose length is more than its bytes can give is damage, told from its header
    // alone: it would only be inflated later, by whoever reads the topic's texts.
    const auto whole = [](QByteArrayView block) { return !isPackedText(block) || packedTextSize(block); };
    if (!whole(brief) || !whole(texts))
        return std::nullopt;
    t.brief.m_bytes = PackedBytes(brief);
    t.m_texts = PackedBytes(texts);
    return t;
}

QByteArray TopicEntry::mark()
{
    // Worked out at the first call, then kept for the life of the process.
    static const QByteArray mark = [] {
        Topic sample = TopicFile::sampleWithEveryField();
        // Long enough to be packed: the mark follows the way texts are packed too.
        QString summary;
        // 34 characters 40 times over, 1360 in all.
        for (int i = 0; i < 40; ++i)
            summary += QStringLiteral("Une phrase du résumé qui revient. ");
        sample.setSummary(summary);
        QByteArray entry;
        append(entry, sample);
        // The first 16 of the digest's 40 hex digits. The sample's id and dates are fixed, so the
        // same layout gives the same mark at each run. A new optional field changes it only if the
        // sample fills that field.
        return QCryptographicHash::hash(entry, QCryptographicHash::Sha1).toHex().left(16);
    }();
    return mark;
}

} // namespace pelko

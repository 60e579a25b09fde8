#pragma once

#include "model/Json.h"
#include "model/KeptText.h"
#include "model/Packing.h"

#include <QList>
#include <QUrl>

#include <initializer_list>
#include <iterator>

namespace pelko {

// A link kept as the text the topic file holds (UTF-8), read back as a QUrl where it is used: a
// QUrl holds each of its parts apart, several times the bytes of its text, and the topic list holds
// every topic's links at once. It keeps the text the file would hold for the QUrl it was given
// (fully encoded), so it reads back as that link read from a file Pelko wrote, and two kept links
// are equal when their texts are.
class KeptUrl {
public:
    KeptUrl() = default;
    KeptUrl(const QUrl &url);

    QUrl toUrl() const;
    operator QUrl() const { return toUrl(); }
    // The text, as the file holds it.
    QString text() const { return QString::fromUtf8(m_text.view()); }
    bool isEmpty() const { return m_text.isEmpty(); }
    bool isValid() const { return toUrl().isValid(); }
    QString host() const { return toUrl().host(); }
    QString toString(QUrl::FormattingOptions options = QUrl::FormattingOptions(QUrl::PrettyDecoded)) const
    {
        return toUrl().toString(options);
    }
    QString toDisplayString(QUrl::FormattingOptions options = QUrl::FormattingOptions(QUrl::PrettyDecoded)) const
    {
        return toUrl().toDisplayString(options);
    }

    bool operator==(const KeptUrl &) const = default;
    bool operator==(const QUrl &url) const { return *this == KeptUrl(url); }

private:
    friend class KeptSources; // holds the texts of a topic's links in one block
    friend struct TopicEntry; // the start record keeps the text as it stands
    PackedBytes m_text;
};

template <>
struct JsonCodec<KeptUrl> {
    static Decoded<KeptUrl> decode(const QJsonValue &value);
    static QJsonValue encode(const KeptUrl &value) { return value.text(); }
};

// A link of a topic.
struct TopicSource {
    QString title;
    KeptUrl url;

    static Decoded<TopicSource> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const TopicSource &) const = default;
};

// A topic's links held as one block of UTF-8 texts, read back a link at a time: a list of links
// takes an array, a title and a block of bytes per link, and the topic list holds every topic's links
// at once. A link whose title is its topic's own (a found page's title) shares the topic's title
// rather than holding it again.
//
// Reads like a QList<TopicSource> whose elements are made on demand (each read decodes one link:
// a copy); a change encodes the links again.
class KeptSources {
public:
    KeptSources() = default;
    KeptSources(const QList<TopicSource> &sources);
    KeptSources(std::initializer_list<TopicSource> sources) : KeptSources(QList<TopicSource>(sources)) {}
    // The links, those titled `title` sharing that one text.
    KeptSources(const QList<TopicSource> &sources, const KeptText &title);

    // Made from the links' texts as they stand (UTF-8), without making a QString of them. One
    // builder at a time on a thread works in the thread's own buffer, kept from one to the next.
    class Builder {
    public:
        explicit Builder(const KeptText &title);
        Builder(const Builder &) = delete;
        Builder &operator=(const Builder &) = delete;
        ~Builder();
        // A link titled as its topic.
        void addTitledAsTopic(QByteArrayView url);
        // A link of its own title, as a KeptText keeps it (KeptText::packedBytes).
        void add(QByteArrayView keptTitle, QByteArrayView url);
        // A link of its own title, as QString::fromUtf8() reads `utf8Title`.
        void addUtf8Titled(QByteArrayView utf8Title, QByteArrayView url);
        KeptSources take();

    private:
        KeptText m_title;
        QByteArray m_own;
        QByteArray *m_bytes;
        bool m_sharesTitle = false;
    };

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TopicSource;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TopicSource;

        const_iterator() = default;
        TopicSource operator*() const;
        const_iterator &operator++();
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }

    private:
        friend class KeptSources;
        const_iterator(const KeptSources *sources, const char *at) : m_sources(sources), m_at(at) {}
        const KeptSources *m_sources = nullptr;
        const char *m_at = nullptr;
    };
    using iterator = const_iterator;

    const_iterator begin() const { return {this, m_bytes.data()}; }
    const_iterator end() const { return {this, m_bytes.data() + m_bytes.size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    bool isEmpty() const { return m_bytes.isEmpty(); }
    qsizetype size() const;
    qsizetype count() const { return size(); }
    // The link at `index` (0 to size() - 1).
    TopicSource at(qsizetype index) const;
    TopicSource operator[](qsizetype index) const { return at(index); }
    // The first link; only when there is one.
    TopicSource first() const { return *begin(); }
    TopicSource constFirst() const { return first(); }
    QList<TopicSource> toList() const;
    operator QList<TopicSource>() const { return toList(); }

    void clear() { *this = KeptSources(); }
    void append(const TopicSource &source);
    void prepend(const TopicSource &source);
    KeptSources &operator<<(const TopicSource &source)
    {
        append(source);
        return *this;
    }

    // The bytes it is kept as.
    qsizetype packedSize() const { return m_bytes.size(); }

    bool operator==(const KeptSources &other) const;
    bool operator==(const QList<TopicSource> &other) const { return toList() == other; }

private:
    // Each link: a byte (1 when titled as the topic, else 0), then unless titled as the topic its
    // title's kept bytes after their length, then its link's text after its length; lengths in
    // seven-bit groups, low first.
    PackedBytes m_bytes;
    // The topic's title, when a link shares it.
    KeptText m_title;
};

} // namespace pelko

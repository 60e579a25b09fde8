#pragma once

#include "model/Judgment.h"
#include "reading/WebFetch.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QUrl>
#include <optional>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pelko {

// Turns one web link into something the judge and the brief writer can read: a title, at most
// 8,000 characters of text chosen near what the caller is after, how much of the page could
// be read, and a kind guessed from the address. Plain requests and regular expressions only:
// no scripts, no pagination, no agent. Never reports an error: a failure is a page at level
// `none` with empty text.
namespace PageReader {

struct Page {
    QString title;
    QString text;
    ReadLevel readLevel = ReadLevel::none;
    ItemKind kind = ItemKind::article;

    friend bool operator==(const Page &, const Page &) = default;
};

inline constexpr const char *kUserAgent = kBrowserUserAgent;
inline constexpr char kAcceptLanguage[] = "en";
inline constexpr qint64 kBodyCap = 3'000'000; // bytes of a body that are read at most
inline constexpr int kFullLength = 600;       // a text this long or longer is a full read
inline constexpr int kExcerptLength = 8'000;  // length of the text handed back at level full
inline constexpr int kLeadIn = 300;           // how far before the first focus term an excerpt starts
inline constexpr int kShortestTerm = 6;       // shortest focus word used as a search term
inline constexpr int kItemIdLength = 12;
inline constexpr int kExtractLimitMs = 2000; // how long a page may take to be taken apart

// Reads `url` (its time-out in seconds; every caller passes 15) through `gate`. `focus` names
// what the caller is after (the item's title). A link the gate refuses (not a web link, or on a
// closed site) gives the failure page without any read; so does a redirect it refuses.
QCoro::Task<Page> fetch(QNetworkAccessManager *manager, QUrl url, std::optional<QString> focus, int timeoutSeconds,
                        AccessGate gate);

// The kind of item a link points to, from its host and path.
ItemKind linkKind(const QUrl &url);

// The 12-digit lower-case hexadecimal identifier of an item: from its normalised link when it
// has one, else from the fallback text lower-cased.
QString itemID(const std::optional<QUrl> &url, const QString &fallback);

// The identity of a link: without tracking query items ("utm_…", "ref") nor fragment, lower-cased.
QString normalizedAddress(const QUrl &url);

// SHA-256 of the bytes as 64 lower-case hexadecimal digits.
QString sha256Hex(const QByteArray &bytes);

// The raw-content address of a file view on the code host (owner/repo/blob/branch/path), or nothing.
std::optional<QUrl> rawFileURL(const QUrl &url);

// The page read from an HTML text: title, description, body text and read level. The body is the
// text a reader sees (an attribute whose quote never closes hides the rest of the page, as in a
// browser); a page that takes longer than `deadline` to be taken apart gives none.
Page extract(const QString &html, const QUrl &url, ItemKind kind, QDeadlineTimer deadline = QDeadlineTimer::Forever);

// The decoded content of the first <meta> whose property or name is `name`, or nothing.
std::optional<QString> metaContent(const QString &html, const QString &name);

// Numeric references and every named reference of HTML5 decoded ("&nbsp;" as a plain space).
QString decodeEntities(QString text);

// Runs of blanks made one space, runs of blank lines one blank line, ends trimmed.
QString normalizeWhitespace(const QString &text);

// `limit` characters of `text`, starting a little before the first focus term found in it.
QString excerpt(const QString &text, const std::optional<QString> &focus, int limit);

} // namespace PageReader
} // namespace pelko

#include "app/SourceImage.h"

#include "base/HandOver.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "model/WebLink.h"
#include "reading/PageTitle.h"
#include "reading/WebFetch.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

namespace pelko::app {

namespace {

// The public code host, the host of its raw user content, and its social-preview service.
constexpr QLatin1StringView codeHostDomain("github.com");
constexpr QLatin1StringView codeHostRawDomain("githubusercontent.com");
constexpr QLatin1StringView codeHostPreviewBase("https://opengraph.githubassets.com/1/");

// Sent with page requests: some sites answer a plain client with an empty page.
constexpr char pageUserAgent[] = "Mozilla/5.0 (X11; Linux) pelko";

constexpr int cacheKeyLength = 24;
constexpr int maxPictureSide = 2048;

bool isCancelled(const PictureCancelPtr &cancel)
{
    return cancel && cancel->isCancelled();
}

// No usable answer came: the transfer failed, was stopped or a redirect was refused. A response
// with an error status still carries a body, which is used as it is.
bool transferFailed(const WebResponse &response)
{
    if (response.status == 0)
        return true;
    const int error = response.error;
    if (error == QNetworkReply::NoError)
        return false;
    const bool statusError =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    return !statusError;
}

QImage decodePicture(const QByteArray &bytes, int allocationLimitMegabytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationLimitMegabytes);
    reader.setAutoTransform(true);
    // Pictures are shown a few hundred pixels wide: a huge one is kept at a sensible size.
    const QSize size = reader.size();
    if (size.width() > maxPictureSide || size.height() > maxPictureSide)
        reader.setScaledSize(size.scaled(maxPictureSide, maxPictureSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    return image;
}

// Reads and decodes a cached picture; marks it as just used (the cache drops the least recently
// used pictures first). A missing, oversized or undecodable file counts as not cached.
QImage readCached(const QString &path, qint64 maxBytes, int allocationLimitMegabytes)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return {};
    QImage image = decodePicture(file.readAll(), allocationLimitMegabytes);
    if (!image.isNull())
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return image;
}

// Writes a downloaded picture into the cache (a failure is ignored), then trims the cache to
// `cacheBytes`, oldest use first; the picture just written is kept.
void storeAndTrim(const QString &folder, const QString &name, const QByteArray &bytes, qint64 cacheBytes)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return;

    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.img")}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo &entry : entries) {
        total += entry.size();
        if (total > cacheBytes && entry.fileName() != name)
            QFile::remove(entry.filePath());
    }
}

QRegularExpression metaPattern(const QString &key)
{
    return QRegularExpression(
        QStringLiteral("<meta[^>]+(?:property|name)=[\"']") + key +
        QStringLiteral(
            "[\"'][^>]+content=[\"']([^\"']+)[\"']|<meta[^>]+content=[\"']([^\"']+)[\"'][^>]+(?:property|name)=[\"']") +
        key + QStringLiteral("[\"']"));
}

QRegularExpression linkPattern(const QString &word)
{
    return QRegularExpression(
        QStringLiteral("<link[^>]+rel=[\"'][^\"']*") + word +
        QStringLiteral(
            "[^\"']*[\"'][^>]+href=[\"']([^\"']+)[\"']|<link[^>]+href=[\"']([^\"']+)[\"'][^>]+rel=[\"'][^\"']*") +
        word + QStringLiteral("[^\"']*[\"']"));
}

// The web link a matched tag names, resolved against the page; nothing when the pattern does not
// match or its value is not a web link once resolved.
std::optional<QUrl> candidate(const QRegularExpression &pattern, const QString &html, const QUrl &page)
{
    const QRegularExpressionMatch match = pattern.match(html);
    if (!match.hasMatch())
        return std::nullopt;
    QString value = match.captured(1);
    if (value.isEmpty())
        value = match.captured(2);
    if (value.isEmpty())
        return std::nullopt;
    value.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QUrl reference(value);
    if (!reference.isValid())
        return std::nullopt;
    const QUrl resolved = page.resolved(reference);
    if (!isWebLink(resolved))
        return std::nullopt;
    return resolved;
}

std::optional<QUrl> scanPage(const QByteArray &body, bool truncated, const QUrl &page)
{
    return SourceImage::pictureInPage(SourceImage::pageText(body, truncated), page);
}

} // namespace

void PictureCancel::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    emit cancelled();
}

SourceImage::SourceImage(QNetworkAccessManager *network, QString folder, AccessGateSource gate, Limits limits,
                         QObject *parent)
    : QObject(parent), m_network(network), m_folder(std::move(folder)), m_gate(std::move(gate)), m_limits(limits)
{
    if (!m_folder.isEmpty() && !QDir().mkpath(m_folder))
        qCInfo(lcDesign).noquote() << "pictures: cache folder could not be made:" << m_folder;
}

SourceImage::SourceImage(QNetworkAccessManager *network, QString folder, AccessGateSource gate, QObject *parent)
    : SourceImage(network, std::move(folder), std::move(gate), Limits{}, parent)
{}

AccessGate SourceImage::gate() const
{
    return m_gate ? m_gate() : AccessGate();
}

QCoro::Task<std::optional<QString>> SourceImage::pageTitle(QUrl page)
{
    co_return co_await PageTitle::fetch(m_network, std::move(page), gate());
}

QString SourceImage::cacheKey(const QUrl &page)
{
    const QByteArray digest = QCryptographicHash::hash(page.toEncoded(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(digest.left(cacheKeyLength)) + QStringLiteral(".img");
}

namespace {

QStringList pathParts(const QUrl &page)
{
    return page.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

bool SourceImage::isCodeHostRepository(const QUrl &page)
{
    const QString host = page.host(QUrl::FullyEncoded);
    const bool codeHost = host.endsWith(codeHostDomain) || host.endsWith(codeHostRawDomain);
    return codeHost && pathParts(page).size() >= 2;
}

std::optional<QUrl> SourceImage::codeHostPreview(const QUrl &page)
{
    const QStringList parts = pathParts(page);
    if (parts.size() < 2)
        return std::nullopt;
    const QUrl preview(codeHostPreviewBase + parts[0] + QLatin1Char('/') + parts[1], QUrl::StrictMode);
    if (!isWebLink(preview))
        return std::nullopt;
    return preview;
}

std::optional<QUrl> SourceImage::pictureInPage(const QString &html, const QUrl &page)
{
    for (const QString &key : {QStringLiteral("og:image"), QStringLiteral("twitter:image")}) {
        if (auto found = candidate(metaPattern(key), html, page))
            return found;
    }
    for (const QString &word : {QStringLiteral("apple-touch-icon"), QStringLiteral("icon")}) {
        if (auto found = candidate(linkPattern(word), html, page))
            return found;
    }
    const QUrl favicon = page.resolved(QUrl(QStringLiteral("/favicon.ico")));
    if (!isWebLink(favicon))
        return std::nullopt;
    return favicon;
}

QString SourceImage::pageText(QByteArray bytes, bool truncated)
{
    if (truncated) {
        // The cap may have cut a character in two: drop its first bytes rather than giving up UTF-8.
        for (int back = 1; back <= 3 && back <= bytes.size(); ++back) {
            const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
            if ((byte & 0xC0) == 0x80)
                continue; // a continuation byte: look further back for the lead byte
            const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            if (length > back)
                bytes.chop(back);
            break;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QCoro::Task<WebResponse> SourceImage::get(QUrl url, AccessGate gate, int timeoutMs, QByteArray userAgent, qint64 cap,
                                          PictureCancelPtr cancel)
{
    auto request = webRequest(url, timeoutMs);
    if (!request) {
        WebResponse refused;
        refused.error = QNetworkReply::ProtocolUnknownError;
        refused.refused = true;
        co_return refused;
    }
    if (!userAgent.isEmpty())
        request->setRawHeader("User-Agent", userAgent);
    // The transfer time-out ends a stalled transfer; the deadline ends one that trickles on, or a
    // chain of redirects.
    const QDeadlineTimer deadline(timeoutMs);
    WebGetHooks hooks;
    hooks.stopped = [deadline, cancel] { return deadline.hasExpired() || isCancelled(cancel); };
    hooks.onSend = [deadline, cancel](QNetworkReply *reply) {
        QTimer::singleShot(std::max<qint64>(0, deadline.remainingTime()), reply, &QNetworkReply::abort);
        if (cancel) {
            // Queued: the asker's cancel() returns before the awaiting task carries on.
            QObject::connect(cancel.get(), &PictureCancel::cancelled, reply, &QNetworkReply::abort,
                             Qt::QueuedConnection);
        }
    };
    co_return co_await webGet(m_network, *request, cap, std::move(gate), std::move(hooks));
}

void SourceImage::recordMiss(const QUrl &page, const PictureCancelPtr &cancel)
{
    if (isCancelled(cancel))
        return; // asked again later
    m_misses.insert(page);
}

QCoro::Task<std::optional<QUrl>> SourceImage::imageUrl(QUrl page, PictureCancelPtr cancel)
{
    // The asker may go while a transfer or a disk read runs: nothing of it is touched afterwards.
    const QPointer<SourceImage> alive(this);
    const AccessGate access = gate();
    if (!access.mayFetch(page))
        co_return std::nullopt;
    if (isCodeHostRepository(page))
        co_return codeHostPreview(page);

    WebResponse response =
        co_await get(page, access, m_limits.pageTimeoutMs, QByteArray(pageUserAgent), m_limits.pageBytes, cancel);
    if (!alive || isCancelled(cancel) || transferFailed(response))
        co_return std::nullopt;

    // Named futures and results: GCC 12 mishandles temporaries that live across a co_await.
    QFuture<std::optional<QUrl>> scan = QtConcurrent::run(base::handedOver(
        [body = response.body, truncated = response.truncated, page] { return scanPage(body, truncated, page); }));
    std::optional<QUrl> found = co_await scan;
    co_return found;
}

QCoro::Task<QImage> SourceImage::image(QUrl page, PictureCancelPtr cancel)
{
    const QPointer<SourceImage> alive(this);
    ++m_running;
    const auto ended = qScopeGuard([alive] {
        if (alive)
            --alive->m_running;
    });
    if (!gate().mayFetch(page))
        co_return QImage();
    const QString name = cacheKey(page);
    const QString path = m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(name);

    // The disk first, even for a page that failed before.
    QFuture<QImage> reading =
        QtConcurrent::run(base::handedOver([path, bytes = m_limits.pictureBytes, megabytes = m_limits.decodeMegabytes] {
            return readCached(path, bytes, megabytes);
        }));
    QImage cached = co_await reading;
    if (!alive)
        co_return cached;
    if (!cached.isNull())
        co_return cached;
    if (m_misses.contains(page) || isCancelled(cancel))
        co_return QImage();

    std::optional<QUrl> picture = co_await imageUrl(page, cancel);
    if (!alive)
        co_return QImage();
    if (!picture) {
        recordMiss(page, cancel);
        co_return QImage();
    }
    if (isCancelled(cancel))
        co_return QImage();

    WebResponse response =
        co_await get(*picture, gate(), m_limits.pictureTimeoutMs, QByteArray(), m_limits.pictureBytes, cancel);
    if (!alive)
        co_return QImage();
    if (transferFailed(response) || response.truncated) {
        recordMiss(page, cancel);
        co_return QImage();
    }

    QFuture<QImage> decoding = QtConcurrent::run(base::handedOver(
        [body = response.body, megabytes = m_limits.decodeMegabytes] { return decodePicture(body, megabytes); }));
    QImage image = co_await decoding;
    if (!alive)
        co_return image;
    if (image.isNull()) {
        recordMiss(page, cancel);
        co_return QImage();
    }
    QFuture<void> storing =
        QtConcurrent::run(base::handedOver([folder = m_folder, name, body = response.body,
                                            bytes = m_limits.cacheBytes] { storeAndTrim(folder, name, body, bytes); }));
    co_await storing;
    co_return image;
}

} // namespace pelko::app

#pragma once

#include "reading/AccessGate.h"
#include "reading/WebFetch.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;
class QNetworkReply;

namespace pelko::app {

// Held by whoever asked for a page picture; cancel() once the answer is no longer wanted: the
// transfer under way stops and the page is not remembered as a failure.
class PictureCancel : public QObject {
    Q_OBJECT

public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

using PictureCancelPtr = std::shared_ptr<PictureCancel>;

// Finds the picture of a web page (its social-preview image, else its icon, else the site's
// /favicon.ico; a repository page of the code host maps to the host's preview service without any
// request), downloads it and keeps the bytes in a disk cache. Pages for which nothing could be
// found are remembered for the rest of the run.
//
// Only what the access gate lets through is fetched (web links off the closed sites, redirects
// asked of it too), on public addresses only (webGet); a page on a closed site has no picture,
// even one cached before. Page and
// picture bodies are capped while they arrive; decoding has an allocation limit; reading,
// decoding and writing the cache run on worker threads, so the interface never waits. The disk
// cache keeps at most `cacheBytes`, dropping the least recently used pictures first.
//
// It also reads what else a page says of itself for a link that came bare: its declared title.
class SourceImage : public QObject {
    Q_OBJECT

public:
    struct Limits {
        qint64 pageBytes = 300000;                     // of a page, only this much is scanned
        qint64 pictureBytes = qint64(5) * 1024 * 1024; // a larger picture is refused
        int decodeMegabytes = 64;                      // the decoder's allocation limit
        qint64 cacheBytes = qint64(64) * 1024 * 1024;  // the disk cache's size
        int pageTimeoutMs = 8000;
        int pictureTimeoutMs = 20000;
    };

    // `network` is used for every request (not owned); `folder` is the cache folder, created
    // with its parents (a failure is ignored: lookups then miss the disk and writes fail);
    // `gate` gives the access gate of the settings at each look-up.
    SourceImage(QNetworkAccessManager *network, QString folder, AccessGateSource gate, Limits limits,
                QObject *parent = nullptr);
    SourceImage(QNetworkAccessManager *network, QString folder, AccessGateSource gate, QObject *parent = nullptr);

    // The cache file name of a page: the first 24 hexadecimal digits of the SHA-256 of the
    // page address's text, then ".img".
    static QString cacheKey(const QUrl &page);

    // Whether the page is a repository page of the code host (owner and repository in its path).
    static bool isCodeHostRepository(const QUrl &page);
    // The host's social-preview address for such a page, made without any request; nothing when
    // the owner and repository do not form a valid address.
    static std::optional<QUrl> codeHostPreview(const QUrl &page);

    // The picture address that a page's HTML names: "og:image", then "twitter:image", then the
    // "apple-touch-icon" and "icon" links, then the site's "/favicon.ico". "&amp;" is decoded and
    // relative addresses resolve against `page`; a candidate that is not a web link is skipped.
    static std::optional<QUrl> pictureInPage(const QString &html, const QUrl &page);

    // The page's text from its first bytes: UTF-8 when it is valid UTF-8 (a sequence cut by the
    // cap at the very end is dropped), else ISO Latin 1.
    static QString pageText(QByteArray bytes, bool truncated);

    // The picture of `page`: from the disk cache when there, else found and downloaded. Never
    // fails: a null image when there is none.
    QCoro::Task<QImage> image(QUrl page, PictureCancelPtr cancel = {});

    // The address of the page's picture, or nothing.
    QCoro::Task<std::optional<QUrl>> imageUrl(QUrl page, PictureCancelPtr cancel = {});

    // The title the page declares (its Open Graph title, else its title element), read through
    // the gate of the moment; nothing when it cannot be read.
    QCoro::Task<std::optional<QString>> pageTitle(QUrl page);

    // Whether the page is remembered as having no picture this run.
    bool isMiss(const QUrl &page) const { return m_misses.contains(page); }
    // How many image() calls are under way (a cancelled one counts until it has ended).
    int loadsRunning() const { return m_running; }
    QString folder() const { return m_folder; }
    const Limits &limits() const { return m_limits; }

private:
    AccessGate gate() const;
    // One read through the gate, ended after `timeoutMs` in all (redirects included) or at the
    // asker's cancel.
    QCoro::Task<WebResponse> get(QUrl url, AccessGate gate, int timeoutMs, QByteArray userAgent, qint64 cap,
                                 PictureCancelPtr cancel);
    void recordMiss(const QUrl &page, const PictureCancelPtr &cancel);

    QNetworkAccessManager *m_network;
    QString m_folder;
    AccessGateSource m_gate;
    Limits m_limits;
    QSet<QUrl> m_misses;
    int m_running = 0;
};

} // namespace pelko::app

#pragma once

#include "base/UpdateFramework.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <chrono>
#include <functional>
#include <variant>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pelko {
class Preferences;
}

namespace pelko::app {

// The update framework of the Linux build: it reads the update feed, tells the driver when a
// newer version is out (with its release notes), and "install" opens that release's download
// page in the browser. It never downloads, unpacks or runs anything: a newer Pelko is installed
// by the person, the way it was installed the first time.
//
// The feed is a small JSON object read over http or https (redirects never go from https down to
// http, the body is capped):
//   {"version": "1.5.0", "page": "https://…/pelko-1.5.0", "notes": "<ul><li>…</li></ul>"}
// "version" (dotted numbers) and "page" (an http or https link) are required; "notes" (HTML) is
// optional. A version skipped by the person is not offered again by background checks.
class FeedUpdateFramework final : public QObject, public base::UpdateFramework {
    Q_OBJECT

public:
    struct Options {
        QString runningVersion;
        // The feed read when the driver names none (empty: none; checks then fail).
        QString builtInFeed;
        // Opens a web page in the browser; false when it could not.
        std::function<bool(const QUrl &)> openPage;
        std::chrono::milliseconds firstCheck = std::chrono::minutes(1);
        std::chrono::milliseconds interval = std::chrono::hours(24);
        int timeoutMs = 30000;
        qint64 bodyCap = qint64(256) * 1024;
    };

    // A release the feed announces.
    struct Release {
        QVersionNumber version;
        QString displayVersion;
        QUrl page;
        QString notesHtml;
    };

    FeedUpdateFramework(QNetworkAccessManager *network, Preferences &preferences, Options options,
                        QObject *parent = nullptr);
    ~FeedUpdateFramework() override;

    // The feed's release, or a French sentence saying why it cannot be read.
    static std::variant<Release, QString> decode(const QByteArray &bytes);

    // A check nobody asked for (the timer's; tests call it).
    void checkInBackground();
    bool isChecking() const { return m_checking; }

    // UpdateFramework
    void setDriver(base::UpdateUserDriver &driver) override { m_driver = &driver; }
    std::optional<QString> start() override;
    bool hasFeed() const override;
    void checkForUpdates() override;
    bool automaticallyDownloads() const override;
    void setAutomaticallyDownloads(bool on) override;
    bool installsInPlace() const override { return false; }

signals:
    // A check ended (whatever it found); for tests.
    void checked();

private:
    QCoro::Task<void> check(bool userInitiated);
    // The feed's address: the driver's, else the one built in (empty in a build without one).
    QString feed() const;
    void answer(const Release &release, base::UpdateChoice choice);
    void fail(const QString &error);
    void endCycle();

    QPointer<QNetworkAccessManager> m_network;
    Preferences &m_preferences;
    Options m_options;
    base::UpdateUserDriver *m_driver = nullptr;
    QTimer m_timer;
    bool m_checking = false;
    bool m_offering = false; // an update was offered and waits for the person's answer
};

} // namespace pelko::app

/*
 * Runs the update check as a cycle: a timer or the person starts `check`, which fetches the feed,
 * decodes it and compares versions, then hands the driver one outcome: a failure, no update, or an
 * offer. The driver calls back once that has been dealt with, and `endCycle` closes the cycle.
 * `m_checking` covers the fetch and `m_offering` the wait for an answer; background checks give
 * way to both. A driver must be set before `start`, which otherwise returns an error.
 */
#include "app/FeedUpdateFramework.h"

#include "model/Preferences.h"
#include "model/WebLink.h"
#include "reading/WebFetch.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

namespace pelko::app {

using base::UpdateChoice;
using base::UpdateItem;

namespace {

struct Strings {
    // Gives the code here the translation context "FeedUpdateFramework"; under another name, the
    // existing translations of these sentences would not be found.
    Q_DECLARE_TR_FUNCTIONS(FeedUpdateFramework)
};

// A version made of dotted numbers only ("1.5", "1.5.0"); nothing for anything else.
std::optional<QVersionNumber> dottedVersion(const QString &text)
{
    // Receives the index where parsing stopped. For "1.5-beta" that is 3, short of the text's 8
    // characters, so the text is refused instead of being read as 1.5.
    qsizetype suffix = -1;
    const QVersionNumber version = QVersionNumber::fromString(text, &suffix);
    if (version.isNull() || suffix != text.size())
        return std::nullopt;
    return version;
}

} // namespace

FeedUpdateFramework::FeedUpdateFramework(QNetworkAccessManager *network, Preferences &preferences, Options options,
                                         QObject *parent)
    : QObject(parent), m_network(network), m_preferences(preferences), m_options(std::move(options))
{
    // Single shot because the two delays differ: `start` uses `firstCheck`, then each timeout arms
    // `interval`. The timer is armed again even when the background check gave way to another, so
    // the rhythm goes on.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        checkInBackground();
        m_timer.start(m_options.interval);
    });
}

FeedUpdateFramework::~FeedUpdateFramework() = default;

std::variant<FeedUpdateFramework::Release, QString> FeedUpdateFramework::decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Strings::tr("le flux de mises à jour n’est pas un objet JSON");
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("version"));
    const std::optional<QVersionNumber> number = version.isString() ? dottedVersion(version.toString()) : std::nullopt;
    if (!number)
        return Strings::tr("le flux de mises à jour ne donne pas de version lisible");
    const QJsonValue page = object.value(QLatin1String("page"));
    const std::optional<QUrl> link = page.isString() ? webLink(page.toString()) : std::nullopt;
    if (!link)
        return Strings::tr("le flux de mises à jour ne donne pas de page web de téléchargement");
    const QJsonValue notes = object.value(QLatin1String("notes"));
    // Missing notes are accepted and become an empty string below; a value of another type, even
    // null, refuses the whole feed.
    if (!notes.isUndefined() && !notes.isString())
        return Strings::tr("les notes de version du flux ne sont pas du texte");
    // The version is kept twice: as numbers for comparing, and as written for display and for
    // remembering a skipped version.
    return Release{*number, version.toString(), *link, notes.toString()};
}

std::optional<QString> FeedUpdateFramework::start()
{
    if (!m_driver)
        return Strings::tr("le module de mises à jour n’a pas de pilote");
    // Without a feed there is nothing to look at: no background check to fail every day.
    if (hasFeed())
        m_timer.start(m_options.firstCheck);
    return std::nullopt;
}

QString FeedUpdateFramework::feed() const
{
    // An address named by the driver wins even when it is not a web link; the built-in feed is
    // then not tried, and `hasFeed` is false.
    if (m_driver)
        if (const std::optional<QString> named = m_driver->feedAddress())
            return *named;
    return m_options.builtInFeed;
}

bool FeedUpdateFramework::hasFeed() const
{
    return webLink(feed()).has_value();
}

bool FeedUpdateFramework::automaticallyDownloads() const
{
    return m_preferences.updateAutomatically();
}

void FeedUpdateFramework::setAutomaticallyDownloads(bool on)
{
    m_preferences.setUpdateAutomatically(on);
}

void FeedUpdateFramework::checkForUpdates()
{
    if (!m_driver)
        return;
    if (m_offering) {
        // The update already offered comes back to the front.
        m_driver->focusUpdate();
        return;
    }
    // Told before the test below, so the driver knows the person is waiting even when no new fetch
    // starts.
    m_driver->userCheckStarted();
    if (m_checking)
        return; // the check under way reports to the person
    // The task starts running at once and goes on after its handle is dropped; `m_checking` is
    // therefore already set when this call returns.
    [[maybe_unused]] auto task = check(true);
}

void FeedUpdateFramework::checkInBackground()
{
    if (!m_driver || m_checking || m_offering)
        return;
    [[maybe_unused]] auto task = check(false);
}

QCoro::Task<void> FeedUpdateFramework::check(bool userInitiated)
{
    m_checking = true;
    // The object may be destroyed while the fetch is awaited or inside a driver call. The pointer
    // lives in the coroutine and turns null then, so it is tested before members are used again.
    QPointer<FeedUpdateFramework> self(this);
    const std::optional<QUrl> url = webLink(feed());
    if (!url) {
        m_checking = false;
        fail(Strings::tr("aucun flux de mises à jour n’est configuré"));
        emit checked();
        co_return;
    }
    const std::optional<QNetworkRequest> request = webRequest(*url, m_options.timeoutMs);
    const WebResponse response = co_await webGet(m_network.data(), *request, m_options.bodyCap);
    if (!self)
        co_return;
    m_checking = false;
    if (!response.ok()) {
        const QString reason = response.status > 0 ? QStringLiteral("HTTP %1").arg(response.status)
                                                   : QStringLiteral("erreur réseau %1").arg(int(response.error));
        fail(Strings::tr("le flux de mises à jour n’a pas pu être lu (%1)").arg(reason));
    } else if (response.truncated) {
        // A body cut at `bodyCap` gets its own message here, rather than being reported as invalid
        // JSON by `decode`.
        fail(Strings::tr("le flux de mises à jour est trop long"));
    } else {
        const std::variant<Release, QString> decoded = decode(response.body);
        if (const QString *problem = std::get_if<QString>(&decoded)) {
            fail(*problem);
        } else {
            const Release release = std::get<Release>(decoded);
            const std::optional<QVersionNumber> running = dottedVersion(m_options.runningVersion);
            // Compared number by number, so 1.10.0 is newer than 1.9.2, which a text comparison
            // would get wrong.
            const bool newer = running && release.version > *running;
            // Skipping goes by the text as written: after "1.5" is skipped, "1.5.0" is still
            // offered.
            const bool skipped = m_preferences.skippedUpdate() == release.displayVersion;
            if (!running) {
                // Without a version of its own, nothing can be called newer.
                fail(Strings::tr("la version de ce pelko est inconnue"));
            } else if (!newer || (skipped && !userInitiated)) {
                m_driver->noUpdateFound([this, self] {
                    if (self)
                        endCycle();
                });
            } else {
                // Set before the driver is called: if it answers within the call, `endCycle`
                // clears the flag, and setting it afterwards would block later background checks.
                m_offering = true;
                m_driver->updateFound(UpdateItem{release.displayVersion, release.notesHtml}, false,
                                      [this, self, release](UpdateChoice choice) {
                                          if (self)
                                              answer(release, choice);
                                      });
            }
        }
    }
    if (self)
        emit checked();
}

void FeedUpdateFramework::answer(const Release &release, UpdateChoice choice)
{
    switch (choice) {
    case UpdateChoice::install:
        // Only a web page ever leaves here: the browser shows it, the person installs.
        if (!isWebLink(release.page) || !m_options.openPage || !m_options.openPage(release.page)) {
            // The offer is over although the cycle is not: `endCycle` runs only once the driver
            // has acknowledged the failure.
            m_offering = false;
            fail(Strings::tr("la page de téléchargement n’a pas pu s’ouvrir"));
            return;
        }
        break;
    case UpdateChoice::skip: m_preferences.setSkippedUpdate(release.displayVersion); break;
    case UpdateChoice::dismiss: break;
    }
    endCycle();
}

void FeedUpdateFramework::fail(const QString &error)
{
    // The driver may acknowledge long after this returns, so the callback checks that the object
    // still exists.
    QPointer<FeedUpdateFramework> self(this);
    m_driver->failed(error, [this, self] {
        if (self)
            endCycle();
    });
}

void FeedUpdateFramework::endCycle()
{
    m_offering = false;
    m_driver->cycleEnded();
}

} // namespace pelko::app

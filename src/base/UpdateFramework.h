#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace pelko::base {

// The person's answer to an update the framework offers.
enum class UpdateChoice { skip, install, dismiss };

// An update the framework found in its feed.
struct UpdateItem {
    QString displayVersion;
    QString descriptionHtml; // may be empty
};

// What an update framework tells the application at each step of an update cycle, and asks of
// it (the feed address). Everything runs on the main thread. A reply or an acknowledgement
// handed over is called at most once, by whoever keeps it.
class UpdateUserDriver {
public:
    using Reply = std::function<void(UpdateChoice)>;
    using Acknowledgement = std::function<void()>;

    struct Permission {
        bool automaticChecks = true;
        bool sendSystemProfile = false;
    };

    virtual ~UpdateUserDriver() = default;

    // The feed to read, or nothing to keep the framework's own.
    virtual std::optional<QString> feedAddress() const = 0;
    // May the application check by itself? Answered at once.
    virtual Permission permissionRequested() = 0;
    virtual void userCheckStarted() = 0;
    virtual void updateFound(const UpdateItem &item, bool alreadyDownloaded, Reply reply) = 0;
    virtual void releaseNotesDownloaded(const QByteArray &bytes) = 0;
    virtual void releaseNotesFailed() = 0;
    virtual void noUpdateFound(Acknowledgement acknowledgement) = 0;
    // `error`: a French sentence saying what failed.
    virtual void failed(const QString &error, Acknowledgement acknowledgement) = 0;
    virtual void downloadStarted() = 0;
    virtual void expectedLength(quint64 bytes) = 0;
    virtual void dataReceived(quint64 length) = 0;
    virtual void extractionStarted() = 0;
    virtual void extractionProgress(double fraction) = 0;
    virtual void readyToInstall(Reply reply) = 0;
    virtual void installing() = 0;
    virtual void installed(Acknowledgement acknowledgement) = 0;
    // The framework brings an update it already offered back to the person.
    virtual void focusUpdate() = 0;
    virtual void cycleEnded() = 0;
};

// A software-update framework: finds updates in a feed and walks the application's driver
// through each update cycle.
class UpdateFramework {
public:
    virtual ~UpdateFramework() = default;

    // Called once, before start(); the driver outlives the framework's work.
    virtual void setDriver(UpdateUserDriver &driver) = 0;
    // Starts background checking. Nothing on success, else a French sentence saying what failed.
    virtual std::optional<QString> start() = 0;
    // Whether there is a feed to check at all: a build made without an update feed has none, and
    // the application then offers no check instead of one that can only fail.
    virtual bool hasFeed() const = 0;
    // A check the person asked for.
    virtual void checkForUpdates() = 0;
    virtual bool automaticallyDownloads() const = 0;
    virtual void setAutomaticallyDownloads(bool on) = 0;
    // Whether the framework installs an update itself; when not, installing hands the person
    // the update's download page and the automatic setting has no use.
    virtual bool installsInPlace() const = 0;
};

} // namespace pelko::base

#pragma once

#include "base/UpdateFramework.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace pelko::base {

// Where the current update cycle stands. `downloading` carries the fraction received, absent
// while no size was announced; the other kinds never carry one.
struct UpdatePhase {
    enum class Kind { downloading, none, available, installing, ready };
    Kind kind = Kind::none;
    std::optional<double> progress;

    static UpdatePhase none() { return {}; }
    static UpdatePhase available() { return {Kind::available, {}}; }
    static UpdatePhase installing() { return {Kind::installing, {}}; }
    static UpdatePhase ready() { return {Kind::ready, {}}; }
    static UpdatePhase downloading(std::optional<double> progress) { return {Kind::downloading, progress}; }

    bool operator==(const UpdatePhase &) const = default;
};

// A message waiting for the person's "OK".
struct UpdateMessage {
    QString title;
    QString body;
    bool operator==(const UpdateMessage &) const = default;
};

// The application's driver of its update framework: it turns the framework's steps into a small
// observable state (phase, version found, release notes, whether the notes sheet shows, a message
// to acknowledge) for the update card and the notes sheet, and carries the person's answers back
// (install, skip, later, OK). Made once at start-up, with its framework, which it starts; lives
// for the whole run. Every setter tells its listeners only when the value changes. Main thread.
class Updater final : public QObject, public UpdateUserDriver {
    Q_OBJECT

public:
    // Starts `framework` (a failure is only logged: "pelko: updates: …"). `runningVersion`: the
    // version of this program, shown in messages and the notes sheet.
    Updater(std::unique_ptr<UpdateFramework> framework, QString runningVersion, QObject *parent = nullptr);
    ~Updater() override;

    UpdatePhase phase() const { return m_phase; }
    QString version() const { return m_version; }
    QStringList notes() const { return m_notes; }
    bool showingNotes() const { return m_showingNotes; }
    void setShowingNotes(bool showing);
    std::optional<UpdateMessage> message() const { return m_message; }
    QString runningVersion() const { return m_runningVersion; }
    UpdateFramework &framework() const { return *m_framework; }

    // Whether a check can be made at all (this build, or the environment, names an update feed).
    bool canCheck() const;
    // A check the person asked for (the menu's "Rechercher des mises à jour…"); nothing when no
    // check can be made.
    void checkForUpdates();

    // The person's answers.
    void install();
    void skip();
    void later();
    void acknowledgeMessage();

    // The feed the framework reads: PELKO_UPDATE_FEED when it holds an http or https link with a
    // host, else nothing (the framework's own feed). Any other value is refused and logged.
    static std::optional<QString> feedFromEnvironment();
    // An HTML fragment as plain text: tags removed, the six usual entities decoded, trimmed.
    static QString plainText(const QString &html);
    // Release notes as the list the sheet shows: the items of a list, or the whole text as one.
    static QStringList noteLines(const QString &html);

    // UpdateUserDriver
    std::optional<QString> feedAddress() const override;
    Permission permissionRequested() override;
    void userCheckStarted() override;
    void updateFound(const UpdateItem &item, bool alreadyDownloaded, Reply reply) override;
    void releaseNotesDownloaded(const QByteArray &bytes) override;
    void releaseNotesFailed() override {}
    void noUpdateFound(Acknowledgement acknowledgement) override;
    void failed(const QString &error, Acknowledgement acknowledgement) override;
    void downloadStarted() override;
    void expectedLength(quint64 bytes) override { m_expectedBytes = bytes; }
    void dataReceived(quint64 length) override;
    void extractionStarted() override;
    void extractionProgress(double) override {}
    void readyToInstall(Reply reply) override;
    void installing() override;
    void installed(Acknowledgement acknowledgement) override;
    void focusUpdate() override;
    void cycleEnded() override;

signals:
    void phaseChanged();
    void versionChanged();
    void notesChanged();
    void showingNotesChanged();
    void messageChanged();

private:
    void setPhase(const UpdatePhase &phase);
    void setVersion(const QString &version);
    void setNotes(const QStringList &notes);
    void showMessage(const QString &title, const QString &body, Acknowledgement acknowledgement);

    std::unique_ptr<UpdateFramework> m_framework;
    QString m_runningVersion;
    UpdatePhase m_phase;
    QString m_version;
    QStringList m_notes;
    bool m_showingNotes = false;
    std::optional<UpdateMessage> m_message;
    Reply m_foundReply;
    Reply m_readyReply;
    Acknowledgement m_messageAcknowledged;
    bool m_userInitiated = false;
    bool m_installAsked = false;
    quint64 m_expectedBytes = 0;
    quint64 m_receivedBytes = 0;
};

} // namespace pelko::base

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QFileSystemWatcher;

namespace pelko::base {

class KeyValueStore;

// The folder that Pelko shares with its share helper (pelko-share) and its widget (pelko-widget):
//   <data>/group/              mode 0700
//     Inbox/                   shared pages waiting for the application (mode 0700)
//     Inbox/rejected/          item files that could not be read back
//     widget.json              what the widget shows
//     group.conf               small shared settings: "projects", "accent", "lastShareTypes"
// Every process builds its own AppGroup on the same folder; they meet only through the files.
class AppGroup {
public:
    // The group under Paths::groupDir().
    AppGroup();
    // A group in another folder (tests).
    explicit AppGroup(const QString &folder);
    ~AppGroup();
    AppGroup(const AppGroup &) = delete;
    AppGroup &operator=(const AppGroup &) = delete;

    QString folder() const { return m_folder; }
    QString inboxFolder() const;
    QString rejectedFolder() const;
    QString widgetFile() const;
    QString configFile() const;

    // Creates the group folder and its inbox, both private (0700); an existing folder is made
    // private too. False when a folder cannot be created.
    bool ensure() const;

    // ---- Shared settings (group.conf) ----------------------------------------------------

    // The person's project names, for the share helper's project chips; empty when none.
    QStringList projects() const;
    void setProjects(const QStringList &names) const;
    // The accent palette's name ("Braise"…), for the helpers; none when never published.
    std::optional<QString> accent() const;
    void setAccent(const QString &accent) const;
    // The kinds of content shared last time (the share helper's own memory).
    QStringList lastShareTypes() const;
    void setLastShareTypes(const QStringList &types) const;

    // ---- Widget ---------------------------------------------------------------------------

    // Replaces widget.json at once (never a partial file); false when it cannot be written.
    bool writeWidget(const QByteArray &json) const;
    // The widget's data, or nothing when there is none yet.
    std::optional<QByteArray> readWidget() const;

private:
    KeyValueStore &settings() const;

    QString m_folder;
    mutable std::unique_ptr<KeyValueStore> m_settings;
};

// Tells other processes that a page was dropped in the inbox. The application does not depend
// on it: it also watches the inbox folder (AppGroupWatcher). The desktop implementation sends a
// D-Bus session signal; without a bus nothing is lost.
class DropNotifier {
public:
    virtual ~DropNotifier() = default;
    virtual void notifyDropped() = 0;
};

// Watches the group's inbox and widget file and says when they change. Changes that come in a
// burst (a file written in two steps) are told once.
class AppGroupWatcher final : public QObject {
    Q_OBJECT

public:
    explicit AppGroupWatcher(const AppGroup &group, QObject *parent = nullptr);

    // Call when the D-Bus signal (or any other hint) says a page was dropped.
    void hint();

signals:
    // Something appeared in or left the inbox: time to drain it.
    void inboxChanged();
    // widget.json was written, replaced or removed.
    void widgetChanged();

private:
    void rewatch();

    QString m_inbox;
    QString m_widget;
    QByteArray m_widgetIdentity;
    QFileSystemWatcher *m_watcher;
    bool m_inboxPending = false;
};

} // namespace pelko::base

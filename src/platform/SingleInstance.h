#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace pelko::platform {

// One running Pelko per person: the first process takes a local socket named after its data
// folder and listens on it; a later process hands its arguments (a "pelko://" link, or nothing
// to bring the window forward) to the running one and leaves.
//
// Wire format on the socket: each argument as one UTF-8 line, then an empty line; the running
// process answers "ok" and closes. The socket is open to the owner only.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        primary,   // this process is the running instance and listens
        forwarded, // another instance runs and took the arguments
        failed,    // neither: something holds the name but did not answer, or no socket could be taken
    };

    // `key` names the socket; by default it is derived from the data folder, so two homes (or
    // two test runs) never meet.
    explicit SingleInstance(QString key = defaultKey(), QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();

    // Becomes the running instance, or hands `arguments` to the one that runs.
    Role start(const QStringList &arguments, int timeoutMs = 5000);
    Role role() const { return m_role; }
    QString key() const { return m_key; }

    // Blocks until the process `pid` has ended (or `timeoutMs` passed); used right at start
    // by a process started to replace another, before it takes the socket. True when it ended.
    static bool waitForExit(qint64 pid, int timeoutMs = 10000);

signals:
    // A later process started with these arguments (empty: it only asked to be shown).
    void received(const QStringList &arguments);

private:
    enum class Delivery { noServer, delivered, noAnswer };
    Delivery forward(const QStringList &arguments, int timeoutMs);
    void onConnection();

    QString m_key;
    QLocalServer *m_server = nullptr;
    Role m_role = Role::failed;
};

} // namespace pelko::platform

#pragma once

// A topic list on its file in a process of its own (tests/helpers/store-worker.cpp), driven by its
// line protocol: for the tests of the topic file that need a whole process (kill -9, SIGTERM,
// another Pelko). Only test_model knows the helper's path (PELKO_STORE_WORKER_BINARY).

#include "support/ProcessSignals.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <map>
#include <utility>

namespace pelko::test {

// The worker process and its line protocol.
class Worker {
public:
    explicit Worker(const QString &path, bool noExchange = false) : m_path(path)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (noExchange)
            environment.insert("PELKO_NO_EXCHANGE", "1");
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(PELKO_STORE_WORKER_BINARY), {path});
        m_ready = readLine().startsWith("ready");
    }
    ~Worker() { kill(); }
    bool ready() const { return m_ready; }
    QStringList ask(const QByteArray &command)
    {
        send(command);
        QString answer = readLine();
        if (answer.startsWith("deciding "))
            answer = readLine();
        return answer.split(' ');
    }
    // What it said before it was killed: the decision it was making, if any (id, status).
    std::pair<QString, QString> killWhileDeciding()
    {
        kill();
        const QStringList lines = QString::fromUtf8(m_process.readAllStandardOutput()).split('\n');
        for (const QString &line : lines) {
            if (line.startsWith("deciding "))
                return {line.section(' ', 1, 1), line.section(' ', 2, 2)};
        }
        return {};
    }
    void send(const QByteArray &command)
    {
        m_process.write(command + '\n');
        m_process.waitForBytesWritten(-1);
    }
    std::map<QString, QString> list()
    {
        std::map<QString, QString> topics;
        const int count = ask("list").value(1).toInt();
        for (int i = 0; i < count; ++i) {
            const QStringList parts = readLine().split(' ');
            topics[parts.value(0)] = parts.value(1);
        }
        return topics;
    }
    // Asks it to end as a logout does (SIGTERM); what it said it wrote ("true" when every write owed
    // landed), once it has exited.
    QString end()
    {
        (void)test::signalProcess(m_process, SIGTERM);
        const QString said = readLine();
        m_process.waitForFinished(-1);
        return said.startsWith("ended ") ? said.section(' ', 1, 1) : QString();
    }
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(-1);
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

private:
    QString readLine()
    {
        while (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(120000))
                return m_process.canReadLine() ? QString::fromUtf8(m_process.readLine()).trimmed() : QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    QString m_path;
    QProcess m_process;
    bool m_ready = false;
};

} // namespace pelko::test

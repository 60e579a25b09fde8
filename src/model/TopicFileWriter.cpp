#include "model/TopicFileWriter.h"

#include "model/TopicFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace pelko {

TopicFileWriter::TopicFileWriter(QObject *receiver, std::function<void(const Result &)> onResult)
    : m_receiver(receiver), m_onResult(std::move(onResult))
{}

TopicFileWriter::~TopicFileWriter()
{
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void TopicFileWriter::submit(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_queue.empty() && m_queue.back().path == job.path) {
            // The waiting job holds an older whole file for the same path: this one replaces it.
            m_queue.back() = std::move(job);
        } else {
            m_queue.push_back(std::move(job));
        }
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void TopicFileWriter::flush()
{
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }
    deliver();
}

void TopicFileWriter::deliver()
{
    std::deque<Result> results;
    {
        std::lock_guard lock(m_mutex);
        results.swap(m_results);
    }
    for (const Result &result : results)
        m_onResult(result);
}

void TopicFileWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty()) {
            if (m_stop)
                return;
            continue;
        }
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();

        Result result = perform(std::move(job));

        lock.lock();
        m_results.push_back(std::move(result));
        m_busy = false;
        const bool idle = m_queue.empty();
        if (m_receiver) {
            QMetaObject::invokeMethod(
                m_receiver, [this] { deliver(); }, Qt::QueuedConnection);
        }
        if (idle)
            m_idle.notify_all();
    }
}

TopicFileWriter::Result TopicFileWriter::perform(Job job)
{
    Result result;
    result.path = job.path;
    result.sequence = job.sequence;
    for (qsizetype i = 0; i < job.fragments.size(); ++i) {
        if (!job.fragments[i].isNull())
            continue;
        job.fragments[i] = TopicFile::encodeFragment(job.topics.at(i));
        result.encoded.append({job.keys.at(i), job.fragments[i]});
    }
    result.error = writeFile(job.path, TopicFile::assemble(job.fragments));
    result.ok = result.error.isEmpty();
    return result;
}

QString TopicFileWriter::writeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    // Checked on the permission bits themselves: the superuser would otherwise replace a file
    // the person deliberately made read-only.
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
        return QStringLiteral("%1 is read-only").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace pelko

#include "model/TopicFileWriter.h"

#include "model/TopicFile.h"
#include "model/TopicStartRecord.h"
#include "platform/core/FileWrite.h"
#include "platform/core/Log.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace pelko {

namespace {

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

TopicFileWriter::Stamp TopicFileWriter::Stamp::of(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true,
            quint64(info.st_dev),
            quint64(info.st_ino),
            qint64(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

QByteArray TopicFileWriter::digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_160);
}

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
        if (job.kind == Job::Kind::write && !m_queue.empty() && m_queue.back().kind == Job::Kind::write &&
            m_queue.back().path == job.path) {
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
        if (result.kind != Job::Kind::adopt && result.kind != Job::Kind::record)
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
    switch (job.kind) {
    case Job::Kind::write: return write(std::move(job));
    case Job::Kind::check: return check(job);
    case Job::Kind::adopt: {
        Known &known = m_known[job.path];
        known.stamp = job.stamp;
        known.digest = job.digest.isEmpty() && job.stamp.exists ? digest(job.bytes) : job.digest;
        return {Job::Kind::adopt, job.path, job.sequence, true, {}, {}, {}, false, {}, {}, {}, {}};
    }
    case Job::Kind::record: {
        // Only for the file as it was read: one changed since has no record until written.
        if (Stamp::of(job.path) == job.stamp) {
            QList<QByteArray> fragments;
            fragments.reserve(job.topics.size());
            for (const Topic &topic : std::as_const(job.topics))
                fragments.append(TopicFile::encodeFragment(topic));
            writeStartRecord(job, job.stamp, fragments);
        }
        return {Job::Kind::record, job.path, job.sequence, true, {}, {}, {}, false, {}, {}, {}, {}};
    }
    }
    return {};
}

TopicFileWriter::Result TopicFileWriter::write(Job job)
{
    Result result;
    result.path = job.path;
    result.sequence = job.sequence;
    qsizetype next = 0;
    for (QByteArray &fragment : job.fragments) {
        if (!fragment.isNull())
            continue;
        if (next >= job.topics.size()) {
            result.error = QStringLiteral("%1: a topic to write came without its contents").arg(job.path);
            return result;
        }
        fragment = TopicFile::encodeFragment(job.topics.at(next));
        result.encoded.append({job.keys.at(next), fragment});
        ++next;
    }

    const auto known = m_known.find(job.path);
    if (known != m_known.end()) {
        // Another program may have changed the file since Pelko last read or wrote it: its
        // version is kept as it is, beside, before anything is written.
        const Stamp now = Stamp::of(job.path);
        if (now.exists && !(now == known->second.stamp)) {
            const std::optional<QByteArray> theirs = readWhole(job.path);
            const bool same = known->second.stamp.exists && theirs && digest(*theirs) == known->second.digest;
            if (!same) {
                const QString base = job.path + QStringLiteral(".changed-") +
                    job.at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
                QString keptAs = base;
                for (int n = 2; QFileInfo::exists(keptAs); ++n)
                    keptAs = base + QStringLiteral("-%1").arg(n);
                if (::rename(QFile::encodeName(job.path).constData(), QFile::encodeName(keptAs).constData()) != 0) {
                    result.error =
                        QStringLiteral("%1 was changed by another program and cannot be kept aside (%2); it is "
                                       "not written over")
                            .arg(job.path, QString::fromLocal8Bit(std::strerror(errno)));
                    return result;
                }
                result.keptAside = keptAs;
            }
        }
    }

    const QByteArray bytes = TopicFile::assemble(job.fragments);
    result.error = writeFile(job.path, bytes);
    result.ok = result.error.isEmpty();
    if (result.ok) {
        const Stamp written = Stamp::of(job.path);
        m_known[job.path] = Known{written, digest(bytes)};
        if (job.startRecord) {
            QList<QByteArray> held;
            held.reserve(job.held.size());
            for (const qsizetype i : std::as_const(job.held))
                held.append(job.fragments.at(i));
            writeStartRecord(job, written, held);
        }
    }
    return result;
}

TopicFileWriter::Result TopicFileWriter::check(const Job &job)
{
    Result result;
    result.kind = Job::Kind::check;
    result.path = job.path;
    result.sequence = job.sequence;
    result.ok = true;
    const auto known = m_known.find(job.path);
    if (known == m_known.end())
        return result;
    const Stamp now = Stamp::of(job.path);
    // A file that went is written again at the next change; one that did not move is Pelko's.
    if (!now.exists || now == known->second.stamp)
        return result;
    const std::optional<QByteArray> bytes = readWhole(job.path);
    if (!bytes) // unreadable for now: looked at again at its next change
        return result;
    const QByteArray sum = digest(*bytes);
    if (known->second.stamp.exists && sum == known->second.digest) {
        // The same bytes (touched, or copied over with themselves): nothing changed.
        known->second.stamp = now;
        return result;
    }
    result.changedElsewhere = true;
    result.theirKnown = Known{now, sum};
    auto decoded = TopicFile::decode(*bytes, result.theirFragments, false);
    if (decoded)
        result.theirs = std::move(decoded).value();
    else
        result.theirProblem = decoded.errorText();
    return result;
}

void TopicFileWriter::writeStartRecord(const Job &job, const Stamp &stamp, const QList<QByteArray> &fragments)
{
    const QString path = TopicStartRecord::pathFor(job.path);
    const bool ourLayout = job.kind == Job::Kind::write || job.ourLayout;
    const QString error = writeFile(path, TopicStartRecord::encode(stamp, job.at, job.counts, fragments, ourLayout));
    if (!error.isEmpty())
        qCInfo(lcStore).noquote() << "store: no start record beside" << job.path << ":" << error;
}

QString TopicFileWriter::writeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    // Checked on the permission bits themselves: the superuser would otherwise replace a file
    // the person deliberately made read-only.
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
        return QStringLiteral("%1 is read-only").arg(path);
    if (const auto failure = platform::FileWrite::replace(path, bytes))
        return failure->reason;
    return {};
}

} // namespace pelko

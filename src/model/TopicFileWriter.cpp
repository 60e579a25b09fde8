/*
 * Does one job at a time on a single thread: submit() queues it, run() takes it out, perform()
 * sends it to the code for its kind, and results go back through deliver(), queued on the receiver
 * or called by flush(). The queue, the results and the busy and stop flags are shared under
 * m_mutex; what is known of each file and the files kept open are used without it, by jobs only. A
 * write copies its unchanged topics out of a file kept open by an earlier read or write, encodes
 * the others, moves aside a version it does not know, then replaces the file. What it leaves
 * behind (stamp, digest, open file, ranges) is what the next write and check start from.
 */
#include "model/TopicFileWriter.h"

#include "model/TopicFile.h"
#include "model/TopicStartRecord.h"
#include "platform/core/FileWrite.h"
#include "platform/core/Log.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {

namespace {

qint64 nanoseconds(const timespec &time)
{
    // Widened before the multiplication, so that it is done in 64 bits whatever the size of
    // time_t: 2 s and 5 ns give 2'000'000'005.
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

TopicFileWriter::Stamp stampOf(const struct stat &info)
{
    // The values follow the order of Stamp's fields. Most are plain integers, so two fields
    // swapped in the struct would still compile here.
    return {true,
            quint64(info.st_dev),
            quint64(info.st_ino),
            qint64(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

} // namespace

TopicFileWriter::Stamp TopicFileWriter::Stamp::of(const QString &path)
{
    struct stat info {};
    // Any failure of stat gives a stamp that does not exist, so a path that cannot be reached
    // looks the same as a file that is gone.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return stampOf(info);
}

std::shared_ptr<TopicFileWriter::OpenFile> TopicFileWriter::OpenFile::open(const QString &path)
{
    // The descriptor stays on the file it opened: when a write later puts another file at this
    // path, the old bytes can still be read through it. O_CLOEXEC keeps it out of programs started
    // from this one.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISREG(info.st_mode) ? errno : EISDIR;
        ::close(descriptor);
        // Put back after close(), which may set errno itself.
        errno = error;
        return nullptr;
    }
    return std::shared_ptr<OpenFile>(new OpenFile(descriptor, stampOf(info)));
}

TopicFileWriter::OpenFile::~OpenFile()
{
    ::close(m_descriptor);
}

bool TopicFileWriter::OpenFile::unchanged() const
{
    struct stat info {};
    if (::fstat(m_descriptor, &info) != 0)
        return false;
    const Stamp now = stampOf(info);
    // When the path is replaced, the old file loses its last link, and that alone moves its status
    // change date. With no link left the date is therefore not compared; size and modification
    // date still are.
    return now.device == m_stamp.device && now.inode == m_stamp.inode && now.size == m_stamp.size &&
        now.modified == m_stamp.modified && (now.changed == m_stamp.changed || info.st_nlink == 0);
}

// Fills `to` with exactly `size` bytes or fails. Each pread names its own offset, so reads do not
// depend on a shared file position, and a short read goes on from where it stopped.
bool TopicFileWriter::OpenFile::read(qint64 offset, qint64 size, char *to) const
{
    while (size > 0) {
        const ssize_t got = ::pread(m_descriptor, to, size_t(size), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file before `size` bytes were read: a failure here, since the
        // caller counts on the whole piece.
        if (got <= 0)
            return false;
        to += got;
        offset += got;
        size -= got;
    }
    return true;
}

std::optional<QByteArray> TopicFileWriter::OpenFile::readAll() const
{
    if (m_stamp.size < 0 || m_stamp.size > std::numeric_limits<qsizetype>::max() / 2)
        return std::nullopt;
    QByteArray bytes(qsizetype(m_stamp.size), Qt::Uninitialized);
    // A file that became shorter since it was opened fails here and gives nothing, not a part of
    // itself.
    if (!read(0, m_stamp.size, bytes.data()))
        return std::nullopt;
    // Grown since it was opened: what came after is read too.
    char more[65536];
    for (;;) {
        const ssize_t got = ::pread(m_descriptor, more, sizeof more, off_t(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(more, got);
    }
    return bytes;
}

QByteArray TopicFileWriter::digest(const QByteArray &bytes)
{
    // Digests are compared with one another in write() and check(), so one handed in with an adopt
    // job has to be made by this same function.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_160);
}

TopicFileWriter::TopicFileWriter(QObject *receiver, std::function<void(const Result &)> onResult)
    : m_receiver(receiver), m_onResult(std::move(onResult))
{}

TopicFileWriter::~TopicFileWriter()
{
    {
        std::unique_lock lock(m_mutex);
        // An empty queue is not enough: run() takes a job out before doing it, and m_busy stands
        // for that one. When nothing was ever submitted, both hold at once and there is no thread
        // to join.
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
        // Only the last waiting job can be replaced. With a write then a check of one file
        // waiting, a new write goes behind the check, so the order is kept. A replaced job gives
        // no result: its sequence number never comes back.
        if (job.kind == Job::Kind::write && !m_queue.empty() && m_queue.back().kind == Job::Kind::write &&
            m_queue.back().path == job.path) {
            // The waiting job holds an older whole file for the same path: this one replaces it.
            m_queue.back() = std::move(job);
        } else {
            m_queue.push_back(std::move(job));
        }
        // The thread starts with the first job, under the lock, so that two calls cannot both
        // start it.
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
    // The results are handed over on the calling thread. A deliver() still queued on the receiver
    // then finds an empty list and does nothing.
    deliver();
}

void TopicFileWriter::deliver()
{
    std::deque<Result> results;
    {
        std::lock_guard lock(m_mutex);
        // Taken out under the lock but handed over without it, so that the callback can call
        // submit(), which locks the same mutex.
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
        // A stop is obeyed only once the queue is empty: jobs still waiting are done first.
        if (m_queue.empty()) {
            if (m_stop)
                return;
            continue;
        }
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // The disk work is done unlocked, so submit() does not wait for it.
        lock.unlock();

        Result result = perform(std::move(job));

        lock.lock();
        // Adopt and record jobs have nothing to report. The result is stored before m_busy is
        // cleared, so whoever is woken by m_idle finds it in the list.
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
        // Hashed here only when the job brings no digest, which keeps the cost of a large file off
        // the submitting thread.
        known.digest = job.digest.isEmpty() && job.stamp.exists ? digest(job.bytes) : job.digest;
        // The store's ranges point into the file just read from now on.
        m_sources.erase(m_sources.begin(), m_sources.lower_bound(job.newSource));
        // Source numbers have to grow from one file to the next, since everything below the number
        // named is dropped: with 3, 4 and 7 held, naming 7 lets go of 3 and 4. Without an open
        // file the number stays unknown, and a write that copies from it asks for the topics.
        if (job.file)
            m_sources[job.newSource] = job.file;
        Result result;
        result.kind = Job::Kind::adopt;
        return result;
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
        Result result;
        result.kind = Job::Kind::record;
        return result;
    }
    }
    return {};
}

TopicFileWriter::Result TopicFileWriter::write(Job job)
{
    Result result;
    result.path = job.path;
    result.sequence = job.sequence;
    // The store names the file its ranges point into: the ones before it are no longer needed.
    m_sources.erase(m_sources.begin(), m_sources.lower_bound(job.source));
    // Leaves `ok` false and `error` empty: nothing was written yet, and needsTopics alone tells
    // the caller why.
    const auto needsTopics = [&](const char *why) {
        qCInfo(lcStore).noquote() << "store: the topics of" << job.path << "are encoded again:" << why;
        result.needsTopics = true;
        return result;
    };
    const qsizetype count = job.ranges.size();
    if (job.keys.size() != count) {
        result.error = QStringLiteral("%1: a write came without a key for each topic").arg(job.path);
        return result;
    }
    // A write whose topics all come with their contents needs no open file, and goes on even if
    // the source is gone.
    const bool copies = std::any_of(job.ranges.cbegin(), job.ranges.cend(),
                                    [](const TopicFile::Range &range) { return range.isValid(); });
    const auto source = m_sources.find(job.source);
    // Ranges are offsets into the bytes as they were when the file was opened; in a changed file
    // they would cut out something else.
    if (copies && (source == m_sources.end() || !source->second->unchanged()))
        return needsTopics("the file they were read from changed or is gone");

    // The whole file is built in memory before the disk is touched, so a failure up to here leaves
    // the present file where it is.
    Assembly assembly = assembleFile(job, copies ? source->second.get() : nullptr);
    if (assembly.unreadable)
        return needsTopics("a topic's bytes could not be read back from its file");
    if (!assembly.error.isEmpty()) {
        result.error = QStringLiteral("%1: %2").arg(job.path, assembly.error);
        return result;
    }
    const QByteArray bytes = std::move(assembly.bytes);
    const QList<TopicFile::Range> written = std::move(assembly.ranges);

    const auto known = m_known.find(job.path);
    if (known != m_known.end()) {
        // Another program may have changed the file since Pelko last read or wrote it: its
        // version is kept as it is, beside, before anything is written.
        const Stamp now = Stamp::of(job.path);
        // A file that is gone has nothing to keep, and one with the known stamp needs no reading.
        // Otherwise the digest decides: a file merely touched is written over, while one with
        // other bytes, one that cannot be read, or one that appeared where none was known is moved
        // aside.
        if (now.exists && !(now == known->second.stamp)) {
            const std::optional<QByteArray> theirs = readWhole(job.path);
            const bool same = known->second.stamp.exists && theirs && digest(*theirs) == known->second.digest;
            if (!same) {
                const QString base = job.path + QStringLiteral(".changed-") +
                    job.at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
                QString keptAs = base;
                // A rename would replace a file already there, so a free name is looked for: a
                // second version within the same second ends in "-2", the next in "-3".
                for (int n = 2; QFileInfo::exists(keptAs); ++n)
                    keptAs = base + QStringLiteral("-%1").arg(n);
                if (::rename(QFile::encodeName(job.path).constData(), QFile::encodeName(keptAs).constData()) != 0) {
                    result.error =
                        QStringLiteral("%1 was changed by another program and cannot be kept aside (%2); it is "
                                       "not written over")
                            .arg(job.path, QString::fromLocal8Bit(std::strerror(errno)));
                    return result;
                }
                // Set before the write, so that the caller learns where the other version is even
                // when the write then fails.
                result.keptAside = keptAs;
            }
        }
    }

    result.error = writeFile(job.path, bytes);
    result.ok = result.error.isEmpty();
    if (result.ok) {
        // Taken after the replacement: the new file has its own inode and dates, and the stamp
        // from before would make the next check see a change.
        const Stamp stamp = Stamp::of(job.path);
        m_known[job.path] = Known{stamp, digest(bytes)};
        // Kept open for the next write, which copies its unchanged topics from it.
        const std::shared_ptr<OpenFile> file = OpenFile::open(job.path);
        // The path could have been replaced between the stamp and the opening. Unless both agree,
        // and the size is that of the bytes written, no source or ranges are handed back; the
        // write itself still counts as done.
        if (file && file->stamp() == stamp && stamp.size == bytes.size()) {
            m_sources[job.newSource] = file;
            result.source = job.newSource;
            result.keys = std::move(job.keys);
            result.ranges = written;
        }
        if (job.startRecord) {
            QList<QByteArray> held;
            held.reserve(job.held.size());
            // Cut from the bytes just written instead of encoded again: a range of offset 2 and
            // size 120 gives those 120 bytes.
            for (const qsizetype i : std::as_const(job.held))
                held.append(bytes.mid(qsizetype(written.at(i).offset), qsizetype(written.at(i).size)));
            writeStartRecord(job, stamp, held);
        }
    }
    return result;
}

TopicFileWriter::Assembly TopicFileWriter::assembleFile(const Job &job, const OpenFile *source)
{
    Assembly assembly;
    QByteArray &bytes = assembly.bytes;
    QList<TopicFile::Range> &written = assembly.ranges;
    // As TopicFile::assemble does: unchanged topics copied from the open file, the others encoded
    // here.
    const qsizetype count = job.ranges.size();
    QList<QByteArray> encoded;
    encoded.reserve(job.topics.size());
    // The final size is 3 + the fragments + 2 for each topic: "[\n" and "\n]\n" take 5, and there
    // is one separator fewer than topics. Counting from 4 gives one too many, taken off below:
    // fragments of 10 and 20 give 4 + 12 + 22 = 38, and 2 + 10 + 2 + 20 + 3 = 37 bytes.
    qint64 size = 4;
    for (const TopicFile::Range &range : std::as_const(job.ranges)) {
        if (range.isValid()) {
            size += range.size + 2;
            continue;
        }
        // Topics are used up in the order of the ranges that are not valid: for valid, not valid,
        // valid, not valid, the second range takes topic 0 and the fourth topic 1.
        if (encoded.size() >= job.topics.size()) {
            assembly.error = QStringLiteral("a topic to write came without its contents");
            return assembly;
        }
        encoded.append(TopicFile::encodeFragment(job.topics.at(encoded.size())));
        size += encoded.last().size() + 2;
    }
    // The size formula counts on at least one topic, so an empty file is left to TopicFile.
    if (count == 0) {
        bytes = TopicFile::assemble({});
        return assembly;
    }
    if (size > std::numeric_limits<qsizetype>::max() / 2) {
        assembly.error = QStringLiteral("the topics are too large to be written");
        return assembly;
    }
    bytes = QByteArray(qsizetype(size - 1), Qt::Uninitialized);
    written.reserve(count);
    char *at = bytes.data();
    // Copies without checking for room: the buffer fits only because the first pass counted the
    // very pieces put here.
    const auto put = [&at](QByteArrayView piece) {
        std::memcpy(at, piece.data(), size_t(piece.size()));
        at += piece.size();
    };
    put("[\n");
    qsizetype next = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            put(",\n");
        const TopicFile::Range &range = job.ranges.at(i);
        const qint64 offset = at - bytes.constData();
        if (range.isValid()) {
            // Read straight into its place, then checked to look like a topic. On failure the
            // half-filled buffer is given up, and write() asks for the topics instead.
            if (!source || !source->read(range.offset, range.size, at) ||
                !TopicFile::looksLikeFragment(QByteArrayView(at, range.size))) {
                assembly.unreadable = true;
                return assembly;
            }
            at += range.size;
            // The same bytes at their new place: a topic that was at 500 with size 40 and now
            // comes first gets offset 2, size 40.
            written.append({offset, range.size});
        } else {
            const QByteArray &fragment = encoded.at(next++);
            put(fragment);
            written.append({offset, fragment.size()});
        }
    }
    put("\n]\n");
    return assembly;
}

TopicFileWriter::Result TopicFileWriter::check(const Job &job)
{
    Result result;
    result.kind = Job::Kind::check;
    result.path = job.path;
    result.sequence = job.sequence;
    // The early returns below all mean that there is nothing to report, so the result starts as a
    // success.
    result.ok = true;
    const auto known = m_known.find(job.path);
    if (known == m_known.end())
        return result;
    // Taken before the bytes are read: if the file changes in between, the stamp is the older one
    // and the next check looks again.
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
    // m_known is left as it was: until the caller adopts theirKnown, a write still finds the file
    // changed and moves it aside.
    result.changedElsewhere = true;
    result.theirKnown = Known{now, sum};
    auto decoded = TopicFile::decode(*bytes);
    if (decoded)
        result.theirs = std::move(decoded).value();
    else
        result.theirProblem = decoded.errorText();
    return result;
}

void TopicFileWriter::writeStartRecord(const Job &job, const Stamp &stamp, const QList<QByteArray> &fragments)
{
    const QString path = TopicStartRecord::pathFor(job.path);
    // A file just written by this class is in its own layout whatever the job says; for one that
    // was only read, the job tells.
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

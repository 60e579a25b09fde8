#include "model/file/TopicFileWriter.h"

#include "base/FileCalls.h"
#include "base/FileWrite.h"
#include "base/HandOver.h"
#include "base/Log.h"
#include "base/OwnFile.h"
#include "model/FreedMemory.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicStartRecord.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys = pelko::base::FileCalls;

namespace pelko {

namespace {

// A topic file from this many topics on leaves megabytes freed at each write.
constexpr qsizetype kManyTopics = 1000;

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The topics of a file kept open, when its bytes are still those it had when opened (the odd ones
// this build cannot decode left out: they are never compared).
std::optional<QList<Topic>> topicsOf(const TopicFileWriter::OpenFile *file)
{
    if (!file || !file->unchanged())
        return std::nullopt;
    const std::optional<QByteArray> held = file->readAll();
    if (!held)
        return std::nullopt;
    QList<TopicFile::OddTopic> odd;
    auto decoded = TopicFile::decode(*held, &odd);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

// The whole file, when it is a regular file of the person's own within the topic file's bound (a FIFO
// is never waited on, a link to a device never read); else nothing, and why.
base::OwnFile::Read readWhole(const QString &path)
{
    return base::OwnFile::read(path, base::OwnFile::kTopicFileBound);
}

TopicFileWriter::Stamp stampOf(const struct stat &info)
{
    return {true,
            quint64(info.st_dev),
            quint64(info.st_ino),
            qint64(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

QString systemText(int error)
{
    return base::FileWrite::failureOfSystem(error).reason;
}

// A file the person made read-only, said in their language: it reaches the banner and the quit sheet.
QString readOnlyText(const QString &path)
{
    return QCoreApplication::translate("TopicFileSync", "Le fichier %1 est en lecture seule").arg(path);
}

QString folderReplacedText()
{
    return QCoreApplication::translate("TopicFileSync",
                                       "Ton dossier de données a été remplacé pendant que je tournais (une copie, une "
                                       "restauration) : je n’y écris plus. Quitte et relance Pelko pour reprendre "
                                       "sur ce dossier");
}

// A descriptor closed when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor()
    {
        if (fd >= 0)
            sys::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
};

using Place = TopicFileWriter::Place;

Place placeOf(const QString &path)
{
    const QFileInfo named(path);
    Place place{named.absolutePath(), named.fileName(), false};
    QString at = named.absoluteFilePath();
    for (int depth = 0; depth < 16; ++depth) {
        struct stat info {};
        if (sys::lstat(QFile::encodeName(at).constData(), &info) != 0) {
            const int error = errno;
            // A link to nothing yet: the file is made where it points, in a folder of the person's.
            if (at == named.absoluteFilePath())
                return place;
            struct stat folder {};
            const QFileInfo target(at);
            if (error == ENOENT && sys::stat(QFile::encodeName(target.absolutePath()).constData(), &folder) == 0 &&
                S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid())
                return Place{target.absolutePath(), target.fileName(), false};
            break;
        }
        if (!S_ISLNK(info.st_mode)) {
            if (at == named.absoluteFilePath())
                return place;
            if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
                const QFileInfo target(at);
                return Place{target.absolutePath(), target.fileName(), false};
            }
            break;
        }
        const QString target = QFile::symLinkTarget(at);
        if (target.isEmpty())
            break;
        at = target;
    }
    place.oddLink = true;
    return place;
}

// The hidden name a write gives the new file beside the file `name` until it is swapped in:
// ".<name>.pelko-<random>" (a file system that cannot swap two names moves the old file to that
// name with "-old<n>" after it).
QByteArray temporaryName(const QByteArray &name)
{
    return '.' + name + ".pelko-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// Whether `entry` is a name temporaryName(name) gives, or the name of an old file moved to it.
bool isTemporaryName(const QByteArray &name, const QByteArray &entry)
{
    const QByteArray prefix = '.' + name + ".pelko-";
    if (!entry.startsWith(prefix))
        return false;
    QByteArrayView rest = QByteArrayView(entry).sliced(prefix.size());
    if (const qsizetype old = rest.indexOf("-old"); old >= 0) {
        const QByteArrayView n = rest.sliced(old + 4);
        if (n.isEmpty() || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        rest = rest.first(old);
    }
    // A 64-bit number in base 36 has at most 13 digits.
    return !rest.isEmpty() && rest.size() <= 13 &&
        std::all_of(rest.begin(), rest.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// The name a version kept aside takes beside the file.
QString keptName(const QString &name, const QDateTime &at, int n)
{
    QString kept = name + QStringLiteral(".changed-") + at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    if (n > 1)
        kept += QStringLiteral("-%1").arg(n);
    return kept;
}

// The versions kept aside beside the file `name` in `folder` (regular files only), oldest first.
struct KeptCopy {
    QString name;
    qint64 size = 0;
    qint64 keptAt = 0; // when it was put aside (its status change)
};
QList<KeptCopy> keptCopies(int folder, const QString &name)
{
    QList<KeptCopy> copies;
    const QString prefix = name + QStringLiteral(".changed-");
    const int own = sys::dup(folder);
    DIR *listing = own < 0 ? nullptr : sys::fdopendir(own);
    if (!listing) {
        if (own >= 0)
            sys::close(own);
        return copies;
    }
    ::rewinddir(listing); // the copy shares its position with the folder's descriptor
    while (const dirent *entry = sys::readdir(listing)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (!entryName.startsWith(prefix))
            continue;
        struct stat info {};
        if (sys::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        copies.append({entryName, qint64(info.st_size), nanoseconds(info.st_ctim)});
    }
    ::closedir(listing);
    std::sort(copies.begin(), copies.end(), [](const KeptCopy &a, const KeptCopy &b) {
        return a.keptAt != b.keptAt ? a.keptAt < b.keptAt : a.name < b.name;
    });
    return copies;
}

// The bytes of a regular file of the person's own at `name` in `folder`, opened without
// following a link nor waiting; nothing for anything else.
std::optional<QByteArray> readAt(int folder, const QString &name)
{
    const int fd =
        sys::openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    base::OwnFile::Opened opened;
    const Descriptor closing(fd);
    if (sys::fstat(fd, &opened.info) != 0 || !S_ISREG(opened.info.st_mode) || opened.info.st_uid != ::geteuid() ||
        opened.info.st_size > base::OwnFile::kTopicFileBound)
        return std::nullopt;
    opened.descriptor = fd;
    opened.refusal = base::OwnFile::Refusal::none;
    return base::OwnFile::readOpened(opened, base::OwnFile::kTopicFileBound).bytes;
}

// The version kept aside beside the file `name` in `folder` that holds these very bytes (`size`
// of them, digested as `sum`), if one does.
std::optional<QString> keptCopyOf(int folder, const QString &name, qint64 size, const QByteArray &sum)
{
    for (const KeptCopy &copy : keptCopies(folder, name)) {
        if (copy.size != size)
            continue;
        const std::optional<QByteArray> other = readAt(folder, copy.name);
        if (other && TopicFileWriter::digest(*other) == sum)
            return copy.name;
    }
    return std::nullopt;
}

// Makes the new file `name` in `folder` (never over one that stands there) holding `bytes`; 0, or
// the system's error (nothing is then left).
int copyAt(int folder, const QByteArray &name, const QByteArray &bytes)
{
    const int fd = sys::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno;
    int error = 0;
    if (!sys::writeAll(fd, bytes.constData(), size_t(bytes.size())) || sys::fsync(fd) != 0)
        error = errno;
    sys::close(fd);
    if (error)
        sys::unlinkat(folder, name.constData(), 0);
    errno = error;
    return error;
}

// Replaces the file `name` in `folder` with `bytes` at once. The system's error when it could not
// be done (the file is then as it was), else 0.
int replaceAt(int folder, const QString &name, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(name);
    const QByteArray fresh = temporaryName(target);
    if (const int error = copyAt(folder, fresh, bytes))
        return error;
    if (sys::renameat(folder, fresh.constData(), folder, target.constData()) != 0) {
        const int error = errno;
        sys::unlinkat(folder, fresh.constData(), 0);
        return error;
    }
    return 0;
}

} // namespace

TopicFileWriter::Stamp TopicFileWriter::Stamp::of(const QString &path)
{
    struct stat info {};
    if (sys::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return stampOf(info);
}

std::shared_ptr<TopicFileWriter::OpenFile> TopicFileWriter::OpenFile::open(const QString &path, QString *refusal)
{
    const base::OwnFile::Opened opened = base::OwnFile::open(path, base::OwnFile::kTopicFileBound);
    if (!opened.ok()) {
        if (refusal)
            *refusal = opened.reason;
        // Nothing there, the system refused it (a disk error: it may be whole), or refused as it is.
        errno = opened.refusal == base::OwnFile::Refusal::absent ? ENOENT
            : opened.refusal == base::OwnFile::Refusal::failed   ? EIO
                                                                 : EINVAL;
        return nullptr;
    }
    return std::shared_ptr<OpenFile>(new OpenFile(opened.descriptor, stampOf(opened.info)));
}

TopicFileWriter::OpenFile::~OpenFile()
{
    sys::close(m_descriptor);
}

bool TopicFileWriter::OpenFile::unchanged() const
{
    struct stat info {};
    if (sys::fstat(m_descriptor, &info) != 0)
        return false;
    const Stamp now = stampOf(info);
    return now.device == m_stamp.device && now.inode == m_stamp.inode && now.size == m_stamp.size &&
        now.modified == m_stamp.modified && (now.changed == m_stamp.changed || info.st_nlink == 0);
}

bool TopicFileWriter::OpenFile::read(qint64 offset, qint64 size, char *to) const
{
    while (size > 0) {
        const ssize_t got = sys::pread(m_descriptor, to, size_t(size), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            errno = ENODATA; // its end came before the size it had when opened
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
    if (!read(0, m_stamp.size, bytes.data()))
        return std::nullopt;
    // Grown since it was opened: what came after is read too, up to the topic file's bound.
    char more[65536];
    for (;;) {
        const ssize_t got = sys::pread(m_descriptor, more, sizeof more, off_t(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(more, got);
        if (bytes.size() > base::OwnFile::kTopicFileBound)
            return std::nullopt;
    }
    return bytes;
}

QByteArray TopicFileWriter::digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_160);
}

struct TopicFileWriter::Core : std::enable_shared_from_this<Core> {
    Core(QObject *receiver, std::function<void(const Result &)> onResult)
        : m_receiver(receiver), m_onResult(std::move(onResult))
    {}
    void run();
    void deliver();
    // Waits until nothing waits nor runs, `limit` at most: whether it came.
    bool waitIdle(std::unique_lock<std::mutex> &lock, int limit)
    {
        return m_idle.wait_for(lock, std::chrono::milliseconds(limit), [this] { return m_queue.empty() && !m_busy; });
    }
    Result perform(Job job);
    Result write(Job job);
    Result check(const Job &job);
    // Puts `bytes` in the file's place in one step and keeps aside what it replaced when that
    // was not the version Pelko last read or wrote (`result` says where, and what it held). The
    // error, or none. `written` describes the new file once in place.
    QString commit(const Job &job, const QByteArray &bytes, Result &result, Stamp &written);
    QString commitWithoutExchange(const Job &job, int folder, const Place &place, const QByteArray &temporary,
                                  Result &result);
    // `swapped` (in `folder`) is what stood at the file's name, `before` it was swapped out.
    void keepIfTheirs(const Job &job, int folder, const Place &place, const QByteArray &swapped,
                      const std::optional<struct stat> &before, Result &result);
    void keepAside(const Job &job, int folder, const Place &place, const QByteArray &swapped, Result &result);
    // Removes a version kept aside whose topics the list took in, when it still holds those bytes;
    // one changed since is handed back in `result` (what it holds now).
    void discard(const Job &job, Result &result);
    // Hands back in `result` another program's version of `file` kept as `copy` (`bytes`, when
    // read): the version to name (the one first said while it stays) and what it holds.
    void handBack(const QString &file, const QString &copy, const QByteArray *bytes, Result &result);
    // Keeps the file just adopted (its bytes `sum`) beside itself when its topics hold more than
    // this build encodes, unless a copy of it is already there (said then).
    void keepWhatIsNotHeld(const Job &job, const QByteArray &sum, Result &result);
    // Keeps at most kKeptVersions versions beside the file (`newest` among them).
    void pruneKept(const Job &job, int folder, const Place &place, const QString &newest);

    QPointer<QObject> m_receiver;
    std::function<void(const Result &)> m_onResult;
    // Touched on the writer's thread only.
    std::map<QString, Known> m_known;
    // Per file, the version kept aside first reported (a conflict that repeats is said once).
    std::map<QString, QString> m_reported;
    // The files the list's ranges may point into, by number: a job that names one lets go of
    // those numbered before it.
    std::map<quint64, std::shared_ptr<OpenFile>> m_sources;
    // Per file, the last version Pelko wrote or took in, kept open: the base another program's
    // version is merged against.
    std::map<QString, std::shared_ptr<OpenFile>> m_base;
    // The topics of the base of `path`, when it can still be read as it was.
    std::optional<QList<Topic>> baseTopics(const QString &path) const;
    // The origin a print job was last asked for (see Job::Kind::print), and the one a write just
    // put another file in place of, to be printed next.
    quint64 m_printedOrigin = 0;
    std::optional<Job> m_printNext;
    // Where the topics of the file last adopted stand in it, and its number.
    std::shared_ptr<const OriginIndex> m_originIndex;
    quint64 m_originIndexNumber = 0;
    // The prints of `origin` (see Kind::print): from its fragments where they stand as this build
    // encodes them, otherwise decoded.
    std::shared_ptr<const TopicPrints> printsOf(const Job &job);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    std::deque<Result> m_results;
    bool m_busy = false;
    bool m_stop = false;
};

TopicFileWriter::TopicFileWriter(QObject *receiver, std::function<void(const Result &)> onResult)
    : m_core(std::make_shared<Core>(receiver, std::move(onResult)))
{}

TopicFileWriter::~TopicFileWriter()
{
    bool ended = true;
    {
        std::unique_lock lock(m_core->m_mutex);
        ended = m_core->waitIdle(lock, kQuitWaitMs);
        m_core->m_stop = true;
        if (!ended)
            m_core->m_receiver = nullptr; // nobody to tell any more
    }
    m_core->m_wake.notify_all();
    if (!m_thread.joinable())
        return;
    if (ended) {
        m_thread.join();
        return;
    }
    qCWarning(lcTopics).noquote() << "topics: a write did not end within" << kQuitWaitMs / 1000
                                  << "s; it is left to finish on its own";
    m_thread.detach();
}

void TopicFileWriter::submit(Job job)
{
    Core &core = *m_core;
    {
        std::lock_guard lock(core.m_mutex);
        if (job.kind == Job::Kind::write && !core.m_queue.empty() && core.m_queue.back().kind == Job::Kind::write &&
            core.m_queue.back().path == job.path) {
            // The waiting job holds an older whole file for the same path: this one replaces it.
            core.m_queue.back() = std::move(job);
        } else {
            core.m_queue.push_back(std::move(job));
        }
        if (!m_thread.joinable())
            m_thread = std::thread([core = m_core] { core->run(); });
    }
    core.m_wake.notify_one();
}

bool TopicFileWriter::flush()
{
    // A result handed over may submit more (a version kept aside whose topics the list took in is
    // removed): those are waited for too, so that nothing owed is left behind a flush.
    for (;;) {
        bool ended = true;
        {
            std::unique_lock lock(m_core->m_mutex);
            ended = m_core->waitIdle(lock, kQuitWaitMs);
        }
        m_core->deliver();
        if (!ended)
            return false;
        std::lock_guard lock(m_core->m_mutex);
        if (m_core->m_queue.empty() && !m_core->m_busy)
            return true;
    }
}

void TopicFileWriter::Core::deliver()
{
    std::deque<Result> results;
    {
        std::lock_guard lock(m_mutex);
        results.swap(m_results);
    }
    for (const Result &result : results)
        m_onResult(result);
}

void TopicFileWriter::Core::run()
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

        // Writing a topic file of many topics, or its start record, leaves the whole file's bytes and
        // the record's freed behind it: handed back once the job is done.
        const bool large = job.kind == Job::Kind::print || job.ranges.size() + job.topics.size() >= kManyTopics;
        Result result = perform(std::move(job));
        if (large)
            releaseFreedMemory();

        lock.lock();
        if (result.kind == Job::Kind::write && result.ok && result.source) {
            // The files the new one replaced go, but for the one a write still waiting copies from.
            quint64 keepFrom = result.source;
            for (const Job &waiting : m_queue)
                if (waiting.kind == Job::Kind::write && waiting.source)
                    keepFrom = std::min(keepFrom, waiting.source);
            m_sources.erase(m_sources.begin(), m_sources.lower_bound(keepFrom));
        }
        if (m_printNext)
            m_queue.push_back(*std::exchange(m_printNext, std::nullopt));
        if ((result.kind != Job::Kind::adopt || !result.keptAside.isEmpty()) && result.kind != Job::Kind::record &&
            result.kind != Job::Kind::know && (result.kind != Job::Kind::discard || !result.keptAside.isEmpty()))
            m_results.push_back(std::move(result));
        m_busy = false;
        const bool idle = m_queue.empty();
        if (m_receiver) {
            // Through Qt's event queue to the receiver's thread.
            QMetaObject::invokeMethod(m_receiver, base::handedOver([self = shared_from_this()] { self->deliver(); }),
                                      Qt::QueuedConnection);
        }
        if (idle)
            m_idle.notify_all();
    }
}

TopicFileWriter::Result TopicFileWriter::Core::perform(Job job)
{
    switch (job.kind) {
    case Job::Kind::write: return write(std::move(job));
    case Job::Kind::check: return check(job);
    case Job::Kind::adopt: {
        Known &known = m_known[job.path];
        known.stamp = job.stamp;
        known.digest = job.digest.isEmpty() && job.stamp.exists ? digest(job.bytes) : job.digest;
        // The list's ranges point into the file just read from now on.
        m_sources.erase(m_sources.begin(), m_sources.lower_bound(job.newSource));
        if (job.file)
            m_sources[job.newSource] = job.file;
        m_base[job.path] = job.file;
        m_originIndex = job.index;
        m_originIndexNumber = job.newSource;
        Result result;
        result.kind = Job::Kind::adopt;
        result.path = job.path;
        if (job.mayHoldMore && !job.bytes.isEmpty())
            keepWhatIsNotHeld(job, known.digest, result);
        return result;
    }
    case Job::Kind::know: {
        m_known[job.path] = Known{job.stamp, job.digest};
        m_base[job.path] = job.file;
        Result result;
        result.kind = Job::Kind::know;
        return result;
    }
    case Job::Kind::print: {
        Result result;
        result.kind = Job::Kind::print;
        result.originNumber = job.originNumber;
        if (job.origin && job.origin->unchanged())
            result.prints = printsOf(job);
        if (m_originIndexNumber == job.originNumber)
            m_originIndex.reset();
        return result;
    }
    case Job::Kind::discard: {
        Result result;
        result.kind = Job::Kind::discard;
        discard(job, result);
        return result;
    }
    case Job::Kind::record: {
        // Only for the file as it was read: one changed since has no record until written.
        if (Stamp::of(job.path) == job.stamp) {
            QList<QByteArray> encoded;
            encoded.reserve(job.topics.size());
            for (const Topic &topic : std::as_const(job.topics))
                encoded.append(TopicFile::encodeFragment(topic));
            writeStartRecord(job, job.stamp, QList<QByteArrayView>(encoded.cbegin(), encoded.cend()), job.topics);
        }
        Result result;
        result.kind = Job::Kind::record;
        return result;
    }
    }
    return {};
}

TopicFileWriter::Result TopicFileWriter::Core::write(Job job)
{
    Result result;
    result.path = job.path;
    result.sequence = job.sequence;
    // The sync names the file the list's ranges point into: the ones before it are no longer needed.
    m_sources.erase(m_sources.begin(), m_sources.lower_bound(job.source));
    const auto needsTopics = [&](const char *why) {
        qCInfo(lcTopics).noquote() << "topics: the topics of" << job.path << "are encoded again:" << why;
        result.needsTopics = true;
        return result;
    };
    const qsizetype count = job.ranges.size();
    if (job.keys.size() != count) {
        result.error = QStringLiteral("%1: a write came without a key for each topic").arg(job.path);
        return result;
    }
    const bool copies = std::any_of(job.ranges.cbegin(), job.ranges.cend(),
                                    [](const TopicFile::Range &range) { return range.isValid(); });
    const auto source = m_sources.find(job.source);
    if (copies && (source == m_sources.end() || !source->second->unchanged()))
        return needsTopics("the file they were read from changed or is gone");

    Assembly assembly = assembleFile(job, copies ? source->second.get() : nullptr);
    if (assembly.unreadable)
        return needsTopics("a topic's bytes could not be read back from its file");
    if (!assembly.error.isEmpty()) {
        result.error = QStringLiteral("%1: %2").arg(job.path, assembly.error);
        return result;
    }
    const QByteArray bytes = std::move(assembly.bytes);
    const QList<TopicFile::Range> written = std::move(assembly.ranges);

    // A data folder replaced while Pelko runs (moved away, a copy put back) is another's now:
    // what this process holds would only fight what runs on the copy.
    if (job.folder.exists) {
        struct stat folderNow {};
        const bool seen = sys::stat(QFile::encodeName(QFileInfo(job.path).absolutePath()).constData(), &folderNow) == 0;
        const bool gone = !seen && (errno == ENOENT || errno == ENOTDIR);
        if (!seen && !gone) {
            result.error = QStringLiteral("%1: %2").arg(job.path, systemText(errno));
            return result;
        }
        if (gone || quint64(folderNow.st_dev) != job.folder.device || quint64(folderNow.st_ino) != job.folder.inode) {
            qCWarning(lcTopics).noquote() << "topics: the folder of" << job.path
                                          << "is no longer the one it was read in; nothing is written there";
            result.folderReplaced = true;
            result.error = folderReplacedText();
            return result;
        }
    }
    // The new file takes the old one's place in one step, and what it replaced is then looked
    // at: another program's version, landed at any moment before, is kept aside.
    Stamp stamp;
    result.error = commit(job, bytes, result, stamp);
    result.ok = result.error.isEmpty();
    if (result.theirs) {
        // The last version Pelko wrote or took in, and the one the list was read from: what the
        // other program's version is merged against, to tell what it changed from what Pelko changed.
        result.base = baseTopics(job.path);
        result.origin = topicsOf(job.origin.get());
    }
    // The file the list was read from has no name left once another took its place: printed, it
    // need not be kept open (a deleted file held open keeps its room on a full disk).
    if (result.ok && job.origin && job.originNumber != m_printedOrigin) {
        m_printedOrigin = job.originNumber;
        Job print;
        print.kind = Job::Kind::print;
        print.path = job.path;
        print.origin = job.origin;
        print.originNumber = job.originNumber;
        m_printNext = std::move(print);
    }
    if (result.ok) {
        m_known[job.path] = Known{stamp, digest(bytes)};
        // Kept open for the next write, which copies its unchanged topics from it.
        const std::shared_ptr<OpenFile> file = OpenFile::open(job.path);
        const bool whole = file && file->stamp() == stamp && stamp.size == bytes.size();
        m_base[job.path] = whole ? file : nullptr;
        if (whole) {
            m_sources[job.newSource] = file;
            result.source = job.newSource;
            result.keys = std::move(job.keys);
            result.ranges = written;
        }
        if (job.startRecord) {
            QList<QByteArrayView> held;
            held.reserve(job.held.size());
            for (const qsizetype i : std::as_const(job.held))
                held.append(
                    QByteArrayView(bytes).sliced(qsizetype(written.at(i).offset), qsizetype(written.at(i).size)));
            writeStartRecord(job, stamp, held, {});
        }
    }
    return result;
}

QString TopicFileWriter::Core::commit(const Job &job, const QByteArray &bytes, Result &result, Stamp &written)
{
    const Place place = placeOf(job.path);
    const QByteArray folderName = QFile::encodeName(place.folder);
    const Descriptor folder(sys::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return QStringLiteral("%1: %2").arg(place.folder, systemText(errno));
    const QByteArray name = QFile::encodeName(place.name);

    // What stands there now, as the system describes it; a file the person made read-only is
    // left alone (checked on the permission bits themselves: the superuser could write anyway).
    struct stat before {};
    const bool existed = sys::fstatat(folder.fd, name.constData(), &before, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed && S_ISREG(before.st_mode) && !(before.st_mode & S_IWUSR))
        return readOnlyText(job.path);

    // The new file, written whole beside the old one under a name of its own.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(name);
        const mode_t mode = existed && S_ISREG(before.st_mode) ? (before.st_mode & 0777) : 0666;
        fd = sys::openat(folder.fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0 && errno != EEXIST)
            return QStringLiteral("%1: %2").arg(place.folder, systemText(errno));
    }
    if (fd < 0)
        return QStringLiteral("%1: no temporary name is free").arg(place.folder);
    // Kept open: what was written is described from it once in place, whatever another program
    // puts at the name right after. Locked while it is written, so that another process's
    // cleanup of writes cut short knows it is on its way.
    const Descriptor newFile(fd);
    sys::flock(fd, LOCK_EX | LOCK_NB);
    const auto describe = [&written, fd, &folder] {
        // The folder's new entry reaches the disk too: a power cut right after would otherwise
        // bring the old file back. A folder that cannot be flushed still holds the new file.
        sys::fsync(folder.fd);
        struct stat info {};
        written = sys::fstat(fd, &info) == 0 ? stampOf(info) : Stamp{};
        return QString();
    };
    if (!sys::writeAll(fd, bytes.constData(), size_t(bytes.size())) || sys::fsync(fd) != 0) {
        const int error = errno;
        sys::unlinkat(folder.fd, temporary.constData(), 0);
        return base::FileWrite::failureOfSystem(error).reason;
    }

    // Swapped in at once: the old file (whatever stood at the name, a link included) then has
    // the temporary name.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (sys::renameat2(folder.fd, temporary.constData(), folder.fd, name.constData(), RENAME_EXCHANGE) == 0) {
            keepIfTheirs(job, folder.fd, place, temporary, existed ? std::optional(before) : std::nullopt, result);
            return describe();
        }
        if (errno == ENOENT) {
            // Nothing to exchange with: the file takes the free name, unless one came meanwhile.
            if (sys::renameat2(folder.fd, temporary.constData(), folder.fd, name.constData(), RENAME_NOREPLACE) == 0) {
                if (existed) // what stood there went: not Pelko's to have removed, so said
                    qCInfo(lcTopics).noquote()
                        << "topics:" << job.path << "was removed by another program before this write";
                return describe();
            }
            if (errno == EEXIST)
                continue;
        }
        break;
    }
    const int error = errno;
    if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
        const QString failure = commitWithoutExchange(job, folder.fd, place, temporary, result);
        return failure.isEmpty() ? describe() : failure;
    }
    sys::unlinkat(folder.fd, temporary.constData(), 0);
    return QStringLiteral("%1: %2").arg(job.path, systemText(error));
}

QString TopicFileWriter::Core::commitWithoutExchange(const Job &job, int folder, const Place &place,
                                                     const QByteArray &temporary, Result &result)
{
    // A file system that cannot exchange two names (NFS, SMB, most FUSE mounts): what stands at
    // the name first gets a second name of its own (a hard link, or a copy where links are
    // refused), then the new file is renamed over the name in one step, so that the name always
    // holds a whole file; what stood there is then looked at under its second name.
    const QByteArray name = QFile::encodeName(place.name);
    const QByteArray away = temporary + "-old0";
    struct stat before {};
    const bool existed = sys::fstatat(folder, name.constData(), &before, AT_SYMLINK_NOFOLLOW) == 0;
    bool kept = false;
    if (existed) {
        if (sys::linkat(folder, name.constData(), folder, away.constData(), 0) == 0) {
            kept = true;
        } else if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK || errno == EXDEV) {
            const std::optional<QByteArray> bytes = readAt(folder, place.name);
            kept = bytes && copyAt(folder, away, *bytes) == 0;
            if (!kept && bytes) {
                const int error = errno;
                sys::unlinkat(folder, temporary.constData(), 0);
                return QStringLiteral("%1: %2").arg(job.path, systemText(error));
            }
        } else {
            const int error = errno;
            sys::unlinkat(folder, temporary.constData(), 0);
            return QStringLiteral("%1: %2").arg(job.path, systemText(error));
        }
    }
    if (sys::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        const int error = errno;
        sys::unlinkat(folder, temporary.constData(), 0);
        if (kept)
            sys::unlinkat(folder, away.constData(), 0);
        return QStringLiteral("%1: %2").arg(job.path, systemText(error));
    }
    if (kept)
        keepIfTheirs(job, folder, place, away, before, result);
    return {};
}

void TopicFileWriter::Core::keepIfTheirs(const Job &job, int folder, const Place &place, const QByteArray &swapped,
                                         const std::optional<struct stat> &before, Result &result)
{
    struct stat out {};
    const bool described = sys::fstatat(folder, swapped.constData(), &out, AT_SYMLINK_NOFOLLOW) == 0;
    if (!described && errno == ENOENT)
        return;
    const auto known = m_known.find(job.path);
    // Nothing known of the path: nothing to tell another program's version from Pelko's.
    bool ours = known == m_known.end();
    if (!ours && known->second.stamp.exists && (!described || S_ISREG(out.st_mode))) {
        // The very file Pelko last read or wrote, untouched up to the moment it was swapped out
        // (its status changes with the swap itself), or another with the same bytes (read to know,
        // when the system would not describe it).
        const Stamp was = before ? stampOf(*before) : Stamp{};
        const Stamp now = described ? stampOf(out) : Stamp{};
        ours = described && before && was == known->second.stamp && now.device == was.device &&
            now.inode == was.inode && now.size == was.size && now.modified == was.modified;
        if (!ours) {
            const std::optional<QByteArray> theirs = readAt(folder, QFile::decodeName(swapped));
            ours = theirs && digest(*theirs) == known->second.digest;
        }
    }
    if (ours) {
        sys::unlinkat(folder, swapped.constData(), 0);
        return;
    }
    keepAside(job, folder, place, swapped, result);
}

void TopicFileWriter::Core::keepAside(const Job &job, int folder, const Place &place, const QByteArray &swapped,
                                      Result &result)
{
    // The same bytes as a version already kept: that copy stands for this one too.
    QString keptAs;
    const std::optional<QByteArray> bytes = readAt(folder, QFile::decodeName(swapped));
    if (bytes) {
        if (const std::optional<QString> same = keptCopyOf(folder, place.name, bytes->size(), digest(*bytes))) {
            sys::unlinkat(folder, swapped.constData(), 0);
            keptAs = *same;
        }
    }
    if (keptAs.isEmpty()) {
        for (int n = 1; n < 1000; ++n) {
            const QString candidate = keptName(place.name, job.at, n);
            if (sys::moveNoReplace(folder, swapped.constData(), folder, QFile::encodeName(candidate).constData()) ==
                0) {
                keptAs = candidate;
                break;
            }
            if (errno != EEXIST)
                break;
        }
        if (keptAs.isEmpty()) // it stays under the temporary name: still kept, never removed
            keptAs = QFile::decodeName(swapped);
        pruneKept(job, folder, place, keptAs);
    }
    const QString path = QDir(place.folder).filePath(keptAs);
    qCWarning(lcTopics).noquote() << "topics: another program's version of" << job.path << "is kept as" << path;
    handBack(job.path, path, bytes ? &*bytes : nullptr, result);
}

void TopicFileWriter::Core::handBack(const QString &file, const QString &copy, const QByteArray *bytes, Result &result)
{
    // A conflict that comes again is said once: while the version first reported is still
    // there, the banner keeps naming it.
    QString &reported = m_reported[file];
    if (reported.isEmpty() || !QFileInfo::exists(reported))
        reported = copy;
    result.keptAside = reported;
    // What it holds, for the list to take in what it can.
    result.theirCopy = copy;
    if (bytes) {
        result.theirKnown.digest = digest(*bytes);
        auto decoded = TopicFile::decode(*bytes, &result.theirOdd);
        if (decoded) {
            result.theirs = std::move(decoded).value();
            result.theirsWhole = TopicFile::holdsEverything(*bytes, *result.theirs);
        } else {
            result.theirProblem = decoded.errorText();
        }
    }
}

std::shared_ptr<const TopicPrints> TopicFileWriter::Core::printsOf(const Job &job)
{
    const OriginIndex *index = m_originIndexNumber == job.originNumber ? m_originIndex.get() : nullptr;
    if (!index || index->ranges.size() != index->ids.size()) {
        const std::optional<QByteArray> held = job.origin->readAll();
        if (!held)
            return nullptr;
        QList<TopicFile::OddTopic> odd; // the list holds none of them
        auto decoded = TopicFile::decode(*held, &odd);
        return decoded ? std::make_shared<const TopicPrints>(TopicPrints::of(*decoded)) : nullptr;
    }
    auto prints = std::make_shared<TopicPrints>();
    QByteArray fragment;
    qsizetype unranged = 0;
    for (qsizetype i = 0; i < index->ids.size(); ++i) {
        const TopicFile::Range &range = index->ranges[i];
        if (!range.isValid()) {
            if (unranged >= index->unranged.size())
                return nullptr;
            prints->add(index->ids[i], TopicPrints::print(index->unranged[unranged++]));
            continue;
        }
        fragment.resize(range.size);
        if (!job.origin->read(range.offset, range.size, fragment.data()))
            return nullptr;
        prints->add(index->ids[i], TopicPrints::printOf(fragment));
    }
    prints->seal();
    return prints;
}

void TopicFileWriter::Core::keepWhatIsNotHeld(const Job &job, const QByteArray &sum, Result &result)
{
    QList<TopicFile::OddTopic> odd; // written back as they came
    const auto decoded = TopicFile::decode(job.bytes, &odd);
    if (!decoded || TopicFile::holdsEverything(job.bytes, decoded.value()))
        return;
    const Place place = placeOf(job.path);
    const Descriptor folder(sys::open(QFile::encodeName(place.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return;
    if (keptCopyOf(folder.fd, place.name, job.bytes.size(), sum))
        return; // kept, and said, before
    // A second name for the file itself when it is still the one read (nothing is copied);
    // otherwise, or where links are refused, a copy of what was read.
    const QByteArray name = QFile::encodeName(place.name);
    struct stat now {};
    const bool same =
        sys::fstatat(folder.fd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && stampOf(now) == job.stamp;
    const QDateTime at = QDateTime::currentDateTimeUtc();
    for (int n = 1; n < 1000; ++n) {
        const QByteArray candidate = QFile::encodeName(keptName(place.name, at, n));
        int error = 0;
        if (same && sys::linkat(folder.fd, name.constData(), folder.fd, candidate.constData(), 0) == 0)
            error = 0;
        else if (same && errno == EEXIST)
            error = EEXIST;
        else
            error = copyAt(folder.fd, candidate, job.bytes);
        if (error == EEXIST)
            continue;
        if (error != 0) {
            qCWarning(lcTopics).noquote() << "topics: the fields of" << job.path
                                          << "this build cannot keep could not be kept aside:" << systemText(error);
            return;
        }
        result.keptAside = QDir(place.folder).filePath(QFile::decodeName(candidate));
        result.theirCopy = result.keptAside;
        qCWarning(lcTopics).noquote() << "topics:" << job.path << "holds fields this build cannot keep; it is kept as"
                                      << result.keptAside;
        return;
    }
}

void TopicFileWriter::Core::discard(const Job &job, Result &result)
{
    const base::OwnFile::Read read = readWhole(job.path);
    if (!read.bytes)
        return; // gone: nothing is left to keep
    if (digest(*read.bytes) != job.digest) {
        // Changed since (a topic of a pruned version joined it): it stays, and the list takes in
        // what it holds now, or says it is kept, as for a version just kept aside.
        result.path = job.keptFrom;
        handBack(job.keptFrom, job.path, &*read.bytes, result);
        return;
    }
    if (sys::unlink(QFile::encodeName(job.path).constData()) != 0)
        return;
    qCInfo(lcTopics).noquote() << "topics: every topic of" << job.path << "was taken in; it is removed";
    for (auto &[file, reported] : m_reported) {
        if (reported == job.path)
            reported.clear();
    }
}

void TopicFileWriter::Core::pruneKept(const Job &job, int folder, const Place &place, const QString &newest)
{
    // A few versions are kept: the oldest go (never the newest, nor the one the banner names),
    // but never with a topic found nowhere else, byte for byte at every depth (fields this build
    // does not know included). What of it is in no other version nor in the file (a topic another
    // program added there, which the next version it wrote no longer had) joins the oldest version
    // that stays, as it stands.
    const QString reported = QFileInfo(m_reported[job.path]).fileName();
    const auto elementsAt = [folder](const QString &name) -> std::optional<QList<QByteArray>> {
        const std::optional<QByteArray> bytes = readAt(folder, name);
        if (!bytes)
            return std::nullopt;
        return TopicFile::elementsOf(*bytes);
    };
    const auto fragments = [](const QList<QByteArray> &elements) {
        QList<QByteArray> out;
        for (const QByteArray &element : elements)
            out.append(TopicFile::oddFragment({element, {}, {}}));
        return out;
    };
    QList<KeptCopy> copies = keptCopies(folder, place.name);
    qsizetype candidate = 0;
    while (copies.size() > kKeptVersions && candidate < copies.size()) {
        const KeptCopy oldest = copies.at(candidate);
        const std::optional<QList<QByteArray>> gone =
            oldest.name == newest || oldest.name == reported ? std::nullopt : elementsAt(oldest.name);
        if (!gone) { // kept: the newest, the one named, or no topic file (never lost)
            ++candidate;
            continue;
        }
        QSet<QByteArray> elsewhere;
        QList<QByteArray> into;
        QString intoName;
        for (const KeptCopy &copy : std::as_const(copies)) {
            if (copy.name == oldest.name)
                continue;
            const std::optional<QList<QByteArray>> elements = elementsAt(copy.name);
            if (!elements)
                continue;
            if (intoName.isEmpty()) {
                intoName = copy.name;
                into = *elements;
            }
            for (const QByteArray &element : *elements)
                elsewhere.insert(TopicFile::canonical(element));
        }
        if (const std::optional<QList<QByteArray>> current = elementsAt(place.name)) {
            for (const QByteArray &element : *current)
                elsewhere.insert(TopicFile::canonical(element));
        }
        QList<QByteArray> missing;
        for (const QByteArray &element : *gone) {
            if (!elsewhere.contains(TopicFile::canonical(element)))
                missing.append(element);
        }
        if (!missing.isEmpty()) {
            if (intoName.isEmpty() ||
                replaceAt(folder, intoName, TopicFile::assemble(fragments(into + missing))) != 0) {
                ++candidate; // it stays: nothing is lost, one version more is kept
                continue;
            }
            qCInfo(lcTopics).noquote() << "topics:" << missing.size() << "topics found only in" << oldest.name << "join"
                                       << intoName;
        }
        qCWarning(lcTopics).noquote() << "topics: more than" << kKeptVersions << "versions of" << job.path
                                      << "kept aside; the oldest goes:" << oldest.name;
        sys::unlinkat(folder, QFile::encodeName(oldest.name).constData(), 0);
        copies.removeAt(candidate);
    }
}

TopicFileWriter::Assembly TopicFileWriter::assembleFile(const Job &job, const OpenFile *source)
{
    Assembly assembly;
    QByteArray &bytes = assembly.bytes;
    QList<TopicFile::Range> &written = assembly.ranges;
    // As TopicFile::assemble does: unchanged topics copied from the open file, the others encoded
    // here.
    const qsizetype count = job.ranges.size();
    QList<QByteArray> odd;
    odd.reserve(job.odd.size());
    for (const TopicFile::OddTopic &topic : job.odd)
        odd.append(TopicFile::oddFragment(topic));
    QList<QByteArray> encoded;
    encoded.reserve(job.topics.size());
    qint64 size = 4;
    for (const TopicFile::Range &range : std::as_const(job.ranges)) {
        if (range.isValid()) {
            size += range.size + 2;
            continue;
        }
        if (encoded.size() >= job.topics.size()) {
            assembly.error = QStringLiteral("a topic to write came without its contents");
            return assembly;
        }
        encoded.append(TopicFile::encodeFragment(job.topics.at(encoded.size())));
        size += encoded.last().size() + 2;
    }
    for (const QByteArray &fragment : std::as_const(odd))
        size += fragment.size() + 2;
    if (count == 0 && odd.isEmpty()) {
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
            if (!source || !source->read(range.offset, range.size, at) ||
                !TopicFile::looksLikeFragment(QByteArrayView(at, range.size))) {
                assembly.unreadable = true;
                return assembly;
            }
            at += range.size;
            written.append({offset, range.size});
        } else {
            const QByteArray &fragment = encoded.at(next++);
            put(fragment);
            written.append({offset, fragment.size()});
        }
    }
    for (qsizetype i = 0; i < odd.size(); ++i) {
        if (count > 0 || i > 0)
            put(",\n");
        put(odd.at(i));
    }
    put("\n]\n");
    return assembly;
}

TopicFileWriter::Result TopicFileWriter::Core::check(const Job &job)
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
    // A file that went (removed by another program) is said, for the list to write it again; one
    // that did not move is Pelko's.
    if (!now.exists) {
        result.gone = known->second.stamp.exists;
        return result;
    }
    if (now == known->second.stamp)
        return result;
    const base::OwnFile::Read read = readWhole(job.path);
    if (!read.bytes) {
        if (!base::OwnFile::setsAside(read.refusal)) // unreadable for now: looked at again at its next change
            return result;
        // A FIFO, a device, a folder, another account's or an oversized file stands at the
        // topic file's name: never read, it is kept aside by the next write, which the sync asks for.
        qCWarning(lcTopics).noquote() << "topics:" << job.path << "is not read:" << read.reason;
        result.changedElsewhere = true;
        result.theirProblem = read.reason;
        return result;
    }
    const QByteArray *bytes = &*read.bytes;
    const QByteArray sum = digest(*bytes);
    if (known->second.stamp.exists && sum == known->second.digest) {
        // The same bytes (touched, or copied over with themselves): nothing changed.
        known->second.stamp = now;
        return result;
    }
    result.changedElsewhere = true;
    result.theirKnown = Known{now, sum};
    auto decoded = TopicFile::decode(*bytes, &result.theirOdd);
    if (!decoded) {
        result.theirProblem = decoded.errorText();
        return result;
    }
    result.theirs = std::move(decoded).value();
    result.theirsWhole = TopicFile::holdsEverything(*bytes, *result.theirs);
    result.base = baseTopics(job.path);
    // Kept open when it is still the version read: the base of the next merge once taken in.
    if (std::shared_ptr<OpenFile> file = OpenFile::open(job.path); file && file->stamp() == now)
        result.theirFile = std::move(file);
    return result;
}

std::optional<QList<Topic>> TopicFileWriter::Core::baseTopics(const QString &path) const
{
    const auto base = m_base.find(path);
    return topicsOf(base != m_base.end() ? base->second.get() : nullptr);
}

void TopicFileWriter::writeStartRecord(const Job &job, const Stamp &stamp, const QList<QByteArrayView> &fragments,
                                       const QList<Topic> &topics)
{
    const QString path = TopicStartRecord::pathFor(job.path);
    const bool ourLayout = job.kind == Job::Kind::write || job.ourLayout;
    // The record it replaces gives the entries of the topics unchanged since.
    const QByteArray previous = TopicStartRecord::bytesBeside(job.path).value_or(QByteArray());
    const QByteArray record =
        TopicStartRecord::encode(stamp, job.at, job.counts, fragments, topics, previous, ourLayout);
    if (record.isEmpty()) {
        qCInfo(lcTopics).noquote() << "topics: no start record beside" << job.path << ": a topic would not decode";
        return;
    }
    const QString error = writeFile(path, record);
    if (!error.isEmpty())
        qCInfo(lcTopics).noquote() << "topics: no start record beside" << job.path << ":" << error;
}

QString TopicFileWriter::writeFile(const QString &path, const QByteArray &bytes)
{
    // Written where a link to a file of the person's own leads (a topic file kept in a synced folder);
    // a link to anything else is itself replaced.
    const Place place = placeOf(path);
    const Descriptor folder(sys::open(QFile::encodeName(place.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return QStringLiteral("%1: %2").arg(place.folder, systemText(errno));
    // Checked on the permission bits themselves: the superuser would otherwise replace a file
    // the person deliberately made read-only.
    struct stat existing {};
    if (sys::fstatat(folder.fd, QFile::encodeName(place.name).constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(existing.st_mode) && !(existing.st_mode & S_IWUSR))
        return readOnlyText(path);
    const int error = replaceAt(folder.fd, place.name, bytes);
    return error ? QStringLiteral("%1: %2").arg(path, systemText(error)) : QString();
}

namespace {

// Whether the file open as `fd` ends as a whole topic file does (its closing bracket, then at most
// white space): a write cut short leaves a file that does not.
bool endsAsAWholeFile(int fd, qint64 size)
{
    char tail[64];
    const qint64 from = std::max<qint64>(0, size - qint64(sizeof tail));
    const ssize_t got = sys::pread(fd, tail, size_t(size - from), off_t(from));
    if (got <= 0)
        return false;
    for (ssize_t i = got - 1; i >= 0; --i) {
        if (tail[i] == ' ' || tail[i] == '\n' || tail[i] == '\r' || tail[i] == '\t')
            continue;
        return tail[i] == ']';
    }
    return false;
}

} // namespace

namespace {

// Keeps a whole version a cut save left beside the file, in sight, with the versions kept aside.
void keepLeftover(int folder, const TopicFileWriter::Place &place, const QByteArray &entry, const struct stat &info,
                  TopicFileWriter::Leftovers &leftovers)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000, Qt::UTC);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = keptName(place.name, at, n);
        if (sys::moveNoReplace(folder, entry.constData(), folder, QFile::encodeName(candidate).constData()) == 0) {
            const QString keptAs = QDir(place.folder).filePath(candidate);
            leftovers.kept.append(keptAs);
            qCWarning(lcTopics).noquote()
                << "topics: a version left by a write that was cut short is kept as" << keptAs;
            return;
        }
        if (errno != EEXIST)
            return;
    }
}

// The names in `folder` a write of the file `name` gives its new file or its old one (nothing
// when the folder cannot be listed).
std::optional<QList<QByteArray>> temporariesOf(int folder, const QByteArray &name)
{
    const int listed = sys::dup(folder);
    DIR *listing = listed >= 0 ? sys::fdopendir(listed) : nullptr;
    if (!listing) {
        if (listed >= 0)
            sys::close(listed);
        return std::nullopt;
    }
    QList<QByteArray> found;
    while (const dirent *entry = sys::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (isTemporaryName(name, entryName))
            found.append(entryName);
    }
    ::closedir(listing);
    return found;
}

// Opens `entry` in `folder` for the cleanup: only a regular file of the person's own, never
// through a link, and never one a write still on its way holds locked (another process's, on the
// same file: a second data folder whose file links to this one). Its descriptor, and `info` what
// it is; -1 for anything else.
int openIdleOwnFile(int folder, const QByteArray &entry, struct stat &info)
{
    const int fd = sys::openat(folder, entry.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return -1;
    const bool own = sys::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    if (!own || (sys::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)) {
        sys::close(fd);
        return -1;
    }
    return fd;
}

// Removes what a start record's write cut short left beside the record (its hidden name). A record
// only repeats the topic file, so nothing is lost with it; still, only a regular file of this
// user's, made as a record begins (empty, or its header's opening), and no write holds.
int clearInterruptedRecords(const QString &recordPath)
{
    const QFileInfo record(recordPath);
    const Descriptor folder(
        sys::open(QFile::encodeName(record.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return 0;
    const std::optional<QList<QByteArray>> found = temporariesOf(folder.fd, QFile::encodeName(record.fileName()));
    if (!found)
        return 0;
    int removed = 0;
    for (const QByteArray &entry : *found) {
        if (entry.contains("-old"))
            continue; // records are written whole and renamed: no old one is ever moved aside
        struct stat info {};
        const Descriptor closing(openIdleOwnFile(folder.fd, entry, info));
        const int fd = closing.fd;
        if (fd < 0)
            continue;
        char start[2] = {};
        const ssize_t got = info.st_size == 0 ? 0 : sys::pread(fd, start, sizeof start, 0);
        const bool aRecord = info.st_size == 0 || (got == 2 && start[0] == '{' && start[1] == '"');
        if (aRecord && sys::unlinkat(folder.fd, entry.constData(), 0) == 0) {
            ++removed;
            qCInfo(lcTopics).noquote() << "topics: removed" << record.absoluteDir().filePath(QFile::decodeName(entry))
                                       << "left by a start record's write that was cut short";
        }
    }
    return removed;
}

} // namespace

TopicFileWriter::Leftovers TopicFileWriter::clearInterruptedWrites(const QString &path)
{
    Leftovers leftovers;
    leftovers.recordsRemoved = clearInterruptedRecords(TopicStartRecord::pathFor(path));
    const Place place = placeOf(path);
    const Descriptor folder(sys::open(QFile::encodeName(place.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return leftovers;
    const QByteArray name = QFile::encodeName(place.name);
    const std::optional<QList<QByteArray>> listed = temporariesOf(folder.fd, name);
    if (!listed)
        return leftovers;
    const QList<QByteArray> &found = *listed;
    // The file's own bytes and topics, read once when needed.
    std::optional<QByteArray> current;
    std::optional<QHash<QUuid, Topic>> currentTopics;
    const auto readCurrent = [&] {
        if (current)
            return;
        current = readAt(folder.fd, place.name);
        currentTopics.emplace();
        if (current) {
            if (auto decoded = TopicFile::decode(*current)) {
                for (const Topic &topic : decoded.value())
                    currentTopics->insert(topic.id, topic);
            }
        }
    };
    // Whole versions found while nothing stands at the name: the newest takes its place.
    struct Version {
        QByteArray entry;
        qint64 modified = 0;
    };
    QList<Version> versions;
    for (const QByteArray &entry : std::as_const(found)) {
        struct stat info {};
        const Descriptor closing(openIdleOwnFile(folder.fd, entry, info));
        const int fd = closing.fd;
        if (fd < 0)
            continue;
        // Removed only when it holds nothing the file does not: a part of a file (a write cut short
        // before it was whole), the very bytes at the name, or topics all found there as they are.
        bool holdsNothing = !endsAsAWholeFile(fd, info.st_size);
        bool decodes = false;
        if (!holdsNothing) {
            const std::optional<QByteArray> bytes = readAt(folder.fd, QFile::decodeName(entry));
            if (!bytes)
                continue;
            readCurrent();
            holdsNothing = current && *bytes == *current;
            if (!holdsNothing) {
                auto decoded = TopicFile::decode(*bytes);
                decodes = bool(decoded);
                if (decoded && current && !currentTopics->isEmpty()) {
                    holdsNothing = TopicFile::holdsEverything(*bytes, decoded.value());
                    for (const Topic &topic : decoded.value())
                        holdsNothing = holdsNothing && currentTopics->value(topic.id) == topic;
                }
            }
        }
        if (holdsNothing) {
            if (sys::unlinkat(folder.fd, entry.constData(), 0) == 0) {
                ++leftovers.removed;
                qCInfo(lcTopics).noquote() << "topics: removed" << QDir(place.folder).filePath(QFile::decodeName(entry))
                                           << "left by a write that was cut short";
            }
            continue;
        }
        if (!current && decodes) {
            versions.append({entry, qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec});
            continue;
        }
        keepLeftover(folder.fd, place, entry, info, leftovers);
    }
    // No file at the name, but whole versions a save left: the newest is the file again, the
    // others are kept beside it.
    std::sort(versions.begin(), versions.end(),
              [](const Version &a, const Version &b) { return a.modified > b.modified; });
    for (qsizetype i = 0; i < versions.size(); ++i) {
        const QByteArray &entry = versions.at(i).entry;
        if (i == 0 && sys::moveNoReplace(folder.fd, entry.constData(), folder.fd, name.constData()) == 0) {
            leftovers.restored = QDir(place.folder).filePath(place.name);
            qCWarning(lcTopics).noquote() << "topics: no file stood at" << leftovers.restored
                                          << "; the whole version a save left is put back there";
            continue;
        }
        struct stat info {};
        if (sys::fstatat(folder.fd, entry.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            keepLeftover(folder.fd, place, entry, info, leftovers);
    }
    return leftovers;
}

} // namespace pelko

#include "model/file/TopicFileSync.h"

#include "base/FileCalls.h"
#include "base/HandOver.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "model/DemoData.h"
#include "model/FreedMemory.h"
#include "model/file/FileSettling.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicStartRead.h"
#include "model/file/TopicStartRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QSignalBlocker>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

namespace sys = pelko::base::FileCalls;

namespace pelko {

namespace {

// Reading a large topic file leaves its bytes, its parse and the decoding threads' pools freed
// but still held by the allocator: they go back to the system (releaseFreedMemory).
constexpr qint64 kLargeFile = 1 << 20;

// Lowers the calling thread's scheduling priority (and that of the threads it starts, which
// inherit it): the whole read after a quick start leaves the processors to the interface's first
// frames. The thread ends with the read.
void yieldToInterface()
{
#if defined(__linux__)
    setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 10);
#endif
}

// The file a link at `path` leads to (through other links), when it is a regular file of the
// person's own: a topic file kept in a synced folder. Nothing for a plain file or any other link.
std::optional<QString> linkedFile(const QString &path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 16; ++depth) {
        struct stat info {};
        if (sys::lstat(QFile::encodeName(at).constData(), &info) != 0)
            return std::nullopt;
        if (!S_ISLNK(info.st_mode)) {
            if (depth > 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
                return at;
            return std::nullopt;
        }
        const QString target = QFile::symLinkTarget(at);
        if (target.isEmpty())
            return std::nullopt;
        at = target;
    }
    return std::nullopt;
}

// Why nothing is saved while an unreadable file could not be kept aside, in the person's words.
QString unkeptError()
{
    return QCoreApplication::translate("TopicFileSync",
                                       "Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : "
                                       "je n’écris pas par-dessus");
}

} // namespace

TopicFileSync::TopicFileSync(TopicList &list, const Clock &clock, QObject *parent,
                             std::unique_ptr<TopicStartRead> ahead)
    : TopicFileSync(list, defaultFilePath(), clock, parent, DemoData::sampleFallback(clock), {}, std::move(ahead))
{}

TopicFileSync::TopicFileSync(TopicList &list, const QString &filePath, const Clock &clock, QObject *parent,
                             Fallback fallback, BeforeRead beforeRead, std::unique_ptr<TopicStartRead> ahead)
    : QObject(parent), m_list(list), m_clock(clock), m_fallback(std::move(fallback)), m_filePath(filePath),
      m_writer(std::make_unique<TopicFileWriter>(
          this, [this](const TopicFileWriter::Result &result) { applyResult(result); })),
      m_beforeRead(std::move(beforeRead))
{
    // Each edit of the list is followed in the rows kept for the writer, then written.
    connect(&m_list, &TopicList::topicsUpdated, this, &TopicFileSync::follow);
    connect(&m_list, &TopicList::edited, this, &TopicFileSync::save);
    // Another program may write the file in several steps: it is looked at once they have settled.
    m_watcher = new QFileSystemWatcher(this);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &TopicFileSync::checkFile);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    if (!startFromRecord(std::move(ahead)))
        loadAtStart();
}

TopicFileSync::~TopicFileSync()
{
    if (m_load.isReading()) {
        // Edits made while the list was read are written with it; nobody is told any more.
        const QSignalBlocker quiet(this);
        const QSignalBlocker quietList(&m_list);
        moveLoad(TopicFileLoad::Event::dropped);
    }
    // The last write must reach the disk before the application goes.
    flush();
    m_writer.reset();
}

QString TopicFileSync::defaultFilePath()
{
    return base::Paths::topicsFile();
}

void TopicFileSync::setDemo(bool on)
{
    if (on == m_isDemo)
        return;
    moveLoad(TopicFileLoad::Event::takeNow);
    // Whatever was written for the list shown so far reaches its own file first.
    m_writer->flush();
    if (on) {
        const QString demoFile = base::Paths::demoTopicsFile();
        // The demo file is rebuilt from the history each time, its folder made when missing. A
        // write that fails is reported like any other, and demo mode starts on whatever demo file
        // is there.
        if (const auto demo = DemoData::demoHistory(now())) {
            const QString folder = QFileInfo(demoFile).absolutePath();
            const QString error = QDir().mkpath(folder) ? TopicFileWriter::writeFile(demoFile, TopicFile::encode(*demo))
                                                        : QStringLiteral("cannot make the folder %1").arg(folder);
            if (!error.isEmpty()) {
                qCWarning(lcTopics).noquote() << "topics: cannot write the demo file" << demoFile << ":" << error;
                setSaveError(error);
                emit saveFailed(error);
            }
        }
        m_filePath = demoFile;
    } else {
        m_filePath = defaultFilePath();
    }
    m_setAsidePath.clear();
    emit filePathChanged();
    m_isDemo = on;
    setPreview(false);
    load();
    // Told once the new list is in, so that what acts on the change (the share drain) adds to
    // the list of the file it will be saved in, never demo topics to the person's own file.
    emit isDemoChanged();
}

void TopicFileSync::setPreview(bool preview)
{
    if (m_isPreview == preview)
        return;
    m_isPreview = preview;
    emit isPreviewChanged();
}

QDateTime TopicFileSync::now() const
{
    return QDateTime::fromSecsSinceEpoch(m_clock.now().toSecsSinceEpoch(), Qt::UTC);
}

// ---- Reading ------------------------------------------------------------------------------------

TopicFileSync::FileRead TopicFileSync::readFile(const QString &path,
                                                const std::optional<TopicFileWriter::Stamp> &vouched,
                                                const QList<Topic> &held)
{
    FileRead read;
    // Kept open: the writer copies unchanged topics from it at the next save.
    QString refusal;
    read.file = TopicFileWriter::OpenFile::open(path, &refusal);
    read.missing = !read.file && errno == ENOENT;
    // The system would not open it (a disk error): it may be whole, read again once settled.
    if (!read.file && errno == EIO) {
        read.cutShort = true;
        read.refused = true;
        read.problem = refusal;
        return read;
    }
    std::optional<QByteArray> bytes;
    if (read.file) {
        read.stamp = read.file->stamp();
        bytes = read.file->readAll();
        // Cut and written anew in place while read (what `cp` and many editors do): the bytes
        // are a mix of two versions, or fewer than the file had when opened.
        if (!bytes || !read.file->unchanged())
            read.cutShort = true;
        if (!bytes)
            read.refused = errno != 0 && errno != ENODATA;
    }
    if (!bytes || read.cutShort) {
        const int error = errno;
        read.problem = read.cutShort ? (read.refused ? QString::fromLocal8Bit(std::strerror(error))
                                                     : QStringLiteral("it changed while it was read"))
                                     : refusal;
        read.file.reset();
        return read;
    }
    read.bytes = std::move(*bytes);
    // Written by another program between the two stamps, or no longer the file of that name:
    // its layout is not trusted.
    read.asWritten =
        vouched && read.stamp == *vouched && read.file->unchanged() && TopicFileWriter::Stamp::of(path) == *vouched;
    // Old summary labels were cleaned while decoding; the file keeps them until the topic is
    // written again.
    auto decoded = TopicFile::decode(read.bytes, read.ranges, read.asWritten, held, &read.odd);
    if (!decoded) {
        read.problem = decoded.errorText();
        return read;
    }
    read.whole = TopicList::prepare(std::move(decoded).value());
    if (read.ranges.size() != read.whole.topics.size())
        read.ranges = QList<TopicFile::Range>(read.whole.topics.size());
    for (const qsizetype i : std::as_const(read.whole.renumbered))
        read.ranges[i] = {}; // its file form holds the old id
    return read;
}

bool TopicFileSync::startFromRecord(std::unique_ptr<TopicStartRead> ahead)
{
    TopicStartRead::Result start =
        ahead && ahead->filePath() == m_filePath ? ahead->take() : TopicStartRead::readNow(m_filePath, now());
    ahead.reset();
    std::optional<TopicStartRecord> &record = start.record;
    if (!record)
        return false;
    watchFile();
    m_list.startWith({std::move(record->topics), record->counts, TopicStartRecord::doneSince(record->at)});
    // The whole file is read and decoded on another thread; the list takes it in on this one.
    // After a scan, the record is written once the whole file is in.
    readInBackground(std::nullopt,
                     record->format == TopicFile::formatMark() ? std::optional(record->stamp) : std::nullopt,
                     start.scanned);
    return true;
}

void TopicFileSync::readInBackground(std::optional<FileRead> first, std::optional<TopicFileWriter::Stamp> vouched,
                                     bool recordOnceIn)
{
    if (m_load.move(TopicFileLoad::Event::readBegins).refused)
        return;
    m_onItsWay.stop = std::make_shared<std::atomic<bool>>(false);
    m_onItsWay.recordOnceIn = recordOnceIn;
    // The topics it holds as the part holds them are the part's own from their decoding on.
    m_onItsWay.result = std::async(
        std::launch::async,
        [this, path = m_filePath, first = std::move(first), vouched, before = m_beforeRead, held = m_list.topics(),
         stop = m_onItsWay.stop]() mutable {
            FileRead read;
            if (first) {
                read = std::move(*first);
                yieldToInterface();
            } else {
                if (before)
                    before();
                yieldToInterface();
                read = readFile(path, vouched, held);
            }
            read = readSettled(path, std::move(read), held, before, *stop, [this] {
                QMetaObject::invokeMethod(this, base::handedOver([this] { setFileBeingWritten(true); }),
                                          Qt::QueuedConnection);
            });
            held = {}; // let go here, not on the interface thread
            // What the reading thread did is the interface thread's once the read is
            // over: the queued call through Qt's event queue is that hand-over.
            QMetaObject::invokeMethod(this, base::handedOver([this] { finishLoad(); }), Qt::QueuedConnection);
            return read;
        });
}

bool TopicFileSync::mayBeWritten(const QString &path, const FileRead &read)
{
    if (FileSettling::look(path).kind == FileSettling::Look::Kind::other)
        return false;
    if (read.cutShort)
        return true;
    return read.file ? !FileSettling::atRest(path, read.stamp) : read.missing;
}

TopicFileSync::FileRead TopicFileSync::readSettled(const QString &path, FileRead read, const QList<Topic> &held,
                                                   const BeforeRead &before, const std::atomic<bool> &stop,
                                                   const std::function<void()> &longWait)
{
    // A file at rest that still reads wrong is not read again for ever.
    constexpr int kMostReads = 20;
    const auto since = std::chrono::steady_clock::now();
    bool told = false;
    for (int again = 0; again < kMostReads && !read.problem.isEmpty() && !stop && mayBeWritten(path, read); ++again) {
        qCInfo(lcTopics).noquote() << "topics:" << path
                                   << "could not be read while it may be being written; read again once it settles:"
                                   << read.problem;
        FileSettling::Settled settled;
        for (;;) {
            settled = FileSettling::waitUntilStill(path, stop, FileSettling::longestWaitMs);
            if (settled.still || stop)
                break;
            // Still written after the longest wait: said once, then waited for on.
            if (!told && longWait)
                longWait();
            told = true;
            qCInfo(lcTopics).noquote()
                << "topics:" << path << "is still being written after"
                << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since).count()
                << "s";
        }
        if (stop)
            break;
        if (settled.kind == FileSettling::Look::Kind::absent) {
            read.gone = true;
            break;
        }
        if (before)
            before();
        read = readFile(path, std::nullopt, held);
    }
    return read;
}

void TopicFileSync::setFileBeingWritten(bool on)
{
    if (m_fileBeingWritten == on)
        return;
    m_fileBeingWritten = on;
    emit fileBeingWrittenChanged();
}

void TopicFileSync::finishLoad()
{
    setFileBeingWritten(false);
    // A list made whole meanwhile has no part to compare the read with: it is taken at once.
    moveLoad(m_load.isReading() && m_list.isComplete() ? TopicFileLoad::Event::takeNow
                                                       : TopicFileLoad::Event::readArrives);
}

void TopicFileSync::moveLoad(TopicFileLoad::Event event)
{
    using Do = TopicFileLoad::Do;
    const TopicFileLoad::Dos does = m_load.move(event).does;
    if (does.testFlag(Do::compare)) {
        compareInBackground();
    } else if (does.testFlag(Do::take)) {
        takeOnItsWay(does.testFlag(Do::write));
    } else if (does.testFlag(Do::drop)) {
        *m_onItsWay.stop = true; // nothing waits for a file still being written
        m_onItsWay.result.wait();
        m_onItsWay = {};
    }
}

void TopicFileSync::compareInBackground()
{
    // The whole list is first compared with the part the screens show, on another thread, so
    // that taking it in here looks again only at the topics that differ or were edited since.
    m_onItsWay.result =
        std::async(std::launch::async, [this, read = std::move(m_onItsWay.result), shown = m_list.topics()]() mutable {
            FileRead taken = read.get();
            if (taken.problem.isEmpty())
                TopicList::compareWith(taken.whole, shown);
            shown = {}; // let go here, not on the interface thread
            QMetaObject::invokeMethod(this, base::handedOver([this] { finishLoad(); }), Qt::QueuedConnection);
            return taken;
        });
}

void TopicFileSync::takeOnItsWay(bool writeOwed)
{
    // A file another program keeps writing is not waited for beyond the longest wait: the read
    // stops waiting and what it has is taken (never written over).
    if (m_onItsWay.result.wait_for(std::chrono::milliseconds(FileSettling::longestWaitMs)) !=
        std::future_status::ready) {
        qCWarning(lcTopics).noquote() << "topics:" << m_filePath
                                      << "is still being written by another program; it is no longer waited for";
        *m_onItsWay.stop = true;
    }
    FileRead read = m_onItsWay.result.get();
    bool recordOnceIn = m_onItsWay.recordOnceIn;
    m_onItsWay = {};
    quint64 sequence = m_sequence;
    bool savedWhole = false;
    if (!read.problem.isEmpty()) {
        // Unreadable once at rest, or gone (another program took it away): kept aside, or
        // nothing to keep; the list empty, the edits made meanwhile met no topic but the ones
        // they added.
        recordOnceIn = false;
        if (read.gone)
            takeGone();
        else
            takeFailedRead(read);
    } else {
        adopt(read.stamp, read.bytes, {}, read.file, mayHoldMore(read), indexOf(read));
        keepOdd(std::move(read.odd));
        read.bytes = {}; // let go in Pelko's code: Qt's clear() lets go of the writer's copy unseen
        sequence = m_sequence;
        takeWhole(std::move(read.whole), std::move(read.ranges));
        savedWhole = m_sequence != sequence;
        // Also what the list no longer holds once it has the whole (the start's own copies).
        if (read.stamp.size > kLargeFile)
            releaseFreedMemory();
    }
    // The edits are written with the whole list (once: taking it in may have written it), and the
    // record with it.
    if (writeOwed && !savedWhole)
        save();
    // After a scanned start, the next start reads the record of this file (a save just asked for
    // writes its own).
    if (recordOnceIn && m_sequence == sequence)
        recordStart(read.stamp, read.asWritten);
}

void TopicFileSync::takeFailedRead(const FileRead &read)
{
    // Only a file read whole that does not decode is known to be unreadable; one the system would
    // not read, or that was still being written when no longer waited for, may be whole.
    if (!read.cutShort) {
        setAsideUnreadable(read.problem);
        return;
    }
    qCWarning(lcTopics).noquote() << "topics: cannot read" << m_filePath << ":" << read.problem
                                  << "; it is left as it is and not written over";
    takeWhole(TopicList::prepare({}), {});
    m_protectedFile = m_filePath;
    m_protectedError = read.refused
        ? QCoreApplication::translate("TopicFileSync",
                                      "Je n’arrive pas à lire ton fichier de sujets (erreur du disque) : "
                                      "je n’écris pas par-dessus")
        : QCoreApplication::translate("TopicFileSync",
                                      "Un autre programme écrit encore ton fichier de sujets : je n’écris "
                                      "pas par-dessus");
    setSaveError(m_protectedError);
    emit saveFailed(m_protectedError);
}

void TopicFileSync::setAsideUnreadable(const QString &problem)
{
    qCWarning(lcTopics).noquote() << "topics: cannot read" << m_filePath << ":" << problem;
    takeWhole(TopicList::prepare({}), {});
    // Keep the file as it is under another name, so that nothing ever writes over it; a link to
    // a file of the person's own stays, the file it leads to is kept beside itself.
    const QString unreadable = linkedFile(m_filePath).value_or(m_filePath);
    const QString base =
        unreadable + QStringLiteral(".broken-") + now().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString keptAs = base;
    for (int n = 2; QFileInfo::exists(keptAs) || QFileInfo(keptAs).isSymLink(); ++n)
        keptAs = base + QStringLiteral("-%1").arg(n);
    const QByteArray from = QFile::encodeName(unreadable);
    const QByteArray to = QFile::encodeName(keptAs);
    const int renamed = sys::moveNoReplace(AT_FDCWD, from.constData(), AT_FDCWD, to.constData());
    const int error = errno;
    if (renamed == 0) {
        qCWarning(lcTopics).noquote() << "topics: kept the unreadable topic file as" << keptAs;
        adopt({}, {});
        m_setAsidePath = keptAs;
        m_setAsideReason = SetAside::unreadable;
        emit topicFileSetAside(keptAs);
    } else if (error == ENOENT) {
        // Gone meanwhile: nothing is left to keep, nothing to protect.
        qCWarning(lcTopics).noquote() << "topics:" << m_filePath << "is gone; nothing to keep aside";
        adopt({}, {});
    } else {
        m_protectedFile = m_filePath;
        m_protectedError = unkeptError();
        qCWarning(lcTopics).noquote() << "topics: cannot keep" << m_filePath << "aside; it will not be written over";
        setSaveError(m_protectedError);
        emit saveFailed(m_protectedError);
    }
}

void TopicFileSync::takeGone()
{
    qCWarning(lcTopics).noquote() << "topics:" << m_filePath << "is gone; the list starts empty";
    adopt({}, {});
    takeWhole(TopicList::prepare({}), {});
}

void TopicFileSync::tellLeftovers(const TopicFileWriter::Leftovers &leftovers)
{
    if (!leftovers.restored.isEmpty()) {
        m_setAsidePath = leftovers.restored;
        m_setAsideReason = SetAside::putBack;
        emit topicFileSetAside(leftovers.restored);
    } else if (!leftovers.kept.isEmpty()) {
        m_setAsidePath = leftovers.kept.last();
        m_setAsideReason = SetAside::leftByACutSave;
        emit topicFileSetAside(leftovers.kept.last());
    }
}

void TopicFileSync::load()
{
    moveLoad(TopicFileLoad::Event::takeNow);
    // A write still on its way would land after this read.
    m_writer->flush();
    watchFile();
    const QFileInfo info(m_filePath);
    if (!info.exists()) {
        // No file yet: the first edit makes it (one another program makes meanwhile is taken in,
        // or kept aside). This is where sample data may step in.
        adopt({}, {});
        std::optional<QList<Topic>> sample = m_fallback ? m_fallback() : std::nullopt;
        takeWhole(TopicList::prepare(sample.value_or(QList<Topic>())), {});
        if (sample)
            save();
        return;
    }

    takeRead(readFile(m_filePath, TopicStartRecord::vouchedStamp(m_filePath)));
}

void TopicFileSync::loadAtStart()
{
    if (!QFileInfo::exists(m_filePath)) {
        load();
        return;
    }
    watchFile();
    FileRead read = readFile(m_filePath, TopicStartRecord::vouchedStamp(m_filePath));
    if (read.problem.isEmpty() || !mayBeWritten(m_filePath, read)) {
        takeRead(std::move(read));
        return;
    }
    // Another program may be writing it: the list waits for it, as for a read on its way, and its
    // record is written once it is in.
    m_list.startWith({{}, {}, TopicStartRecord::doneSince(now())});
    readInBackground(std::move(read), std::nullopt, true);
}

void TopicFileSync::takeRead(FileRead read)
{
    if (!read.problem.isEmpty()) {
        takeFailedRead(read);
        return;
    }
    adopt(read.stamp, read.bytes, {}, read.file, mayHoldMore(read), indexOf(read));
    keepOdd(std::move(read.odd));
    read.bytes = {}; // let go in Pelko's code: Qt's clear() lets go of the writer's copy unseen
    if (read.stamp.size > kLargeFile)
        releaseFreedMemory();
    const quint64 sequence = m_sequence;
    takeWhole(std::move(read.whole), std::move(read.ranges));
    // The next start reads the record of this file rather than the whole of it (a save just
    // asked for writes its own).
    if (m_sequence == sequence)
        recordStart(read.stamp, read.asWritten);
}

void TopicFileSync::takeWhole(TopicList::Whole whole, QList<TopicFile::Range> ranges)
{
    // What the list tells while it takes the whole list (the edits of its readers when it says it
    // is complete among them) is followed once the rows match it.
    if (m_load.move(TopicFileLoad::Event::handBegins).refused)
        return;
    const qsizetype n = whole.topics.size();
    if (ranges.size() != n)
        ranges = QList<TopicFile::Range>(n);
    const qsizetype renumbered = whole.renumbered.size();
    m_touched.clear();
    m_gone.clear();
    m_versions.clear();
    if (whole.order.size() == n) {
        m_rowIds = std::move(whole.order);
    } else {
        m_rowIds.clear();
        m_rowIds.reserve(n);
        for (const Topic &topic : std::as_const(whole.topics))
            m_rowIds.append(topic.id);
    }
    m_ranges = std::move(ranges);
    m_changedAfter = QList<quint64>(n, m_sequence);
    m_resetAt = m_sequence;
    m_rowFacts.clear(); // read from the list by the first save that asks for them
    m_keys.clear();
    m_keys.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        m_keys.append(m_nextKey++);
    const TopicChange touched = m_list.complete(std::move(whole));
    const TopicFileLoad::Dos ends = m_load.move(TopicFileLoad::Event::handEnds).does;
    follow(touched);
    const QList<TopicChange> meanwhile = std::exchange(m_toldWhileHanding, {});
    if (ends.testFlag(TopicFileLoad::Do::followKept)) {
        for (const TopicChange &change : meanwhile)
            follow(change);
    }
    // Repeated ids are written at once, so that the new ones stay the same from one start to the
    // next.
    if (renumbered) {
        qCWarning(lcTopics).noquote() << "topics:" << renumbered << "topics of" << m_filePath
                                      << "repeated the id of an earlier one: each was given a new id";
    }
    // Written too when the edits made on a part changed the whole list.
    if (renumbered || ends.testFlag(TopicFileLoad::Do::write) || !touched.isEmpty())
        save();
}

void TopicFileSync::follow(const TopicChange &change)
{
    const TopicFileLoad::Dos does = m_load.move(TopicFileLoad::Event::listTells).does;
    if (does.testFlag(TopicFileLoad::Do::keep)) {
        if (!change.reloaded)
            m_toldWhileHanding.append(change);
        return;
    }
    // While the whole file is read, the rows are made anew from it once it is in.
    if (!does.testFlag(TopicFileLoad::Do::follow) || !m_list.isComplete())
        return;
    remember(change);
    // The states the list gave the topic, Pelko's or taken from another program: a version read
    // before one of them still holds it (the last few are kept).
    const auto keepVersion = [this](const Topic &topic) {
        constexpr qsizetype kVersionsKept = 8;
        QList<Topic> &versions = m_versions[topic.id];
        if (versions.size() >= kVersionsKept)
            versions.removeFirst();
        versions.append(topic);
    };
    const QList<Topic> &topics = m_list.topics();
    if (change.reloaded || m_rowIds.size() + change.added.size() - change.removed.size() != topics.size()) {
        resetRows();
        return;
    }
    // The rows' facts follow the rows when they are known (read once by a save).
    const bool facts = m_rowFacts.size() == m_rowIds.size();
    if (!facts)
        m_rowFacts.clear();
    auto dropRow = [this, facts](qsizetype i) {
        m_rowIds.removeAt(i);
        m_ranges.removeAt(i);
        m_changedAfter.removeAt(i);
        m_keys.removeAt(i);
        if (facts)
            m_rowFacts.removeAt(i);
    };
    for (const QUuid &id : change.removed) {
        if (const qsizetype i = m_rowIds.indexOf(id); i >= 0)
            dropRow(i);
    }
    if (!change.added.isEmpty()) {
        // Where each new topic stands now, looked for from the end (most come in at the end).
        QList<std::pair<qsizetype, QUuid>> places;
        for (const QUuid &id : change.added) {
            for (qsizetype i = topics.size() - 1; i >= 0; --i) {
                if (topics[i].id == id) {
                    places.append({i, id});
                    break;
                }
            }
        }
        std::sort(places.begin(), places.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[at, id] : std::as_const(places)) {
            keepVersion(topics[at]);
            const qsizetype i = std::min(at, m_rowIds.size());
            m_rowIds.insert(i, id);
            m_ranges.insert(i, TopicFile::Range{}); // encoded by the writer
            m_changedAfter.insert(i, m_sequence);
            m_keys.insert(i, m_nextKey++);
            if (facts)
                m_rowFacts.insert(i, RowFacts::of(topics[at]));
        }
    }
    for (const QUuid &id : change.changed) {
        if (const qsizetype i = m_rowIds.indexOf(id); i >= 0) {
            m_ranges[i] = {};
            m_changedAfter[i] = m_sequence;
            if (i < topics.size() && topics[i].id == id) {
                keepVersion(topics[i]);
                if (facts)
                    m_rowFacts[i] = RowFacts::of(topics[i]);
            }
        }
    }
    // The rows follow the list exactly; should they not, every topic is encoded again.
    if (m_rowIds.size() != topics.size())
        resetRows();
}

void TopicFileSync::remember(const TopicChange &change)
{
    if (change.reloaded || m_merging)
        return;
    for (const QUuid &id : change.added)
        m_touched.insert(id);
    for (const QUuid &id : change.changed)
        m_touched.insert(id);
    for (const QUuid &id : change.removed)
        m_gone.insert(id);
}

void TopicFileSync::resetRows()
{
    const QList<Topic> &topics = m_list.topics();
    m_rowIds.clear();
    m_rowIds.reserve(topics.size());
    for (const Topic &topic : topics)
        m_rowIds.append(topic.id);
    m_ranges = QList<TopicFile::Range>(topics.size());
    m_changedAfter = QList<quint64>(topics.size(), m_sequence);
    m_resetAt = m_sequence;
    m_keys.clear();
    m_keys.reserve(topics.size());
    for (qsizetype i = 0; i < topics.size(); ++i)
        m_keys.append(m_nextKey++);
    m_rowFacts.clear();
}

void TopicFileSync::takeRowFacts()
{
    const QList<Topic> &topics = m_list.topics();
    m_rowFacts.clear();
    m_rowFacts.reserve(topics.size());
    for (const Topic &topic : topics)
        m_rowFacts.append(RowFacts::of(topic));
}

TopicFileSync::RowFacts TopicFileSync::RowFacts::of(const Topic &topic)
{
    return {TopicStartRecord::finishedAt(topic), topic.status};
}

void TopicFileSync::keepOdd(QList<TopicFile::OddTopic> odd)
{
    for (const TopicFile::OddTopic &topic : std::as_const(odd)) {
        qCWarning(lcTopics).noquote() << "topics: a topic of" << m_filePath
                                      << "cannot be read by this build; it is kept as it is:" << topic.problem;
    }
    m_odd = std::move(odd);
}

bool TopicFileSync::mayHoldMore(const FileRead &read)
{
    return !read.asWritten && std::any_of(read.ranges.cbegin(), read.ranges.cend(), [](const TopicFile::Range &range) {
        return !range.isValid();
    });
}

std::shared_ptr<const TopicFileWriter::OriginIndex> TopicFileSync::indexOf(const FileRead &read)
{
    auto index = std::make_shared<TopicFileWriter::OriginIndex>();
    const QList<Topic> &topics = read.whole.topics;
    const bool ordered = read.whole.order.size() == topics.size();
    if (ordered)
        index->ids = read.whole.order;
    else
        index->ids.reserve(topics.size());
    // Shared with the rows' ranges (a resize, even to the same size, would copy them).
    index->ranges = read.ranges;
    if (index->ranges.size() != topics.size())
        index->ranges.resize(topics.size());
    for (qsizetype i = 0; i < topics.size(); ++i) {
        if (!ordered)
            index->ids.append(topics[i].id);
        if (!index->ranges[i].isValid())
            index->unranged.append(topics[i]);
    }
    return index;
}

void TopicFileSync::adopt(const TopicFileWriter::Stamp &stamp, const QByteArray &bytes, const QByteArray &digest,
                          std::shared_ptr<TopicFileWriter::OpenFile> file, bool mayHoldMore,
                          std::shared_ptr<const TopicFileWriter::OriginIndex> index)
{
    TopicFileWriter::Job job;
    job.kind = TopicFileWriter::Job::Kind::adopt;
    job.mayHoldMore = mayHoldMore;
    job.index = std::move(index);
    job.path = m_filePath;
    job.stamp = stamp;
    job.bytes = bytes;
    job.digest = digest;
    job.file = std::move(file);
    // The ranges of the list taken next point into this file (none without one), and the
    // versions other programs write are compared with it.
    m_origin = job.file;
    m_originPrints.reset();
    if (!job.file)
        m_odd.clear(); // nothing read: whatever is taken next has none
    m_source = ++m_nextSource;
    m_originNumber = m_source;
    job.newSource = m_source;
    m_writer->submit(std::move(job));
}

void TopicFileSync::watchFile()
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // The folder the file is read in is the one written in (see TopicFileWriter::Job::folder).
    if (!m_folder.exists || m_folderFor != m_filePath) {
        // Only a folder counts: a file standing at its name (made a folder later) is none.
        m_folder = QFileInfo(folder).isDir() ? TopicFileWriter::Stamp::of(folder) : TopicFileWriter::Stamp{};
        m_folderFor = m_filePath;
    }
    QStringList wanted;
    for (const QString &path : {folder, m_filePath}) {
        if (QFileInfo::exists(path))
            wanted.append(path);
    }
    QStringList watched = m_watcher->directories() + m_watcher->files();
    for (const QString &path : std::as_const(watched)) {
        if (!wanted.contains(path))
            m_watcher->removePath(path);
    }
    watched = m_watcher->directories() + m_watcher->files();
    for (const QString &path : std::as_const(wanted)) {
        if (!watched.contains(path))
            m_watcher->addPath(path);
    }
}

// ---- Writing ------------------------------------------------------------------------------------

void TopicFileSync::checkFile()
{
    // While the whole file is still being read, the comparison waits for it (its stamp is taken
    // by the same read) rather than the interface.
    if (m_load.isReading()) {
        connect(&m_list, &TopicList::completed, this, &TopicFileSync::checkFile,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        return;
    }
    // A file replaced by another one is watched anew.
    watchFile();
    // A file that could not be read (still being written, or refused by the disk) is read again
    // once it changes: the list it holds takes the place of the empty one shown meanwhile.
    if (!m_protectedFile.isEmpty() && m_protectedFile == m_filePath && m_list.isComplete() &&
        m_list.topics().isEmpty()) {
        qCInfo(lcTopics).noquote() << "topics:" << m_filePath << "changed; it is read again";
        m_protectedFile.clear();
        m_protectedError.clear();
        setSaveError({});
        readInBackground(std::nullopt, std::nullopt, true);
        return;
    }
    TopicFileWriter::Job job;
    job.kind = TopicFileWriter::Job::Kind::check;
    job.path = m_filePath;
    job.sequence = m_sequence;
    m_writer->submit(std::move(job));
}

void TopicFileSync::save()
{
    if (m_folderReplaced) {
        emit saveFailed(m_saveError);
        return;
    }
    if (!m_protectedFile.isEmpty() && m_protectedFile == m_filePath && QFileInfo::exists(m_filePath)) {
        qCWarning(lcTopics).noquote() << "topics: not saved:" << m_filePath << "is not written over";
        setSaveError(m_protectedError);
        emit saveFailed(m_protectedError);
        return;
    }
    const TopicFileLoad::Dos does = m_load.move(TopicFileLoad::Event::saveAsked).does;
    if (does.testFlag(TopicFileLoad::Do::number)) {
        // Never a part of the list: the write is made once the whole of it is in. Its number is
        // taken now, so that a caller waiting for it (lastSaveRequest) waits for that write.
        ++m_sequence;
        return;
    }
    // While a whole list is handed, the write is made once the list has it.
    if (!does.testFlag(TopicFileLoad::Do::write))
        return;
    if (!m_list.isComplete()) {
        // A part of the list that no read of this sync will complete: never written.
        ++m_sequence;
        qCWarning(lcTopics).noquote() << "topics: not saved:" << m_filePath << "holds only a part of the list";
        return;
    }
    // The rows follow every change of the list; should they ever not, every topic is encoded.
    if (m_rowIds.size() != m_list.topics().size())
        resetRows();
    TopicFileWriter::Job job;
    job.path = m_filePath;
    job.sequence = ++m_sequence;
    job.at = now();
    // The writer thread gets copies of its own: a list shared with it and let go there is
    // changed in place here after Qt's check that no copy is left, a relaxed read that orders
    // nothing (the sanitizer reported each change of a row after a save).
    job.ranges = QList<TopicFile::Range>(m_ranges.cbegin(), m_ranges.cend());
    job.keys = QList<quint64>(m_keys.cbegin(), m_keys.cend());
    job.odd = m_odd;
    job.source = m_source;
    job.newSource = ++m_nextSource;
    job.origin = m_origin;
    job.originNumber = m_originNumber;
    job.folder = m_folder;
    planStartRecord(job);
    // Only the topics without a range are copied for the writer (a few changed ones): sharing
    // the whole list would make the next change copy every topic on this thread. The ranges are
    // read through the job's copy: reading the shared list as one that may change would copy it.
    const QList<Topic> &topics = m_list.topics();
    const QList<TopicFile::Range> &ranges = job.ranges;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        if (!ranges[i].isValid())
            job.topics.append(topics[i]);
    }
    m_writer->submit(std::move(job));
}

void TopicFileSync::planStartRecord(TopicFileWriter::Job &job)
{
    job.startRecord = true;
    // Run at every save: from the rows' facts, the date limit worked out once. The facts are read
    // from the list when not known yet (or should they not follow it).
    if (m_rowFacts.size() != m_list.topics().size())
        takeRowFacts();
    const qint64 since = TopicStartRecord::doneSince(job.at).toMSecsSinceEpoch();
    const QList<RowFacts> &facts = m_rowFacts;
    // Room for as many as the last record held, and a few more.
    job.held.reserve(m_heldBefore + 64);
    for (qsizetype i = 0; i < facts.size(); ++i) {
        const RowFacts &row = facts[i];
        ++job.counts[size_t(row.status)];
        if (TopicStartRecord::holds(row.status, row.finished, since))
            job.held.append(i);
    }
    m_heldBefore = job.held.size();
}

void TopicFileSync::recordStart(const TopicFileWriter::Stamp &stamp, bool ourLayout)
{
    if (!stamp.exists)
        return;
    TopicFileWriter::Job job;
    job.kind = TopicFileWriter::Job::Kind::record;
    job.path = m_filePath;
    job.stamp = stamp;
    job.at = now();
    job.ourLayout = ourLayout;
    planStartRecord(job);
    const QList<Topic> &topics = m_list.topics();
    QList<Topic> held;
    held.reserve(job.held.size());
    for (const qsizetype i : std::as_const(job.held))
        held.append(topics[i]);
    job.topics = std::move(held);
    job.held.clear();
    m_writer->submit(std::move(job));
}

bool TopicFileSync::flush()
{
    moveLoad(TopicFileLoad::Event::flushAsked);
    // A file removed since the folder was last looked at is written again before the end (the
    // check says whether Pelko had one there).
    if (m_protectedFile.isEmpty() && !QFileInfo::exists(m_filePath) && !QFileInfo(m_filePath).isSymLink())
        checkFile();
    // A result taken in may ask for another write (a write that needs its topics from memory):
    // it is waited for too.
    quint64 asked = 0;
    do {
        asked = m_sequence;
        m_writer->flush();
    } while (m_sequence != asked);
    return m_saveError.isEmpty();
}

void TopicFileSync::applyResult(const TopicFileWriter::Result &result)
{
    if (result.kind == TopicFileWriter::Job::Kind::check) {
        applyCheck(result);
        return;
    }
    if (result.kind == TopicFileWriter::Job::Kind::adopt) {
        // The file read holds fields the next write would drop: kept whole beside it, and said.
        if (result.path == m_filePath && !result.keptAside.isEmpty()) {
            m_setAsidePath = result.keptAside;
            m_setAsideReason = SetAside::fieldsNotHeld;
            emit topicFileSetAside(result.keptAside);
        }
        return;
    }
    if (result.kind == TopicFileWriter::Job::Kind::discard) {
        // A version kept aside that changed before it could go: taken in again, or said.
        if (!result.keptAside.isEmpty() && result.path == m_filePath)
            takeInOrKeep(result);
        return;
    }
    if (result.kind == TopicFileWriter::Job::Kind::print) {
        // The origin is known by its prints from now on (none when it could not be read).
        if (result.originNumber == m_originNumber && m_origin) {
            m_originPrints = result.prints;
            m_origin.reset();
        }
        return;
    }
    if (result.needsTopics) {
        // A range could not be trusted: the topics are all written from memory.
        if (result.path == m_filePath) {
            m_ranges.fill(TopicFile::Range{});
            save();
        }
        return;
    }
    if (result.ok && result.path == m_filePath && result.sequence > m_resetAt)
        takeRanges(result);
    if (!result.keptAside.isEmpty())
        takeInOrKeep(result);
    if (result.ok) {
        if (result.path == m_filePath) {
            setSaveError({});
            if (m_writeBack != 0 && result.sequence >= m_writeBack) {
                m_writeBack = 0;
                m_setAsidePath = m_filePath;
                m_setAsideReason = SetAside::writtenBack;
                emit topicFileSetAside(m_filePath);
            }
            emit saved(result.sequence);
        }
        return;
    }
    if (result.folderReplaced && result.path == m_filePath)
        m_folderReplaced = true;
    qCWarning(lcTopics).noquote() << "topics: cannot save" << result.path << ":" << result.error;
    setSaveError(result.error);
    emit saveFailed(result.error);
}

void TopicFileSync::takeRanges(const TopicFileWriter::Result &result)
{
    // Where each topic stands in the file just written; a topic changed since it was asked for
    // (or added since) has none there. Topics keep their order, so the keys mostly match in step.
    m_source = result.source;
    QHash<quint64, qsizetype> byKey;
    qsizetype next = 0;
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        qsizetype at = -1;
        if (next < result.keys.size() && result.keys[next] == m_keys[i]) {
            at = next++;
        } else {
            if (byKey.isEmpty()) {
                byKey.reserve(result.keys.size());
                for (qsizetype k = 0; k < result.keys.size(); ++k)
                    byKey.insert(result.keys[k], k);
            }
            at = byKey.value(m_keys[i], -1);
            if (at >= 0)
                next = at + 1;
        }
        const bool current = at >= 0 && at < result.ranges.size() && m_changedAfter[i] < result.sequence;
        m_ranges[i] = current ? result.ranges[at] : TopicFile::Range{};
    }
}

void TopicFileSync::writeBack()
{
    if (!m_list.isComplete() || m_load.state() != TopicFileLoad::State::whole || m_folderReplaced ||
        !m_protectedFile.isEmpty())
        return;
    qCWarning(lcTopics).noquote() << "topics:" << m_filePath
                                  << "was removed by another program; it is written again from the list";
    save();
    m_writeBack = m_sequence;
}

void TopicFileSync::applyCheck(const TopicFileWriter::Result &result)
{
    if (result.path != m_filePath)
        return;
    if (result.gone) {
        if (result.sequence == m_sequence)
            writeBack();
        emit fileChecked(true);
        return;
    }
    if (!result.changedElsewhere) {
        emit fileChecked(false);
        return;
    }
    // A write asked for since the check meets the other version itself (it keeps it aside, then
    // merges it as a write that meets one always does). Otherwise it is merged now (below).
    // A file that came back while the list stands empty and untouched (it was gone, or never
    // there) is the list: taken as it is, never met by a write of the empty list first.
    if (result.sequence == m_sequence && result.theirs && !result.theirs->isEmpty() && m_list.isComplete() &&
        m_list.topics().isEmpty() && m_touched.isEmpty() && m_gone.isEmpty() && m_protectedFile.isEmpty() &&
        m_load.state() == TopicFileLoad::State::whole) {
        qCInfo(lcTopics).noquote() << "topics:" << m_filePath << "came back with" << result.theirs->size()
                                   << "topics; they are the list";
        adopt(result.theirKnown.stamp, {}, result.theirKnown.digest, result.theirFile);
        keepOdd(result.theirOdd);
        takeWhole(TopicList::prepare(*result.theirs), {});
        emit fileChecked(true);
        return;
    }
    // Merged at once when nothing of Pelko's waits to be written: written only when the merged
    // list differs from their version, which is the list's own from then on.
    if (result.sequence == m_sequence) {
        bool differs = false;
        if (m_protectedFile.isEmpty() && !m_folderReplaced && mergeTheirs(result, &differs)) {
            know(result);
            if (differs)
                save();
            emit fileChecked(true);
            return;
        }
        if (result.theirs) {
            qCInfo(lcTopics).noquote() << "topics:" << m_filePath
                                       << "was changed by another program in a way this build cannot merge";
        } else {
            qCWarning(lcTopics).noquote()
                << "topics:" << m_filePath
                << "was changed by another program and cannot be read:" << log::excerpt(result.theirProblem);
        }
        save();
        m_writeForCheck = m_sequence;
    }
    emit fileChecked(true);
}

void TopicFileSync::takeInOrKeep(const TopicFileWriter::Result &result)
{
    bool differs = false;
    if (mergeTheirs(result, &differs)) {
        // The list holds what it kept of theirs and is written again when that changed it.
        if (differs)
            save();
        // Nothing of it is left that the list does not hold: the copy goes.
        TopicFileWriter::Job discard;
        discard.kind = TopicFileWriter::Job::Kind::discard;
        discard.path = result.theirCopy;
        discard.digest = result.theirKnown.digest;
        discard.keptFrom = result.path;
        m_writer->submit(std::move(discard));
    } else {
        // Nothing of Pelko's waited when the write was made only to meet their version.
        const bool idle = result.kind != TopicFileWriter::Job::Kind::discard && result.sequence == m_writeForCheck;
        m_setAsidePath = result.keptAside;
        m_setAsideReason = idle ? SetAside::changedWhileIdle : SetAside::changedElsewhere;
        qCWarning(lcTopics).noquote() << "topics: the version of" << result.path << "kept as" << result.keptAside
                                      << "changes or removes topics of the list:" << describe(m_setAsideReason);
        emit topicFileSetAside(result.keptAside);
    }
}

TopicMerge::Base TopicFileSync::mergeBase(const TopicFileWriter::Result &result) const
{
    const auto cleaned = [](QList<Topic> topics) {
        for (Topic &topic : topics)
            TopicFile::cleanSummary(topic);
        return topics;
    };
    // The file the list was read from: its topics when the write could still read it, otherwise
    // their prints once it was let go.
    auto origin = std::make_shared<const TopicMerge::Base>(
        TopicMerge::Base::of(result.origin ? cleaned(*result.origin) : QList<Topic>()));
    const std::shared_ptr<const TopicPrints> originPrints = result.origin ? nullptr : m_originPrints;
    const auto inOrigin = [origin, originPrints](const QUuid &id) {
        return originPrints ? originPrints->contains(id) : origin->has(id);
    };
    const auto heldByOrigin = [origin, originPrints](const Topic &topic) {
        return originPrints ? originPrints->holds(topic) : origin->holds(topic);
    };
    TopicMerge::Base base;
    // A state the list gave the topic (its own or taken in), or the one it was read in.
    base.hadHere = [versions = m_versions, heldByOrigin](const Topic &topic) {
        return versions.value(topic.id).contains(topic) || heldByOrigin(topic);
    };
    if (result.base) {
        const TopicMerge::Base exact = TopicMerge::Base::of(cleaned(*result.base));
        base.has = exact.has;
        base.holds = exact.holds;
        return base;
    }
    // No base could be read (another program wrote over it in place): the file read at the start
    // and what Pelko did since stand in for it. No removal of theirs is taken without it.
    base.has = [inOrigin, gone = m_gone](const QUuid &id) { return gone.contains(id) || inOrigin(id); };
    base.holds = [heldByOrigin, touched = m_touched](const Topic &topic) {
        return !touched.contains(topic.id) && heldByOrigin(topic);
    };
    return base;
}

bool TopicFileSync::mergeTheirs(const TopicFileWriter::Result &result, bool *written)
{
    if (result.path != m_filePath || !result.theirs || !m_list.isComplete() ||
        m_load.state() != TopicFileLoad::State::whole)
        return false;
    // Fields this build cannot hold (inside a link, a brief...): only a copy keeps them.
    if (!result.theirsWhole) {
        qCInfo(lcTopics).noquote() << "topics: the version of" << m_filePath << "holds fields this build cannot keep";
        return false;
    }
    QList<Topic> theirs = *result.theirs;
    for (Topic &topic : theirs)
        TopicFile::cleanSummary(topic);
    const TopicMerge::Outcome merged =
        TopicMerge::merge(mergeBase(result), m_list.topics(), m_odd, theirs, result.theirOdd);
    qCInfo(lcTopics).noquote() << "topics: another version of" << m_filePath << "is merged:" << merged.changed.size()
                               << "changed," << merged.added.size() << "added," << merged.removed.size()
                               << "removed there;" << merged.conflicts.size() << "changed on both sides";
    if (!merged.leavesTheListAlone()) {
        m_merging = true;
        m_list.takeIn(merged.changed, merged.added, merged.removed);
        m_merging = false;
    }
    m_odd = merged.odd;
    // What Pelko changed is in the merged list, which is the base from now on.
    m_touched.clear();
    m_gone.clear();
    if (written)
        *written = merged.differsFromTheirs;
    if (!merged.conflicts.isEmpty()) {
        m_conflictTitles.clear();
        for (const TopicMerge::Conflict &conflict : merged.conflicts) {
            qCInfo(lcTopics).noquote() << "topics:" << conflict.id.toString() << "was changed on both sides; the"
                                       << (conflict.theirsKept ? "other version's" : "list's") << "change is kept";
            m_conflictTitles.append(conflict.title);
        }
        m_setAsidePath = m_filePath;
        m_setAsideReason = SetAside::changedOnBothSides;
        emit topicFileSetAside(m_filePath);
    }
    return true;
}

void TopicFileSync::know(const TopicFileWriter::Result &result)
{
    TopicFileWriter::Job job;
    job.kind = TopicFileWriter::Job::Kind::know;
    job.path = m_filePath;
    job.stamp = result.theirKnown.stamp;
    job.digest = result.theirKnown.digest;
    job.file = result.theirFile;
    m_writer->submit(std::move(job));
}

const char *TopicFileSync::describe(SetAside reason)
{
    switch (reason) {
    case SetAside::unreadable: return "it could not be read";
    case SetAside::changedElsewhere: return "another program changed it while changes were waiting to be written";
    case SetAside::changedWhileIdle: return "another program changed it while nothing waited to be written";
    case SetAside::leftByACutSave: return "a save cut short left it";
    case SetAside::putBack: return "a save cut short left it and it took the missing file's place";
    case SetAside::fieldsNotHeld: return "it holds fields this build cannot keep";
    case SetAside::writtenBack: return "another program removed it and it was written again from the list";
    case SetAside::changedOnBothSides: return "another version was merged in; some topics had changed on both sides";
    }
    return "";
}

void TopicFileSync::setSaveError(const QString &error)
{
    if (m_saveError == error)
        return;
    m_saveError = error;
    emit saveErrorChanged();
}

} // namespace pelko

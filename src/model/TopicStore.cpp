#include "model/TopicStore.h"

#include "model/Bounds.h"
#include "model/DemoData.h"
#include "model/TopicFile.h"
#include "model/TopicStartRecord.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QSignalBlocker>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelko {

namespace {

// Reading a large topic file leaves its bytes, its parse and the decoding threads' pools freed
// but still held by the allocator: they go back to the system, rather than staying resident for
// the life of the process.
constexpr qint64 kLargeFile = 1 << 20;

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    // Off this thread: handing pages back takes a while and nothing waits for it.
    std::thread([] { malloc_trim(0); }).detach();
#endif
}

qint64 secondsOrDistantPast(const std::optional<QDateTime> &date)
{
    return date ? date->toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

TopicStore::TopicStore(const Clock &clock, QObject *parent)
    : TopicStore(defaultFilePath(), clock, parent, DemoData::sampleFallback(clock))
{}

TopicStore::TopicStore(const QString &filePath, const Clock &clock, QObject *parent, Fallback fallback,
                       BeforeRead beforeRead)
    : QObject(parent), m_clock(clock), m_fallback(std::move(fallback)), m_filePath(filePath),
      m_writer(std::make_unique<TopicFileWriter>(
          this, [this](const TopicFileWriter::Result &result) { applyResult(result); })),
      m_beforeRead(std::move(beforeRead))
{
    // Another program may write the file in several steps: it is looked at once they have settled.
    m_watcher = new QFileSystemWatcher(this);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &TopicStore::checkFile);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    if (!startFromRecord())
        load();
}

TopicStore::~TopicStore()
{
    if (m_pendingLoad.valid()) {
        // Decisions made while the list was read are written with it; nobody is told any more.
        const QSignalBlocker quiet(this);
        if (m_saveWhenLoaded)
            finishLoad();
        else
            m_pendingLoad.wait();
    }
    // The last write must reach the disk before the application goes.
    flush();
    m_writer.reset();
}

QString TopicStore::defaultFilePath()
{
    return platform::Paths::topicsFile();
}

void TopicStore::setDemo(bool on)
{
    if (on == m_isDemo)
        return;
    waitUntilLoaded();
    // Whatever was written for the list shown so far reaches its own file first.
    m_writer->flush();
    if (!m_history.isEmpty()) {
        m_history.clear();
        emit historyChanged();
    }
    if (on) {
        const QString demoFile = platform::Paths::demoTopicsFile();
        // The demo file is rebuilt from the history each time, its folder made when missing. A
        // write that fails is reported like any other, and demo mode starts on whatever demo file
        // is there.
        if (const auto demo = DemoData::demoHistory(now())) {
            const QString folder = QFileInfo(demoFile).absolutePath();
            const QString error = QDir().mkpath(folder) ? TopicFileWriter::writeFile(demoFile, TopicFile::encode(*demo))
                                                        : QStringLiteral("cannot make the folder %1").arg(folder);
            if (!error.isEmpty()) {
                qCWarning(lcStore).noquote() << "store: cannot write the demo file" << demoFile << ":" << error;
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
    resetList({});
    load();
    // Told once the new list is in, so that what acts on the change (the share drain) adds to
    // the list of the file it will be saved in, never demo topics to the person's own file.
    emit isDemoChanged();
}

void TopicStore::setPreview(bool preview)
{
    if (m_isPreview == preview)
        return;
    m_isPreview = preview;
    emit isPreviewChanged();
}

QDateTime TopicStore::now() const
{
    // Whole seconds, as the file keeps them: the list in memory reads back identical.
    return QDateTime::fromSecsSinceEpoch(m_clock.now().toSecsSinceEpoch(), Qt::UTC);
}

// ---- Loading and saving ---------------------------------------------------------------------

TopicStore::FileRead TopicStore::readFile(const QString &path, const std::optional<TopicFileWriter::Stamp> &vouched)
{
    FileRead read;
    // Kept open: the writer copies unchanged topics from it at the next save.
    QString refusal;
    read.file = TopicFileWriter::OpenFile::open(path, &refusal);
    std::optional<QByteArray> bytes;
    if (read.file) {
        read.stamp = read.file->stamp();
        bytes = read.file->readAll();
    }
    if (!bytes) {
        read.problem =
            read.file || refusal.isEmpty() ? QString::fromLocal8Bit(std::strerror(read.file ? EIO : errno)) : refusal;
        read.file.reset();
    } else {
        read.bytes = std::move(*bytes);
        // Written by another program between the two stamps, or no longer the file of that name:
        // its layout is not trusted.
        read.asWritten =
            vouched && read.stamp == *vouched && read.file->unchanged() && TopicFileWriter::Stamp::of(path) == *vouched;
        auto decoded = TopicFile::decode(read.bytes, read.ranges, read.asWritten);
        if (decoded)
            read.topics = std::move(decoded).value();
        else
            read.problem = decoded.errorText();
    }
    // Old summary labels were cleaned while decoding; the file keeps them until the topic is
    // written again.
    return read;
}

bool TopicStore::startFromRecord()
{
    std::optional<TopicStartRecord> record = TopicStartRecord::read(m_filePath);
    if (!record)
        return false;
    watchFile();
    m_recordCounts = record->counts;
    m_startCounts = record->counts;
    m_startAt = record->at;
    resetList(std::move(record->topics));
    m_recordTopics = m_topics;
    // The whole file is read and decoded on another thread; the store takes it in on this one.
    m_pendingLoad = std::async(std::launch::async,
                               [this, path = m_filePath, vouched = record->stamp,
                                ours = record->format == TopicFile::formatMark(), before = m_beforeRead] {
                                   if (before)
                                       before();
                                   FileRead read = readFile(path, ours ? std::optional(vouched) : std::nullopt);
                                   read.firstAt.reserve(read.topics.size());
                                   read.ids.reserve(read.topics.size());
                                   for (qsizetype i = 0; i < read.topics.size(); ++i) {
                                       const QUuid &id = read.topics[i].id;
                                       ++read.counts[size_t(read.topics[i].status)];
                                       if (!read.ids.contains(id)) { // the first of repeated ids
                                           read.ids.insert(id);
                                           read.firstAt.insert(id, i);
                                       }
                                   }
                                   QMetaObject::invokeMethod(this, &TopicStore::finishLoad, Qt::QueuedConnection);
                                   return read;
                               });
    return true;
}

void TopicStore::waitUntilLoaded() const
{
    if (m_pendingLoad.valid())
        const_cast<TopicStore *>(this)->finishLoad();
}

void TopicStore::finishLoad()
{
    if (!m_pendingLoad.valid())
        return;
    FileRead read = m_pendingLoad.get();
    m_pendingLoad = {};
    const QList<Topic> recordTopics = std::exchange(m_recordTopics, {});
    const bool saveNow = std::exchange(m_saveWhenLoaded, false);
    const auto decisions = std::exchange(m_heldDecisions, {});
    if (!read.problem.isEmpty()) {
        // Unreadable since the record was made (it matched the file's stamp, so rarely): as at
        // any load, kept aside and the store empty. The decisions made meanwhile went with their
        // topics.
        if (!decisions.isEmpty()) {
            qCWarning(lcStore).noquote() << "store:" << decisions.size()
                                         << "decisions made while the topics were read are lost with them";
            m_history.clear();
            emit historyChanged();
        }
        setAsideUnreadable(read.problem);
        emit loaded();
        return;
    }
    adopt(read.stamp, read.bytes, {}, read.file);
    read.bytes.clear();
    if (read.stamp.size > kLargeFile)
        releaseFreedMemory();
    // The topics answered from the record are the file's own: nothing changes for the readers
    // when they are the same (they are, unless the file changed between the record's check and
    // its read).
    const QHash<QUuid, qsizetype> &at = read.firstAt;
    bool same = read.counts == m_recordCounts && at.size() == read.topics.size();
    for (qsizetype i = 0; same && i < recordTopics.size(); ++i) {
        const auto it = at.constFind(recordTopics[i].id);
        same = it != at.cend() && read.topics[*it] == recordTopics[i];
    }
    // The decisions made meanwhile are made again on the whole list, in order: on the same
    // topics, they give what the readers were shown.
    if (read.ranges.size() != read.topics.size())
        read.ranges = QList<TopicFile::Range>(read.topics.size());
    qsizetype lost = 0;
    for (const auto &[id, decision] : decisions) {
        const auto it = at.constFind(id);
        if (it == at.cend()) {
            ++lost;
            continue;
        }
        Topic changed = read.topics[*it];
        decision(changed);
        changed.id = id;
        if (!(changed == read.topics[*it])) {
            read.topics[*it] = std::move(changed);
            read.ranges[*it] = {}; // encoded again by the writer
        }
    }
    if (lost)
        qCWarning(lcStore).noquote() << "store:" << lost << "decisions made while" << m_filePath
                                     << "was read were on topics it no longer holds: they went with them";
    if (same) {
        m_topics = std::move(read.topics);
        m_ids = std::move(read.ids);
        m_ranges = std::move(read.ranges);
        m_changedAfter = QList<quint64>(m_topics.size(), m_sequence);
        m_resetAt = m_sequence;
        m_keys.clear();
        m_keys.reserve(m_topics.size());
        for (qsizetype i = 0; i < m_topics.size(); ++i)
            m_keys.append(m_nextKey++);
    } else {
        qCWarning(lcStore).noquote() << "store: the start record of" << m_filePath
                                     << "did not agree with the file; the file's topics are taken";
        takeFileList(std::move(read.topics), std::move(read.ranges));
    }
    // The decisions are written with the whole list, and the record with it.
    if (saveNow)
        save();
    emit loaded();
}

void TopicStore::setAsideUnreadable(const QString &problem)
{
    qCWarning(lcStore).noquote() << "store: cannot read" << m_filePath << ":" << problem;
    resetList({});
    // Keep the file as it is under another name, so that nothing ever writes over it.
    const QString base =
        m_filePath + QStringLiteral(".broken-") + now().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString keptAs = base;
    for (int n = 2; QFileInfo::exists(keptAs); ++n)
        keptAs = base + QStringLiteral("-%1").arg(n);
    if (QFile::rename(m_filePath, keptAs)) {
        qCWarning(lcStore).noquote() << "store: kept the unreadable topic file as" << keptAs;
        adopt({}, {});
        m_setAsidePath = keptAs;
        m_setAsideReason = SetAside::unreadable;
        emit topicFileSetAside(keptAs);
    } else {
        m_protectedFile = m_filePath;
        const QString error = QStringLiteral("cannot keep %1 aside; it will not be written over").arg(m_filePath);
        qCWarning(lcStore).noquote() << "store:" << error;
        setSaveError(error);
        emit saveFailed(error);
    }
}

void TopicStore::load()
{
    waitUntilLoaded();
    // A write still on its way would land after this read.
    m_writer->flush();
    watchFile();
    const QFileInfo info(m_filePath);
    if (!info.exists()) {
        // No file yet: the first mutation makes it (one another program makes meanwhile is
        // taken in, or kept aside). This is where sample data may step in.
        adopt({}, {});
        if (m_fallback) {
            if (auto sample = m_fallback()) {
                resetList(std::move(*sample));
                save();
            }
        }
        return;
    }

    FileRead read = readFile(m_filePath, TopicStartRecord::vouchedStamp(m_filePath));
    if (!read.problem.isEmpty()) {
        setAsideUnreadable(read.problem);
        return;
    }
    adopt(read.stamp, read.bytes, {}, read.file);
    read.bytes.clear();
    if (read.stamp.size > kLargeFile)
        releaseFreedMemory();
    const quint64 sequence = m_sequence;
    takeFileList(std::move(read.topics), std::move(read.ranges));
    // The next start reads the record of this file rather than the whole of it (a save just
    // asked for writes its own).
    if (m_sequence == sequence)
        recordStart(read.stamp, read.asWritten);
}

void TopicStore::takeFileList(QList<Topic> topics, QList<TopicFile::Range> ranges)
{
    // Repeated ids are written at once, so that the new ones stay the same from one start to the
    // next.
    if (const qsizetype renumbered = resetList(std::move(topics), std::move(ranges))) {
        qCWarning(lcStore).noquote() << "store:" << renumbered << "topics of" << m_filePath
                                     << "repeated the id of an earlier one: each was given a new id";
        save();
    }
}

void TopicStore::adopt(const TopicFileWriter::Stamp &stamp, const QByteArray &bytes, const QByteArray &digest,
                       std::shared_ptr<TopicFileWriter::OpenFile> file)
{
    TopicFileWriter::Job job;
    job.kind = TopicFileWriter::Job::Kind::adopt;
    job.path = m_filePath;
    job.stamp = stamp;
    job.bytes = bytes;
    job.digest = digest;
    job.file = std::move(file);
    // The ranges of the list taken next point into this file (none without one).
    m_source = ++m_nextSource;
    job.newSource = m_source;
    m_writer->submit(std::move(job));
}

void TopicStore::watchFile()
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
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

void TopicStore::checkFile()
{
    // While the whole file is still being read, the comparison waits for it (its stamp is taken
    // by the same read) rather than the interface.
    if (!isLoaded()) {
        connect(this, &TopicStore::loaded, this, &TopicStore::checkFile,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        return;
    }
    // A file replaced by another one is watched anew.
    watchFile();
    TopicFileWriter::Job job;
    job.kind = TopicFileWriter::Job::Kind::check;
    job.path = m_filePath;
    job.sequence = m_sequence;
    m_writer->submit(std::move(job));
}

void TopicStore::save()
{
    if (!m_protectedFile.isEmpty() && m_protectedFile == m_filePath && QFileInfo::exists(m_filePath)) {
        const QString error = QStringLiteral("%1 could not be kept aside; it is not written over").arg(m_filePath);
        qCWarning(lcStore).noquote() << "store: not saved:" << error;
        setSaveError(error);
        emit saveFailed(error);
        return;
    }
    if (!isLoaded()) {
        // Never a part of the list: the write is made once the whole of it is in. Its number is
        // taken now, so that a caller waiting for it (lastSaveRequest) waits for that write.
        ++m_sequence;
        m_saveWhenLoaded = true;
        return;
    }
    TopicFileWriter::Job job;
    job.path = m_filePath;
    job.sequence = ++m_sequence;
    job.at = now();
    job.ranges = m_ranges;
    job.keys = m_keys;
    job.source = m_source;
    job.newSource = ++m_nextSource;
    planStartRecord(job);
    // Only the topics without a range are copied for the writer (a few changed ones): sharing
    // the whole list would make the next change copy every topic on this thread.
    for (qsizetype i = 0; i < m_ranges.size(); ++i) {
        if (!m_ranges[i].isValid())
            job.topics.append(m_topics[i]);
    }
    m_writer->submit(std::move(job));
}

void TopicStore::planStartRecord(TopicFileWriter::Job &job) const
{
    job.startRecord = true;
    // Run at every save: one pass, the date limit worked out once.
    const QDateTime since = TopicStartRecord::doneSince(job.at);
    for (qsizetype i = 0; i < m_topics.size(); ++i) {
        const Topic &topic = m_topics[i];
        ++job.counts[size_t(topic.status)];
        if (TopicStartRecord::holds(topic, since))
            job.held.append(i);
    }
}

void TopicStore::recordStart(const TopicFileWriter::Stamp &stamp, bool ourLayout)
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
    QList<Topic> held;
    held.reserve(job.held.size());
    for (const qsizetype i : std::as_const(job.held))
        held.append(m_topics[i]);
    job.topics = std::move(held);
    job.held.clear();
    m_writer->submit(std::move(job));
}

bool TopicStore::flush()
{
    if (m_saveWhenLoaded)
        waitUntilLoaded();
    // A result taken in may ask for another write (a write that needs its topics from memory):
    // it is waited for too.
    quint64 asked = 0;
    do {
        asked = m_sequence;
        m_writer->flush();
    } while (m_sequence != asked);
    return m_saveError.isEmpty();
}

void TopicStore::applyResult(const TopicFileWriter::Result &result)
{
    if (result.kind == TopicFileWriter::Job::Kind::check) {
        applyCheck(result);
        return;
    }
    if (!result.keptAside.isEmpty()) {
        qCWarning(lcStore).noquote() << "store:" << result.path
                                     << "was changed by another program while changes were waiting to be written; its "
                                        "version is kept as"
                                     << result.keptAside;
        m_setAsidePath = result.keptAside;
        m_setAsideReason = SetAside::changedElsewhere;
        emit topicFileSetAside(result.keptAside);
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
    if (result.ok) {
        if (result.path == m_filePath) {
            setSaveError({});
            emit saved(result.sequence);
        }
        return;
    }
    qCWarning(lcStore).noquote() << "store: cannot save" << result.path << ":" << result.error;
    setSaveError(result.error);
    emit saveFailed(result.error);
}

void TopicStore::takeRanges(const TopicFileWriter::Result &result)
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

void TopicStore::applyCheck(const TopicFileWriter::Result &result)
{
    if (result.path != m_filePath)
        return;
    if (!result.changedElsewhere) {
        emit fileChecked(false);
        return;
    }
    // A write asked for since the check keeps the other version aside itself.
    if (result.sequence == m_sequence) {
        if (result.theirs) {
            qCWarning(lcStore).noquote() << "store:" << m_filePath << "was changed by another program; read again";
            if (!m_history.isEmpty()) { // the decisions were made on another list
                m_history.clear();
                emit historyChanged();
            }
            adopt(result.theirKnown.stamp, {}, result.theirKnown.digest);
            // Read as another program laid it out: every topic is encoded at the next write.
            QList<Topic> theirs = *result.theirs;
            for (Topic &topic : theirs)
                TopicFile::cleanSummary(topic);
            takeFileList(std::move(theirs), {});
        } else {
            // Unreadable: kept aside by the write of the list as it stands, never lost.
            qCWarning(lcStore).noquote() << "store:" << m_filePath
                                         << "was changed by another program and cannot be read:"
                                         << log::excerpt(result.theirProblem);
            save();
        }
    }
    emit fileChecked(true);
}

void TopicStore::setSaveError(const QString &error)
{
    if (m_saveError == error)
        return;
    m_saveError = error;
    emit saveErrorChanged();
}

// ---- The list and its encodings ---------------------------------------------------------------

qsizetype TopicStore::indexOf(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_topics.size(); ++i) {
        if (m_topics[i].id == id)
            return i;
    }
    return -1;
}

qsizetype TopicStore::renumberRepeats(QList<Topic> &topics, QSet<QUuid> &taken)
{
    qsizetype renumbered = 0;
    taken.reserve(taken.size() + topics.size());
    for (Topic &topic : topics) {
        if (taken.contains(topic.id)) {
            do {
                topic.id = QUuid::createUuid();
            } while (taken.contains(topic.id));
            ++renumbered;
        }
        taken.insert(topic.id);
    }
    return renumbered;
}

bool TopicStore::replaceAt(qsizetype index, const Topic &value)
{
    if (m_topics.at(index) == value)
        return false;
    m_topics[index] = value;
    m_ranges[index] = {};
    m_changedAfter[index] = m_sequence;
    return true;
}

QUuid TopicStore::insertAt(qsizetype index, const Topic &topic)
{
    index = std::clamp<qsizetype>(index, 0, m_topics.size());
    QList<Topic> one{topic};
    if (renumberRepeats(one, m_ids))
        qCWarning(lcStore).noquote() << "store: a topic came with the id of another one," << topic.id.toString()
                                     << "; it was given a new id";
    m_topics.insert(index, one.first());
    m_ranges.insert(index, TopicFile::Range{}); // encoded by the writer
    m_changedAfter.insert(index, m_sequence);
    m_keys.insert(index, m_nextKey++);
    return one.first().id;
}

qsizetype TopicStore::resetList(QList<Topic> topics, QList<TopicFile::Range> ranges)
{
    if (ranges.size() != topics.size())
        ranges = QList<TopicFile::Range>(topics.size());
    QSet<QUuid> ids;
    qsizetype renumbered = 0;
    ids.reserve(topics.size());
    for (qsizetype i = 0; i < topics.size(); ++i) {
        Topic &topic = topics[i];
        if (ids.contains(topic.id)) {
            do {
                topic.id = QUuid::createUuid();
            } while (ids.contains(topic.id));
            ranges[i] = {}; // its file form holds the old id
            ++renumbered;
        }
        ids.insert(topic.id);
    }
    m_ids = std::move(ids);
    const bool changed = m_topics != topics;
    m_topics = std::move(topics);
    m_ranges = std::move(ranges);
    m_changedAfter = QList<quint64>(m_topics.size(), m_sequence);
    m_resetAt = m_sequence;
    m_keys.clear();
    m_keys.reserve(m_topics.size());
    for (qsizetype i = 0; i < m_topics.size(); ++i)
        m_keys.append(m_nextKey++);
    if (changed)
        notify(TopicChange{{}, {}, {}, true});
    return renumbered;
}

void TopicStore::notify(const TopicChange &change)
{
    emit topicsUpdated(change);
    emit topicsChanged();
}

void TopicStore::pushHistory(UndoStep step)
{
    m_history.append(std::move(step));
    emit historyChanged();
}

// ---- Mutations --------------------------------------------------------------------------------

void TopicStore::add(const QList<Topic> &topics)
{
    waitUntilLoaded();
    TopicChange change;
    for (const Topic &topic : topics)
        change.added.append(insertAt(m_topics.size(), topic));
    if (!topics.isEmpty())
        notify(change);
    save();
}

void TopicStore::update(const Topic &topic)
{
    waitUntilLoaded();
    const qsizetype i = indexOf(topic.id);
    if (i < 0)
        return;
    if (replaceAt(i, topic))
        notify(TopicChange::of(topic.id));
    save();
}

qsizetype TopicStore::decisionIndex(const QUuid &id)
{
    if (!isLoaded()) {
        if (const qsizetype i = indexOf(id); i >= 0)
            return i;
        waitUntilLoaded();
    }
    return indexOf(id);
}

void TopicStore::decide(qsizetype index, std::function<void(Topic &)> decision)
{
    const QUuid id = m_topics[index].id;
    const TopicStatus before = m_topics[index].status;
    Topic changed = m_topics[index];
    decision(changed);
    changed.id = id;
    const bool differs = replaceAt(index, changed);
    if (!isLoaded()) {
        --m_startCounts[size_t(before)];
        ++m_startCounts[size_t(changed.status)];
        m_heldDecisions.append({id, std::move(decision)});
    }
    if (differs)
        notify(TopicChange::of(id));
    save();
}

void TopicStore::applyMove(Topic &topic, TopicStatus status, const QDateTime &at)
{
    const TopicStatus from = topic.status;
    const std::optional<QDateTime> triagedBefore = topic.triagedAt;
    topic.status = status;
    topic.triagedAt = at;
    if (status == TopicStatus::reserve)
        topic.postponedCount += 1;
    if (status == TopicStatus::done)
        topic.doneAt = at;
    // The day of the decision to keep survives the move from the program to done (files
    // written before it was recorded give the old triage date); leaving both clears it.
    const auto kept = [](TopicStatus s) { return s == TopicStatus::program || s == TopicStatus::done; };
    if (!kept(status))
        topic.keptAt.reset();
    else if (!kept(from))
        topic.keptAt = at;
    else if (!topic.keptAt)
        topic.keptAt = triagedBefore ? triagedBefore : at;
}

void TopicStore::move(const QUuid &id, TopicStatus status)
{
    const qsizetype i = decisionIndex(id);
    if (i < 0)
        return;
    pushHistory({UndoStep::Kind::move, id, m_topics[i], {}});
    decide(i, [status, at = now()](Topic &topic) { applyMove(topic, status, at); });
}

void TopicStore::setCorrection(const QUuid &id, const std::optional<Correction> &correction)
{
    const qsizetype i = decisionIndex(id);
    if (i < 0)
        return;
    pushHistory({UndoStep::Kind::correction, id, m_topics[i], {}});
    decide(i, [correction](Topic &topic) { topic.correction = correction; });
}

void TopicStore::setWorth(const QUuid &id, const std::optional<Worth> &worth)
{
    const qsizetype i = decisionIndex(id);
    if (i < 0)
        return;
    pushHistory({UndoStep::Kind::worth, id, m_topics[i], {}});
    decide(i, [worth](Topic &topic) { topic.worth = worth; });
}

void TopicStore::remove(const QUuid &id)
{
    waitUntilLoaded();
    UndoStep step{UndoStep::Kind::remove, id, {}, {}};
    for (qsizetype i = 0; i < m_topics.size(); ++i) {
        if (m_topics[i].id == id)
            step.removed.append({i, m_topics[i]});
    }
    for (auto it = step.removed.crbegin(); it != step.removed.crend(); ++it) {
        m_topics.removeAt(it->first);
        m_ranges.removeAt(it->first);
        m_changedAfter.removeAt(it->first);
        m_keys.removeAt(it->first);
    }
    m_ids.remove(id);
    const bool changed = !step.removed.isEmpty();
    pushHistory(std::move(step));
    if (changed)
        notify(TopicChange{{}, {id}, {}, false});
    save();
}

void TopicStore::resolvePending(const Topic &pending, const Topic &studied)
{
    waitUntilLoaded();
    const qsizetype i = indexOf(pending.id);
    if (i < 0)
        return;
    Topic result = studied;
    result.id = pending.id;
    result.gallery = Gallery::list;
    result.capturedURL = pending.capturedURL;
    result.note = pending.note;
    result.foundAt = pending.foundAt;
    result.status = TopicStatus::inbox;
    if (pending.capturedURL) {
        const QUrl &captured = *pending.capturedURL;
        const bool cited = std::any_of(result.sources.cbegin(), result.sources.cend(),
                                       [&](const TopicSource &source) { return source.url == captured; });
        if (!cited)
            result.sources.prepend(TopicSource{pending.title, captured});
    }
    if (replaceAt(i, result))
        notify(TopicChange::of(pending.id));
    save();
}

void TopicStore::revert(Topic &topic, const UndoStep &step)
{
    // Only what the decision changed goes back; anything written since (a brief, a note) stays.
    switch (step.kind) {
    case UndoStep::Kind::move:
        topic.status = step.before.status;
        topic.triagedAt = step.before.triagedAt;
        topic.postponedCount = step.before.postponedCount;
        topic.doneAt = step.before.doneAt;
        topic.keptAt = step.before.keptAt;
        break;
    case UndoStep::Kind::correction: topic.correction = step.before.correction; break;
    case UndoStep::Kind::worth: topic.worth = step.before.worth; break;
    case UndoStep::Kind::remove: break;
    }
}

void TopicStore::undo()
{
    if (m_history.isEmpty())
        return;
    // A decision on a topic of the record is undone at once, like it was made.
    if (!isLoaded() && (m_history.last().kind == UndoStep::Kind::remove || indexOf(m_history.last().id) < 0))
        waitUntilLoaded();
    if (m_history.isEmpty())
        return;
    UndoStep step = m_history.takeLast();
    emit historyChanged();

    if (step.kind == UndoStep::Kind::remove) {
        // Back at their places, counted among the topics as they stand now.
        TopicChange change;
        for (const auto &[index, topic] : step.removed)
            change.added.append(insertAt(index, topic));
        if (!step.removed.isEmpty())
            notify(change);
        save();
        return;
    }
    const qsizetype i = indexOf(step.id);
    if (i < 0) {
        save();
        return;
    }
    decide(i, [step = std::move(step)](Topic &topic) { revert(topic, step); });
}

void TopicStore::modify(const QUuid &id, const std::function<void(Topic &)> &change)
{
    waitUntilLoaded();
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    Topic changed = m_topics[i];
    change(changed);
    changed.id = id; // a topic keeps its id
    if (replaceAt(i, changed))
        notify(TopicChange::of(id));
    save();
}

void TopicStore::setTitle(const QUuid &id, const QString &title)
{
    modify(id, [&](Topic &t) { t.title = title; });
}

void TopicStore::setNote(const QUuid &id, const std::optional<QString> &note)
{
    modify(id, [&](Topic &t) { t.note = note; });
}

void TopicStore::setProject(const QUuid &id, const std::optional<QString> &project)
{
    modify(id, [&](Topic &t) { t.project = project; });
}

void TopicStore::setInterest(const QUuid &id, const std::optional<QString> &interest)
{
    modify(id, [&](Topic &t) { t.interest = interest; });
}

void TopicStore::setBrief(const QUuid &id, const std::optional<Brief> &brief)
{
    modify(id, [&](Topic &t) { t.brief = brief; });
}

void TopicStore::setSeenText(const QUuid &id, const std::optional<QString> &seenText)
{
    modify(id, [&](Topic &t) { t.setSeenText(seenText); });
}

// ---- Queries ----------------------------------------------------------------------------------

const QList<Topic> &TopicStore::topics() const
{
    waitUntilLoaded();
    return m_topics;
}

const QList<Topic> &TopicStore::topicsHolding(TopicStatus status) const
{
    if (!recordHolds(status))
        waitUntilLoaded();
    return m_topics;
}

qsizetype TopicStore::count(TopicStatus status) const
{
    if (!isLoaded())
        return m_startCounts[size_t(status)];
    return std::count_if(m_topics.cbegin(), m_topics.cend(), [status](const Topic &t) { return t.status == status; });
}

qsizetype TopicStore::size() const
{
    if (!isLoaded()) {
        qsizetype total = 0;
        for (const qsizetype n : m_startCounts)
            total += n;
        return total;
    }
    return m_topics.size();
}

bool TopicStore::recordHolds(TopicStatus status) const
{
    return status == TopicStatus::pending || status == TopicStatus::inbox || status == TopicStatus::program;
}

std::optional<Topic> TopicStore::topic(const QUuid &id) const
{
    // A topic the record holds is answered at once; any other waits for the whole list.
    qsizetype i = indexOf(id);
    if (i < 0 && !isLoaded()) {
        waitUntilLoaded();
        i = indexOf(id);
    }
    if (i < 0)
        return std::nullopt;
    return m_topics[i];
}

QList<Topic> TopicStore::topicsIn(TopicStatus status) const
{
    if (!recordHolds(status))
        waitUntilLoaded();
    QList<Topic> result;
    for (const Topic &topic : m_topics) {
        if (topic.status == status)
            result.append(topic);
    }
    return result;
}

qsizetype TopicStore::programCount() const
{
    if (!isLoaded())
        return m_startCounts[size_t(TopicStatus::program)];
    return std::count_if(m_topics.cbegin(), m_topics.cend(),
                         [](const Topic &t) { return t.status == TopicStatus::program; });
}

QList<Topic> TopicStore::doneThisWeek(const QDateTime &date, Qt::DayOfWeek firstDay, const QTimeZone &zone) const
{
    const QDate day = date.toTimeZone(zone).date();
    if (!day.isValid())
        return {};
    const QDate first = day.addDays(-((day.dayOfWeek() - int(firstDay) + 7) % 7));
    const QDateTime start = first.startOfDay(zone);
    const QDateTime end = first.addDays(7).startOfDay(zone);
    // The record holds the topics done since doneDays before it was made.
    if (!isLoaded() && start < TopicStartRecord::doneSince(m_startAt))
        waitUntilLoaded();
    QList<Topic> result;
    for (const Topic &topic : m_topics) {
        if (topic.status == TopicStatus::done && topic.doneAt && *topic.doneAt >= start && *topic.doneAt < end)
            result.append(topic);
    }
    return result;
}

qint64 TopicStore::doneMinutes(const QDateTime &date, Qt::DayOfWeek firstDay, const QTimeZone &zone) const
{
    qint64 minutes = 0;
    for (const Topic &topic : doneThisWeek(date, firstDay, zone))
        minutes = saturatingAdd(minutes, boundedMinutes(topic.minutes));
    return minutes;
}

bool TopicStore::inboxOrder(const Topic &a, const Topic &b)
{
    const int ta = int(a.tier());
    const int tb = int(b.tier());
    if (ta != tb)
        return ta < tb;
    return a.score > b.score;
}

bool TopicStore::programOrder(const Topic &a, const Topic &b)
{
    const bool ua = a.isUrgent();
    const bool ub = b.isUrgent();
    if (ua != ub)
        return ua;
    if (a.score != b.score)
        return a.score > b.score;
    return secondsOrDistantPast(a.triagedAt) < secondsOrDistantPast(b.triagedAt);
}

bool TopicStore::recentlyTriagedFirst(const Topic &a, const Topic &b)
{
    return secondsOrDistantPast(a.triagedAt) > secondsOrDistantPast(b.triagedAt);
}

bool TopicStore::recentlyDoneFirst(const Topic &a, const Topic &b)
{
    return secondsOrDistantPast(a.doneAt) > secondsOrDistantPast(b.doneAt);
}

QList<Topic> TopicStore::sorted(TopicStatus status, bool (*order)(const Topic &, const Topic &)) const
{
    if (!recordHolds(status))
        waitUntilLoaded();
    // Sorted by address, then copied once: moving whole topics around in the sort is what costs
    // with thousands of them (the inbox list runs this at every change).
    std::vector<const Topic *> picked;
    for (const Topic &topic : m_topics) {
        if (topic.status == status)
            picked.push_back(&topic);
    }
    std::stable_sort(picked.begin(), picked.end(), [order](const Topic *a, const Topic *b) { return order(*a, *b); });
    QList<Topic> list;
    list.reserve(qsizetype(picked.size()));
    for (const Topic *topic : picked)
        list.append(*topic);
    return list;
}

QList<Topic> TopicStore::inbox() const
{
    return sorted(TopicStatus::inbox, inboxOrder);
}

QList<Topic> TopicStore::program() const
{
    return sorted(TopicStatus::program, programOrder);
}

QList<Topic> TopicStore::reserve() const
{
    return sorted(TopicStatus::reserve, recentlyTriagedFirst);
}

QList<Topic> TopicStore::library() const
{
    return sorted(TopicStatus::done, recentlyDoneFirst);
}

} // namespace pelko

#pragma once

#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace pelko::bench {

// The machine's load average over 1, 5 and 15 minutes, as /proc/loadavg gives it.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' '));
}

// How the home's topic file came to be.
enum class TopicFileWrittenBy {
    pelko,   // by Pelko's own sync, as a person's always is: its start record vouches for it
    another, // by another hand (a backup put back, an older version): read without that record
};

// Has the topic file's sync write the topic file at `file` again, through its writer, which keeps the start
// record beside it: the file and its record as the person's last session left them.
inline void writtenAgainByPelko(const QString &file)
{
    test::TopicListOnFile onFile(file, SystemClock::instance());
    auto &[list, topicFile] = onFile;
    const QList<Topic> &topics = list.topics();
    if (!topics.isEmpty()) {
        const QUuid id = topics.first().id;
        const std::optional<QString> note = topics.first().note;
        list.setNote(id, QStringLiteral("·"));
        list.setNote(id, note);
    } else {
        topicFile.save();
    }
    topicFile.flush();
}

// Has another program put the topic file at `file` in place again, as a sync tool, a backup put
// back or a moved data folder does: the same bytes in a new file (new inode and times), so that the
// start record beside it no longer names it.
inline void copiedByAnother(const QString &file)
{
    const QString copy = file + QStringLiteral(".copy");
    QFile::remove(copy);
    if (!QFile::copy(file, copy) || std::rename(copy.toLocal8Bit().constData(), file.toLocal8Bit().constData()) != 0)
        qFatal("cannot copy the topic file");
}

// Fills a temporary home as a person's who finished the first run long ago: the topic file
// `fileBytes`, the first run and the calibration done, one interest.
inline void settleHome(test::TempHome &home, const QByteArray &fileBytes,
                       TopicFileWrittenBy writtenBy = TopicFileWrittenBy::pelko)
{
    const QString file = home.write(QStringLiteral("data/pelko/topics.json"), fileBytes);
    if (writtenBy == TopicFileWrittenBy::pelko)
        writtenAgainByPelko(file);
    base::IniKeyValueStore settings(home.filePath(QStringLiteral("config/pelko/pelko.conf")));
    AccentState accent;
    Preferences preferences(settings, accent);
    preferences.setOnboarded(true);
    preferences.setCalibrated(true);
    preferences.setInterests({QStringLiteral("Rust")});
    settings.sync();
}

// The same, with the given topics.
inline void settleHome(test::TempHome &home, const QList<Topic> &topics,
                       TopicFileWrittenBy writtenBy = TopicFileWrittenBy::pelko)
{
    settleHome(home, TopicFile::encode(topics), writtenBy);
}

} // namespace pelko::bench

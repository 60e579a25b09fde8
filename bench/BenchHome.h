#pragma once

#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "model/TopicFile.h"
#include "model/TopicStore.h"
#include "platform/core/KeyValueStore.h"
#include "support/TempHome.h"

namespace pelko::bench {

// How the home's topic file came to be.
enum class StoreWrittenBy {
    pelko,   // by Pelko's own store, as a person's always is: its start record vouches for it
    another, // by another hand (a backup put back, an older version): read without that record
};

// Fills a temporary home as a person's who finished the first run long ago: the given store, the
// first run and the calibration done, one interest.
inline void settleHome(test::TempHome &home, const QList<Topic> &topics,
                       StoreWrittenBy writtenBy = StoreWrittenBy::pelko)
{
    const QString file = home.write(QStringLiteral("data/pelko/topics.json"), TopicFile::encode(topics));
    if (writtenBy == StoreWrittenBy::pelko) {
        // Written again by the store itself, through its writer, which keeps the start record
        // beside it: the file and its record as the person's last session left them.
        TopicStore store(file, SystemClock::instance());
        if (!topics.isEmpty()) {
            const std::optional<QString> note = topics.first().note;
            store.setNote(topics.first().id, QStringLiteral("·"));
            store.setNote(topics.first().id, note);
        } else {
            store.save();
        }
        store.flush();
    }
    platform::IniKeyValueStore settings(home.filePath(QStringLiteral("config/pelko/pelko.conf")));
    AccentState accent;
    Preferences preferences(settings, accent);
    preferences.setOnboarded(true);
    preferences.setCalibrated(true);
    preferences.setInterests({QStringLiteral("Rust")});
    settings.sync();
}

} // namespace pelko::bench

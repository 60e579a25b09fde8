#pragma once

#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "model/TopicFile.h"
#include "platform/core/KeyValueStore.h"
#include "support/TempHome.h"

namespace pelko::bench {

// Fills a temporary home as a person's who finished the first run long ago: the given store, the
// first run and the calibration done, one interest.
inline void settleHome(test::TempHome &home, const QList<Topic> &topics)
{
    home.write(QStringLiteral("data/pelko/topics.json"), TopicFile::encode(topics));
    platform::IniKeyValueStore settings(home.filePath(QStringLiteral("config/pelko/pelko.conf")));
    AccentState accent;
    Preferences preferences(settings, accent);
    preferences.setOnboarded(true);
    preferences.setCalibrated(true);
    preferences.setInterests({QStringLiteral("Rust")});
    settings.sync();
}

} // namespace pelko::bench

#pragma once

#include <QString>

namespace pelko::base {

// Where Pelko keeps its files on this desktop (XDG base directories).
//   data:   $XDG_DATA_HOME/pelko      (topics.json, demo-topics.json, images/)
//   config: $XDG_CONFIG_HOME/pelko    (pelko.conf)
//   group:  <data>/group              (shared with pelko-share and pelko-widget)
// PELKO_HOME stands in for the home folder, PELKO_STORE for the topic file's path.
namespace Paths {

// The home folder: PELKO_HOME when set (taken as it is), else the user's own.
QString home();

// The folder of Pelko's data files; created when `create` is true and it is missing.
QString dataDir(bool create = true);

// The folder of Pelko's settings file; created when `create` is true and it is missing.
QString configDir(bool create = true);

// The settings file.
QString settingsFile();

// The folder shared with the share helper and the widget (mode 0700).
QString groupDir(bool create = true);

// The topic file: PELKO_STORE when set (a relative path resolves against the working
// directory, no folder is created), else "topics.json" in dataDir().
QString topicsFile();

// The demo topic file, beside the person's own under dataDir().
QString demoTopicsFile();

// The page-picture cache folder.
QString imagesDir();

} // namespace Paths
} // namespace pelko::base

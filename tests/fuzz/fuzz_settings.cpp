// The settings file (pelko.conf) as another program or an older version may have left it: every
// value is read through its type tag and decoded by the settings, whatever the file holds.
#include "FuzzMain.h"

#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace pelko;
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pelko.conf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    {
        base::IniKeyValueStore store(path);
        AccentState accent(Preferences::storedAccent(store));
        Preferences preferences(store, accent);
        (void)preferences.exclusions();
        (void)preferences.prioritySites();
    }
    // A tagged value as the store keeps it.
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::bytes(data, size));
    if (document.isObject())
        (void)base::KeyValueStore::decode(document.object());
    return 0;
}

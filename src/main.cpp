#include "app/InterfaceLanguage.h"
#include "platform/core/KeyValueStore.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("pelko");
    QApplication::setOrganizationName("pelko");
    {
        const pelko::platform::IniKeyValueStore settings;
        pelko::app::installInterfaceLanguage(app, settings);
    }
    return 0;
}

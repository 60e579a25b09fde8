// pelko-widget: Pelko's desktop widget. Shows what the application last published in the
// group folder and opens the application through its pelko:// links.
//   pelko-widget [--family small|medium]
#include "app/AppearanceSetting.h"
#include "app/InterfaceLanguage.h"
#include "base/AppGroup.h"
#include "base/KeyValueStore.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "design/AnimationCache.h"
#include "design/AppearanceBinding.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/WidgetSettings.h"
#include "platform/Appearance.h"
#include "platform/SingleInstance.h"
#include "widget/SnapshotSource.h"
#include "widget/WidgetWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>

#include <cstdio>

using namespace pelko;

int main(int argc, char **argv)
{
    log::installLogFormat();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelko-widget"));
    QApplication::setQuitOnLastWindowClosed(true);
    {
        // The application's language choice is the widget's too.
        const base::IniKeyValueStore appSettings;
        pelko::app::installInterfaceLanguage(app, appSettings);
    }

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("small or medium"),
                                          QStringLiteral("family"));
    parser.addOption(familyOption);
    parser.process(app);
    std::optional<widget::Family> family;
    if (parser.isSet(familyOption)) {
        family = widget::familyFromText(parser.value(familyOption));
        if (!family) {
            std::fprintf(stderr, "pelko-widget: --family takes small or medium\n");
            return 2;
        }
    }

    const base::AppGroup group;
    // The accent is the one the application last published.
    AccentState accent;
    platform::Appearance appearance;
    appearance.watchDesktop();
    // The appearance the person chose in the application ("Clair", "Sombre" or the desktop's) is
    // the widget's too, its menu included: read now, and again with each snapshot the
    // application publishes.
    const auto followChoice = [&appearance] {
        const base::IniKeyValueStore appSettings;
        appearance.setChoice(app::appearanceChoice(Preferences::storedAppearance(appSettings)));
    };
    followChoice();
    design::followAppearance(appearance, accent);

    base::IniKeyValueStore file(QDir(base::Paths::configDir()).filePath(QStringLiteral("widget.conf")));
    WidgetSettings settings(file);
    design::AnimationCache animations;
    widget::SnapshotSource source(group, SystemClock::instance());
    const auto followAccent = [&] {
        accent.setValue(
            widget::accentOf(source.snapshot().value_or(WidgetSnapshot::empty(SystemClock::instance().now()))));
    };
    followAccent();
    QObject::connect(&source, &widget::SnapshotSource::reloaded, &accent, followAccent);
    QObject::connect(&source, &widget::SnapshotSource::reloaded, &appearance, followChoice);
    // A running Pelko takes the link over its private channel; only when none runs does the
    // system's opener start one through its desktop entry.
    const auto open = [](const QUrl &url) {
        if (!platform::SingleInstance::send({url.toString()}, 1500))
            QDesktopServices::openUrl(url);
    };
    widget::WidgetWindow window(source, settings, SystemClock::instance(), animations, open, family);
    window.show();
    return app.exec();
}

/*
 * Runs the share helper as a process of its own, from its command line to its exit status. Help, a
 * bad command line and a refused request end it before a window is made. Otherwise the settings,
 * accent, appearance and network are set up in turn, a controller shows the sheet, and the command
 * line's items are handed to it. The controller's finished signal ends the event loop with the
 * status that main returns.
 */
#include "app/AppearanceSetting.h"
#include "app/InterfaceLanguage.h"
#include "base/AppGroup.h"
#include "base/KeyValueStore.h"
#include "base/Log.h"
#include "design/AnimationCache.h"
#include "design/AppearanceBinding.h"
#include "design/Environment.h"
#include "design/FieldText.h"
#include "design/Fonts.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "platform/Appearance.h"
#include "platform/Motion.h"
#include "platform/ShareDropSignal.h"
#include "reading/AddressPolicy.h"
#include "reading/PageTitle.h"
#include "share/CommandLineShare.h"
#include "share/ShareController.h"
#include "share/ShareRequest.h"

#include <QApplication>
#include <QDir>
#include <QNetworkAccessManager>

#include <cstdio>

using namespace pelko;

int main(int argc, char **argv)
{
    log::installLogFormat();
    // Read before Qt sees them: Qt takes options such as "-title" for itself.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const share::ShareCommandLine line = share::ShareCommandLine::parse(arguments);
    // A count of one leaves Qt nothing but the program's name to parse. QApplication keeps a
    // reference to this variable, so it has to outlive `app`.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName("pelko-share");
    QApplication::setOrganizationName("pelko");
    // Its note field read whole by a screen reader.
    design::readFieldsWhole();
    base::IniKeyValueStore settings;
    // Comes before the usage text and the refusal below, which are shown to the person.
    app::installInterfaceLanguage(app, settings);

    if (line.help || line.error) {
        const QString text =
            (line.error ? *line.error + QStringLiteral("\n\n") : QString()) + share::ShareCommandLine::usage();
        // An error wins over a request for help: its message goes before the usage on the error
        // stream and the status is 2, while plain help goes to the standard output with status 0.
        std::fputs(text.toLocal8Bit().constData(), line.error ? stderr : stdout);
        return line.error ? 2 : 0;
    }

    // Decided before the fonts and the sheet, so a refused request ends without a window.
    if (const auto refusal = share::ShareIntake::refusal(line, QDir::currentPath())) {
        std::fputs((*refusal + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return share::ShareCommandLine::refusedStatus;
    }

    design::Fonts::ensureLoaded();
    // A first value from the helper's own settings; the one published by the application replaces
    // it below when it can be read, and an unknown name leaves this one in place.
    AccentState accent(Preferences::storedAccent(settings));
    platform::Motion motion;
    motion.watchDesktop();
    design::AnimationCache animations;
    const design::Environment env{motion, accent, animations};
    platform::Appearance appearance;
    appearance.watchDesktop();
    Preferences preferences(settings, accent);
    app::followSetting(appearance, preferences);
    design::followAppearance(appearance, accent);

    const base::AppGroup group;
    // The application's accent, as it last published it.
    if (const auto published = group.accent())
        accent.setValue(fromText<AccentTheme>(*published).value_or(accent.value()));

    // Declared before the controller, and so destroyed after it: the title callback holds it by
    // reference.
    QNetworkAccessManager network;
    AddressPolicy::attach(&network, AddressPolicy::fromEnvironment());
    platform::DBusDropNotifier notifier;
    share::ShareController controller(
        env, group,
        [&network, &preferences](QUrl url) {
            return PageTitle::fetch(&network, std::move(url), AccessGate::of(preferences));
        },
        &notifier, SystemClock::instance());
    QObject::connect(&controller, &share::ShareController::finished, &app,
                     [](int status) { QApplication::exit(status); });
    controller.show();
    // The sheet is already shown; the items and a final status reach the controller through the
    // two callbacks.
    QCoro::Task<> reading = share::CommandLineShare::take(
        line, QDir::currentPath(),
        {[&controller](QList<share::ShareItem> items) { controller.add(std::move(items)); },
         [&controller](int status) { controller.finish(status); }});
    return app.exec();
}

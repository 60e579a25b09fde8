#include "app/AppServices.h"
#include "app/InterfaceLanguage.h"
#include "app/Notifier.h"
#include "app/PelkoApplication.h"
#include "app/StartRefusal.h"
#include "app/WidgetPublisher.h"
#include "base/EndSignals.h"
#include "base/KeyValueStore.h"
#include "base/Log.h"
#include "design/DeferredIconStyle.h"
#include "design/FieldText.h"
#include "model/Clock.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicStartRead.h"
#include "platform/DesktopNotifications.h"
#include "platform/FontConfigWarmup.h"
#include "platform/RepaintTrace.h"
#include "platform/SingleInstance.h"
#include "platform/StartupTrace.h"
#include "search/SearchEngine.h"
#include "ui/shell/ShellScenes.h"

#include <QApplication>
#include <QFileInfo>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace pelko;

int main(int argc, char **argv)
{
#if defined(__GLIBC__)
    // The allocator keeps what is freed at the top of its heaps up to 16 MB rather than handing
    // every 128 kB back at once, and serves blocks under 4 MB from its heaps: start-up reads and
    // packs thousands of topics on several threads, each packing taking and freeing a few hundred
    // kB, and handing them back at each turn made every core drop its address mappings while all
    // threads waited (the start record's few dozen topics took 100 ms to decode instead of 10, and
    // the first frame came 100 ms later at 10,000 topics). What the whole read leaves is handed
    // back once it is in (TopicList).
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
    log::installLogFormat();
    // What the inbox needs of the topic file is read while the application is made; not when this
    // process takes the place of one still writing it on its way out.
    std::unique_ptr<TopicStartRead> startRead;
    // The font configuration is read meanwhile too, before the window measures its first text.
    const platform::FontConfigWarmup fontConfig;
    if (!qEnvironmentVariableIsSet("PELKO_RELAUNCHED_FROM"))
        startRead = std::make_unique<TopicStartRead>(TopicFileSync::defaultFilePath(), SystemClock::instance());
    QApplication app(argc, argv);
    QApplication::setApplicationName("pelko");
    QApplication::setOrganizationName("pelko");
    QApplication::setDesktopFileName("pelko");
    // The platform's style, but the menu bar's overflow arrows are read only if ever shown.
    QApplication::setStyle(new design::DeferredIconStyle);
    // Every text field read whole by a screen reader, before any field is made.
    design::readFieldsWhole();

    // Started to take the place of a process that is quitting (a language change): wait for it
    // to be gone before asking who runs, or the link would be handed to the one leaving.
    // After a change of language, the settings the person was in.
    const std::optional<app::SettingsPane> reopen = app::takeReopenedSettings();
    if (const qint64 previous = qEnvironmentVariableIntValue("PELKO_RELAUNCHED_FROM"); previous > 0) {
        platform::SingleInstance::waitForExit(previous);
        qunsetenv("PELKO_RELAUNCHED_FROM");
    }
    const QStringList arguments = app.arguments().mid(1);
    platform::SingleInstance instance;
    const platform::SingleInstance::Role role = instance.start(arguments);
    if (startRead && role != platform::SingleInstance::Role::primary)
        startRead->giveUp(); // another process shows the topics
    switch (role) {
    case platform::SingleInstance::Role::forwarded: return 0;
    case platform::SingleInstance::Role::failed:
        if (instance.anotherRuns()) // never a second one on the same data: said so
            return app::refuseSecondStart(QFileInfo(instance.place().lockFile).absolutePath(), instance.problem());
        if (instance.folderError() != 0)
            return app::refuseUnusableFolder(QFileInfo(instance.place().lockFile).absolutePath(),
                                             instance.folderError(), instance.problem());
        qCWarning(lcApp, "%s", qPrintable(instance.problem()));
        return 1;
    case platform::SingleInstance::Role::refused:
        return app::refuseStart(QFileInfo(instance.place().lockFile).absolutePath(), instance.problem());
    case platform::SingleInstance::Role::primary: break;
    }
    // This process alone writes the topic file from now on: what writes cut short left beside it goes.
    const TopicFileWriter::Leftovers leftovers =
        TopicFileWriter::clearInterruptedWrites(TopicFileSync::defaultFilePath());
    // From here on a logout, a shutdown or `kill` no longer ends the process on the spot: the
    // request waits until the application takes it (once its event loop runs), and from then on
    // until the process is gone, so that the last writes on the way out are not cut short either.
    base::EndSignals endRequests;

    {
        const base::IniKeyValueStore settings;
        app::installInterfaceLanguage(app, settings);
    }
    platform::DesktopNotifications desktop;
    auto notifier = std::make_unique<app::Notifier>(
        desktop, SystemClock::instance(), [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; });
    app::Notifier &notifications = *notifier;
    app::AppServices services(std::move(notifier), std::move(startRead));
    ui::shell::ShellScenes scenes;
    const app::AppContext &context = services.context();
    app::WidgetPublisher widget(context.group, context.clock);
    app::PelkoApplication pelko(context, services.writers(), scenes, desktop, notifications);
    // What the cleanup kept aside or put back is said once the banners can say it.
    services.writers().topicFile.tellLeftovers(leftovers);
    pelko.setWidgetPublisher([&](bool searching) {
        widget.publish(context.topics, context.preferences, searching, context.engine.lastSearch());
    });
    // The widget follows the person's appearance, which it reads from the settings at each reload.
    QObject::connect(&context.preferences, &Preferences::appearanceChanged, &pelko, [&widget] { widget.rewrite(); });
    QObject::connect(&instance, &platform::SingleInstance::received, &pelko, &app::PelkoApplication::handleArguments);
    pelko.followEndRequests(endRequests);
    platform::traceFrames();
    platform::traceRepaint();
    pelko.start();
    pelko.handleArguments(arguments);
    if (reopen) {
        context.ui.setSettingsPane(*reopen);
        context.ui.openPanel(app::Panel::settings);
    }
    return app.exec();
}

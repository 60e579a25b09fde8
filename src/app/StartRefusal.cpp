/*
 * Ends a start that cannot go on. Each entry point logs the untranslated problem, builds a
 * translated title and body, and returns the exit code of one shared helper, which is 1 on both of
 * its paths. That helper writes to the terminal first, then either blocks in a dialog or waits in
 * a short event loop for a notification. Neither wait needs the application's main loop to be
 * running.
 */
#include "app/StartRefusal.h"

#include "base/FileWrite.h"
#include "base/Log.h"
#include "design/AnimationCache.h"
#include "design/Button.h"
#include "design/Environment.h"
#include "design/Fonts.h"
#include "design/Metrics.h"
#include "model/AccentTheme.h"
#include "platform/DesktopNotifications.h"
#include "platform/Motion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cerrno>
#include <cstdio>

namespace pelko::app {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(StartRefusal)
};

// The notification server has this long to take the notice; Pelko leaves in any case.
constexpr int kNoticeWaitMs = 3000;

// Whether a window can be seen: not on the test platforms that draw nowhere.
bool canShowAWindow()
{
    // Widgets need a QApplication; with no instance, or only a QCoreApplication, the cast gives
    // null and the notification path is taken.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Says `title` and `body` on the terminal and in a window (closed by the person), or where none
// can be shown in a desktop notification; the code to exit with.
int tell(const QString &title, const QString &body)
{
    std::fprintf(stderr, "%s\n%s\n", qPrintable(title), qPrintable(body));
    if (canShowAWindow()) {
        design::Fonts::ensureLoaded();
        // Declared before the dialog: locals are destroyed in reverse order, so the button built
        // with this environment goes first.
        AccentState accent;
        platform::Motion motion;
        design::AnimationCache animations;
        const design::Environment env{motion, accent, animations};
        QDialog window;
        window.setWindowTitle(QStringLiteral("Pelko"));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(design::Space::sheet, design::Space::columns, design::Space::sheet,
                                   design::Space::columns);
        layout->setSpacing(design::Space::row);
        auto *heading = new QLabel(title, &window);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        auto *text = new QLabel(body, &window);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setMinimumWidth(420);
        auto *close = new design::Button(env, design::ButtonStyle::primary(), Strings::tr("Fermer"), &window);
        QObject::connect(close, &design::Button::clicked, &window, &QDialog::accept);
        layout->addWidget(heading);
        layout->addWidget(text);
        layout->addWidget(close, 0, Qt::AlignRight);
        close->setFocus();
        window.exec();
        return 1;
    }

    platform::DesktopNotifications desktop;
    QEventLoop loop;
    // Bounds the wait; with the loop as context, the shot is dropped if the loop is destroyed
    // before it fires.
    QTimer::singleShot(kNoticeWaitMs, &loop, &QEventLoop::quit);
    // Captures nothing and takes the request by value: parameters are kept in the coroutine's
    // frame across co_await, while captures would stay in the lambda object.
    auto shown = [](platform::DesktopNotifications &notifications, platform::NotificationRequest request,
                    QEventLoop &waiting) -> QCoro::Task<void> {
        co_await notifications.notify(std::move(request));
        waiting.quit();
    };
    platform::NotificationRequest request;
    request.title = title;
    request.body = body;
    request.category = QStringLiteral("device.error");
    auto task = shown(desktop, std::move(request), loop);
    // The coroutine runs up to its first suspension when called. If it has already ended, its
    // quit() came before exec() and would not count, so entering the loop would last the full 3000
    // ms.
    if (!task.isReady())
        loop.exec();
    return 1;
}

} // namespace

int refuseStart(const QString &folder, const QString &problem)
{
    qCWarning(lcApp).noquote() << "app: not started:" << problem;
    // The single arg() fills both "%1" marks, in the sentence and in the chmod command.
    return tell(Strings::tr("Pelko ne démarre pas : son dossier n’est pas protégé"),
                Strings::tr("D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko "
                            "(%1) : ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce "
                            "dossier à ton compte (chmod 700 « %1 »), puis relance Pelko.")
                    .arg(folder));
}

int refuseSecondStart(const QString &folder, const QString &problem)
{
    qCWarning(lcApp).noquote() << "app: not started:" << problem;
    return tell(Strings::tr("Pelko tourne déjà"),
                Strings::tr("Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. "
                            "Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.")
                    .arg(folder));
}

int refuseUnusableFolder(const QString &folder, int error, const QString &problem)
{
    qCWarning(lcApp).noquote() << "app: not started:" << problem;
    // `error` is an errno value: ENOTDIR and EEXIST get a sentence of their own, while another,
    // such as EACCES, takes the reason made from the system's error.
    const QString why = error == ENOTDIR || error == EEXIST ? Strings::tr("Un fichier occupe la place de ce dossier")
                                                            : base::FileWrite::failureOfSystem(error).reason;
    // Both values go in one arg() call, so a folder named "a%2" keeps its "%2"; chained calls
    // would put the reason there.
    return tell(Strings::tr("Pelko ne démarre pas : son dossier de données est inutilisable"),
                Strings::tr("%1 : %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance "
                            "Pelko.")
                    .arg(folder, why));
}

} // namespace pelko::app

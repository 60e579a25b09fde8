// The layout check: the main window's sections and its floating panels, at the sizes three
// screens' work areas give the window (1180×740, 1280×800 and 1920×1080, each with a 26 px panel
// and a window manager's frame), in French, German and Japanese. In each state it walks what is
// on screen and prints every fault with its state, language, size and widget path:
//   - a text holding a figure cut with an ellipsis;
//   - a widget reaching outside the window (a scroll area's content is clipped, not outside);
//   - a platform scroll bar where the design system's slim one belongs.
// It runs in-process on the offscreen platform: the window is given the size the work area
// leaves it (platform::WindowFit), as a window manager would.

#include "app/AppSection.h"
#include "app/Notifier.h"
#include "app/PelkoApplication.h"
#include "app/Scenes.h"
#include "app/UiState.h"
#include "design/ElidedLabel.h"
#include "design/SlimScrollBar.h"
#include "judging/AppLanguage.h"
#include "platform/DesktopNotifications.h"
#include "platform/WindowFit.h"
#include "support/FakeTray.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/main/MainWindow.h"
#include "ui/shell/ShellScenes.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDBusConnection>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::app;
using ui::main::MainWindow;

namespace {

class Language {
public:
    explicit Language(const QString &code) : m_previous(QLocale())
    {
        if (code != QLatin1String("fr")) {
            EXPECT_TRUE(m_translator.load(AppLanguage::tablePath(code))) << code.toStdString();
            QCoreApplication::installTranslator(&m_translator);
        }
        QLocale::setDefault(QLocale(code));
        AppLanguage::setCurrent(code);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_previous);
        AppLanguage::setCurrent(QStringLiteral("fr"));
    }

private:
    QLocale m_previous;
    QTranslator m_translator;
};

// The path of a widget from its window: class and object name of each level.
QString pathOf(const QWidget *widget)
{
    QStringList parts;
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        parts.prepend(QString::fromLatin1(w->metaObject()->className()) +
                      (w->objectName().isEmpty() ? QString() : u'#' + w->objectName()));
    return parts.join(QStringLiteral(" > "));
}

bool holdsFigure(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// Whether a scroll area's viewport lies between the widget and its window (its content is
// clipped there, and may lie outside the window while scrolled away).
bool insideScrolledContent(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()); area && area->viewport() == w)
            return true;
    return false;
}

// The faults of the window as it is on screen.
QStringList faultsOf(QWidget &window)
{
    QStringList faults;
    const QRect bounds = window.rect();
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window) || widget->isWindow())
            continue;
        const QRect at(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (auto *label = qobject_cast<design::ElidedLabel *>(widget);
            label && label->isElided() && holdsFigure(label->text()))
            faults << QStringLiteral("figure elided \"%1\": %2").arg(label->text(), pathOf(widget));
        if (!at.isEmpty() && !bounds.contains(at) && !insideScrolledContent(widget))
            faults << QStringLiteral("outside the window (%1,%2 %3×%4): %5")
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(pathOf(widget));
        if (auto *bar = qobject_cast<QScrollBar *>(widget);
            bar && !qobject_cast<design::SlimScrollBar *>(bar) && bar->maximum() > bar->minimum())
            faults << QStringLiteral("platform scroll bar: %1").arg(pathOf(widget));
    }
    return faults;
}

QList<Topic> aFewWeeks()
{
    QList<Topic> topics;
    const struct {
        const char *title;
        int score;
        TopicStatus status;
    } seeds[] = {
        {"Vite 6 change la résolution des modules et la façon dont les paquets se chargent", 9, TopicStatus::inbox},
        {"Rust 1.90 : les closures asynchrones stabilisées", 8, TopicStatus::inbox},
        {"Node.js 24 passe en version de support long terme", 7, TopicStatus::inbox},
        {"Migrer un projet CMake vers les presets", 8, TopicStatus::program},
        {"Écrire des tests de bout en bout sous Xvfb avec un vrai gestionnaire de fenêtres", 8, TopicStatus::program},
        {"Les nouveautés de GCC 15 pour C++26", 6, TopicStatus::reserve},
        {"Qt 6.8 : les nouveautés de Qt Quick", 7, TopicStatus::done},
        {"Comprendre les coroutines de C++20", 9, TopicStatus::done},
    };
    for (const auto &seed : seeds) {
        Topic t = test::topic(QString::fromUtf8(seed.title), seed.score, seed.status);
        t.minutes = 25;
        t.tldr = QStringLiteral("Ce qui change pour toi, en une ligne.");
        topics << t;
    }
    return topics;
}

struct Screen {
    const char *name;
    QSize size;
};

class LayoutCheck : public ::testing::Test {
protected:
    LayoutCheck()
        : desktop(QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "pelko-layout-no-bus")),
          notifier(desktop, ctx.clock, [] { return false; }), tray(new test::FakeTray),
          app(ctx, ctx.writers(), scenes, desktop, notifier, ":4998", std::unique_ptr<platform::Tray>(tray))
    {}
    ~LayoutCheck() override { QDBusConnection::disconnectFromBus("pelko-layout-no-bus"); }

    test::TestContext ctx;
    ui::shell::ShellScenes scenes;
    platform::DesktopNotifications desktop;
    Notifier notifier;
    test::FakeTray *tray;
    PelkoApplication app;
};

TEST_F(LayoutCheck, EverySectionAndPanelAtThreeScreenSizesInThreeLanguages)
{
    ctx.preferences.setOnboarded(true);
    ctx.addTopics(aFewWeeks());
    app.start(false, false);
    auto *main = qobject_cast<QMainWindow *>(app.window(kMainWindowId));
    ASSERT_NE(main, nullptr);
    const int menu = main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;

    const Screen screens[] = {{"1180x740", {1180, 740}}, {"1280x800", {1280, 800}}, {"1920x1080", {1920, 1080}}};
    struct State {
        QString name;
        std::function<void()> enter, leave;
    };
    QList<State> states;
    for (const AppSection section : {AppSection::inbox, AppSection::program, AppSection::reserve, AppSection::library,
                                     AppSection::territory, AppSection::report})
        states.append({QStringLiteral("section %1").arg(Sections::rawValue(section)),
                       [this, section] { ctx.ui.setRequestedSection(section); }, [] {}});
    states.append({QStringLiteral("next-search panel"), [this] { ctx.ui.openPanel(app::Panel::nextSearch); },
                   [this] { ctx.ui.closePanel(app::Panel::nextSearch); }});
    states.append({QStringLiteral("settings panel"), [this] { ctx.ui.openPanel(app::Panel::settings); },
                   [this] { ctx.ui.closePanel(app::Panel::settings); }});

    QStringList faults;
    for (const QString &code : {QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("ja")}) {
        const Language language(code);
        for (const Screen &screen : screens) {
            // The work area below a 26 px panel, a window manager's frame around the window.
            const platform::WindowFit fit{MainWindow::usualSize + QSize(0, menu),
                                          QSize(MainWindow::minimumWidth, MainWindow::minimumHeight + menu),
                                          QMargins(1, 24, 1, 1),
                                          QRect(0, 26, screen.size.width(), screen.size.height() - 26)};
            main->setMinimumSize(fit.minimumSize());
            main->resize(fit.geometry().size());
            for (const State &state : states) {
                state.enter();
                test::settle(*main); // entrances and panels come to rest
                for (const QString &fault : faultsOf(*main))
                    faults << QStringLiteral("%1, %2, %3: %4").arg(state.name, code, screen.name, fault);
                state.leave();
            }
        }
    }
    faults.removeDuplicates();
    for (const QString &fault : faults)
        std::printf("layout fault: %s\n", qPrintable(fault));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, printed above";
}

} // namespace

// The layout check: every screen and state of the main window (sections, a topic opened, each
// report period, each settings pane, the panels and sheets, an update's card and its release
// notes), the capture window, the tray panel and the first run's steps, at the sizes three
// screens' work areas give the window (1180×740, 1280×800 and 1920×1080, each with a 26 px panel
// and a window manager's frame) in French, German and Japanese, and at 1180×740 and 1280×800 in
// the seven other languages; and in French on a 1024×600 screen, too small for the window's
// minimum. Each language and size is a test of its own (they run side by side). In each state it
// walks what is on screen and prints every fault (support/LayoutFaults.h) with its state,
// language, size and widget path.
// It runs in-process on the offscreen platform: the window is given the size the work area
// leaves it (platform::WindowFit), as a window manager would.

#include "app/AppSection.h"
#include "app/Notifier.h"
#include "app/PelkoApplication.h"
#include "app/Scenes.h"
#include "app/UiState.h"
#include "base/Updater.h"
#include "design/ElidedLabel.h"
#include "design/FocusHalo.h"
#include "design/Mascot.h"
#include "design/MoreBelowHint.h"
#include "design/PaintedText.h"
#include "design/ShadowHalo.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "platform/DesktopNotifications.h"
#include "platform/WindowFit.h"
#include "support/Await.h"
#include "support/FakeTray.h"
#include "support/FakeUpdateFramework.h"
#include "support/InterfaceLanguage.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/SectionScreen.h"
#include "ui/common/territory/AppsGrid.h"
#include "ui/common/topic/TriageHint.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SectionHeader.h"
#include "ui/nextsearch/NextSearchPanel.h"
#include "ui/onboarding/GroundModel.h"
#include "ui/onboarding/GroundStep.h"
#include "ui/onboarding/OnboardingFlow.h"
#include "ui/shell/ShellScenes.h"
#include "ui/territory/AccessCard.h"
#include "ui/territory/ProjectEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::app;
using ui::main::MainWindow;

namespace {

// A few weeks of use, dated from the test clock: topics to sort, a program, a reserve and a
// library with verdicts, so every report card has figures.
QList<Topic> aFewWeeks(const QDateTime &now)
{
    using S = TopicStatus;
    static const test::UsedTopic used[] = {
        {"Vite 6 change la résolution des modules et la façon dont les paquets se chargent", 9, S::inbox, 1, 20},
        {"Rust 1.90 : les closures asynchrones stabilisées", 8, S::inbox, 1, 25},
        {"Node.js 24 passe en version de support long terme", 7, S::inbox, 2, 30},
        {"Migrer un projet CMake vers les presets", 8, S::program, 5, 40},
        {"Écrire des tests de bout en bout sous Xvfb avec un vrai gestionnaire de fenêtres", 8, S::program, 6, 45},
        {"Tokio 2 : le nouveau planificateur", 7, S::program, 6, 30},
        {"Les nouveautés de GCC 15 pour C++26", 6, S::reserve, 9, 20},
        {"Bien choisir sa base de données embarquée", 6, S::reserve, 12, 25},
        {"Qt 6.8 : les nouveautés de Qt Quick", 7, S::done, 3, 20},
        {"Comprendre les coroutines de C++20", 9, S::done, 15, 35},
        {"Cargo : les espaces de travail en pratique", 8, S::done, 17, 25},
        {"Mesurer la mémoire d’un processus Linux", 7, S::done, 40, 15},
        {"La sécurité des chaînes d’approvisionnement npm", 8, S::done, 120, 30},
        {"Un comparatif de claviers mécaniques", 2, S::dismissed, 9, 5},
    };
    return test::aFewWeeks(now, used);
}

AppContext withUpdates(const AppContext &context, base::Updater &updater)
{
    AppContext with = context;
    with.updates = &updater;
    return with;
}

struct Screen {
    const char *name;
    QSize size;
};

const Screen kSmall{"1180x740", {1180, 740}};
const Screen kUsual{"1280x800", {1280, 800}};
const Screen kLarge{"1920x1080", {1920, 1080}};
// A screen too small for the window's minimum: the window takes what the work area holds and its
// content scrolls rather than collapses onto itself.
const Screen kTooSmall{"1024x600", {1024, 600}};

struct Case {
    const char *language;
    Screen screen;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.language << ' ' << c.screen.name;
}

// The main window's size on a screen: the work area below a 26 px panel, a window manager's frame
// around the window.
QSize windowOn(const Screen &screen, QSize usual, QSize minimum, int menu)
{
    const platform::WindowFit fit{usual + QSize(0, menu), minimum + QSize(0, menu), QMargins(1, 24, 1, 1),
                                  QRect(0, 26, screen.size.width(), screen.size.height() - 26)};
    return fit.geometry().size();
}

class LayoutCheck : public ::testing::TestWithParam<Case> {
protected:
    LayoutCheck()
        : language(QString::fromLatin1(GetParam().language)),
          desktop(QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "pelko-layout-no-bus")),
          notifier(desktop, ctx.clock, [] { return false; }), tray(new test::FakeTray),
          framework(new test::FakeUpdateFramework(updateRecord)),
          updater(std::unique_ptr<base::UpdateFramework>(framework), QStringLiteral("1.4.2")),
          context(withUpdates(ctx, updater)),
          app(context, ctx.writers(), scenes, desktop, notifier, ":4998", std::unique_ptr<platform::Tray>(tray))
    {}
    ~LayoutCheck() override { QDBusConnection::disconnectFromBus("pelko-layout-no-bus"); }

    // The content area's header, in the main window once it stands.
    static const ui::main::SectionHeader *sectionHeader()
    {
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (const auto *header = window->findChild<const ui::main::SectionHeader *>())
                return header;
        }
        return nullptr;
    }
    // The content area's header says section `s`, its change over: it turns at the swap, after the
    // fade's first part, and the report's as its figures land; a loaded machine may take longer
    // for that than the screen to settle.
    bool headerSays(AppSection s) const
    {
        const ui::main::SectionHeader *header = sectionHeader();
        return header && header->content() == ui::main::HeaderContent::forSection(s, context) &&
            !header->titleChange()->running() && !header->subtitleChange()->running();
    }
    QString where(const QString &state) const
    {
        return QStringLiteral("%1, %2, %3")
            .arg(state, QString::fromLatin1(GetParam().language), QString::fromLatin1(GetParam().screen.name));
    }
    void check(const QString &state, QWidget &window)
    {
        test::settle(window); // entrances and panels come to rest
        // PELKO_LAYOUT_TEXTS=1 lists every text seen and where, to follow a fault up.
        if (qEnvironmentVariableIsSet("PELKO_LAYOUT_TEXTS"))
            for (const test::ShownText &t : test::shownTexts(window))
                std::printf("text %s: \"%s\" %d,%d %dx%d%s\n", qPrintable(state), qPrintable(t.text), t.rect.x(),
                            t.rect.y(), t.rect.width(), t.rect.height(), t.elided ? " elided" : "");
        // PELKO_LAYOUT_STRICT=1 also reports a text of the interface cut with an ellipsis.
        const bool strict = qEnvironmentVariableIsSet("PELKO_LAYOUT_STRICT");
        for (const QString &fault : test::layoutFaults(window, strict ? &interfaceTexts : nullptr))
            faults << where(state) + QStringLiteral(": ") + fault;
        // The keyboard hint under the inbox's card keeps the screen's margin from the window's
        // right edge, whatever the length of its language's words.
        for (const test::ShownText &t : test::shownTexts(window)) {
            if (!qobject_cast<const ui::common::TriageHint *>(t.widget))
                continue;
            const int room = window.width() - 1 - t.rect.right();
            if (room < ui::common::SectionScreen::trailingMargin)
                faults << where(state) +
                        QStringLiteral(": the hint \"%1\" ends %2 px from the window's edge").arg(t.text).arg(room);
        }
    }
    // The projects step as it first shows: the mascot whole in the step's visible part, the
    // applications' grid whole in its card or its "more below" hint shown.
    void checkGround(QWidget &window, QWidget &ground)
    {
        const QString state = where(QStringLiteral("first run, step ground"));
        const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/layout");
        QDir().mkpath(folder);
        window.grab().save(
            QStringLiteral("%1/first-run-ground-%2-%3.png")
                .arg(folder, QString::fromLatin1(GetParam().language), QString::fromLatin1(GetParam().screen.name)));
        // What of a widget its scroll area shows, in the area's viewport.
        const auto shownPart = [](const QWidget &widget, const QAbstractScrollArea &area) {
            const QRect at(widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size());
            return std::pair{at, at.intersected(area.viewport()->rect())};
        };
        const auto scrollAreaOf = [](const QWidget &widget) {
            for (QWidget *up = widget.parentWidget(); up; up = up->parentWidget())
                if (auto *area = qobject_cast<QAbstractScrollArea *>(up))
                    return area;
            return static_cast<QAbstractScrollArea *>(nullptr);
        };
        auto *mascot = ground.findChild<design::Mascot *>();
        QAbstractScrollArea *step = mascot ? scrollAreaOf(*mascot) : nullptr;
        if (!mascot || !step) {
            faults << state + QStringLiteral(": no mascot in a scroll area");
        } else {
            // As it first shows. (In a window too low for the step with its mascot at a sane size,
            // the step scrolls: scrolled to its end, the mascot has gone up with the title.)
            QScrollBar *bar = step->verticalScrollBar();
            bar->setValue(bar->minimum());
            if (const auto [at, shown] = shownPart(*mascot, *step); shown != at)
                faults << state +
                        QStringLiteral(": mascot cut, %1 px of %2 shown from y %3")
                            .arg(shown.height())
                            .arg(at.height())
                            .arg(at.y());
            // A mascot, not a dot: drawn in at least 70 % of its 80 px frame; a step lower than
            // that scrolls.
            constexpr int saneMascotFrame = 56;
            if (mascot->height() < saneMascotFrame)
                faults << state + QStringLiteral(": mascot shrunk to a %1 px frame").arg(mascot->height());
        }
        auto *grid = ground.findChild<ui::common::AppsGrid *>();
        QAbstractScrollArea *card = grid ? scrollAreaOf(*grid) : nullptr;
        if (!grid || !card) {
            faults << state + QStringLiteral(": no applications' grid in a scroll area");
            return;
        }
        // The projects and applications cards, scrolled to the step's end: whole, with room under
        // them before the footer's line, their rounded corners seen.
        if (step) {
            QScrollBar *bar = step->verticalScrollBar();
            bar->setValue(bar->maximum());
            const QWidget *appsCard = card->parentWidget();
            const QRect at(appsCard->mapTo(step->viewport(), QPoint(0, 0)), appsCard->size());
            const int room = step->viewport()->height() - 1 - at.bottom();
            if (at.top() < 0 || room < design::Space::item)
                faults << state +
                        QStringLiteral(": the applications' card runs from y %1 to %2, %3 px over the footer's line")
                            .arg(at.top())
                            .arg(at.bottom())
                            .arg(room);
            bar->setValue(bar->minimum());
        }
        const auto *hint = card->findChild<design::MoreBelowHint *>();
        if (const auto [at, shown] = shownPart(*grid, *card); shown != at && !(hint && hint->moreBelow()))
            faults << state +
                    QStringLiteral(": applications' grid cut, %1 px of %2 shown, no hint that more lies below")
                        .arg(shown.height())
                        .arg(at.height());
    }
    // The next-search panel as the window shows it: its cards whole inside it, with nothing to
    // scroll and nothing inside them cut (the pending list scrolls its own rows).
    void checkNextSearchWhole(QWidget &window)
    {
        const QString state = where(QStringLiteral("next-search panel"));
        auto *panel = window.findChild<ui::nextsearch::NextSearchPanel *>();
        auto *body = panel ? panel->findChild<QScrollArea *>(QStringLiteral("nextSearchBody")) : nullptr;
        if (!panel || !panel->isVisible() || !body) {
            faults << state + QStringLiteral(": no panel on screen");
            return;
        }
        const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/layout");
        QDir().mkpath(folder);
        window.grab().save(
            QStringLiteral("%1/next-search-%2-%3.png")
                .arg(folder, QString::fromLatin1(GetParam().language), QString::fromLatin1(GetParam().screen.name)));
        if (const int range = body->verticalScrollBar()->maximum(); range > 0)
            faults << state + QStringLiteral(": the cards scroll, %1 px of them below the panel's room").arg(range);
        const QRect room(body->viewport()->mapTo(panel, QPoint(0, 0)), body->viewport()->size());
        const QList<QWidget *> cards = body->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *card : cards) {
            const QRect at(card->mapTo(panel, QPoint(0, 0)), card->size());
            if (card->isVisible() && !(room & panel->rect()).contains(at))
                faults << state +
                        QStringLiteral(": %1 ends at y %2, the panel shows its cards down to y %3")
                            .arg(test::widgetPath(card))
                            .arg(at.bottom())
                            .arg(room.bottom());
        }
        for (QWidget *piece : body->widget()->findChildren<QWidget *>()) {
            if (!piece->isVisible() || piece->size().isEmpty())
                continue;
            bool inList = false;
            QRect shown(piece->mapTo(panel, QPoint(0, 0)), piece->size());
            const QRect whole = shown;
            for (QWidget *up = piece->parentWidget(); up && up != panel; up = up->parentWidget()) {
                inList = inList || (up != body && up != body->viewport() && qobject_cast<QAbstractScrollArea *>(up));
                shown &= QRect(up->mapTo(panel, QPoint(0, 0)), up->size());
            }
            if (!inList && shown != whole)
                faults << state +
                        QStringLiteral(": %1 cut, %2 of %3 px high shown")
                            .arg(test::widgetPath(piece))
                            .arg(shown.height())
                            .arg(whole.height());
        }
    }
    // Tab walked round the window from what holds the keyboard: each stop shows, whole inside the
    // window, and looks otherwise than without the keyboard (its ring, its field's border).
    void checkTabStops(QWidget &window, const QString &name)
    {
        const QString state = where(name);
        QList<const QWidget *> seen;
        for (int press = 0; press < 80; ++press) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus->window() != &window) {
                faults << state + QStringLiteral(": Tab leads out of the window after %1 stops").arg(press);
                return;
            }
            if (seen.contains(focus))
                return; // round
            seen << focus;
            // What holds the keyboard without being a Tab stop (a step waiting for its search)
            // is left as Tab leaves it.
            if (!(focus->focusPolicy() & Qt::TabFocus)) {
                QTest::keyClick(focus, Qt::Key_Tab);
                continue;
            }
            test::settle(window);
            const QRect whole(focus->mapTo(&window, QPoint(0, 0)), focus->size());
            // Cut by the edges of what holds it; a list scrolled in its card (its hint says more
            // lies below) may show in part: what its viewport shows is then what must show whole.
            QRect shown = whole & window.rect();
            QRect needed = whole;
            const QWidget *cutter = nullptr;
            for (QWidget *up = focus->parentWidget(); up && up != &window; up = up->parentWidget()) {
                const QRect edges(up->mapTo(&window, QPoint(0, 0)), up->size());
                shown &= edges;
                const auto *area = qobject_cast<QAbstractScrollArea *>(up->parentWidget());
                if (area && area->viewport() == up)
                    needed &= edges;
                else if (!cutter && !edges.contains(needed))
                    cutter = up;
            }
            if (!focus->isVisible() || whole.isEmpty() || shown.isEmpty()) {
                faults << state + QStringLiteral(": Tab stop %1 shows nothing").arg(test::widgetPath(focus));
            } else if (cutter || !window.rect().contains(needed)) {
                faults << state +
                        QStringLiteral(": Tab stop %1 cut by %6, %2×%3 of %4×%5 shown")
                            .arg(test::widgetPath(focus))
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(whole.width())
                            .arg(whole.height())
                            .arg(cutter ? test::widgetPath(cutter) : QStringLiteral("the window"));
            } else {
                const int ring = design::FocusHalo::margin + 2;
                const QRect around = whole.adjusted(-ring, -ring, ring, ring) & window.rect();
                const QImage with = window.grab(around).toImage();
                focus->clearFocus();
                test::settle(window);
                const QImage without = window.grab(around).toImage();
                focus->setFocus(Qt::TabFocusReason);
                test::settle(window);
                if (with == without)
                    faults << state + QStringLiteral(": Tab stop %1 shows no focus").arg(test::widgetPath(focus));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        faults << state + QStringLiteral(": Tab never comes round");
    }
    void report()
    {
        faults.removeDuplicates();
        for (const QString &fault : faults)
            std::printf("layout fault: %s\n", qPrintable(fault));
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, printed above";
    }

    test::InterfaceLanguage language;
    const test::InterfaceTexts interfaceTexts = test::InterfaceTexts::of(QString::fromLatin1(GetParam().language));
    test::TestContext ctx;
    ui::shell::ShellScenes scenes;
    platform::DesktopNotifications desktop;
    Notifier notifier;
    test::FakeTray *tray;
    // An update driver over a fake framework, as the application has one (its card waits in the
    // sidebar, hidden while no update is found).
    test::FakeUpdateFramework::Record updateRecord;
    test::FakeUpdateFramework *framework;
    base::Updater updater;
    const AppContext context;
    PelkoApplication app;
    QStringList faults;
};

TEST_P(LayoutCheck, EveryScreenAndState)
{
    ASSERT_TRUE(language.loaded());
    ctx.preferences.setOnboarded(true);
    ctx.preferences.setCalibrated(true);
    ctx.preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Vélo cargo"), QStringLiteral("Qt")});
    ctx.preferences.setWeeklyMinutes(180);
    // The project's folder holds a dependency file, which its editor reads and sums up.
    ASSERT_TRUE(QDir(ctx.folder.path()).mkpath(QStringLiteral("atlas")));
    QFile cargo(ctx.folder.filePath(QStringLiteral("atlas/Cargo.toml")));
    ASSERT_TRUE(cargo.open(QIODevice::WriteOnly));
    cargo.write("[package]\nname = \"atlas\"\n\n[dependencies]\nserde = \"1\"\ntokio = \"1.40\"\nwgpu = \"22\"\n");
    cargo.close();
    ctx.preferences.setProjects({{QStringLiteral("Atlas"), QUrl::fromLocalFile(ctx.folder.filePath("atlas"))}});
    ctx.preferences.setProjectDescriptions(
        {{QStringLiteral("Atlas"), QStringLiteral("Un moteur de cartes en Rust, rendu sur la carte graphique.")}});
    ctx.preferences.setExclusions({ctx.folder.filePath(QStringLiteral("secret")), QStringLiteral("example.com")});
    const QList<Topic> topics = aFewWeeks(ctx.clock.now());
    ctx.addTopics(topics);
    // Two things confided to the next search: a link with its note, and an idea.
    Topic link = test::topic(QStringLiteral("lwn.net"), 0, TopicStatus::pending);
    link.capturedURL = QUrl(QStringLiteral("https://lwn.net/Articles/998877/"));
    link.note = QStringLiteral("Le nouveau planificateur, pour pelko");
    link.foundAt = ctx.clock.now().addDays(-1);
    Topic idea = test::topic(QStringLiteral("Essayer Zed comme éditeur"), 0, TopicStatus::pending);
    idea.foundAt = ctx.clock.now().addDays(-2);
    ctx.addTopics({link, idea});
    app.start(false, false);
    auto *main = qobject_cast<QMainWindow *>(app.window(kMainWindowId));
    ASSERT_NE(main, nullptr);
    const int menu = main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
    main->setMinimumSize(MainWindow::minimumWidth, MainWindow::minimumHeight + menu);
    main->setMinimumSize(main->minimumSize().boundedTo(windowOn(
        GetParam().screen, MainWindow::usualSize, QSize(MainWindow::minimumWidth, MainWindow::minimumHeight), menu)));
    main->resize(windowOn(GetParam().screen, MainWindow::usualSize,
                          QSize(MainWindow::minimumWidth, MainWindow::minimumHeight), menu));

    auto topicWith = [&](TopicStatus status) {
        return std::find_if(topics.begin(), topics.end(), [status](const Topic &t) { return t.status == status; })->id;
    };
    struct State {
        QString name;
        std::function<void()> enter, leave;
    };
    QList<State> states;
    const auto section = [this](AppSection s) {
        return [this, s] {
            ctx.ui.setRequestedSection(s);
            EXPECT_TRUE(test::waitFor([this, s] { return headerSays(s); })) << "the header never said the section";
        };
    };
    const auto nothing = [] {};
    for (const AppSection s :
         {AppSection::inbox, AppSection::program, AppSection::reserve, AppSection::library, AppSection::territory})
        states.append({QStringLiteral("section %1").arg(Sections::rawValue(s)), section(s), nothing});
    for (const TopicStatus status : {TopicStatus::program, TopicStatus::reserve, TopicStatus::done})
        states.append({QStringLiteral("topic opened (%1)").arg(int(status)),
                       [this, id = topicWith(status), status] {
                           ctx.ui.setRequestedSection(status == TopicStatus::program       ? AppSection::program
                                                          : status == TopicStatus::reserve ? AppSection::reserve
                                                                                           : AppSection::library);
                           ctx.ui.setRequestedTopic(id);
                       },
                       nothing});
    for (const TopicStatus status : {TopicStatus::program, TopicStatus::reserve})
        states.append({QStringLiteral("reading card (%1)").arg(int(status)),
                       [this, id = topicWith(status), status] {
                           ctx.ui.setRequestedSection(status == TopicStatus::program ? AppSection::program
                                                                                     : AppSection::reserve);
                           ctx.ui.setRequestedTopic(id);
                           ctx.ui.setExpanded(true);
                       },
                       [this] { ctx.ui.setExpanded(false); }});
    for (const ReportPeriod period : {ReportPeriod::week, ReportPeriod::month, ReportPeriod::year})
        states.append({QStringLiteral("report, %1").arg(reportPeriodLabel(period)),
                       [this, period] {
                           ctx.ui.setRequestedSection(AppSection::report);
                           ctx.ui.setReportPeriod(period);
                           // The header changes as the period's figures come in from their thread,
                           // and turns to them on a later turn: it is looked at once it says them.
                           EXPECT_TRUE(test::waitFor([this] {
                               return ctx.reportFigures.isCurrent() && !ctx.reportFigures.isComputing() &&
                                   headerSays(AppSection::report);
                           })) << "the report's figures never came into its header";
                       },
                       nothing});
    states.append({QStringLiteral("next-search panel"), [this] { ctx.ui.openPanel(Panel::nextSearch); },
                   [this] { ctx.ui.closePanel(Panel::nextSearch); }});
    for (const SettingsPane pane : {SettingsPane::appearance, SettingsPane::watch, SettingsPane::launch,
                                    SettingsPane::capture, SettingsPane::notifications})
        states.append({QStringLiteral("settings panel, pane %1").arg(int(pane)),
                       [this, pane] {
                           ctx.ui.setSettingsPane(pane);
                           ctx.ui.openPanel(Panel::settings);
                       },
                       [this] { ctx.ui.closePanel(Panel::settings); }});
    states.append({QStringLiteral("calibration panel"), [this] { ctx.ui.openPanel(Panel::calibration); },
                   [this] { ctx.ui.closePanel(Panel::calibration); }});
    for (const Sheet sheet : {Sheet::shortcuts, Sheet::feedback, Sheet::reflexes})
        states.append({QStringLiteral("sheet %1").arg(int(sheet)),
                       [this, sheet, section] {
                           if (sheet == Sheet::reflexes)
                               section(AppSection::territory)();
                           ctx.ui.openSheet(sheet);
                       },
                       [this, sheet] { ctx.ui.closeSheet(sheet); }});

    // An update found by the driver: its card waits at the foot of the sidebar, above the week
    // tile (offering the notes and the install, or, once downloaded, a later install and the
    // restart); its release notes open as a sheet. Skipping the version puts the card away.
    const auto updateFound = [this](bool downloaded) {
        framework->driver().updateFound(
            base::UpdateItem{QStringLiteral("1.5.0"),
                             QStringLiteral("<ul><li>Le tri se fait maintenant au clavier sans jamais quitter la "
                                            "carte, même quand la liste est très longue.</li><li>Les pages "
                                            "illisibles sont cherchées une seconde fois.</li><li>Moins de bruit "
                                            "dans les notifications.</li></ul>")},
            downloaded, framework->reply());
    };
    const auto updateDone = [this] {
        updater.skip();
        updater.later();
    };
    for (const bool downloaded : {false, true})
        states.append(
            {downloaded ? QStringLiteral("update ready, card showing") : QStringLiteral("update pending, card showing"),
             [section, updateFound, downloaded] {
                 section(AppSection::inbox)();
                 updateFound(downloaded);
             },
             updateDone});
    states.append({QStringLiteral("release-notes sheet"),
                   [this, updateFound] {
                       updateFound(false);
                       updater.setShowingNotes(true);
                   },
                   updateDone});

    // The territory's popovers: the project editor for a new project and the closed places.
    const auto accessCard = [main] { return main->findChild<ui::territory::AccessCard *>(); };
    const auto closePopover = [accessCard] {
        if (ui::territory::AccessCard *card = accessCard(); card && card->popover())
            card->popover()->close();
    };
    const auto openFromCard = [this, main, section, accessCard](Preferences::AccessMode mode) {
        return [this, main, section, accessCard, mode] {
            ctx.preferences.setAccessMode(mode);
            section(AppSection::territory)();
            test::settle(*main);
            if (ui::territory::AccessCard *card = accessCard())
                card->add();
            else
                faults << where(QStringLiteral("territory")) + QStringLiteral(": no access card");
        };
    };
    states.append({QStringLiteral("popover, new project"), openFromCard(Preferences::AccessMode::only), closePopover});
    // The editor of an existing project: its sentence and its folder filled, the dependency file
    // read and summed up, then unfolded.
    for (const bool unfolded : {false, true})
        states.append({unfolded ? QStringLiteral("popover, existing project, file unfolded")
                                : QStringLiteral("popover, existing project"),
                       [this, main, section, accessCard, unfolded] {
                           ctx.preferences.setAccessMode(Preferences::AccessMode::only);
                           section(AppSection::territory)();
                           test::settle(*main);
                           ui::territory::AccessCard *card = accessCard();
                           if (!card || card->rowWidgets().isEmpty()) {
                               faults << where(QStringLiteral("territory")) + QStringLiteral(": no project row");
                               return;
                           }
                           card->openProject(QStringLiteral("Atlas"), card->rowWidgets().first());
                           auto *editor = qobject_cast<ui::territory::ProjectEditor *>(card->popover()->content());
                           if (!editor ||
                               !QTest::qWaitFor([editor] { return editor->manifestLoaded(); }, pelko::test::waitMs())) {
                               faults << where(QStringLiteral("project editor")) + QStringLiteral(": file not read");
                               return;
                           }
                           if (unfolded)
                               editor->toggleFile();
                       },
                       closePopover});
    states.append(
        {QStringLiteral("popover, closed places"), openFromCard(Preferences::AccessMode::allExcept), closePopover});

    // From a usual laptop's screen up, the next-search panel has its whole height.
    const bool roomy = GetParam().screen.size.height() >= kUsual.size.height();
    for (const State &state : states) {
        state.enter();
        check(state.name, *main);
        if (roomy && state.name == QStringLiteral("next-search panel"))
            checkNextSearchWhole(*main);
        state.leave();
        test::settle(*main);
    }

    // The capture window and the tray panel keep their own sizes on every screen.
    app.toggleCapture();
    if (QWidget *capture = app.window(kCaptureWindowId); capture && capture->isVisible())
        check(QStringLiteral("capture window"), *capture);
    else
        faults << where(QStringLiteral("capture window")) + QStringLiteral(": did not open");
    app.dismiss(kCaptureWindowId);
    app.toggleTrayPanel();
    if (QWidget *panel = app.window(kTrayPanelId); panel && panel->isVisible())
        check(QStringLiteral("tray panel"), *panel);
    else
        faults << where(QStringLiteral("tray panel")) + QStringLiteral(": did not open");
    app.dismiss(kTrayPanelId);
    report();
}

// The first run's window, step by step. On the projects step, the mascot shows whole under the
// page dots, and the applications' grid (three rows of them) shows whole or says that more lies
// below with its fade and capsule. Its picture goes to
// screenshots/layout/first-run-ground-<language>-<size>.png.
TEST_P(LayoutCheck, EveryFirstRunStep)
{
    // Seventeen applications: with the tile that adds one, three rows of the grid.
    const QString entries = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    ASSERT_TRUE(QDir().mkpath(entries));
    for (int i = 1; i <= 17; ++i) {
        QFile entry(QStringLiteral("%1/outil-%2.desktop").arg(entries).arg(i));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Outil %1\nExec=outil-%1\n").arg(i).toUtf8());
    }
    app.start(false, false);
    auto *main = qobject_cast<QMainWindow *>(app.window(kMainWindowId));
    ASSERT_NE(main, nullptr);
    auto *flow = main->findChild<ui::onboarding::OnboardingFlow *>();
    ASSERT_NE(flow, nullptr);
    const int menu = main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
    main->setFixedSize(windowOn(GetParam().screen, MainWindow::onboardingSize, MainWindow::onboardingSize, menu));
    using Step = ui::onboarding::OnboardingFlow::Step;
    for (const auto &[step, name] : {std::pair{Step::ai, "agent"}, std::pair{Step::ground, "ground"},
                                     std::pair{Step::searching, "searching"}, std::pair{Step::ready, "ready"}}) {
        flow->go(step);
        // The applications are read off the interface thread: the step waits for them.
        if (auto *ground = qobject_cast<ui::onboarding::GroundStep *>(flow->stepWidget())) {
            EXPECT_TRUE(
                QTest::qWaitFor([ground] { return ground->model().apps().size() >= 17; }, pelko::test::waitMs()));
        }
        check(QStringLiteral("first run, step %1").arg(QLatin1String(name)), *main);
        if (step == Step::ground)
            checkGround(*main, *flow->stepWidget());
        checkTabStops(*main, QStringLiteral("first run, step %1, Tab").arg(QLatin1String(name)));
    }
    report();
}

// The check itself: a window with one fault of each kind, and each found where it is.
TEST(LayoutFaults, EachKindIsFoundWithItsWidget)
{
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(400, 300);
    auto *first = new QLabel(QStringLiteral("Premier texte"), &window);
    first->setObjectName(QStringLiteral("first"));
    first->setGeometry(10, 10, 150, 20);
    auto *second = new QLabel(QStringLiteral("Second texte"), &window);
    second->setObjectName(QStringLiteral("second"));
    second->setGeometry(40, 14, 150, 20); // over the first
    auto *figure =
        new design::ElidedLabel(QStringLiteral("156 semaines d’affilée"), QFont(), design::Theme::ink(), 1, &window);
    figure->setObjectName(QStringLiteral("figure"));
    figure->setGeometry(10, 60, 40, 20);
    auto *button = new QPushButton(QStringLiteral("Un bouton bien trop long pour lui"), &window);
    button->setObjectName(QStringLiteral("narrow"));
    button->setGeometry(10, 100, 40, 24);
    auto *low = new QLabel(QStringLiteral("Texte coupé en bas"), &window);
    low->setObjectName(QStringLiteral("low"));
    low->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    low->setGeometry(10, 180, 150, low->sizeHint().height() / 2);
    // A Japanese text in a label of its own height: its fallback face's line box is taller than
    // the label, its glyphs are not.
    auto *japanese = new QLabel(QStringLiteral("次のフォルダを開く"), &window);
    japanese->setObjectName(QStringLiteral("japanese"));
    japanese->setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    japanese->setGeometry(10, 240, japanese->sizeHint().width(), QFontMetrics(japanese->font()).height());
    // Texts squeezed below a line: none of it shows, so no ink is measured.
    auto *flat = new QLabel(QStringLiteral("Texte écrasé"), &window);
    flat->setObjectName(QStringLiteral("flat"));
    flat->setGeometry(10, 270, 150, 0);
    auto *sliver = new design::ElidedLabel(QStringLiteral("Une ligne réduite à un filet"), QFont(),
                                           design::Theme::ink(), 2, &window);
    sliver->setObjectName(QStringLiteral("sliver"));
    sliver->setGeometry(170, 250, 150, 4);
    // A label wider than the box holding it: its end is cut by the box, with no ellipsis.
    auto *box = new QWidget(&window);
    box->setGeometry(170, 10, 60, 20);
    auto *clipped = new QLabel(QStringLiteral("Benachrichtigungen"), box);
    clipped->setObjectName(QStringLiteral("clipped"));
    clipped->setGeometry(0, 0, clipped->sizeHint().width(), 20);
    // A sentence of the interface cut with an ellipsis (a title from outside may be cut).
    auto *sentence =
        new design::ElidedLabel(QStringLiteral("Tes sites de référence"), QFont(), design::Theme::ink(), 1, &window);
    sentence->setObjectName(QStringLiteral("sentence"));
    sentence->setGeometry(240, 10, 80, 20);
    auto *title = new design::ElidedLabel(QStringLiteral("Rotation obligatoire des clés d’API de l’équipe"), QFont(),
                                          design::Theme::ink(), 1, &window);
    title->setObjectName(QStringLiteral("title"));
    title->setGeometry(10, 205, 150, 20);
    auto *outside = new QWidget(&window);
    outside->setObjectName(QStringLiteral("outside"));
    outside->setGeometry(380, 280, 50, 50);
    auto *combo = new QComboBox(&window);
    combo->setGeometry(10, 140, 100, 24);
    auto *scroll = new QScrollArea(&window);
    scroll->setGeometry(200, 60, 150, 100);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(new QLabel(QStringLiteral("Contenu")));
    auto *card = new QWidget(&window);
    card->setGeometry(200, 170, 160, 120);
    auto *slot = new QWidget(card);
    slot->setGeometry(10, 10, 80, 40);
    auto *inner = new QWidget(slot);
    inner->setGeometry(slot->rect());
    auto *halo = new design::ShadowHalo(inner, [](const QRectF &r) {
        QPainterPath p;
        p.addRect(r);
        return p;
    });
    halo->setShadow(design::Shadow{QColor(0, 0, 0, 60), 10, QPointF(0, 4)});
    window.show();
    test::settle(window);

    const test::InterfaceTexts french = test::InterfaceTexts::of(QStringLiteral("fr"));
    EXPECT_TRUE(french.contains(QStringLiteral("Tes sites de référence")));
    EXPECT_TRUE(french.contains(QStringLiteral("Lancer dans Claude Code ou approfondir avec Claude")))
        << "a placeholder stands for any text";
    EXPECT_FALSE(french.contains(QStringLiteral("Rotation obligatoire des clés d’API de l’équipe")));
    const QString faults = test::layoutFaults(window, &french).join(u'\n');
    for (const char *expected :
         {"texts overlap \"Premier texte\"", "figure elided \"156 semaines d’affilée\"",
          "text cut at its widget's edge \"Un bouton bien trop long pour lui\"",
          "text cut at its widget's bottom edge \"Texte coupé en bas\"", "QLabel#low", "outside the window",
          "QWidget#outside", "platform control QComboBox", "opaque content in a see-through scroll area",
          "shadow cut by its parent", "text squeezed below one line \"Texte écrasé\" (0 px high", "QLabel#flat",
          "text squeezed below one line \"Une ligne réduite à un filet\" (4 px high", "ElidedLabel#sliver",
          "text cut by a parent \"Benachrichtigungen\"", "QLabel#clipped",
          "interface text elided \"Tes sites de référence\"", "ElidedLabel#sentence"})
        EXPECT_TRUE(faults.contains(QString::fromUtf8(expected))) << expected << "\n" << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("QLabel#first"))) << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("QLabel#second"))) << faults.toStdString();
    EXPECT_FALSE(faults.contains(QStringLiteral("QLabel#japanese"))) << faults.toStdString();
    EXPECT_FALSE(faults.contains(QStringLiteral("ElidedLabel#title"))) << "a title from outside may be cut";

    // Put right, the same window has none.
    second->move(10, 34);
    figure->setMaxLines(0);
    figure->setGeometry(10, 60, 200, 20);
    button->setGeometry(10, 100, button->sizeHint().width(), 24);
    low->resize(low->sizeHint());
    flat->resize(flat->sizeHint());
    sliver->resize(150, sliver->heightForWidth(150));
    outside->hide();
    combo->hide();
    clipped->setText(QStringLiteral("Avis"));
    sentence->setMaxLines(0);
    sentence->resize(150, sentence->heightForWidth(150));
    scroll->widget()->setAutoFillBackground(false);
    slot->setGeometry(card->rect());
    inner->setGeometry(50, 40, 60, 40); // its shadow's reach inside the card
    EXPECT_EQ(test::layoutFaults(window, &french), QStringList());
}

// A widget that paints one text on two lines, cut where it is told.
class TwoLines final : public QWidget, public design::PaintedTexts {
public:
    TwoLines(QString text, qsizetype cut, QWidget *parent) : QWidget(parent), m_text(std::move(text)), m_cut(cut) {}
    QString m_text;
    qsizetype m_cut;

protected:
    void paintEvent(QPaintEvent *) override
    {
        clearPaintedTexts();
        QPainter painter(this);
        const int line = fontMetrics().height();
        design::drawText(painter, QRectF(0, 0, width(), line), Qt::AlignLeft | Qt::AlignTop, m_text.left(m_cut),
                         m_text);
        design::drawText(painter, QRectF(0, line, width(), line), Qt::AlignLeft | Qt::AlignTop, m_text.mid(m_cut),
                         m_text);
    }
};

// A word broken at a line's end without a hyphen, and an accent cut off by a parent above its
// label, are faults; a break between words, or a Japanese line broken anywhere, are not.
TEST(LayoutFaults, AWordBrokenWithoutAHyphenAndAnAccentCutByAParentAreFound)
{
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(400, 200);
    auto *broken = new TwoLines(QStringLiteral("Übernahmequote"), 10, &window);
    broken->setObjectName(QStringLiteral("broken"));
    broken->setGeometry(10, 10, 200, 50);
    auto *japanese = new TwoLines(QStringLiteral("探索結果の一覧"), 4, &window);
    japanese->setObjectName(QStringLiteral("japanese"));
    japanese->setGeometry(220, 10, 170, 50);
    auto *box = new QWidget(&window);
    box->setGeometry(10, 80, 380, 40);
    auto *capitals = new QLabel(QStringLiteral("CE QUE TU M’AS CONFIÉ"), box);
    capitals->setObjectName(QStringLiteral("capitals"));
    QFont big = capitals->font();
    big.setPixelSize(24);
    capitals->setFont(big);
    capitals->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    capitals->setGeometry(0, -4, capitals->sizeHint().width(), capitals->sizeHint().height());
    window.show();
    test::settle(window);

    const QString faults = test::layoutFaults(window).join(u'\n');
    EXPECT_TRUE(faults.contains(QStringLiteral("word broken without a hyphen \"Übernahmeq / uote\"")))
        << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("#broken"))) << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("text cut by a parent at its top \"CE QUE TU M’AS CONFIÉ\"")))
        << faults.toStdString();
    EXPECT_FALSE(faults.contains(QStringLiteral("#japanese"))) << faults.toStdString();

    // Put right: the word cut between two words, the label inside its box.
    broken->m_text = QStringLiteral("Die Übernahmequote");
    broken->m_cut = 4;
    capitals->move(0, 0);
    EXPECT_EQ(test::layoutFaults(window), QStringList());
}

const Case kCases[] = {
    {"fr", kTooSmall}, {"fr", kSmall}, {"fr", kUsual},      {"fr", kLarge},      {"de", kSmall},    {"de", kUsual},
    {"de", kLarge},    {"ja", kSmall}, {"ja", kUsual},      {"ja", kLarge},      {"en", kSmall},    {"en", kUsual},
    {"es", kSmall},    {"es", kUsual}, {"it", kSmall},      {"it", kUsual},      {"pt_BR", kSmall}, {"pt_BR", kUsual},
    {"nl", kSmall},    {"nl", kUsual}, {"zh_Hans", kSmall}, {"zh_Hans", kUsual}, {"ko", kSmall},    {"ko", kUsual},
};

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, LayoutCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &tested) {
                             return std::string(tested.param.language) + "_" + tested.param.screen.name;
                         });

} // namespace

/*
 * Renders widgets off screen in a light and a dark pass, saves the pictures as PNG files and
 * checks them. Each pass sets the scheme, builds a new widget, waits for its motion to end, lets
 * the caller drive it, then grabs it. The scheme sits in the test context and the application's
 * palette, which outlive a pass: at the end the context is left light and the palette as it was
 * found.
 */
#include "support/Screens.h"

#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Veil.h"
#include "support/TestContext.h"
#include "support/Waits.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace pelko::test {

void settle(QWidget &widget)
{
    // Events already queued may start an animation, so they run before the first look.
    QCoreApplication::processEvents();
    [[maybe_unused]] const bool ended = QTest::qWaitFor(
        [&widget] {
            const auto tweens = widget.findChildren<design::Tween *>();
            // Other moves that end (a card's drop, a fade), not the endless ones (a spinner).
            const auto moves = widget.findChildren<QAbstractAnimation *>();
            // A veil stands over a view only while it fades (a change of section, a popover
            // opening), and its motion may be kept by an object outside the widgets: while one
            // shows, what stands under it is not painted.
            const auto veils = widget.findChildren<design::Veil *>();
            return std::none_of(tweens.begin(), tweens.end(), [](const design::Tween *t) { return t->running(); }) &&
                std::none_of(moves.begin(), moves.end(),
                             [](const QAbstractAnimation *a) {
                                 // An endless animation has a total duration of -1: 200 ms looped
                                 // three times gives 600 and is waited for, looped forever it is
                                 // passed over.
                                 return a->state() == QAbstractAnimation::Running && a->totalDuration() >= 0;
                             }) &&
                std::none_of(veils.begin(), veils.end(), [](const design::Veil *v) { return v->isVisible(); });
        },
        waitMs());
    QCoreApplication::processEvents();
}

// Returns the paths of the files that were written, light before dark. `drive` may be empty;
// nothing settles after it, so it must itself wait for any motion it starts.
QStringList saveScreens(TestContext &context, const QString &area, const QString &name, QSize size,
                        const std::function<QWidget *(QWidget *stage)> &build,
                        const std::function<void(QWidget *built)> &drive)
{
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/") + area;
    QDir().mkpath(folder);
    QStringList saved;
    QImage pictures[2];
    const QPalette before = QApplication::palette();
    for (const bool dark : {false, true}) {
        context.setDark(dark);
        const auto scheme = dark ? platform::ColorScheme::Dark : platform::ColorScheme::Light;
        QApplication::setPalette(design::Theme::palette(scheme));
        QWidget stage;
        stage.setAttribute(Qt::WA_DontShowOnScreen);
        stage.setPalette(design::Theme::palette(scheme));
        stage.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&stage);
        layout->setContentsMargins(0, 0, 0, 0);
        // The stage owns what was built and destroys it when the pass ends: a pointer kept from
        // one pass is invalid in the next.
        QWidget *built = build(&stage);
        layout->addWidget(built);
        stage.resize(size);
        stage.show();
        settle(stage);
        if (drive)
            drive(built);
        const QString path =
            QStringLiteral("%1/%2-%3.png").arg(folder, name, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        QImage &picture = pictures[dark ? 1 : 0];
        picture = stage.grab().toImage();
        if (picture.save(path))
            saved << path;
        EXPECT_TRUE(showsSomething(picture)) << qPrintable(path);
    }
    EXPECT_TRUE(darkerThan(pictures[1], pictures[0])) << qPrintable(name);
    context.setDark(false);
    QApplication::setPalette(before);
    return saved;
}

void showAtContentSize(QWidget &screen)
{
    // Set before show(), or a real window would appear.
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    screen.resize(1300, 820);
    screen.show();
    screen.setFocus();
    QCoreApplication::processEvents();
}

QList<int> rowsOnShow(const QListView &list)
{
    QList<int> rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        // Rows partly in view count: in a viewport 100 high, a row from 90 to 119 is listed, one
        // starting at 100 is not.
        if (rect.bottom() >= 0 && rect.top() < list.viewport()->height())
            rows << row;
    }
    return rows;
}

} // namespace pelko::test

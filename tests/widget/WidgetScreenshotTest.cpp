/*
 * Renders the widget to PNG files in the build folder, in light and in dark, and checks that each
 * picture shows some detail and that the dark one is darker. Every shot goes through render(),
 * which returns the light picture's path before the dark one's, an order the comparison relies on.
 * A last test checks the mascot's pictures directly, without a widget.
 */
#include "Snapshots.h"
#include "design/AnimationCache.h"
#include "design/Theme.h"
#include "model/Clock.h"
#include "model/WidgetSnapshot.h"
#include "support/Pictures.h"
#include "support/TempHome.h"
#include "widget/WeekRing.h"
#include "widget/WidgetView.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::widget;
using test::utc;

namespace {

// A fixed now keeps words such as "demain" the same from one run to the next.
const QDateTime kNow = test::widgetNow;

// The fixture snapshot: five topics waiting, the week under way.
WidgetSnapshot fixture()
{
    return test::busy();
}

// The labels know two states, picked at 300 minutes: the full five hours, or two hours done with
// three left. A done of 120 or 300 matches its labels; 200 would still read "2 h / 5 h".
WidgetSnapshot withoutWaiting(WidgetSnapshot s, qint64 done, const char *accent)
{
    s.toSort.clear();
    s.toSortCount = 0;
    s.program.clear();
    s.programCount = 0;
    s.weekDone = done;
    s.weekPlanned = 0;
    s.weekLabel = done >= 300 ? QStringLiteral("5 h / 5 h") : QStringLiteral("2 h / 5 h");
    s.weekLeftLabel = done >= 300 ? QStringLiteral("0 min") : QStringLiteral("3 h");
    s.accent = QString::fromLatin1(accent);
    return s;
}

QString folder()
{
    // PELKO_BINARY_DIR has to be defined by the build as a string literal, since it is joined to
    // the rest of the path at compile time.
    return QStringLiteral(PELKO_BINARY_DIR "/screenshots/widget");
}

// Renders the widget on a plain desktop in both appearances; returns the two pictures' paths.
QStringList render(const QString &name, Family family, const std::optional<WidgetSnapshot> &snapshot)
{
    QDir().mkpath(folder());
    QStringList saved;
    FixedClock clock(kNow);
    design::AnimationCache animations;
    // Light comes first, so it ends up at index 0 of the result.
    for (const auto scheme : {platform::ColorScheme::Light, platform::ColorScheme::Dark}) {
        const bool dark = scheme == platform::ColorScheme::Dark;
        QWidget desktop;
        desktop.setAttribute(Qt::WA_DontShowOnScreen);
        QPalette backdrop = design::Theme::palette(scheme);
        backdrop.setColor(QPalette::Window, dark ? QColor(0x1d, 0x22, 0x2b) : QColor(0xc9, 0xd3, 0xdf));
        desktop.setPalette(backdrop);
        desktop.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&desktop);
        layout->setContentsMargins(24, 24, 24, 24);
        // The layout hands the view to the desktop, which deletes it at the end of each turn,
        // before the clock and the animations it was given go away.
        auto *view = new WidgetView(family, clock, animations);
        // A child inherits its parent's palette, so the view is given the theme's own instead of
        // the backdrop's with its changed window colour.
        view->setPalette(design::Theme::palette(scheme));
        view->setSnapshot(snapshot);
        layout->addWidget(view);
        desktop.show();
        desktop.adjustSize();
        const QString path =
            QStringLiteral("%1/%2-%3.png").arg(folder(), name, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        // A picture that can't be saved is left out of the list, which the caller notices by its
        // size.
        if (desktop.grab().save(path))
            saved << path;
    }
    return saved;
}

} // namespace

TEST(WidgetScreenshots, BothFamiliesWithAndWithoutSnapshot)
{
    const struct {
        const char *name;
        Family family;
        std::optional<WidgetSnapshot> snapshot;
    } shots[] = {
        {"small-snapshot", Family::small, fixture()},
        {"small-none", Family::small, std::nullopt},
        {"medium-snapshot", Family::medium, fixture()},
        {"medium-none", Family::medium, std::nullopt},
        {"small-planned", Family::small,
         [] {
             // With nothing left to sort, the planned topic of the fixture decides the mode.
             WidgetSnapshot s = fixture();
             s.toSort.clear();
             s.toSortCount = 0;
             return s;
         }()},
        {"small-week-open", Family::small, withoutWaiting(fixture(), 120, "Lagune")},
        {"medium-week-open", Family::medium, withoutWaiting(fixture(), 120, "Lagune")},
        {"small-week-full", Family::small, withoutWaiting(fixture(), 300, "Indigo")},
        {"medium-week-full", Family::medium, withoutWaiting(fixture(), 300, "Framboise")},
    };
    for (const auto &shot : shots) {
        SCOPED_TRACE(shot.name);
        const QStringList paths = render(QString::fromLatin1(shot.name), shot.family, shot.snapshot);
        // Stops here when a picture is missing, as both indexes are read below.
        ASSERT_EQ(paths.size(), 2);
        for (const QString &path : paths)
            EXPECT_TRUE(test::showsDetail(path));
        EXPECT_TRUE(test::darkerThan(paths[1], paths[0]));
    }
}

TEST(WidgetScreenshots, TheMascotHasBothPictures)
{
    design::AnimationCache animations;
    const QImage awake = WeekRing::mascot(true, 64, animations);
    const QImage resting = WeekRing::mascot(false, 64, animations);
    ASSERT_FALSE(awake.isNull());
    ASSERT_FALSE(resting.isNull());
    EXPECT_NE(awake, resting);
    // A cache on a folder that doesn't exist stands for missing artwork.
    design::AnimationCache none(QStringLiteral("/nonexistent"));
    EXPECT_TRUE(WeekRing::mascot(true, 64, none).isNull()); // drawn as nothing, without error
}

/*
 * Checks the table of text roles against the fonts made from it. The tests walk Type::all or pick
 * single roles, turn a style into a QFont and compare its family, weight and size with what the
 * style says, in pixels whichever unit the font holds. Theme's fonts and the shrinking helpers are
 * held to the same roles. The last test draws every role on one sheet and counts the lines in the
 * saved picture.
 */
#include "Render.h"

#include "design/ElidedLabel.h"
#include "design/FontSize.h"
#include "design/Fonts.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>

using namespace pelko;
using namespace pelko::design;

namespace {

QString describe(const TextStyle &style)
{
    // Size, weight and face together make the key, so two roles may share a size as long as one of
    // the others differs.
    return QStringLiteral("%1 %2 %3").arg(style.pixels).arg(int(style.weight)).arg(int(style.face));
}

TEST(Type, EachRoleMakesTheFontItNames)
{
    ASSERT_TRUE(Fonts::ensureLoaded());
    // Indexed by the numeric value of a style's face, so the order here must follow that enum.
    const QString families[] = {QFontInfo(QApplication::font()).family(), Fonts::displayFamily(),
                                QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family()};
    for (const Type::NamedRole &role : Type::all) {
        SCOPED_TRACE(role.name);
        const QFont font = role.style.font();
        EXPECT_EQ(font.weight(), role.style.weight);
        const QFontInfo shown(font);
        // QFontInfo reports the font really matched, so a family that is missing and silently
        // substituted fails here; QFont would only repeat the request.
        EXPECT_EQ(shown.family(), families[int(role.style.face)]);
        if (std::abs(role.style.pixels - std::round(role.style.pixels)) < 0.01) {
            EXPECT_EQ(font.pixelSize(), int(role.style.pixels));
        } else {
            // Half sizes go through points at the screen's density and keep their half.
            const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
            // A point is 1/72 inch: at 96 dpi, 14.5 pixels are 10.875 points, and 10.875 * 96 / 72
            // gives 14.5 again.
            EXPECT_NEAR(font.pointSizeF() * dpi / 72, role.style.pixels, 0.01);
        }
    }
}

TEST(Type, EveryStyleHasOneNameAndTheScaleRisesWithinEachFace)
{
    QSet<QString> seen;
    QSet<QString> names;
    // One running size per face, so roles of different faces may be interleaved in the list. Equal
    // neighbours pass; only a drop fails.
    qreal previous[3] = {0, 0, 0};
    for (const Type::NamedRole &role : Type::all) {
        SCOPED_TRACE(role.name);
        EXPECT_FALSE(seen.contains(describe(role.style))) << "two roles for one style";
        EXPECT_FALSE(names.contains(QLatin1String(role.name)));
        seen.insert(describe(role.style));
        names.insert(QLatin1String(role.name));
        qreal &last = previous[int(role.style.face)];
        EXPECT_GE(role.style.pixels, last) << "roles are listed from the smallest up";
        last = role.style.pixels;
    }
}

TEST(Type, ThemeFontsAreTheirRoles)
{
    EXPECT_EQ(Theme::titleFont(), Type::title.font());
    EXPECT_EQ(Theme::labelFont(), Type::label.font());
    EXPECT_EQ(Theme::captionFont(), Type::caption.font());
    EXPECT_EQ(Theme::bodyFont(), Type::reading.font());
    // The comparisons above only show that both sides agree; these two pin what the title must be.
    EXPECT_EQ(Type::title.font().family(), Fonts::displayFamily());
    EXPECT_EQ(Type::title.font().weight(), Theme::heavy);
}

TEST(Type, ARoleChangesWeightOrScaleAndKeepsTheRest)
{
    constexpr TextStyle bold = Type::caption.weighted(QFont::Bold);
    static_assert(bold == Type::captionBold);
    constexpr TextStyle fitted = Type::rowFigure.scaled(0.5);
    // Exact comparison holds because 14 * 0.5 has no rounding error in binary.
    static_assert(fitted.pixels == 7 && fitted.weight == QFont::Bold && fitted.face == Face::display);
    EXPECT_EQ(fitted.font().pixelSize(), 7);
    EXPECT_EQ(Type::body.weighted(QFont::DemiBold).font(), Type::bodyStrong.font());
}

TEST(Type, AFontShrinksInTheUnitItWasMadeWith)
{
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    struct Case {
        const char *name;
        TextStyle role;
        qreal factor;
        qreal pixels; // the size shown, in pixels
        bool wholePixels;
    };
    const Case cases[] = {
        {"a whole-pixel role stays in whole pixels", Type::body, 0.9, 12, true},   // 11.7 rounds to 12
        {"rounding down", Type::title, 0.8, 24, true},                             // 24
        {"never below one pixel", Type::tagBold, 0.01, 1, true},                   // 0.1
        {"a half-pixel role keeps its fraction", Type::detail, 0.9, 11.25, false}, // 12.5 * 0.9
        {"the role itself at a factor of one", Type::reading, 1.0, 14.5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = c.role.font();
        const QFont shown = scaledFont(font, c.factor);
        EXPECT_EQ(shown.weight(), font.weight());
        EXPECT_EQ(shown.family(), font.family());
        if (c.wholePixels) {
            EXPECT_EQ(shown.pixelSize(), int(c.pixels));
        } else {
            // Qt answers -1 for the pixel size of a font set in points, which proves the unit was
            // kept.
            EXPECT_EQ(shown.pixelSize(), -1);
            EXPECT_NEAR(shown.pointSizeF() * dpi / 72, c.pixels, 0.01);
        }
        EXPECT_EQ(resizedFont(font, fontSize(font) * c.factor), shown);
    }
}

TEST(Type, Specimen)
{
    const QStringList saved = test::saveScreenshots(QStringLiteral("type-roles"), 560, [](QWidget *stage) {
        auto *sheet = new QWidget(stage);
        auto *column = new QVBoxLayout(sheet);
        column->setContentsMargins(0, 0, 0, 0);
        // The gap leaves clear rows between labels; without it neighbouring bands could merge and
        // the count below would fall short.
        column->setSpacing(6);
        for (const Type::NamedRole &role : Type::all) {
            const QString line =
                QStringLiteral("%1 · %2 — Ta veille, triée").arg(QLatin1String(role.name)).arg(role.style.pixels);
            column->addWidget(new ElidedLabel(line, role.style.font(), Theme::ink(), 1, sheet));
        }
        return sheet;
    });
    ASSERT_EQ(saved.size(), 2);
    // One band of ink per role, none running into the next.
    const QImage light(saved.first());
    ASSERT_FALSE(light.isNull());
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < light.height(); ++y) {
        bool inked = false;
        // One dark pixel inks the whole row, so the gap under the dot of an i is bridged by the
        // taller letters beside it.
        for (int x = 0; x < light.width() && !inked; ++x)
            inked = qGray(light.pixel(x, y)) < 128;
        // Counts only the step from a clear row to an inked one: clear, ink, ink, clear, ink makes
        // two bands.
        bands += inked && !inBand ? 1 : 0;
        inBand = inked;
    }
    EXPECT_EQ(bands, int(std::size(Type::all)));
}

} // namespace

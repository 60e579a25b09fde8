/*
 * Checks the design system's buttons, remove crosses and spinners, both by the values they report
 * and by pixels grabbed from them. Each test builds a DesignEnvironment first and passes it, or
 * its motion setting, to the widgets, so accent and reduced motion are set by the test rather than
 * by the machine. Painted colours are compared through a summed channel distance with a small
 * tolerance, while reported colours and style fields must match exactly. The last test lays the
 * family out on one sheet, saves it as two pictures and samples a pixel from each.
 */
#include "Render.h"
#include "support/DesignEnvironment.h"

#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/Metrics.h"
#include "design/RemoveButton.h"
#include "design/Spinner.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace pelko;
using namespace pelko::design;

namespace {

// Delivers an enter event directly and synchronously, so the hover state does not depend on where
// the real pointer is.
void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget, &enter);
}

// The colour at a point of a widget drawn alone over its window colour.
QColor plateAt(QWidget &widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

// Sum of the red, green and blue differences, from 0 for equal colours to 765 for black against
// white; alpha is ignored. (232, 84, 47) against (233, 83, 47) gives 2.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

TEST(Button, ItsWidthFollowsItsLabelAndItsNameFollowsTheLabel)
{
    const test::DesignEnvironment env;
    for (const ButtonStyle &style : {ButtonStyle::primary(), ButtonStyle::quiet(), ButtonStyle::tintedCapsule(),
                                     ButtonStyle::withSymbol(QStringLiteral("camera.viewfinder"))}) {
        Button button(env, style, QStringLiteral("Installer"));
        const qreal label = QFontMetricsF(style.text.font()).horizontalAdvance(QStringLiteral("Installer"));
        // The gap belongs to the symbol, so a style without one adds neither width.
        const qreal symbol = style.symbol.isEmpty() ? 0 : style.symbolSide + style.symbolGap;
        // Label and symbol are added before rounding up, so text is never cut by a fraction of a
        // pixel. For the primary style, with padding 16 and height 30, a label 52.3 wide gives 53
        // + 32 = 85 by 30.
        EXPECT_EQ(button.sizeHint(), QSize(int(std::ceil(label + symbol)) + 2 * style.padding, style.height));
        // The button has been neither shown nor laid out here, so its height has to be set by
        // construction alone.
        EXPECT_EQ(button.height(), style.height);
        EXPECT_EQ(button.accessibleName(), QStringLiteral("Installer"));
        const int before = button.sizeHint().width();
        button.setLabel(QStringLiteral("Installer et relancer"));
        EXPECT_GT(button.sizeHint().width(), before) << "a longer label asks for more room";
        EXPECT_EQ(button.accessibleName(), QStringLiteral("Installer et relancer"));
    }
}

TEST(Button, TheAccentPlateFollowsTheAccentAndDisabledButtonsFade)
{
    test::DesignEnvironment env;
    Button button(env, ButtonStyle::filled(), QStringLiteral("Relancer"));
    button.resize(button.sizeHint());
    // Four pixels in from the left is inside the style's padding of 14, clear of the label, and
    // half the height keeps the point away from the rounded corners.
    const QPoint inPadding(4, button.height() / 2);
    EXPECT_LE(distance(plateAt(button, inPadding), AccentPalette::fixedColor(AccentTheme::braise)), 3);

    // The button is left as it is and only the environment changes; no event loop runs before the
    // checks, so the new accent must be picked up when the colour is asked for or painted.
    env.accent.setValue(AccentTheme::lagune);
    EXPECT_EQ(button.plateColor(), AccentPalette::fixedColor(AccentTheme::lagune));
    EXPECT_LE(distance(plateAt(button, inPadding), AccentPalette::fixedColor(AccentTheme::lagune)), 3);

    // Disabled, the plate is the accent at the style's opacity over the window behind it.
    button.setEnabled(false);
    const qreal opacity = ButtonStyle::filled().disabledOpacity;
    const QColor window = button.palette().color(QPalette::Window);
    const QColor accent = AccentPalette::fixedColor(AccentTheme::lagune);
    // Straight blend from window to accent, channel by channel. At the filled style's opacity of
    // 0.4, a window channel of 240 and an accent channel of 40 give 240 - 200 * 0.4 = 160.
    const QColor expected = QColor::fromRgbF(window.redF() + (accent.redF() - window.redF()) * opacity,
                                             window.greenF() + (accent.greenF() - window.greenF()) * opacity,
                                             window.blueF() + (accent.blueF() - window.blueF()) * opacity);
    // The tolerance is wider than for the opaque plate because a blended colour is rounded in each
    // of its three channels.
    EXPECT_LE(distance(plateAt(button, inPadding), expected), 9);
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
    button.setEnabled(true);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST(Button, StylesPaintTheirPlateAndInk)
{
    const test::DesignEnvironment env;
    QWidget stage;
    // Fixes the appearance to light for the stage and the buttons parented to it, matching the
    // light colours the table resolves.
    stage.setPalette(Theme::palette(platform::ColorScheme::Light));
    struct Case {
        ButtonStyle style;
        QColor plate; // as painted over the stage's window colour
        QColor ink;
    };
    QColor tint = AccentPalette::of(AccentTheme::braise).accent.in(platform::ColorScheme::Light);
    // Scales the alpha the accent already has instead of replacing it. The factor is the
    // tintedCapsule() tint, so the two change together.
    tint.setAlphaF(tint.alphaF() * 0.14);
    const Case cases[] = {
        {ButtonStyle::sheetConfirm(), AccentPalette::fixedColor(AccentTheme::braise), Theme::onAccent()},
        {ButtonStyle::tintedCapsule(), tint,
         AccentPalette::of(AccentTheme::braise).deep.in(platform::ColorScheme::Light)},
        {ButtonStyle::editorCancel(), Theme::fill().in(platform::ColorScheme::Light),
         Theme::ink().in(platform::ColorScheme::Light)},
    };
    for (const Case &c : cases) {
        auto *button = new Button(env, c.style, QStringLiteral("Ajouter"), &stage);
        EXPECT_EQ(button->plateColor(), c.plate);
        EXPECT_EQ(button->inkColor(), c.ink);
        // Deleted before the next case, so the stage holds one button at a time.
        delete button;
    }
}

// Styles are built from one another, so a change to one can reach those derived from it. The table
// spells out each style's values as literals, and such a side effect fails on the row of the style
// it touched.
TEST(Button, TheHouseStylesKeepTheirLookWhateverTheyDeriveFrom)
{
    using Plate = ButtonStyle::Plate;
    using Ink = ButtonStyle::Ink;
    using Shape = ActionButton::Shape;
    const Shape control = Shape::rounded(Radius::control);
    const Shape small = Shape::rounded(Radius::small);
    const Shape capsule = Shape::capsule();
    struct Case {
        const char *name;
        ButtonStyle style;
        TextStyle text;
        Plate plate;
        Ink ink;
        Shape shape;
        int height;
        int padding;
        qreal disabledOpacity;
        Qt::FocusPolicy focus;
    };
    // StrongFocus takes the keyboard focus on a click as well as with Tab; TabFocus takes it with
    // Tab only, so clicking such a button leaves the focus where it was.
    const auto strong = Qt::StrongFocus;
    const auto tab = Qt::TabFocus;
    const Case cases[] = {
        {"primary", ButtonStyle::primary(), Type::bodyBold, Plate::accent, Ink::onAccent, control, 30, 16, 0.4, strong},
        {"filled", ButtonStyle::filled(), Type::detailBold, Plate::accent, Ink::onAccent, control, 28, 14, 0.4, strong},
        {"filledLarge", ButtonStyle::filledLarge(), Type::bodyBold, Plate::accent, Ink::onAccent, control, 30, 14, 0.4,
         strong},
        {"quiet", ButtonStyle::quiet(), Type::detailStrong, Plate::quiet, Ink::ink, small, 28, 14, 1.0, strong},
        {"framed", ButtonStyle::framed(), Type::label, Plate::quiet, Ink::ink, small, 26, 13, 1.0, tab},
        {"framedLarge", ButtonStyle::framedLarge(), Type::detailStrong, Plate::quiet, Ink::ink, control, 28, 13, 1.0,
         tab},
        {"withSymbol", ButtonStyle::withSymbol(QStringLiteral("photo")), Type::detailStrong, Plate::quiet, Ink::ink,
         small, 27, 12, 0.4, strong},
        {"capsule", ButtonStyle::capsule(), Type::detailStrong, Plate::quiet, Ink::ink, capsule, 28, 12, 0.5, tab},
        {"tintedCapsule", ButtonStyle::tintedCapsule(), Type::label, Plate::accentTint, Ink::accentDeep, capsule, 24,
         10, 0.5, tab},
        {"tintedAction", ButtonStyle::tintedAction(QStringLiteral("magnifyingglass")), Type::detailStrong,
         Plate::accentTint, Ink::accentDeep, capsule, 30, 12, 0.5, strong},
        {"editorCancel", ButtonStyle::editorCancel(), Type::bodyStrong, Plate::quiet, Ink::ink,
         Shape::rounded(Radius::medium), 32, 18, 0.5, tab},
        {"editorConfirm", ButtonStyle::editorConfirm(), Type::bodyStrong, Plate::accent, Ink::onAccent,
         Shape::rounded(Radius::medium), 32, 18, 0.5, tab},
        {"sheetCancel", ButtonStyle::sheetCancel(), Type::bodyStrong, Plate::quiet, Ink::ink, control, 30, 16, 0.45,
         tab},
        {"sheetConfirm", ButtonStyle::sheetConfirm(), Type::bodyStrong, Plate::accent, Ink::onAccent, control, 30, 18,
         0.45, tab},
        {"sheetDestroy", ButtonStyle::sheetDestroy(), Type::bodyStrong, Plate::danger, Ink::onAccent, control, 30, 18,
         0.45, tab},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.style.text, c.text);
        EXPECT_EQ(c.style.plate, c.plate);
        EXPECT_EQ(c.style.ink, c.ink);
        EXPECT_TRUE(c.style.shape == c.shape);
        EXPECT_EQ(c.style.height, c.height);
        EXPECT_EQ(c.style.padding, c.padding);
        EXPECT_DOUBLE_EQ(c.style.disabledOpacity, c.disabledOpacity);
        EXPECT_EQ(c.style.focus, c.focus);
        // The border has no column in the table: it is expected from the row's name, so giving a
        // border to another style means changing this condition too.
        EXPECT_EQ(c.style.hairline, std::string(c.name) == "quiet") << "only the quiet button has a border";
    }
    // The tints and symbols of the styles that have them.
    EXPECT_DOUBLE_EQ(ButtonStyle::tintedCapsule().tint, 0.14);
    EXPECT_DOUBLE_EQ(ButtonStyle::tintedAction(QStringLiteral("magnifyingglass")).tint, 0.16);
    EXPECT_EQ(ButtonStyle::tintedAction(QStringLiteral("magnifyingglass")).symbol, QStringLiteral("magnifyingglass"));
    EXPECT_DOUBLE_EQ(ButtonStyle::tintedAction(QStringLiteral("magnifyingglass")).symbolSide, 11);
    EXPECT_EQ(ButtonStyle::withSymbol(QStringLiteral("photo")).symbol, QStringLiteral("photo"));
    EXPECT_DOUBLE_EQ(ButtonStyle::withSymbol(QStringLiteral("photo")).symbolSide, 14);
    EXPECT_TRUE(ButtonStyle::primary().symbol.isEmpty());
    // A confirm button is its cancel button on the accent.
    EXPECT_EQ(ButtonStyle::editorConfirm(), ButtonStyle::editorCancel().onAccent());
    // The sheet pair also differs in padding, 16 for cancel and 18 for confirm, hence the padded()
    // call the editor pair does not need.
    EXPECT_EQ(ButtonStyle::sheetConfirm(), ButtonStyle::sheetCancel().onAccent().padded(18));
}

TEST(RemoveButton, NamesWhatItRemovesAndDimsItsCrossUnderThePointer)
{
    const test::DesignEnvironment env; // reduced motion: the dimming is immediate
    RemoveButton cross(env, RemoveStyle::chip(), QStringLiteral("Retirer lwn.net"));
    EXPECT_EQ(cross.accessibleName(), QStringLiteral("Retirer lwn.net"));
    EXPECT_EQ(cross.toolTip(), QStringLiteral("Retirer lwn.net"));
    EXPECT_EQ(cross.sizeHint(), QSize(16, 16));
    EXPECT_DOUBLE_EQ(cross.crossOpacity(), TextAction::restOpacity);
    cross.show();
    hover(&cross);
    // Polled rather than read once, and compared within a millionth because the opacity is a
    // floating-point value that may have been computed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(cross.crossOpacity() - TextAction::hoverOpacity) < 1e-6; }));
    // The pointer is still over the cross here, so this also shows that the pressed opacity wins
    // over the hover one.
    cross.setDown(true);
    EXPECT_DOUBLE_EQ(cross.crossOpacity(), TextAction::pressedOpacity);
    // Released before the click is counted, so that mouseClick() starts from a button that is up
    // and yields a single clicked signal.
    cross.setDown(false);

    QSignalSpy clicked(&cross, &QAbstractButton::clicked);
    QTest::mouseClick(&cross, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);

    RemoveButton round(env, RemoveStyle::round(), QStringLiteral("Retirer"));
    round.show();
    hover(&round);
    EXPECT_DOUBLE_EQ(round.crossOpacity(), 1.0) << "a round button answers with its wash, not by dimming";
}

TEST(Spinner, StylesThatStandStillUnderReducedMotionDoSo)
{
    const test::DesignEnvironment reduced(true);
    // The spinner is given a pointer to the motion setting, so the environment is declared first
    // and outlives it.
    Spinner small(SpinnerStyle::small(), Theme::inkSecondary(), &reduced.motion);
    small.show();
    EXPECT_FALSE(small.isTurning());
    EXPECT_EQ(small.size(), QSize(12, 12));

    const test::DesignEnvironment moving(false);
    Spinner fine(SpinnerStyle::fine(), Theme::inkSecondary(), &moving.motion);
    fine.show();
    EXPECT_TRUE(fine.isTurning());
    // Hiding must stop the turning, or an unseen spinner would go on asking for repaints.
    fine.hide();
    EXPECT_FALSE(fine.isTurning());

    // No motion setting is passed to this constructor, so there is nothing that could hold the
    // line style still.
    Spinner line(Theme::inkSecondary());
    line.show();
    EXPECT_TRUE(line.isTurning()) << "the line style turns whatever the motion setting";
}

TEST(Spinner, TheOpenStyleDrawsThreeQuartersAndNoRing)
{
    // At rest the arc starts at three o'clock and reaches 270 degrees counter-clockwise: the top,
    // the left and the bottom of the circle are inked, the quarter between six and three o'clock
    // is left empty where a style with a ring shows its track there.
    struct Case {
        const char *name;
        SpinnerStyle style;
        bool quarterDrawn;
    };
    // The fine style given the same arc, to show its ring where the open style has none.
    SpinnerStyle fineRing = SpinnerStyle::fine();
    fineRing.startDegrees = 0;
    fineRing.clockwise = false;
    fineRing.sweep = 270;
    const Case cases[] = {{"open", SpinnerStyle::open(), false}, {"fine", fineRing, true}};
    for (const Case &one : cases) {
        SCOPED_TRACE(one.name);
        // Enlarged so that single pixels can be probed reliably: the stroke is four pixels wide
        // and its middle lies at radius 24 - 2 = 22.
        SpinnerStyle big = one.style;
        big.side = 48;
        big.stroke = 4;
        big.inset = 2;
        // Under reduced motion and never shown, the spinner is grabbed with its arc still at the
        // start angle, on which the probed angles depend.
        const test::DesignEnvironment still(true);
        Spinner spinner(big, Theme::ink(), &still.motion);
        const QImage image = spinner.grab().toImage();
        ASSERT_EQ(image.size(), QSize(48, 48) * image.devicePixelRatio());
        // The centre lies well inside the circle, where neither arc nor ring is drawn, so it gives
        // the background to compare with.
        const QColor background = image.pixelColor(image.width() / 2, image.height() / 2);
        // Angles run counter-clockwise from three o'clock; the sine is subtracted because image
        // rows grow downwards. At a pixel ratio of 1, 90 degrees reads (24, 2) and 315 degrees
        // reads (39, 39).
        const auto at = [&](qreal degrees) {
            const qreal radians = degrees * M_PI / 180;
            const qreal scale = image.devicePixelRatio();
            return image.pixelColor(
                QPoint(int((24 + 22 * std::cos(radians)) * scale), int((24 - 22 * std::sin(radians)) * scale)));
        };
        // The third probe stops at 250 because the arc ends at 270, where an antialiased edge
        // could weaken the ink.
        for (const qreal degrees : {90.0, 180.0, 250.0})
            EXPECT_GT(distance(at(degrees), background), 200) << degrees;
        // The ring is much fainter than the arc, hence 30 here against 200 above. Comparing with
        // the flag checks both ways: ring present for one style, absent for the other.
        EXPECT_EQ(distance(at(315), background) > 30, one.quarterDrawn);
    }
}

TEST(DesignRender, ButtonFamily)
{
    const test::DesignEnvironment env;
    const QStringList saved = test::saveScreenshots(QStringLiteral("buttons"), 560, [&env](QWidget *stage) {
        auto *sheet = new QWidget(stage);
        auto *column = new QVBoxLayout(sheet);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        // Places the widgets from the left, centred on a common line; the stretch at the end takes
        // the spare width so that none of them is widened. The line has no parent until
        // addLayout() hands it to the column.
        const auto row = [&](std::initializer_list<QWidget *> widgets) {
            auto *line = new QHBoxLayout;
            line->setSpacing(10);
            for (QWidget *widget : widgets)
                line->addWidget(widget, 0, Qt::AlignVCenter);
            line->addStretch(1);
            column->addLayout(line);
        };
        row({new Button(env, ButtonStyle::primary(), QStringLiteral("Lancer la première fouille"), sheet),
             new Button(env, ButtonStyle::filledLarge(), QStringLiteral("Installer"), sheet),
             new Button(env, ButtonStyle::filled(), QStringLiteral("Relancer"), sheet)});
        // Built ahead of its row because it has to be disabled before the sheet is drawn.
        auto *disabled = new Button(env, ButtonStyle::filled(), QStringLiteral("Préparer l’e-mail"), sheet);
        disabled->setEnabled(false);
        row({new Button(env, ButtonStyle::quiet(), QStringLiteral("Plus tard"), sheet),
             new Button(env, ButtonStyle::framed(), QStringLiteral("Autoriser pelko"), sheet),
             new Button(env, ButtonStyle::framedLarge(), QStringLiteral("Choisir un dossier…"), sheet)});
        row({disabled});
        row({new Button(env, ButtonStyle::withSymbol(QStringLiteral("photo.on.rectangle")),
                        QStringLiteral("Ajouter des images…"), sheet),
             new Button(env, ButtonStyle::capsule(), QStringLiteral("Choisir…"), sheet),
             new Button(env, ButtonStyle::tintedCapsule(), QStringLiteral("Voir"), sheet)});
        row({new Button(env, ButtonStyle::editorCancel(), QStringLiteral("Annuler"), sheet),
             new Button(env, ButtonStyle::editorConfirm(), QStringLiteral("Enregistrer"), sheet),
             new Button(env, ButtonStyle::sheetCancel(), QStringLiteral("Annuler"), sheet),
             new Button(env, ButtonStyle::sheetConfirm(), QStringLiteral("Ajouter"), sheet)});
        row({new RemoveButton(env, RemoveStyle::chip(), QStringLiteral("Retirer"), sheet),
             new RemoveButton(env, RemoveStyle::row(), QStringLiteral("Retirer"), sheet),
             new RemoveButton(env, RemoveStyle::round(), QStringLiteral("Retirer"), sheet),
             new RemoveButton(env, RemoveStyle::onPicture(), QStringLiteral("Retirer"), sheet),
             new Spinner(Theme::inkSecondary(), sheet),
             new Spinner(SpinnerStyle::small(), Theme::inkSecondary(), &env.motion, sheet),
             new Spinner(SpinnerStyle::fine(), Theme::inkSecondary(), &env.motion, sheet),
             new Spinner(SpinnerStyle::open(), Theme::inkSecondary(), &env.motion, sheet)});
        return sheet;
    });
    // The pixel checks below run once per path, so an empty list would pass without testing
    // anything.
    ASSERT_EQ(saved.size(), 2);
    // The primary button, first of the first row, is filled with the accent in both pictures.
    for (const QString &path : saved) {
        const QImage picture(path);
        ASSERT_FALSE(picture.isNull());
        // The sheet is taken to start 16 pixels in from the picture's corner. Four more across
        // stay within the primary button's padding of 16, and 15 down is half its height of 30, so
        // the pixel read is (20, 31).
        const QColor inPadding = picture.pixelColor(16 + 4, 16 + 15);
        EXPECT_LE(distance(inPadding, AccentPalette::fixedColor(AccentTheme::braise)), 3) << path.toStdString();
    }
}

} // namespace

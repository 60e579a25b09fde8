/*
 * Exercises the design widgets and text helpers against fixed numbers, painted pixels and
 * synthesised clicks. Pure functions such as ElidedText::layout and MoreBelowHint::clearValue are
 * called directly with tables of cases. Widget tests build a DesignEnvironment first, so that it
 * outlives the widgets that refer to it, then show a widget, wait for it to reach the wanted state
 * and read its properties or pixels. The scrolling tests share the helpers fill, scrollStage,
 * settled and between, which set up a scroll area over a known backdrop, wait out the motions and
 * compare colours.
 */
#include "Render.h"
#include "support/DesignEnvironment.h"

#include "design/ActionButton.h"
#include "design/Banner.h"
#include "design/ElidedLabel.h"
#include "design/ElidedText.h"
#include "design/Fonts.h"
#include "design/Icons.h"
#include "design/MoreBelowHint.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "platform/Motion.h"
#include "support/QtChecks.h"
#include "support/Waits.h"

#include <QBackingStore>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

TEST(Fonts, TheDisplayFaceShipsWithTheApplication)
{
    // The test stops here when the fonts fail to load, since the family compared next would then
    // come from a fallback.
    ASSERT_TRUE(Fonts::ensureLoaded());
    const QFont title = Theme::titleFont();
    // QFontInfo reports the font that was really matched, whereas QFont repeats what was
    // requested, so a missing face shows up here as another family.
    EXPECT_EQ(QFontInfo(title).family(), Fonts::displayFamily());
    EXPECT_EQ(title.pixelSize(), 30);
    EXPECT_EQ(title.weight(), QFont::ExtraBold);
    const QFont fractional = Theme::systemFont(12.5);
    // QFontInfo::pixelSize() returns an int, so the tolerance of 0.6 accepts 12 or 13 for a
    // request of 12.5 and rejects 11 and 14.
    EXPECT_NEAR(QFontInfo(fractional).pixelSize(), 12.5, 0.6) << "fractional sizes are kept";
}

TEST(Icons, EverySymbolHasADrawing)
{
    // A floor on the count keeps the loop below from passing over an empty list without checking
    // anything.
    EXPECT_GE(Icons::names().size(), 30);
    for (const QString &name : Icons::names()) {
        QSvgRenderer renderer(Icons::resourcePath(name));
        EXPECT_TRUE(renderer.isValid()) << name.toStdString();
        const QImage image = Icons::pixmap(name, 16, Qt::red).toImage();
        // One visible pixel with red and no green is enough. A drawing left in black has no red,
        // and one left in white has green, so neither counts as tinted; a half transparent edge
        // pixel of the red drawing still does.
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = qAlpha(image.pixel(x, y)) > 0 && qRed(image.pixel(x, y)) > 0 && qGreen(image.pixel(x, y)) == 0;
        EXPECT_TRUE(inked) << name.toStdString() << " is drawn in the colour asked";
    }
    // An unknown name gives a null pixmap rather than a placeholder, and has() lets a caller find
    // out beforehand.
    EXPECT_FALSE(Icons::has(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(Icons::pixmap(QStringLiteral("no.such.symbol"), 16, Qt::red).isNull());
}

TEST(ElidedText, CutsAfterTheLastAllowedLineWithAnEllipsis)
{
    const QFont font = Theme::systemFont(13);
    const QString longText = QStringLiteral("Un titre très long qui ne tient pas sur une seule ligne et qui "
                                            "continue encore bien après la deuxième ligne du rang");
    // The last two arguments are the line width in pixels and the greatest number of lines. The
    // text needs more than two lines at 160 px, so the second one ends with the ellipsis, U+2026.
    const ElidedText two = ElidedText::layout(longText, font, 160, 2);
    ASSERT_EQ(two.lines.size(), 2);
    EXPECT_TRUE(two.elided);
    EXPECT_TRUE(two.lines.last().endsWith(QChar(0x2026)));
    // A limit of 0 means no limit: the same text at the same width takes as many lines as it needs
    // and is not elided.
    const ElidedText all = ElidedText::layout(longText, font, 160, 0);
    EXPECT_GT(all.lines.size(), 2);
    EXPECT_FALSE(all.elided);
    const ElidedText shortText = ElidedText::layout(QStringLiteral("Court"), font, 160, 2);
    EXPECT_EQ(shortText.lines, QStringList{QStringLiteral("Court")});
    EXPECT_FALSE(shortText.elided);
    // Line breaks in the text count towards the limit. Each of the three words fits easily in 400
    // px, yet only two lines are allowed, so "trois" is dropped and the result is marked as
    // elided.
    const ElidedText breaks = ElidedText::layout(QStringLiteral("un\ndeux\ntrois"), font, 400, 2);
    ASSERT_EQ(breaks.lines.size(), 2);
    EXPECT_EQ(breaks.lines.first(), QStringLiteral("un"));
    EXPECT_TRUE(breaks.elided);
    // Empty text gives no lines at all, not one empty line, so a caller must not take the first
    // line without checking.
    EXPECT_TRUE(ElidedText::layout(QString(), font, 100, 2).lines.isEmpty());
}

// A word longer than its line is cut with a hyphen, whose room the line keeps; scripts set by
// breaking anywhere (Japanese) take none.
TEST(ElidedText, AWordCutAtTheLineEndTakesAHyphen)
{
    const QFont font = Theme::systemFont(13);
    const QFontMetricsF metrics(font);
    const QString word = QStringLiteral("Übernahmequote");
    // At 0.6 of its own width the word cannot fit on one line, wherever "Die " ends up, so at
    // least one cut inside the word is certain in whatever font is used.
    const qreal width = metrics.horizontalAdvance(word) * 0.6;
    const ElidedText cut = ElidedText::layout(QStringLiteral("Die ") + word, font, width, 0);
    ASSERT_GE(cut.lines.size(), 2);
    // The lines are put back together into the source text, which shows that the cuts lose or
    // repeat no letter.
    QString joined;
    for (qsizetype i = 0; i < cut.lines.size(); ++i) {
        const QString &line = cut.lines[i];
        EXPECT_LE(metrics.horizontalAdvance(line), width + 0.5) << line.toStdString();
        // The word continues on the next line unless this is the last line, ends with a space or
        // is "Die" alone. "Die" broke at its space, which the line no longer holds, so the other
        // branch puts the space back instead of looking for a hyphen.
        const bool wordGoesOn =
            i + 1 < cut.lines.size() && !line.endsWith(QLatin1Char(' ')) && line != QStringLiteral("Die");
        if (wordGoesOn) {
            EXPECT_TRUE(line.endsWith(QLatin1Char('-'))) << "cut without a hyphen: " << line.toStdString();
            // The hyphen belongs to the line and not to the text, so it is taken off before
            // joining.
            joined += line.chopped(1);
        } else {
            joined += line + (i + 1 < cut.lines.size() ? QStringLiteral(" ") : QString());
        }
    }
    EXPECT_EQ(joined, QStringLiteral("Die ") + word);

    const QString japanese = QStringLiteral("探索結果の一覧を表示します探索結果の一覧を表示します");
    // At 0.4 of the natural width the text must wrap. Joining the lines with nothing between them
    // gives the source back, so no hyphen was added at the breaks.
    const ElidedText lines = ElidedText::layout(japanese, font, metrics.horizontalAdvance(japanese) * 0.4, 0);
    ASSERT_GE(lines.lines.size(), 2);
    EXPECT_EQ(lines.lines.join(QString()), japanese);
}

// A soft hyphen is where a long word may break: a hyphen shows there when the line breaks at it,
// and nothing shows of it when the word fits.
TEST(ElidedText, ASoftHyphenShowsOnlyWhereTheLineBreaks)
{
    const QFont font = Theme::systemFont(13);
    const QFontMetricsF metrics(font);
    const QString word = QStringLiteral("Benachrich\u00ADtigungen");
    const ElidedText whole = ElidedText::layout(word, font, 400, 2);
    EXPECT_EQ(whole.lines, QStringList{QStringLiteral("Benachrichtigungen")});
    // The width of "Benachrichti" is too little for the whole word but takes "Benachrich" with its
    // hyphen. The break therefore falls at the soft hyphen, two letters before the width runs out,
    // and both parts fit in the two lines allowed.
    const ElidedText broken =
        ElidedText::layout(word, font, metrics.horizontalAdvance(QStringLiteral("Benachrichti")), 2);
    EXPECT_EQ(broken.lines, (QStringList{QStringLiteral("Benachrich-"), QStringLiteral("tigungen")}));
    EXPECT_FALSE(broken.elided);
}

// Counting a text's lines without laying it out gives what the layout gives, at every width,
// also right at the width where the text stops fitting, and for texts the count must lay out.
TEST(ElidedText, CountsTheLinesTheLayoutGives)
{
    // Letter spacing widens a line beyond the sum of its glyphs, so a count that estimates from
    // glyph widths alone would differ from the layout for this font.
    QFont spaced = Theme::systemFont(13);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QList<QFont> fonts{Theme::systemFont(13), Type::subheadStrong.font(), Type::detail.font(), spaced};
    // The texts mix plain wrapping with cases that are hard to count by adding up widths: kerning
    // pairs and ligatures, leading or trailing spaces, a word with no break, forced line breaks,
    // tabs, soft hyphens, combining accents, a character outside the basic plane and right-to-left
    // script.
    const QStringList texts{
        QStringLiteral("Court"),
        QStringLiteral("a"),
        QStringLiteral("   "),
        QStringLiteral("Un titre très long qui ne tient pas sur une seule ligne et continue encore"),
        QStringLiteral("AVAWAY Tô Vœux — « fiancée » effi ffl… 12,50 €"),
        QStringLiteral("Des espaces à la fin     "),
        QStringLiteral("Unmotsansaucuneespacequinepeutsecouperquenimportesoù"),
        QStringLiteral("un\ndeux\ntrois"),
        QStringLiteral("Tab\tdedans et un trait\u00ADd'union"),
        QStringLiteral("Un café e\u0301 accentué à la main"),
        QStringLiteral("Émoji 🚀 au milieu d'un titre de sujet"),
        QStringLiteral("مرحبا بالعالم وهذا نص طويل"),
    };
    for (const QFont &font : fonts) {
        const QFontMetricsF metrics(font);
        for (const QString &text : texts) {
            // Spaces at the ends are left out of the natural width. For the text made of three
            // spaces it is 0, so the shares below add widths of -0.5, 0 and 0.5, and the count has
            // to agree with the layout there too.
            const qreal natural = metrics.horizontalAdvance(text.trimmed());
            // Five fixed widths and 13 shares with 3 nudges make 44 widths per text. The shares
            // crowd around 1.0 because that is where one line turns into two and where an estimate
            // is most easily wrong.
            QList<qreal> widths{1, 40, 160, 400, 2000};
            for (const qreal share : {0.3, 0.5, 0.88, 0.92, 0.95, 0.99, 1.0, 1.01, 1.05, 1.08, 1.12, 1.5, 2.5})
                for (const qreal nudge : {-0.5, 0.0, 0.5})
                    widths << natural * share + nudge;
            for (const qreal width : std::as_const(widths))
                for (const int maxLines : {0, 1, 2, 3}) {
                    // With 4 fonts, 12 texts, 44 widths and 4 limits there are 8448 comparisons,
                    // so a failure has to name its own combination to be of use.
                    SCOPED_TRACE(QStringLiteral("%1 | %2 | width %3 | %4 lines")
                                     .arg(font.toString(), text)
                                     .arg(width)
                                     .arg(maxLines)
                                     .toStdString());
                    EXPECT_EQ(ElidedText::lineCount(text, font, width, maxLines),
                              ElidedText::layout(text, font, width, maxLines).lines.size());
                }
        }
    }
    EXPECT_EQ(ElidedText::lineCount(QString(), fonts.first(), 100, 2), 0);
}

TEST(ElidedLabel, ShowsMarkupAsTypedAndGrowsWithItsLines)
{
    // The label has a limit of two lines, given last. Its text looks like markup, and the tags
    // must come back among the visible characters instead of turning the words bold.
    ElidedLabel label(QStringLiteral("<b>pas du gras</b>"), Theme::systemFont(13), Theme::ink(), 2);
    label.resize(400, 40);
    EXPECT_EQ(label.visibleLines(), QStringList{QStringLiteral("<b>pas du gras</b>")});
    const int oneLine = label.heightForWidth(400);
    // Two unbroken words of 60 letters are far wider than 200 px, so the label needs its second
    // line there and grows beyond the height measured for the short text.
    label.setText(QString(60, QLatin1Char('m')) + QStringLiteral(" ") + QString(60, QLatin1Char('m')));
    EXPECT_GT(label.heightForWidth(200), oneLine);
    // At 10000 px the text takes one line, which gives the height of a single line. At 10 px it
    // would need many lines, but the limit holds it to twice that height, with 1 px left for
    // rounding.
    EXPECT_LE(label.heightForWidth(10), 2 * label.heightForWidth(10000) + 1) << "never more than two lines";
}

TEST(TextAction, PressWinsOverHover)
{
    // The last case is the one that settles the order: hovered and pressed together gives 0.5, the
    // pressed value, and neither 0.72 nor a product of the two.
    const struct {
        bool hovered, pressed;
        double opacity;
    } cases[] = {{false, false, 1.0}, {true, false, 0.72}, {false, true, 0.5}, {true, true, 0.5}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TextAction::labelOpacity(c.hovered, c.pressed), c.opacity);

    const test::DesignEnvironment design;
    TextAction action(design, QStringLiteral("Réessayer"));
    EXPECT_EQ(action.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_DOUBLE_EQ(action.currentOpacity(), 1.0);
    // setDown() sets the pressed state without a mouse event, so the widget's own opacity can be
    // compared with the value from the table.
    action.setDown(true);
    EXPECT_DOUBLE_EQ(action.currentOpacity(), 0.5);
}

TEST(ActionButton, WashOnHoverOrPressScaleOnPressAlone)
{
    // The wash is the same for hover and press, while the scale depends on the press alone:
    // scaleFor() is not even given the hover state.
    const struct {
        bool hovered, pressed;
        double wash, scale;
    } cases[] = {{false, false, 0, 1}, {true, false, 1, 1}, {false, true, 1, 0.97}, {true, true, 1, 0.97}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(ActionButton::washOpacity(c.hovered, c.pressed), c.wash);
        EXPECT_DOUBLE_EQ(ActionButton::scaleFor(c.pressed), c.scale);
    }
}

TEST(Banner, ActionsRunTheirClosuresAndTextsStayPlain)
{
    const test::DesignEnvironment design;
    // The closures hold these counters by reference, so they are declared before the banner and
    // outlive it.
    int linkRuns = 0, actionRuns = 0;
    Banner banner(design, Banner::Kind::Error, QStringLiteral("<i>Titre</i>"), QStringLiteral("Message"),
                  Banner::Action{QStringLiteral("Détails"), [&] { ++linkRuns; }},
                  Banner::Action{QStringLiteral("Réessayer"), [&] { ++actionRuns; }});
    // The banner's height depends on its width because the texts wrap, so the height is asked for
    // at 600 px. The 60 stands in when the banner reports no such height.
    banner.resize(600, banner.heightForWidth(600) > 0 ? banner.heightForWidth(600) : 60);
    banner.show();
    // The two buttons are clicked once each and counted apart, so a closure attached to the wrong
    // button or run twice would show.
    QTest::mouseClick(banner.actionButton(), Qt::LeftButton);
    QTest::mouseClick(banner.linkButton(), Qt::LeftButton);
    EXPECT_EQ(actionRuns, 1);
    EXPECT_EQ(linkRuns, 1);
    EXPECT_EQ(banner.titleLabel()->text(), QStringLiteral("<i>Titre</i>"));
    EXPECT_EQ(banner.messageLabel()->maxLines(), 2);
    EXPECT_EQ(banner.titleLabel()->maxLines(), 0) << "the title is never cut";
    EXPECT_LT(banner.linkButton()->x(), banner.actionButton()->x()) << "the link comes first";
    EXPECT_EQ(banner.actionButton()->height(), Banner::capsuleHeight);
    // QRect::right() is the last column inside the rectangle, x + width - 1, so 1 is added to get
    // the edge from which the gap is measured.
    const int textRight = banner.messageLabel()->geometry().right() + 1;
    EXPECT_EQ(banner.linkButton()->x() - textRight, Banner::spacing + Banner::minimumGap + Banner::spacing)
        << "the flexible space keeps the row's spacing on both sides";

    // Both actions may be left out. The button accessors then return null, so callers must check
    // them before use.
    Banner bare(design, Banner::Kind::Info, QStringLiteral("Titre"), QStringLiteral("Message"));
    EXPECT_EQ(bare.linkButton(), nullptr);
    EXPECT_EQ(bare.actionButton(), nullptr);
    EXPECT_EQ(bare.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding) << "the card spans the width";
}

// A row the keyboard selects shows whole, above the band and the fade while more lies below it;
// the least move: none when it already does, up to its top when it lies above, and at the bottom
// edge once so little lies below that the hint goes.
TEST(MoreBelowHint, ASelectedRowScrollsClearOfTheFade)
{
    // The strip at the bottom of the view that a selected row must stay out of while the hint
    // shows: the fade, with the capsule's band below it.
    constexpr int reserve = MoreBelowHint::fadeHeight + MoreBelowHint::bandHeight;
    struct Case {
        const char *what;
        int top, bottom, value, visible, content, expected;
    };
    // Rows are given by their first and last pixel, hence the + 1 in the expected values. In the
    // case near the end, 4990 + 1 - 600 = 4391 puts the row at the very bottom edge; 5000 - 4391 -
    // 600 = 9 px then remain below, too few for the hint, so no room is kept for it. The last case
    // leaves 10 px below and does not move for the same reason.
    const Case cases[] = {
        {"in view above the fade: no move", 100, 150, 0, 600, 5000, 0},
        {"under the fade: above it", 540, 590, 0, 600, 5000, 590 + 1 - (600 - reserve)},
        {"below the view: above the fade", 2000, 2050, 0, 600, 5000, 2050 + 1 - (600 - reserve)},
        {"above the view: from its top", 100, 150, 400, 600, 5000, 100},
        {"near the end: at the bottom, where no hint shows any more", 4950, 4990, 4300, 600, 5000, 4391},
        {"taller than the room: from its top", 1000, 1580, 500, 600, 5000, 1000},
        {"nothing below: plain view", 540, 590, 0, 600, 610, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int to = MoreBelowHint::clearValue(c.top, c.bottom, c.value, c.visible, c.content);
        EXPECT_EQ(to, c.expected);
        // The row's top must not be scrolled out of view, whichever way the row was reached.
        EXPECT_GE(c.top, to);
        const bool more = MoreBelowHint::hasMoreBelow(c.content, to, c.visible);
        // A row taller than the room above the fade cannot be shown whole, so its lower edge is
        // not checked. For the others, the last pixel must lie inside the view, and above the
        // reserve when the hint still shows at the new position.
        if (c.bottom - c.top < c.visible - reserve) {
            EXPECT_LE(c.bottom - to, c.visible - 1 - (more ? reserve : 0));
        }
    }
}

TEST(MoreBelowHint, ShowsOnlyBeyondTwentyFourPixels)
{
    // What lies below is the content height minus the scroll value minus the visible height, and
    // it must exceed 24: 525 - 0 - 500 = 25 shows the hint, while 1000 - 480 - 500 = 20 does not.
    EXPECT_FALSE(MoreBelowHint::hasMoreBelow(500, 0, 500));
    EXPECT_FALSE(MoreBelowHint::hasMoreBelow(524, 0, 500)) << "exactly 24 below counts as nothing";
    EXPECT_TRUE(MoreBelowHint::hasMoreBelow(525, 0, 500));
    EXPECT_FALSE(MoreBelowHint::hasMoreBelow(1000, 480, 500));

    const test::DesignEnvironment design;
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    // The content needs its size before it goes into the scroll area, which does not resize it by
    // default. With 1000 px in a view of 300, 700 px lie below at the start and none at the scroll
    // bar's maximum.
    content->setFixedSize(200, 1000);
    area.setWidget(content);
    area.resize(220, 300);
    auto *hint = MoreBelowHint::attach(design, &area);
    area.show();
    QApplication::processEvents();
    EXPECT_TRUE(hint->moreBelow());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    EXPECT_FALSE(hint->moreBelow());
}

// A window that opens on a list with more below shows the capsule and the fade in its first frame
// as they stay; once the window is on screen, they come and go with the quick curve.
TEST(MoreBelowHint, AWindowOpeningOnMoreBelowShowsItAtOnceAndLaterChangesMove)
{
    const test::DesignEnvironment design;
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    content->setFixedSize(200, 1000);
    area.setWidget(content);
    area.resize(220, 300);
    auto *hint = MoreBelowHint::attach(design, &area);
    area.show();
    // No events are processed between show() and these checks, so the state has to be complete
    // when show() returns; a motion started there would still be on its way to 1.0.
    EXPECT_TRUE(hint->moreBelow());
    EXPECT_EQ(hint->shown(), 1.0);
    // From here on the window is on screen, which is the condition for later changes to be
    // animated.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    EXPECT_FALSE(hint->moreBelow());
    // Read straight after the scroll, before the event loop can advance the motion: moreBelow()
    // has already changed, while shown() still has to run down to 0.
    EXPECT_GT(hint->shown(), 0.0) << "on screen, it goes with the quick curve";
    QTRY_COMPARE_WITH_TIMEOUT(hint->shown(), 0.0, pelko::test::waitMs());
}

// A widget filling its background with `color`.
void fill(QWidget *widget, const QColor &color)
{
    // A copy of the widget's palette is changed, so its other roles stay as they were. Window is
    // the role that the automatic background fill paints with.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A scroll area without scroll bars or frame, 20 px inside `stage`, whose backdrop it fills with
// `backdrop`.
QScrollArea *scrollStage(QWidget &stage, const QColor &backdrop)
{
    fill(&stage, backdrop);
    auto *layout = new QVBoxLayout(&stage);
    // With these margins a stage of 340 by 340 gives a viewport of 300 by 300. The stage owns the
    // area, so the pointer returned is valid as long as the stage lives.
    layout->setContentsMargins(20, 20, 20, 20);
    auto *area = new QScrollArea(&stage);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden scroll bars leave the full width to the viewport, and verticalScrollBar() can still
    // be moved from code.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(area);
    return area;
}

// The hint's motions reached their end.
bool settled(const MoreBelowHint &hint)
{
    // A hint that has not started a motion counts as settled too, so callers wait for moreBelow()
    // before they rely on this, or ask for both at once.
    const auto tweens = hint.findChildren<Tween *>();
    return std::none_of(tweens.begin(), tweens.end(), [](const Tween *t) { return t->running(); });
}

// Each channel of `c` lies between those of `a` and `b` (3 levels either side).
bool between(const QColor &c, const QColor &a, const QColor &b)
{
    // The two ends may come in either order. For a content red of 40 and a fill red of 236, values
    // from 37 to 239 pass. When both ends are the same colour this becomes a test for that colour,
    // give or take 3 levels.
    const auto in = [](int v, int x, int y) { return v >= std::min(x, y) - 3 && v <= std::max(x, y) + 3; };
    return in(c.red(), a.red(), b.red()) && in(c.green(), a.green(), b.green()) && in(c.blue(), a.blue(), b.blue());
}

// Over a viewport that fills its own opaque background (a card's body, a list pane), the fading
// edge fades the content into that fill, never into a darker smear: in the grabbed picture every
// pixel of the band lies between the content and the fill.
TEST(MoreBelowHint, TheEdgeFadesIntoWhatLiesBehindInGrabbedPictures)
{
    const test::DesignEnvironment design;
    const QColor backdrop(250, 244, 236);
    const QColor body(236, 250, 240);
    const QColor content(40, 90, 200);
    {
        QWidget stage;
        // The stage goes through showing and layout without appearing on screen; its picture is
        // taken with grab() further down.
        stage.setAttribute(Qt::WA_DontShowOnScreen);
        QScrollArea *area = scrollStage(stage, backdrop);
        fill(area->viewport(), body); // as a card paints its body
        auto *column = new QWidget;
        column->setFixedSize(300, 1000);
        fill(column, content);
        area->setWidget(column);
        auto *hint = MoreBelowHint::attach(design, area);
        stage.resize(340, 340);
        stage.show();
        // The wait for moreBelow() comes first, because settled() is also true before the hint has
        // begun to appear.
        ASSERT_TRUE(QTest::qWaitFor([&] { return hint->moreBelow(); }, pelko::test::waitMs()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled(*hint); }, pelko::test::waitMs())); // the fade reached its end

        const QColor behind = body;
        const QImage picture = stage.grab().toImage();
        // The viewport is mapped into the stage's coordinates, since the picture covers the whole
        // stage including the margin around the area.
        const QRect viewport(area->viewport()->mapTo(&stage, QPoint(0, 0)), area->viewport()->size());
        // Away from the capsule, which floats over the middle.
        for (const int x : {viewport.left() + 2, viewport.left() + 40, viewport.right() - 2}) {
            // Near the top, far from the fade, the content keeps its exact colour.
            EXPECT_EQ(picture.pixelColor(x, viewport.top() + 10), content);
            for (int y = viewport.bottom() - MoreBelowHint::fadeHeight; y <= viewport.bottom(); ++y) {
                const QColor seen = picture.pixelColor(x, y);
                EXPECT_TRUE(between(seen, content, behind)) << x << "," << y << " " << seen.name().toStdString();
            }
            const QColor last = picture.pixelColor(x, viewport.bottom());
            // Unfaded content would give |40 - 236| + |200 - 240| = 236 here, so a sum below 40
            // means that little of it is left on the last row.
            EXPECT_LT(std::abs(last.red() - behind.red()) + std::abs(last.blue() - behind.blue()), 40)
                << "nearly faded out at the edge: " << last.name().toStdString();
            const QColor middle = picture.pixelColor(x, viewport.bottom() - MoreBelowHint::fadeHeight / 2);
            EXPECT_NE(middle, content) << "the band fades";
            // The capsule's own band shows none of the content: beside the capsule, the fill alone.
            for (int y = viewport.bottom() + 1 - MoreBelowHint::bandHeight; y <= viewport.bottom(); ++y)
                EXPECT_TRUE(between(picture.pixelColor(x, y), behind, behind)) << x << "," << y;
        }
    }
}

// Over a see-through viewport (a list over the window's backdrop) the viewport itself fades: its
// rows above the fade are drawn as they are, those in the fade go from the content to what lies
// behind, and the capsule's band shows what lies behind alone. At each paint, also after a scroll.
TEST(MoreBelowHint, ASeeThroughViewportFadesIntoWhatLiesBehind)
{
    const test::DesignEnvironment design;
    const QColor backdrop(250, 244, 236);
    const QColor upper(40, 90, 200);
    const QColor lower(200, 60, 40);
    QWidget stage;
    QScrollArea *area = scrollStage(stage, backdrop);
    // Neither the area nor its viewport fills a background, so the stage's backdrop shows wherever
    // the content is faded out.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    // Content in two colours, the lower one reached by scrolling.
    struct Column : QWidget {
        QColor top, bottom;
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            // The colours meet at 1000 px of the 2000. The viewport is 360 px tall, so at the top
            // it shows one colour alone, and from a scroll value of 1200 it shows rows 1200 to
            // 1559, the other alone.
            painter.fillRect(QRect(0, 0, width(), height() / 2), top);
            painter.fillRect(QRect(0, height() / 2, width(), height() - height() / 2), bottom);
        }
    };
    auto *column = new Column;
    column->top = upper;
    column->bottom = lower;
    column->setFixedSize(300, 2000);
    area->setWidget(column);
    // This has to follow setWidget(), which turns the automatic fill on for the widget it is
    // given.
    column->setAutoFillBackground(false); // painted by itself, as a list's rows are
    auto *hint = MoreBelowHint::attach(design, area);
    stage.resize(340, 400);
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint->moreBelow() && settled(*hint); }, pelko::test::waitMs()));
    // What the window shows: its backing store, as painted.
    const auto shown = [&stage] {
        // repaint() paints at once, so the backing store is up to date when it is read. The copy
        // detaches the picture from a buffer that later paints reuse. A paint device that is not
        // an image gives a null picture, which the caller's assertion reports.
        stage.repaint();
        const QPaintDevice *device = stage.backingStore()->paintDevice();
        return device->devType() == QInternal::Image ? static_cast<const QImage *>(device)->copy() : QImage();
    };
    for (const QColor &content : {upper, lower}) {
        if (content == lower) {
            // The hint must still show after the scroll: 2000 - 1200 - 360 = 440 px remain below.
            area->verticalScrollBar()->setValue(1200);
            ASSERT_TRUE(hint->moreBelow());
        }
        const QImage picture = shown();
        ASSERT_FALSE(picture.isNull());
        const QRect viewport(area->viewport()->mapTo(&stage, QPoint(0, 0)), area->viewport()->size());
        // The first row of the fade, counted up from the bottom edge: the capsule's band lies
        // lowest and the fade directly above it. The row before this one must still show pure
        // content.
        const int fadeTop = viewport.bottom() + 1 - MoreBelowHint::bandHeight - MoreBelowHint::fadeHeight;
        for (const int x : {viewport.left() + 2, viewport.right() - 2}) {
            for (const int y : {viewport.top(), viewport.top() + 10, fadeTop - 1})
                EXPECT_EQ(picture.pixelColor(x, y), content) << x << "," << y << " above the fade";
            int previous = 0;
            for (int y = fadeTop; y <= viewport.bottom(); ++y) {
                const QColor seen = picture.pixelColor(x, y);
                EXPECT_TRUE(between(seen, content, backdrop)) << x << "," << y << " " << seen.name().toStdString();
                // Ever closer to what lies behind, going down.
                const int distance = std::abs(seen.red() - content.red()) + std::abs(seen.blue() - content.blue());
                EXPECT_GE(distance, previous - 3) << x << "," << y;
                previous = distance;
            }
            for (int y = viewport.bottom() + 1 - MoreBelowHint::bandHeight; y <= viewport.bottom(); ++y)
                EXPECT_TRUE(between(picture.pixelColor(x, y), backdrop, backdrop)) << x << "," << y << " in the band";
        }
    }
}

// A row drawn again in a see-through viewport with more below draws that row alone: the fade is
// drawn from a picture of the part being painted, not of every row the viewport shows.
TEST(MoreBelowHint, ARowDrawnAgainUnderTheFadeDrawsOnlyThatRow)
{
    const test::DesignEnvironment design;
    QWidget stage;
    QScrollArea *area = scrollStage(stage, QColor(250, 244, 236));
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    struct Row : QWidget {
        using QWidget::QWidget;
        int paints = 0;
        void paintEvent(QPaintEvent *) override
        {
            ++paints;
            QPainter(this).fillRect(rect(), QColor(40, 90, 200));
        }
    };
    auto *column = new QWidget;
    column->setFixedSize(300, 2000);
    QList<Row *> rows;
    // Twenty rows of 100 px fill the column. The viewport is 360 px tall, so it shows rows 0 to 3,
    // the last of them cut by the bottom edge.
    for (int i = 0; i < 20; ++i) {
        rows.append(new Row(column));
        rows.last()->setGeometry(0, i * 100, 300, 100);
    }
    area->setWidget(column);
    auto *hint = MoreBelowHint::attach(design, area);
    stage.resize(340, 400);
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint->moreBelow() && settled(*hint); }, pelko::test::waitMs()));
    // Row 3 lies at the bottom of the view. Waiting until it has painted makes sure that the first
    // full paint is over before the counting starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows.at(3)->paints > 0; }, pelko::test::waitMs())) << "under the fade";

    // The counters are cleared once the hint has settled, because its own motion repaints the rows
    // under it and would be counted as well.
    for (Row *row : rows)
        row->paints = 0;
    rows.at(1)->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows.at(1)->paints > 0; }, pelko::test::waitMs()));
    // Row 1 has painted by now, so a wider repaint made along with it would have left a count on
    // its neighbours.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(rows.at(i)->paints, 0) << "row " << i << " drawn again";
        }
    }
}

TEST(DesignRender, BannersAndControls)
{
    const test::DesignEnvironment design;
    // The callback fills the stage it is given and returns the widget to be pictured. The widgets
    // hang from the column, itself a child of the stage, so nothing is deleted here.
    const QStringList saved = test::saveScreenshots(QStringLiteral("banners"), 640, [&design](QWidget *stage) {
        auto *column = new QWidget(stage);
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        // The three banners cover the combinations of link and action: both, the action alone, and
        // neither. The closures are empty because nothing is clicked in a picture.
        layout->addWidget(new Banner(design, Banner::Kind::Error, QStringLiteral("La fouille a échoué"),
                                     QStringLiteral("Claude n’a pas répondu à temps. Vérifie ta connexion, puis "
                                                    "relance la fouille depuis le panneau de la prochaine fouille : "
                                                    "le message est long pour montrer la coupe après deux lignes."),
                                     Banner::Action{QStringLiteral("Détails"), {}},
                                     Banner::Action{QStringLiteral("Réessayer"), {}}, column));
        layout->addWidget(new Banner(design, Banner::Kind::Info, QStringLiteral("Fouille manquée"),
                                     QStringLiteral("La fouille de lundi n’a pas eu lieu."), std::nullopt,
                                     Banner::Action{QStringLiteral("Fouiller maintenant"), {}}, column));
        layout->addWidget(new Banner(design, Banner::Kind::Info, QStringLiteral("Sans action"),
                                     QStringLiteral("Seulement le badge, les textes et l’espace."), std::nullopt,
                                     std::nullopt, column));
        auto *row = new QHBoxLayout();
        row->setSpacing(16);
        auto *link = new TextAction(design, QStringLiteral("Action texte"), Theme::systemFont(13, QFont::DemiBold),
                                    Theme::inkSecondary(), column);
        auto *hovered = new TextAction(design, QStringLiteral("Appuyée"), Theme::systemFont(13, QFont::DemiBold),
                                       Theme::inkSecondary(), column);
        // Holds the pressed look for the still picture, which has no mouse to produce it.
        hovered->setDown(true);
        auto *suite = new TextAction(design, QStringLiteral("Suite"), Theme::systemFont(12, QFont::DemiBold),
                                     Theme::inkSecondary(), column);
        suite->setTrailingSymbol(QStringLiteral("chevron.down"));
        row->addWidget(link);
        row->addWidget(hovered);
        row->addWidget(suite);
        // The stretch takes the spare width, so the three text actions keep their natural size at
        // the left.
        row->addStretch();
        layout->addLayout(row);
        return column;
    });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace

// The knob's spring swings a little past its end; every frame on the way paints the track in a
// valid colour (the test-wide message check fails on a colour value Qt rejects).
TEST(Switch, TheTrackColourStopsAtItsEndWhileTheKnobSwingsPast)
{
    const test::DesignEnvironment design(false);
    Switch toggle(design);
    toggle.resize(toggle.sizeHint());
    toggle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toggle));
    // The animation is found among the switch's children so that its end can be awaited; the test
    // cannot go on without it.
    auto *spring = toggle.findChild<QVariantAnimation *>();
    ASSERT_NE(spring, nullptr);
    // The switch starts unchecked, so the first click turns it on and the second off, and the
    // swing is seen at both ends of the track.
    for (const bool on : {true, false}) {
        // The spy is connected before the click so that it covers the whole motion. Waiting on it
        // runs the event loop, which is what lets the frames in between be painted.
        QSignalSpy finished(spring, &QAbstractAnimation::finished);
        toggle.click();
        ASSERT_EQ(toggle.isChecked(), on);
        ASSERT_TRUE(finished.wait(pelko::test::waitMs()));
    }
}

/*
 * Draws the design widgets in several states and saves them as light and dark screenshots, and
 * checks a few rules that need no picture file. Each DesignRender test hands saveScreenshots a
 * builder that runs twice, once per scheme, and has to return a new widget each time, because the
 * stage deletes it after the grab. The tests then ask for two saved paths, while the contrast
 * checks run inside saveScreenshots. The last test feeds those same contrast checks small
 * hand-made pictures, and the border of PanelField is compared directly with the palette.
 */
#include "Render.h"
#include "support/DesignEnvironment.h"
#include "support/Screens.h"

#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/InlineMarkdown.h"
#include "design/Inset.h"
#include "design/MistBackground.h"
#include "design/PanelField.h"
#include "design/ScoreBadge.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"
#include "ui/common/topic/PileRow.h"
#include "ui/common/topic/SourceList.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;
using namespace pelko::ui::common;

namespace {

// The margins are zero because the stage adds its own, so only the spacing separates the children.
// The layout is always a QVBoxLayout, which lets callers cast widget->layout() back to it without
// a check.
QWidget *column(QWidget *parent, int spacing)
{
    auto *widget = new QWidget(parent);
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return widget;
}

// Sends the enter event straight to the widget, so no real pointer is needed. sendEvent delivers
// it before returning, which is why the event can live on the stack.
void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(widget, &enter);
}

// A square of the accent, to show badges drawn on colour.
class AccentSwatch : public QWidget {
public:
    explicit AccentSwatch(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::ember().darker(110));
    }
};

TEST(DesignRender, ScoreBadges)
{
    // A still picture: the sheen of the gold badges stays out of view.
    // A still picture: reduced motion keeps the sheen of the gold badges out of view.
    const test::DesignEnvironment design;
    // The builder can capture design by reference because it runs only inside this call, and each
    // stage is destroyed with its badges before the call returns.
    const QStringList saved = test::saveScreenshots(QStringLiteral("badges"), 620, [&design](QWidget *stage) {
        auto *grid = new QWidget(stage);
        auto *layout = new QGridLayout(grid);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setHorizontalSpacing(14);
        layout->setVerticalSpacing(18);
        // The score doubles as the grid column, which gives columns 0 to 11. Scores 0 and 11 lie
        // just outside the 1 to 10 scale, so the row also shows both ends of the range.
        for (int score = 0; score <= 11; ++score)
            layout->addWidget(new ScoreBadge(design, score, Gallery::stack, 34, false, false, grid), 0, score);
        layout->addWidget(new ScoreBadge(design, 9, Gallery::stack, 34, false, true, grid), 1, 0);
        layout->addWidget(new ScoreBadge(design, 3, Gallery::stack, 22, false, false, grid), 1, 1);
        // The 56-pixel badge spans columns 2 and 3; in a single column it would widen that column
        // and upset the even row of 34-pixel badges above.
        layout->addWidget(new ScoreBadge(design, 10, Gallery::stack, 56, false, false, grid), 1, 2, 1, 2);
        auto *swatch = new AccentSwatch(grid);
        auto *onColor = new QHBoxLayout(swatch);
        onColor->setContentsMargins(10, 10, 10, 10);
        onColor->setSpacing(10);
        for (int score : {2, 5, 8, 9, 10})
            onColor->addWidget(new ScoreBadge(design, score, Gallery::stack, 34, true, false, swatch));
        // Fills columns 4 to 11, the remaining eight of the twelve that the score row sets up.
        layout->addWidget(swatch, 1, 4, 1, 8);
        return grid;
    });
    EXPECT_EQ(saved.size(), 2);
}

// Gallery and project get the same values for every topic; a row that needs others changes them on
// the returned copy, as the unread one does.
Topic topic(const QString &title, qint64 score, const std::optional<QString> &tldr, qint64 postponed, qint64 minutes)
{
    Topic t;
    t.title = title;
    t.score = score;
    t.gallery = Gallery::stack;
    t.project = QStringLiteral("pelko");
    t.setTldr(tldr);
    t.postponedCount = postponed;
    t.minutes = minutes;
    return t;
}

TEST(DesignRender, TopicRows)
{
    const test::DesignEnvironment design;
    const QStringList saved = test::saveScreenshots(QStringLiteral("rows"), 560, [&design](QWidget *stage) {
        // SelectableRow fills a keyboard selection with the accent only in an active window, so
        // the stage is made active before the rows are built.
        QApplication::setActiveWindow(stage);
        auto *list = column(stage, 6);
        auto *layout = static_cast<QVBoxLayout *>(list->layout());
        layout->addWidget(new PileRow(design,
                                      topic(QStringLiteral("Au repos : Qt 6.8 change la gestion des polices"), 6,
                                            QStringLiteral("Le moteur de rendu passe à HarfBuzz partout."), 0, 45),
                                      false, false, list));
        auto *hovered =
            new PileRow(design, topic(QStringLiteral("Survolé : une faille dans libxml2"), 9, std::nullopt, 2, 30),
                        false, false, list);
        layout->addWidget(hovered);
        layout->addWidget(new PileRow(design,
                                      topic(QStringLiteral("Sélectionné avec le clavier : un titre assez long pour "
                                                           "passer sur deux lignes et se faire couper à la fin de "
                                                           "la deuxième ligne sans déborder"),
                                            8,
                                            QStringLiteral("Résumé en une ligne, qui peut lui aussi tenir sur deux "
                                                           "lignes lorsqu’il est long, et se couper ensuite."),
                                            3, 90),
                                      true, true, list));
        layout->addWidget(new PileRow(
            design,
            topic(QStringLiteral("Sélectionné sans le clavier : pépite"), 10, QStringLiteral("Une pépite."), 0, 120),
            true, false, list));
        // The score stays 8 while readLevel says nothing was read, and the project is absent, so
        // one row covers both conditions.
        Topic unread = topic(QStringLiteral("Rien n’a pu être lu"), 8, std::nullopt, 1, 60);
        unread.readLevel = ReadLevel::none;
        unread.gallery = Gallery::surface;
        unread.project.reset();
        layout->addWidget(new PileRow(design, unread, true, true, list));
        // The builder runs before the stage is shown, so the hover is queued and arrives once
        // events are processed on the laid-out stage. With hovered as the context object, Qt drops
        // the call if the row is deleted first.
        QMetaObject::invokeMethod(
            hovered, [hovered] { hover(hovered); }, Qt::QueuedConnection);
        return list;
    });
    EXPECT_EQ(saved.size(), 2);
}

TEST(PanelField, FocusedBorderFollowsTheAccentAtOnce)
{
    // Not const, unlike in the screenshot tests, because the accent is changed through it.
    test::DesignEnvironment design;
    AccentState &accent = design.accent;
    PanelField field(design);
    // Pins the light palette, so that the border can be compared with the light variants below.
    field.setPalette(Theme::palette(ColorScheme::Light));
    EXPECT_EQ(field.borderColor().rgba(), Theme::line().light().rgba());
    field.setFocusedLook(true);
    // No event is processed between setValue and the check, so the border has to give the new
    // accent right away, not after a queued update or an animation step. The second change shows
    // that it keeps following and did not just pick up the first accent.
    accent.setValue(AccentTheme::indigo);
    EXPECT_EQ(field.borderColor().rgb(), AccentPalette::of(AccentTheme::indigo).accent.light().rgb());
    accent.setValue(AccentTheme::lagune);
    EXPECT_EQ(field.borderColor().rgb(), AccentPalette::of(AccentTheme::lagune).accent.light().rgb());
    EXPECT_EQ(field.font().pixelSize(), 13);
}

TEST(DesignRender, FieldsSourcesAndInsets)
{
    const test::DesignEnvironment design;
    const QStringList saved = test::saveScreenshots(QStringLiteral("panels"), 560, [&design](QWidget *stage) {
        auto *list = column(stage, 14);
        auto *layout = static_cast<QVBoxLayout *>(list->layout());
        auto *field = new PanelField(design, list);
        field->setPlaceholderText(QStringLiteral("Un lien, une idée…"));
        layout->addWidget(field);
        auto *focused = new PanelField(design, list);
        focused->setText(QStringLiteral("https://www.qt.io/blog"));
        // Forces the focused look without real keyboard focus, which a stage kept off the screen
        // cannot be relied on to give.
        focused->setFocusedLook(true);
        layout->addWidget(focused);
        // Bold, code, italic, strikethrough, two links with different schemes and a line that
        // starts with # share one label, so a single picture shows how each of them is drawn.
        layout->addWidget(new Inset(
            QStringLiteral("Pourquoi pour toi"),
            new InlineMarkdownLabel(design,
                                    QStringLiteral("Ton projet **pelko** utilise `QFontDatabase` : la *nouvelle* API "
                                                   "change ~~tout~~ le chargement des polices. Voir [l’annonce]"
                                                   "(https://www.qt.io/blog) ou [ce fichier](file:///etc/passwd).\n"
                                                   "# reste littéral")),
            list));
        layout->addWidget(new SourceList(
            design,
            {{QStringLiteral("Annonce de Qt 6.8"), QUrl(QStringLiteral("https://www.qt.io/blog/qt-6.8"))},
             {QStringLiteral("Un titre de source très long qui doit être coupé sur une seule "
                             "ligne sans déborder de la liste"),
              QUrl(QStringLiteral("https://example.org/a/very/long/path"))},
             {QStringLiteral("Notes de version"), QUrl(QStringLiteral("https://example.org/notes"))}},
            list));
        auto *icons = new QWidget(list);
        auto *iconRow = new QGridLayout(icons);
        iconRow->setContentsMargins(0, 0, 0, 0);
        int index = 0;
        for (const QString &name : Icons::names()) {
            auto *label = new QLabel(icons);
            // The ink is resolved against the stage, which carries the palette of the scheme being
            // drawn; a pixmap holds fixed pixels and would not adapt later.
            label->setPixmap(Icons::pixmap(name, 20, Theme::ink().in(*stage)));
            label->setToolTip(name);
            // Eighteen icons to a row: index 20 lands in row 1, column 2.
            iconRow->addWidget(label, index / 18, index % 18);
            ++index;
        }
        layout->addWidget(icons);
        auto *mist = new MistBackground(list);
        mist->setFixedHeight(90);
        layout->addWidget(mist);
        layout->addStretch(1);
        return list;
    });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace

namespace {

// The checks every screenshot passes: a flat picture or a dark one as light as the light one fails.
TEST(PictureChecks, AFlatPictureShowsNothingAndTheDarkOneMustBeDarker)
{
    QImage flat(200, 120, QImage::Format_RGB32);
    flat.fill(QColor(245, 242, 236));
    EXPECT_FALSE(test::showsSomething(flat));
    EXPECT_FALSE(test::showsSomething(QImage())) << "no picture";

    QImage framed = flat; // a hairline frame only: two colours
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height, so the rectangle is shrunk to keep the right and bottom edges inside the image. The
    // temporary painter ends with the statement, before the picture is read.
    QPainter(&framed).drawRect(framed.rect().adjusted(0, 0, -1, -1));
    EXPECT_FALSE(test::showsSomething(framed));

    // QImage shares its pixels until one copy is written to, so painting on drawn leaves flat as
    // it was.
    QImage drawn = flat;
    {
        // The inner block ends the painter before the image is checked and copied.
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(232, 84, 28));
        p.drawEllipse(QRectF(20, 20, 80, 80));
    }
    EXPECT_TRUE(test::showsSomething(drawn));

    // Inverting turns the background (245, 242, 236) into (10, 13, 19), which gives a dark picture
    // with the same shapes.
    QImage night = drawn;
    night.invertPixels();
    EXPECT_TRUE(test::darkerThan(night, drawn));
    EXPECT_FALSE(test::darkerThan(drawn, night));
    EXPECT_FALSE(test::darkerThan(drawn, drawn)) << "as light is not darker";
}

} // namespace

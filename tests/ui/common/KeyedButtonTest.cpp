/*
 * Checks a button that carries a one-character key cap: the shortcut derived from its key, the
 * clicks it reports, its size hints, its painted fill and the pictures saved of its forms. The
 * shortcut table needs no widget. The other tests first make a TestContext, whose design the
 * buttons are built with, and declaring it first makes it outlive them. Where keys or painted
 * pixels matter, the buttons go into a Window that must be shown before anything is sent or read.
 */
#include "ui/common/controls/KeyedButton.h"
#include "model/AccentTheme.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;

namespace {

// Both cases of a letter give the same sequence, and an accented letter counts as one character.
// An empty key, two characters or a lone space give no sequence at all, rather than an empty one.
TEST(KeyedButtonKeys, shortcutIsTheOneCharacterLowerCasedWithoutModifiers)
{
    const struct {
        QString key;
        std::optional<QKeySequence> sequence;
    } cases[] = {
        {QStringLiteral("G"), QKeySequence(Qt::Key_G)},
        {QStringLiteral("g"), QKeySequence(Qt::Key_G)},
        {QStringLiteral("3"), QKeySequence(Qt::Key_3)},
        {QStringLiteral("é"), QKeySequence(Qt::Key_Eacute)},
        {QString(), std::nullopt},
        {QStringLiteral("GL"), std::nullopt},
        {QStringLiteral(" "), std::nullopt},
    };
    // The cases share one assertion, so the key is printed to tell which one failed.
    for (const auto &one : cases)
        EXPECT_EQ(KeyedButton::shortcutFor(one.key), one.sequence) << one.key.toStdString();
}

// A window holding buttons, shown and active, so that window shortcuts reach them.
struct Window {
    // Held by value and declared before the column, because members are initialised in order and
    // the layout needs a live widget. Buttons parented to it are deleted with it, so the tests
    // never delete them.
    QWidget widget;
    QVBoxLayout *column = new QVBoxLayout(&widget);
    Window() { widget.resize(420, 300); }
    // Call it once the buttons are in the column. A window that fails to become active is reported
    // here, but the test goes on.
    void show()
    {
        widget.show();
        QApplication::setActiveWindow(&widget);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&widget));
    }
};

TEST(KeyedButton, theKeyAloneTriggersLikeAClick)
{
    test::TestContext ctx;
    Window window;
    // One button for each sort of key: upper case, lower case, a drawn sign and none. The last has
    // no spy and takes part only by being built and shown with an empty key.
    auto *later = new KeyedButton(ctx.context.design, KeyedButton::Kind::quiet, QStringLiteral("Plus tard"),
                                  QStringLiteral("L"), true, &window.widget);
    auto *keep = new PrimaryActionButton(ctx.context.design, QStringLiteral("C’est fait"), QStringLiteral("d"),
                                         QStringLiteral("checkmark"), false, &window.widget);
    auto *odd = new KeyedButton(ctx.context.design, KeyedButton::Kind::quiet, QStringLiteral("Retirer"),
                                QStringLiteral("⌫"), true, &window.widget);
    auto *none = new KeyedButton(ctx.context.design, KeyedButton::Kind::quiet, QStringLiteral("Rien"), QString(), true,
                                 &window.widget);
    // The casts give the braced list a single element type, which the two button classes would
    // not.
    for (QWidget *w : {static_cast<QWidget *>(later), static_cast<QWidget *>(keep), static_cast<QWidget *>(odd),
                       static_cast<QWidget *>(none)})
        window.column->addWidget(w);
    window.show();
    // The spies add up over the whole test, so each expected count is a running total: for "L", 1
    // after the key, still 1 after Ctrl and Shift, 2 after the mouse.
    QSignalSpy laterClicks(later, &QAbstractButton::clicked);
    QSignalSpy keepClicks(keep, &QAbstractButton::clicked);
    QSignalSpy oddClicks(odd, &QAbstractButton::clicked);

    // Keys go to the window's widget, not to a button, so a click can't come from the button's own
    // key handling.
    QTest::keyClick(&window.widget, Qt::Key_L);
    EXPECT_EQ(laterClicks.count(), 1) << "an upper-case key is pressed as its letter alone";
    QTest::keyClick(&window.widget, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(&window.widget, Qt::Key_L, Qt::ShiftModifier);
    EXPECT_EQ(laterClicks.count(), 1) << "no modifier may be held";
    QTest::keyClick(&window.widget, Qt::Key_D);
    EXPECT_EQ(keepClicks.count(), 1);
    QTest::keyClick(&window.widget, Qt::Key_Backspace);
    EXPECT_EQ(oddClicks.count(), 0) << "a drawn sign shows in the cap but no key produces it";
    QTest::mouseClick(later, Qt::LeftButton);
    EXPECT_EQ(laterClicks.count(), 2);
    later->setEnabled(false);
    QTest::keyClick(&window.widget, Qt::Key_L);
    EXPECT_EQ(laterClicks.count(), 2) << "a disabled button ignores its key";
}

TEST(KeyedButton, sizesFollowTheFormAndLabelsAreNeverCut)
{
    test::TestContext ctx;
    const auto &env = ctx.context.design;
    // Size hints can be asked of buttons that have no parent and are never shown.
    KeyedButton shortOne(env, KeyedButton::Kind::quiet, QStringLiteral("Lu"), QStringLiteral("L"), true);
    KeyedButton longOne(env, KeyedButton::Kind::quiet,
                        QStringLiteral("Remettre dans la réserve pour une autre semaine"), QStringLiteral("L"), true);
    EXPECT_EQ(shortOne.sizeHint().height(), 38);
    // A margin of 200 pixels shows that the hint grows with the label.
    EXPECT_GT(longOne.sizeHint().width(), shortOne.sizeHint().width() + 200);
    EXPECT_EQ(longOne.minimumSizeHint().width(), longOne.sizeHint().width()) << "compact: hugs its content";
    KeyedButton regular(env, KeyedButton::Kind::quiet, QStringLiteral("Lu"), QStringLiteral("L"), false);
    EXPECT_EQ(regular.sizeHint().height(), 36);
    EXPECT_EQ(regular.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    PrimaryActionButton primary(env, QStringLiteral("Lancer"), QStringLiteral("G"), QString(), false);
    PrimaryActionButton withSymbol(env, QStringLiteral("Lancer"), QStringLiteral("G"), QStringLiteral("terminal"),
                                   false);
    EXPECT_EQ(primary.sizeHint().height(), 44);
    // Label and key are the same in both, so their widths cancel out and only the symbol and one
    // spacing remain.
    EXPECT_EQ(withSymbol.sizeHint().width() - primary.sizeHint().width(),
              int(KeyedButton::symbolSide + KeyedButton::metrics(KeyedButton::Kind::primary, false).spacing));
}

TEST(KeyedButton, primaryFillFollowsTheAccentAtOnceAndQuietCompactHasNoFillAtRest)
{
    test::TestContext ctx;
    Window window;
    auto *primary = new PrimaryActionButton(ctx.context.design, QStringLiteral("Lancer"), QStringLiteral("G"),
                                            QString(), true, &window.widget);
    auto *quiet = new KeyedButton(ctx.context.design, KeyedButton::Kind::quiet, QStringLiteral("Plus tard"),
                                  QStringLiteral("L"), true, &window.widget);
    window.column->addWidget(primary);
    window.column->addWidget(quiet);
    window.show();
    test::settle(window.widget);
    // Each call paints the widget anew, so the pixel shows its state at that moment.
    const auto pixel = [](QWidget *w, QPoint at) { return w->grab().toImage().pixelColor(at); };
    // Half the height in from the left passes the capsule's round end, and 14 above the middle
    // stays clear of the label: a height of 40 would give (24, 6).
    const QPoint inside(4 + primary->height() / 2, primary->height() / 2 - 14);
    // Nothing waits between setting the accent and reading the pixel, so a fill that faded to its
    // new colour would fail. The second accent proves that the fill changes.
    ctx.accent.setValue(AccentTheme::braise);
    EXPECT_EQ(pixel(primary, inside).rgb(), QColor(0xE8, 0x54, 0x2F).rgb());
    ctx.accent.setValue(AccentTheme::lagune);
    EXPECT_EQ(pixel(primary, inside).rgb(), QColor(0x0E, 0x85, 0x82).rgb());
    const QColor rest = pixel(quiet, QPoint(4 + quiet->height() / 2, 6));
    EXPECT_EQ(rest.rgb(), quiet->palette().color(quiet->backgroundRole()).rgb())
        << "a compact quiet button shows no capsule until hovered";
}

TEST(KeyedButtonScreens, quietAndPrimaryInBothForms)
{
    test::TestContext ctx;
    const auto saved = test::saveScreens(
        ctx, QStringLiteral("topic"), QStringLiteral("keyed-buttons"), QSize(460, 250), [&](QWidget *stage) {
            auto *box = new QWidget(stage);
            auto *column = new QVBoxLayout(box);
            column->setContentsMargins(18, 18, 18, 18);
            column->setSpacing(10);
            const auto &env = ctx.context.design;
            // The row has no parent until addLayout hands it to the column; its buttons already
            // belong to the box.
            auto *row = new QHBoxLayout;
            row->addWidget(new PrimaryActionButton(env, QStringLiteral("C’est fait"), QStringLiteral("D"),
                                                   QStringLiteral("checkmark"), true, box));
            row->addWidget(new KeyedButton(env, KeyedButton::Kind::quiet, QStringLiteral("Plus tard"),
                                           QStringLiteral("L"), true, box));
            // Takes the spare width, so the compact buttons keep to the left at their own widths.
            row->addStretch(1);
            column->addLayout(row);
            column->addWidget(new PrimaryActionButton(env, QStringLiteral("Lancer dans Claude Code"),
                                                      QStringLiteral("G"), QStringLiteral("terminal"), false, box));
            column->addWidget(new KeyedButton(env, KeyedButton::Kind::quiet, QStringLiteral("Remettre en réserve"),
                                              QStringLiteral("R"), false, box));
            column->addStretch(1);
            return box;
        });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace

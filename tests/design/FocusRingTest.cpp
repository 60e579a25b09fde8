// The focus ring: one look for every control the design system draws, shown when the keyboard put
// the focus there (Tab, or the application giving the keyboard to what came to the front).

#include "design/FocusRing.h"
#include "design/AccentPalette.h"
#include "design/SegmentedControl.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "support/DesignEnvironment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

// How many pixels of `widget`'s picture are the accent colour.
int accentPixels(QWidget &widget, const Environment &env)
{
    const QImage picture = widget.grab().toImage();
    const QColor accent = AccentPalette::of(env.accent.value()).accent.in(widget);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            count += std::abs(pixel.red() - accent.red()) < 24 && std::abs(pixel.green() - accent.green()) < 24 &&
                std::abs(pixel.blue() - accent.blue()) < 24;
        }
    }
    return count;
}

TEST(FocusRing, ShowsOnEveryControlOnceTheKeyboardPutTheFocusThere)
{
    test::DesignEnvironment env;
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *first = new TextAction(env, QStringLiteral("Premier"), &window);
    auto *action = new TextAction(env, QStringLiteral("Une action"), &window);
    auto *toggle = new Switch(env, &window);
    auto *segments = new SegmentedControl(env, {QStringLiteral("Un"), QStringLiteral("Deux")}, &window);
    for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(action), static_cast<QWidget *>(toggle),
                       static_cast<QWidget *>(segments)})
        row->addWidget(w);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Focus a click left: no ring (the text action has no accent of its own to confuse the count).
    action->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(action->hasFocus());
    EXPECT_FALSE(FocusRing::shown(*action));
    EXPECT_EQ(accentPixels(*action, env), 0);

    // Tab: the ring shows on each control in turn, and only on the one that holds the keyboard.
    first->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), action);
    EXPECT_TRUE(FocusRing::shown(*action));
    EXPECT_GT(accentPixels(*action, env), 20);
    EXPECT_FALSE(FocusRing::shown(*first));
    QTest::keyClick(action, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), toggle);
    EXPECT_TRUE(FocusRing::shown(*toggle));
    EXPECT_EQ(accentPixels(*action, env), 0);
    QTest::keyClick(toggle, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), segments);
    EXPECT_TRUE(FocusRing::shown(*segments));
    EXPECT_GT(accentPixels(*segments, env), 20);

    // A window that is not in front shows none.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(FocusRing::shown(*segments));
}

TEST(FocusRing, TheApplicationGivingTheKeyboardShowsItAtOnce)
{
    test::DesignEnvironment env;
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *action = new TextAction(env, QStringLiteral("Continuer"), &window);
    row->addWidget(action);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);
    FocusRing::giveFocus(action);
    EXPECT_TRUE(action->hasFocus());
    EXPECT_TRUE(FocusRing::shown(*action));
    // Return presses the focused action, as Space does.
    int pressed = 0;
    QObject::connect(action, &QAbstractButton::clicked, action, [&pressed] { ++pressed; });
    QTest::keyClick(action, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }, 2000));
    QTest::keyClick(action, Qt::Key_Return, Qt::ControlModifier); // not a plain Return
    QTest::keyClick(action, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 2; }, 2000));
}

} // namespace

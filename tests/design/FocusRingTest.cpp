// The focus ring: one look for every control the design system draws, shown when the keyboard put
// the focus there (Tab, or the application giving the keyboard to what came to the front).

#include "design/FocusRing.h"
#include "design/AccentPalette.h"
#include "design/FocusHalo.h"
#include "design/SegmentedControl.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "support/DesignEnvironment.h"
#include "support/Waits.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace pelko;
using namespace pelko::design;

namespace {

// How many pixels of the window's picture in and round `widget` (as far as a ring drawn outside
// it goes) are the accent colour.
int accentPixels(QWidget &widget, const Environment &env)
{
    const QRect around(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    const QImage picture =
        widget.window()
            ->grab(around.adjusted(-FocusHalo::margin, -FocusHalo::margin, FocusHalo::margin, FocusHalo::margin))
            .toImage();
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

// The ring of an action drawn as bare text (a link): Tab makes it show, clearly, round the action,
// and it stands outside the text: no pixel of a letter changes when it shows, nor any pixel
// touching one; the action keeps the size of its text.
TEST(FocusRing, ALinksRingStandsClearOfItsLetters)
{
    test::DesignEnvironment env;
    for (const QString &text : {QStringLiteral("choisis-le"), QStringLiteral("Voir un bilan d’exemple"),
                                QStringLiteral("Tout voir dans la Bibliothèque ›"), QStringLiteral("Éjà, Wq")}) {
        SCOPED_TRACE(text.toStdString());
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(24, 24, 24, 24);
        row->setSpacing(24);
        auto *before = new QLineEdit(&window);
        auto *action = new TextAction(env, text, &window);
        row->addWidget(before);
        row->addWidget(action);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(action->sizeHint().height(), int(std::ceil(QFontMetricsF(action->font()).height())))
            << "no room taken from the layout";
        before->setFocus(Qt::MouseFocusReason);
        const QImage letters = action->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect around = action->geometry().adjusted(-12, -12, 12, 12);
        const QImage rest = window.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), action);
        ASSERT_TRUE(FocusRing::shown(*action));
        const QImage focused = window.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(rest.size(), focused.size());

        const auto distance = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        };
        const QRgb ground = letters.pixel(0, 0); // the window's colour
        // A letter's pixel, in the picture round the action.
        const auto ink = [&](int x, int y) {
            const QPoint at = QPoint(x, y) - QPoint(12, 12);
            return letters.rect().contains(at) && distance(letters.pixel(at), ground) > 60;
        };
        int ring = 0;
        QStringList crossed;
        for (int y = 0; y < rest.height(); ++y) {
            for (int x = 0; x < rest.width(); ++x) {
                if (distance(rest.pixel(x, y), focused.pixel(x, y)) <= 24)
                    continue;
                ++ring;
                bool nearInk = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        nearInk = nearInk || ink(x + dx, y + dy);
                if (nearInk)
                    crossed << QStringLiteral("(%1, %2)").arg(x - 12).arg(y - 12);
            }
        }
        EXPECT_GT(ring, 2 * (action->width() + action->height())) << "a ring all round the action";
        EXPECT_TRUE(crossed.isEmpty()) << crossed.size() << " pixels of the ring on or beside a letter: "
                                       << crossed.mid(0, 12).join(u' ').toStdString();
    }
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }, pelko::test::waitMs()));
    QTest::keyClick(action, Qt::Key_Return, Qt::ControlModifier); // not a plain Return
    QTest::keyClick(action, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 2; }, pelko::test::waitMs()));
}

} // namespace

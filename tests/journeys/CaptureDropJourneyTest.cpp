// Journey 10: a link dragged from another program onto the capture window. The press that starts
// the drag lands in the other program's window, which the window manager makes the active one:
// the capture window waits for the drag to end instead of closing, takes the dropped link, and
// takes the keyboard back so that the person writes why.

#include "Journey.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

using namespace pelko;
using namespace pelko::journeys;

namespace {

QString dragSourceProgram()
{
    return QStringLiteral(PELKO_BINARY_DIR "/pelko-test-drag-source");
}

} // namespace

TEST(CaptureDropJourney, ALinkDraggedFromAnotherProgramLandsInTheCaptureWindow)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    const QString link = journey.site.url(QStringLiteral("/glisse")).toString();
    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();

    // The other program (a browser, say) has a window at the screen's left.
    auto source = journey.start(dragSourceProgram(), {link, QStringLiteral("20"), QStringLiteral("80")});
    ASSERT_TRUE(source->waitForLog("drag source: shown", kWaitMs)) << source->log().toStdString();
    const auto sourceWindow = journey.desktop.xdotool({"search", "--sync", "--onlyvisible", "--name", "^drag source$"});
    ASSERT_TRUE(sourceWindow && !sourceWindow->isEmpty());

    const QString placeholder = QStringLiteral("Colle, glisse ou tape une idée…");
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    const auto captureShown = [&] {
        for (const test::AccessibleNode &node : screen.shown())
            if (node.description == placeholder || node.name == placeholder)
                return true;
        return false;
    };
    const QPoint from(20 + 180, 80 + 60);

    // Where the window in front is, as the X server has it.
    const auto activeRect = [&]() -> std::optional<QRect> {
        const auto said = journey.desktop.xdotool({"getactivewindow", "getwindowgeometry"});
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(said.value_or(QString()));
        if (!match.hasMatch())
            return std::nullopt;
        return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                     match.captured(4).toInt());
    };

    // The capture key: the window opens in the middle of the screen, and stays there as its
    // content settles once shown.
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+alt+space")));
    ASSERT_TRUE(screen.waitFor(placeholder, {}, kWaitMs)) << screen.describe().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.inFront(); }, kWaitMs));
    const QPoint middle = journey.desktop.workArea().center();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto rect = activeRect();
            return rect && (rect->center() - middle).manhattanLength() <= 2;
        },
        kWaitMs))
        << "in front at " << activeRect().value_or(QRect()).topLeft().x() << ","
        << activeRect().value_or(QRect()).topLeft().y() << ", the middle is " << middle.x() << "," << middle.y();

    // A plain click in the other program, without a drag, closes the capture window.
    ASSERT_TRUE(journey.desktop.click(from));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !captureShown(); }, kWaitMs)) << screen.describe().toStdString();

    // The capture key opens the capture window in the middle of the screen, in front.
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+alt+space")));
    const auto field = screen.waitFor(placeholder, {}, kWaitMs);
    ASSERT_TRUE(field) << screen.describe().toStdString() << pelko->log().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.inFront(); }, kWaitMs));
    const auto active = [&] { return journey.desktop.xdotool({"getactivewindow"}).value_or(QStringLiteral("?")); };
    const QString captureWindow = active();

    // The person presses on the link in the other window and drags it, at a person's pace, to
    // the capture field.
    const QPoint to = field->centre();
    const auto moveTo = [&](QPoint at) {
        return journey.desktop.xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.08"})
            .has_value();
    };
    ASSERT_TRUE(moveTo(from));
    ASSERT_TRUE(journey.desktop.xdotool({"mousedown", "1"}));
    ASSERT_TRUE(source->waitForLog("drag source: pressed", kWaitMs)) << source->log().toStdString();
    ASSERT_TRUE(moveTo(from + QPoint(12, 0)));
    ASSERT_TRUE(source->waitForLog("drag source: drag started", kWaitMs)) << source->log().toStdString();
    const QString whileDragging = active();
    constexpr int steps = 16;
    for (int i = 1; i <= steps; ++i)
        ASSERT_TRUE(moveTo(from + (to - from) * i / steps));
    // Held over the field a moment, as a person aims.
    ASSERT_TRUE(moveTo(to + QPoint(2, 1)));
    ASSERT_TRUE(moveTo(to));
    const QString beforeDrop = active();
    std::cout << "active window: capture " << captureWindow.toStdString() << ", source "
              << sourceWindow->section(u'\n', 0, 0).toStdString() << ", while dragging " << whileDragging.toStdString()
              << ", before the drop " << beforeDrop.toStdString() << std::endl;
    ASSERT_TRUE(journey.desktop.xdotool({"mouseup", "1"}));
    ASSERT_TRUE(source->waitForLog("drag source: drag ended", kWaitMs)) << source->log().toStdString();
    EXPECT_TRUE(source->log().contains("drag source: drag ended, dropped")) << source->log().toStdString();

    // The capture window took the link: its form asks why, with the keyboard there.
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Pourquoi ?"), {}, kWaitMs))
        << screen.describe().toStdString() << pelko->log().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.inFront(); }, kWaitMs)) << active().toStdString();
    journey.screenshot(QStringLiteral("capture-after-drop"));
    ASSERT_TRUE(journey.desktop.type(QStringLiteral("vu dans le navigateur")));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(journey.waitForStore([&](const QList<Topic> &topics) {
        return std::any_of(topics.cbegin(), topics.cend(), [&](const Topic &t) {
            return t.status == TopicStatus::pending && t.capturedURL && t.capturedURL->toString() == link &&
                t.decodeTexts().why == QStringLiteral("vu dans le navigateur");
        });
    })) << journey.storeBytes().toStdString();
}

#include "support/Screens.h"

#include "design/Theme.h"
#include "design/Tween.h"
#include "support/TestContext.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace pelko::test {

Look lookOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ++counts[line[x]];
            sum += qGray(line[x]);
        }
    }
    const qint64 pixels = qint64(image.width()) * image.height();
    qint64 background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        background = std::max(background, it.value());
    return {int(std::min<qsizetype>(counts.size(), 64)), pixels - background, pixels ? sum / double(pixels) : 0};
}

testing::AssertionResult showsSomething(const QImage &picture)
{
    if (picture.isNull())
        return testing::AssertionFailure() << "no picture";
    const Look look = lookOf(picture);
    if (look.colours < 3 || look.drawnPixels < 200)
        return testing::AssertionFailure()
            << "the picture (" << picture.width() << "×" << picture.height() << ") is one flat colour: " << look.colours
            << " colours, " << look.drawnPixels << " pixels off the background";
    return testing::AssertionSuccess();
}

testing::AssertionResult showsSomething(const QString &path)
{
    const QImage picture(path);
    if (picture.isNull())
        return testing::AssertionFailure() << qPrintable(path) << " cannot be read";
    return showsSomething(picture) << " (" << qPrintable(path) << ")";
}

testing::AssertionResult darkerThan(const QImage &dark, const QImage &light)
{
    const double darkLightness = lookOf(dark).lightness;
    const double lightLightness = lookOf(light).lightness;
    if (dark.isNull() || light.isNull() || darkLightness >= lightLightness)
        return testing::AssertionFailure() << "the dark picture (mean lightness " << darkLightness
                                           << ") is not darker than the light one (" << lightLightness << ")";
    return testing::AssertionSuccess();
}

testing::AssertionResult darkerThan(const QString &darkPath, const QString &lightPath)
{
    return darkerThan(QImage(darkPath), QImage(lightPath)) << " (" << qPrintable(darkPath) << ")";
}

void settle(QWidget &widget)
{
    QCoreApplication::processEvents();
    [[maybe_unused]] const bool ended = QTest::qWaitFor(
        [&widget] {
            const auto tweens = widget.findChildren<design::Tween *>();
            // Other moves that end (a card's drop, a fade), not the endless ones (a spinner).
            const auto moves = widget.findChildren<QAbstractAnimation *>();
            return std::none_of(tweens.begin(), tweens.end(), [](const design::Tween *t) { return t->running(); }) &&
                std::none_of(moves.begin(), moves.end(), [](const QAbstractAnimation *a) {
                       return a->state() == QAbstractAnimation::Running && a->totalDuration() >= 0;
                   });
        },
        5000);
    QCoreApplication::processEvents();
}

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

} // namespace pelko::test

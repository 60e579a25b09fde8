#include "Render.h"

#include "design/Theme.h"
#include "design/Tween.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace pelko::test {

namespace {

constexpr int kStageMargin = 16;
constexpr int kSettleLimitMs = 5000;

} // namespace

QString screenshotFolder()
{
    return QStringLiteral(PELKO_BINARY_DIR "/screenshots/design");
}

QStringList saveScreenshots(const QString &name, int width, const std::function<QWidget *(QWidget *stage)> &build)
{
    QStringList saved;
    QDir().mkpath(screenshotFolder());
    for (const auto scheme : {platform::ColorScheme::Light, platform::ColorScheme::Dark}) {
        QWidget stage;
        stage.setAttribute(Qt::WA_DontShowOnScreen);
        stage.setPalette(design::Theme::palette(scheme));
        stage.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&stage);
        layout->setContentsMargins(kStageMargin, kStageMargin, kStageMargin, kStageMargin);
        layout->addWidget(build(&stage));
        stage.setFixedWidth(width);
        stage.show();
        stage.adjustSize();
        stage.resize(width, stage.heightForWidth(width) > 0 ? stage.heightForWidth(width) : stage.sizeHint().height());
        // Let queued hovers run and every hover or selection animation end before the picture.
        QCoreApplication::processEvents();
        QTest::qWaitFor(
            [&stage] {
                const auto tweens = stage.findChildren<design::Tween *>();
                return std::none_of(tweens.begin(), tweens.end(), [](const design::Tween *t) { return t->running(); });
            },
            kSettleLimitMs);
        const QString path = QStringLiteral("%1/%2-%3.png")
                                 .arg(screenshotFolder(), name,
                                      scheme == platform::ColorScheme::Dark ? QStringLiteral("dark")
                                                                            : QStringLiteral("light"));
        if (stage.grab().save(path))
            saved << path;
    }
    return saved;
}

} // namespace pelko::test

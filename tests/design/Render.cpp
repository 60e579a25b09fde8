/*
 * Renders the widget a caller builds once in the light and once in the dark scheme, each time on a
 * fresh stage that is laid out, shown off screen, settled, grabbed and saved as a PNG. Both
 * pictures are kept so that they can be compared after the loop. Failed checks are recorded
 * without stopping, so the caller still gets whichever paths were saved.
 */
#include "Render.h"

#include "design/Theme.h"
#include "support/Screens.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace pelko::test {

namespace {

constexpr int kStageMargin = 16;

} // namespace

QString screenshotFolder()
{
    return QStringLiteral(PELKO_BINARY_DIR "/screenshots/design");
}

QStringList saveScreenshots(const QString &name, int width, const std::function<QWidget *(QWidget *stage)> &build)
{
    QStringList saved;
    QImage pictures[2];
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
        // heightForWidth is -1 when nothing in the layout wraps, and the size hint then gives the
        // height.
        stage.resize(width, stage.heightForWidth(width) > 0 ? stage.heightForWidth(width) : stage.sizeHint().height());
        settle(stage);
        const QString path =
            QStringLiteral("%1/%2-%3.png")
                .arg(screenshotFolder(), name,
                     scheme == platform::ColorScheme::Dark ? QStringLiteral("dark") : QStringLiteral("light"));
        // Slot 0 is light and slot 1 dark whatever the loop order, which the comparison after the
        // loop relies on.
        QImage &picture = pictures[scheme == platform::ColorScheme::Dark ? 1 : 0];
        picture = stage.grab().toImage();
        if (picture.save(path))
            saved << path;
        EXPECT_TRUE(showsSomething(picture)) << qPrintable(path);
    }
    EXPECT_TRUE(darkerThan(pictures[1], pictures[0])) << qPrintable(name);
    return saved;
}

} // namespace pelko::test

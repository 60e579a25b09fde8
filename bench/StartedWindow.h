#pragma once

#include "BenchHome.h"
#include "support/TestContext.h"
#include "ui/main/MainWindow.h"

#include <QDateTime>
#include <QFile>
#include <QNetworkProxy>
#include <QTest>

#include <memory>

namespace pelko::bench {

// Pelko started on a topic file written by Pelko with its start record, the main window shown
// and exposed: the topic list begins reading its file as it is made, the window comes after.
struct StartedWindow {
    explicit StartedWindow(const QByteArray &bytes)
    {
        const auto prepare = [&bytes, this](const QString &file) {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                qFatal("cannot write the topic file");
            out.close();
            writtenAgainByPelko(file);
            path = file;
        };
        ctx = std::make_unique<test::TestContext>(test::TestContext::FileStart{prepare, {}});
        // The topic file's record was made now: the week's topics are in it.
        ctx->clock.set(QDateTime::currentDateTimeUtc());
        ctx->network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
        ctx->preferences.setOnboarded(true);
        ctx->preferences.setCalibrationStart(ctx->clock.now().addYears(-1));
        ctx->preferences.setCalibrated(true);
        window = std::make_unique<ui::main::MainWindow>(*ctx);
        window->show();
        window->activateWindow();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
    StartedWindow(const StartedWindow &) = delete;
    StartedWindow &operator=(const StartedWindow &) = delete;
    ~StartedWindow()
    {
        window.reset();
        if (ctx)
            ctx->topicFile.flush();
    }

    QString path;
    std::unique_ptr<test::TestContext> ctx;
    std::unique_ptr<ui::main::MainWindow> window;
    bool exposed = false;
};

} // namespace pelko::bench

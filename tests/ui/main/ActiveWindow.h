#pragma once

#include "app/AppContext.h"
#include "ui/main/MainWindow.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace pelko::test {

// The main window made on `context` into `window`, shown and made the active window, as a person
// finds it after starting Pelko.
inline ui::main::MainWindow &openActive(std::unique_ptr<ui::main::MainWindow> &window, const app::AppContext &context)
{
    window = std::make_unique<ui::main::MainWindow>(context);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
}

} // namespace pelko::test

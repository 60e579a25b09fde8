#pragma once

#include "app/UiState.h"
#include "support/Waits.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SearchField.h"
#include "ui/main/SearchResults.h"

#include <QLineEdit>
#include <QTest>

namespace pelko::test {

// Asks for the window's search field (as Ctrl+K does), types `query` there and waits for the
// results on screen: they, or none when the field never took the keyboard or nothing came.
inline ui::main::SearchResults *searchFor(app::UiState &ui, ui::main::MainWindow &window, const QString &query)
{
    ui.setSearchFocused(true);
    QLineEdit *field = window.searchField()->edit();
    if (!QTest::qWaitFor([&] { return field->hasFocus(); }, pelko::test::waitMs()))
        return nullptr;
    QTest::keyClicks(field, query);
    ui::main::SearchResults *results = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            results = window.contentArea()->searchResults();
            return results && results->isVisible() && results->showsResults();
        },
        pelko::test::waitMs());
    return shown ? results : nullptr;
}

} // namespace pelko::test

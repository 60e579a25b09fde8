#pragma once

#include <QWidget>

class QLineEdit;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class TextAction;
}

namespace pelko::ui::main {

// The search field of the main window's toolbar: it edits the interface state's query as it is
// typed (no delay, no trimming), Return asks the results to open their first topic, Escape
// clears the search and leaves the field, Down goes on into the results, and a search-focus
// request (Ctrl+K) puts the keyboard in it. An empty field shows the "Ctrl K" hint; a filled one a clear button.
class SearchField final : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 240;
    // The width it keeps when the header beside the toolbar needs room.
    static constexpr int narrowWidth = 170;
    static constexpr int height = 28;

    explicit SearchField(const app::AppContext &context, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    design::TextAction *clearButton() const { return m_clear; }
    bool showsHint() const;

signals:
    // Escape left the field: the window gives the keyboard back.
    void left();
    // The field took the keyboard: a search is likely to follow.
    void entered();
    // Down: the keyboard goes on into the results.
    void downPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeFocusRequest();
    void refreshTrailing();

    const app::AppContext &m_context;
    QLineEdit *m_edit;
    design::TextAction *m_clear;
    QWidget *m_hint;
};

} // namespace pelko::ui::main

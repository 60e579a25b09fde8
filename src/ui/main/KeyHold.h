#pragma once

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace pelko::ui::main {

// Holds the keys typed in a window while its content changes hands, and gives them, in order,
// to whatever has the keyboard once the new content is in. A person who opens a section and
// types at once (Ctrl+2 then ↓ D) means the new section: without the hold, the keys typed in the
// short moment before the new screen exists go to the sidebar or the field that had the keyboard.
// Shortcuts are not held (they are matched before a key reaches a widget); a hold ends by itself
// after `limitMs`, so no key is ever kept.
class KeyHold : public QObject {
public:
    static constexpr int limitMs = 1000;

    explicit KeyHold(QWidget *window);
    ~KeyHold() override;

    // Holds the window's keys from now on (again: keeps holding, the limit counted anew).
    void start();
    // Stops holding and hands the held keys to the widget with the keyboard, after the current
    // event (the window itself when no widget of it has the keyboard).
    void release();
    bool isHolding() const { return m_holding; }
    qsizetype heldCount() const { return qsizetype(m_held.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void deliver();

    QWidget *m_window;
    QTimer m_limit;
    bool m_holding = false;
    bool m_delivering = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_held;
};

} // namespace pelko::ui::main

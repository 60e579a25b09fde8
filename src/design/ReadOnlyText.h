#pragma once

#include <QAccessibleTextInterface>
#include <QString>

namespace pelko::design {

// The text an accessible object reads as, which no one edits nor selects: a screen reader reads a
// spin box's or a choice list's shown value from it ("08:00", "Langue du système").
class ReadOnlyText : public QAccessibleTextInterface {
public:
    // The whole text, as shown.
    virtual QString shownText() const = 0;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
};

} // namespace pelko::design

#pragma once

#include <QScrollArea>

namespace pelko::design {

// A scroll area of text inside a screen walked with the arrow keys (a topic's card): it scrolls
// with the wheel, and from the keyboard with Page Up, Page Down, Home and End once Tab reached it.
// A click on it leaves the keyboard with the screen, and the arrows always go on to the screen.
class ReadingScroll final : public QScrollArea {
    Q_OBJECT
public:
    explicit ReadingScroll(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace pelko::design

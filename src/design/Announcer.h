#pragma once

#include <QString>
#include <QWidget>

namespace pelko::design {

// Says a short sentence to a screen reader — what a key just did ("Mis en réserve.") — without
// moving the keyboard: a small notification object of the window, which shows itself anew with
// the sentence as its name each time (screen readers say a notification as it shows; Qt has no
// announcement event of its own). Nothing is drawn. Said after what the key moved the keyboard
// to, it comes after that object's name.
class Announcer : public QWidget {
    Q_OBJECT
public:
    // The announcer of `widget`'s window, made there on first use.
    static Announcer *of(QWidget *widget);
    // Says `sentence` through `widget`'s window (nothing without an assistive tool listening).
    static void say(QWidget *widget, const QString &sentence);

    // The latest sentence said.
    QString said() const { return accessibleName(); }
    void say(const QString &sentence);

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    explicit Announcer(QWidget *window);
};

} // namespace pelko::design

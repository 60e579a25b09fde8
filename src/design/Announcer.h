#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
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
    // Says `sentence` once the window told assistive tools nothing for a whole turn: after the
    // changes a key set off (a list made again, a hidden screen catching up). A reader working
    // through a flood of changes drops a notification shown before them.
    static void sayOnceQuiet(QWidget *widget, const QString &sentence);

    // The latest sentence said, or to be said once quiet.
    QString said() const { return accessibleName(); }
    // Whether a sentence waits for the window to be quiet.
    bool waiting() const { return m_quiet.isActive(); }
    void say(const QString &sentence);
    void sayOnceQuiet(const QString &sentence);

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    explicit Announcer(QWidget *window);
    void showSentence(const QString &sentence);
    void checkQuiet();

    // How long nothing is told before a waiting sentence is said (a fade showing a screen's
    // detail at its end tells it then), how long it waits at most, and how often it looks.
    static constexpr int quietMs = 150;
    static constexpr int mostMs = 1500;
    static constexpr int lookMs = 10;
    QTimer m_quiet;
    QString m_waiting;
    quint64 m_toldBefore = 0;
    QElapsedTimer m_since;    // since the sentence came
    QElapsedTimer m_quietFor; // since something was last told
};

} // namespace pelko::design

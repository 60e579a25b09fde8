#pragma once

#include <QString>
#include <QWidget>

namespace pelko::design {

// What a screen reader says on its own when a key's outcome shows nowhere near the keyboard
// ("Gardé pour plus tard", "3 sujets", "C’est prêt."): a notification of the window, of no size,
// that comes on screen again with the text as its name each time; a reader speaks a notification
// as it shows. One per window, made by the first say().
class SpokenNote final : public QWidget {
    Q_OBJECT

public:
    // Says `text` through the note of `from`'s window (nothing for an empty text or without a
    // window).
    static void say(QWidget *from, const QString &text);
    // The note of `window`, if one was made.
    static SpokenNote *of(const QWidget *window);

    QString text() const { return accessibleName(); }

private:
    explicit SpokenNote(QWidget *window);
    void sayNow(const QString &text);
};

} // namespace pelko::design

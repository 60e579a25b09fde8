/*
 * Has text announced by a screen reader through an empty child widget of the window. say()
 * resolves the window, looks its note up by object name through of(), creates one when there is
 * none, then hides, renames and shows it.
 */
#include "design/SpokenNote.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace pelko::design {

namespace {

constexpr char kNoteName[] = "pelkoSpokenNote";

QAccessibleInterface *noteAccessible(const QString &className, QObject *object)
{
    // Returning null for other classes leaves them to the remaining factories and Qt's own.
    if (className == QLatin1String(SpokenNote::staticMetaObject.className()))
        if (auto *note = qobject_cast<SpokenNote *>(object))
            return new QAccessibleWidget(note, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenNote::SpokenNote(QWidget *window) : QWidget(window)
{
    // A function-local static installs the factory once, before the first note can be shown.
    static const bool factory = [] {
        QAccessible::installFactory(noteAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QLatin1String(kNoteName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

SpokenNote *SpokenNote::of(const QWidget *window)
{
    return window ? window->findChild<SpokenNote *>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly) : nullptr;
}

void SpokenNote::say(QWidget *from, const QString &text)
{
    if (!from || text.trimmed().isEmpty())
        return;
    QWidget *window = from->window();
    SpokenNote *note = of(window);
    if (!note)
        note = new SpokenNote(window);
    note->sayNow(text);
}

void SpokenNote::sayNow(const QString &text)
{
    // Hidden then shown again: the same words said twice are still said.
    hide();
    // Named while still hidden, so the show that follows already carries the new words.
    setAccessibleName(text);
    raise();
    show();
}

} // namespace pelko::design

#include "design/Announcer.h"

#include "design/QuietPart.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <utility>

namespace pelko::design {

namespace {

constexpr char kName[] = "pelkoAnnouncer";

// A notification: a screen reader says its name when it shows.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        return s;
    }
};

QAccessibleInterface *announcerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && qobject_cast<Announcer *>(object))
        return new AnnouncerAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    static const bool factory = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QLatin1String(kName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // On screen (a screen reader says only what shows), a pixel in the window's corner, under
    // everything, drawing nothing.
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
    m_quiet.setInterval(lookMs);
    connect(&m_quiet, &QTimer::timeout, this, &Announcer::checkQuiet);
}

Announcer *Announcer::of(QWidget *widget)
{
    QWidget *window = widget ? widget->window() : nullptr;
    if (!window)
        return nullptr;
    if (auto *made = window->findChild<Announcer *>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        return made;
    return new Announcer(window);
}

void Announcer::say(QWidget *widget, const QString &sentence)
{
    if (Announcer *announcer = of(widget))
        announcer->say(sentence);
}

void Announcer::sayOnceQuiet(QWidget *widget, const QString &sentence)
{
    if (Announcer *announcer = of(widget))
        announcer->sayOnceQuiet(sentence);
}

void Announcer::say(const QString &sentence)
{
    m_quiet.stop();
    showSentence(sentence);
}

void Announcer::sayOnceQuiet(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    filterAccessibleEvents();
    m_waiting = sentence;
    setAccessibleName(sentence);
    m_toldBefore = accessibleEventsTold();
    m_since.start();
    m_quietFor.start();
    m_quiet.start();
}

void Announcer::checkQuiet()
{
    // What was told since the last look starts the quiet again.
    const quint64 told = accessibleEventsTold();
    if (told != m_toldBefore)
        m_quietFor.start();
    m_toldBefore = told;
    if (m_quietFor.elapsed() < quietMs && m_since.elapsed() < mostMs)
        return;
    m_quiet.stop();
    showSentence(std::exchange(m_waiting, QString()));
}

void Announcer::showSentence(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    // Hidden, named, shown again: the showing is what is said, with the name it has then.
    hide();
    setAccessibleName(sentence);
    if (!parentWidget() || !parentWidget()->isVisible())
        return;
    lower();
    show();
}

} // namespace pelko::design

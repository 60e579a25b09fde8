/*
 * Edits a time of day as two parts, the hour and the minutes, one of them marked. Keys, digits,
 * the wheel and assistive tools all end in setTime(), the single place where the time changes, a
 * repaint is requested and timeChanged goes out. type() keeps a first digit in m_typed between two
 * key presses, and mark() and step() drop it. Painting, partRect() and sizeHint() measure the same
 * "00" and colon, so they must change together.
 */
#include "design/TimeField.h"

#include "design/AccentPalette.h"
#include "design/PanelField.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/ValueAccessible.h"
#include "platform/Motion.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace pelko::design {

namespace {

const QString separator = QStringLiteral(":");

// The field as assistive tools see it: a spin box whose value is the time, in minutes of the day.
AccessibleValue timeFieldValue(TimeField *field)
{
    return {.role = QAccessible::SpinBox,
            .current = [field] { return field->time().msecsSinceStartOfDay() / 60000; },
            .set =
                [field](int value) {
                    // % keeps the sign in C++, hence the 1440 added before the second one: -1
                    // gives 1439, or 23:59, and 1500 gives 60, or 01:00.
                    const int minutes = ((value % 1440) + 1440) % 1440;
                    field->setTime(QTime(minutes / 60, minutes % 60));
                },
            .minimum = [] { return 0; },
            .maximum = [] { return 1439; },
            .spoken = [field] { return field->text(); },
            .changed = QStringLiteral("timeChanged(QTime)")};
}

} // namespace

TimeFieldStyle TimeFieldStyle::regular()
{
    return {};
}

TimeField::TimeField(const Environment &env, const TimeFieldStyle &style, QWidget *parent)
    : QWidget(parent), m_env(env), m_style(style), m_focus(new Tween(
                                                       0.0, [this] { update(); }, this))
{
    installValueAccessible<TimeField, timeFieldValue>();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setFixedHeight(style.height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void TimeField::setTime(QTime time)
{
    if (!time.isValid())
        return;
    // Seconds are dropped before the comparison: 08:30:45 over a shown 08:30 is no change and
    // emits nothing.
    time = QTime(time.hour(), time.minute());
    if (time == m_time)
        return;
    m_time = time;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, text());
        QAccessible::updateAccessibility(&event);
    }
    emit timeChanged(m_time);
}

QString TimeField::text() const
{
    return m_time.toString(QStringLiteral("HH:mm"));
}

QRectF TimeField::partRect(Part part) const
{
    const QFontMetricsF metrics(m_style.text.font());
    const qreal digits = metrics.horizontalAdvance(QStringLiteral("00"));
    const qreal colon = metrics.horizontalAdvance(separator);
    const qreal band = 3; // the marked band reaches a little past its digits
    // With a padding of 10, digits 16 wide and a colon 4 wide, the hour starts at 10 and the
    // minutes at 30, before the band is added.
    const qreal left = part == Part::hour ? m_style.padding : m_style.padding + digits + colon;
    return {left - band, 4, digits + 2 * band, height() - 8.0};
}

QSize TimeField::sizeHint() const
{
    const QFontMetricsF metrics(m_style.text.font());
    const qreal width = 2 * metrics.horizontalAdvance(QStringLiteral("00")) + metrics.horizontalAdvance(separator);
    return {int(std::ceil(width)) + 2 * m_style.padding, m_style.height};
}

void TimeField::mark(Part part)
{
    m_part = part;
    m_typed = -1;
    update();
}

// Wraps within the marked part without carrying into the other: hour 23 plus 1 gives 0, minute 5
// minus 10 gives 55. The added 24 or 60 keeps the sum from going negative for the steps used here.
void TimeField::step(int by)
{
    m_typed = -1;
    if (m_part == Part::hour)
        setTime(QTime((m_time.hour() + by + 24) % 24, m_time.minute()));
    else
        setTime(QTime(m_time.hour(), (m_time.minute() + by + 60) % 60));
}

// For the hour, 2 shows 02 and waits, since 20 is within 23; a following 9 makes 29, capped to 23.
// A 3 could only lead to 30 or more, so it shows 03 and the mark moves on. For minutes, 6 to 9
// stand alone in the same way.
void TimeField::type(int digit)
{
    const int limit = m_part == Part::hour ? 23 : 59;
    if (m_typed < 0) {
        // A first digit shows at once; one that no second digit can follow ends the part.
        const bool alone = digit * 10 > limit;
        if (m_part == Part::hour)
            setTime(QTime(digit, m_time.minute()));
        else
            setTime(QTime(m_time.hour(), digit));
        if (alone) {
            if (m_part == Part::hour)
                mark(Part::minute);
            else
                m_typed = -1;
            return;
        }
        // Kept as the tens until a second digit, a step, a new mark or the loss of focus.
        m_typed = digit;
        return;
    }
    const int value = std::min(m_typed * 10 + digit, limit);
    m_typed = -1;
    if (m_part == Part::hour) {
        setTime(QTime(value, m_time.minute()));
        mark(Part::minute);
    } else {
        setTime(QTime(m_time.hour(), value));
    }
}

void TimeField::keyPressEvent(QKeyEvent *event)
{
    // Keypad keys carry a modifier of their own, masked out so that they act like the main ones.
    // Shift passes too, since many layouts need it for the colon.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up: step(1); break;
    case Qt::Key_Down: step(-1); break;
    case Qt::Key_PageUp: step(m_part == Part::hour ? 1 : 10); break;
    case Qt::Key_PageDown: step(m_part == Part::hour ? -1 : -10); break;
    case Qt::Key_Left:
    case Qt::Key_Home: mark(Part::hour); break;
    case Qt::Key_Right:
    case Qt::Key_End:
    case Qt::Key_Colon: mark(Part::minute); break;
    default:
        if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 && mods == Qt::NoModifier) {
            type(event->key() - Qt::Key_0);
            break;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// QWidget calls this for Tab and Shift+Tab ahead of keyPressEvent(); returning true uses up the
// key and keeps the focus here.
bool TimeField::focusNextPrevChild(bool next)
{
    // Tab goes from the hour to the minutes (and Shift+Tab back) before it leaves the field.
    if (next && m_part == Part::hour) {
        mark(Part::minute);
        return true;
    }
    if (!next && m_part == Part::minute) {
        mark(Part::hour);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TimeField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The overhangs of the two bands cancel out, so the boundary is the middle of the colon.
        const qreal middle = (partRect(Part::hour).right() + partRect(Part::minute).left()) / 2;
        mark(event->position().x() < middle ? Part::hour : Part::minute);
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TimeField::wheelEvent(QWheelEvent *event)
{
    // Only a field that has the keyboard takes the wheel, so scrolling a pane past it scrolls on.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y();
    // One step per event, however large the turn; a purely horizontal one is accepted without a
    // step.
    if (delta != 0)
        step(delta > 0 ? 1 : -1);
    event->accept();
}

void TimeField::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Coming in by Tab starts at the hour, by Shift+Tab at the minutes, so both parts are passed
    // either way. Other reasons keep the mark: a click has already set it before setFocus().
    if (event->reason() == Qt::TabFocusReason)
        mark(Part::hour);
    else if (event->reason() == Qt::BacktabFocusReason)
        mark(Part::minute);
    m_focus->animateTo(1.0, m_env.motion.control());
}

void TimeField::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // A lone digit is already part of the time and stays; only the wait for a second one ends.
    m_typed = -1;
    m_focus->animateTo(0.0, m_env.motion.control());
}

void TimeField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);
    PanelField::paintFrame(painter, rect(), m_focus->real(), m_env.accent.value(), *this);
    if (hasFocus()) {
        QColor band = AccentPalette::of(m_env.accent.value()).accent.in(*this);
        band.setAlphaF(band.alphaF() * 0.22);
        painter.fillPath(continuousRoundedRect(partRect(m_part), Radius::tiny - 2), band);
    }
    painter.setFont(m_style.text.font());
    painter.setPen(Theme::ink().in(*this));
    const QFontMetricsF metrics(m_style.text.font());
    const qreal digits = metrics.horizontalAdvance(QStringLiteral("00"));
    const qreal colon = metrics.horizontalAdvance(separator);
    const QString hour = m_time.toString(QStringLiteral("HH"));
    const QString minute = m_time.toString(QStringLiteral("mm"));
    qreal x = m_style.padding;
    // Each piece is centred in a cell of measured width, so the colon keeps its place when the
    // digits are narrower than "00".
    painter.drawText(QRectF(x, 0, digits, height()), Qt::AlignCenter, hour);
    x += digits;
    painter.drawText(QRectF(x, 0, colon, height()), Qt::AlignCenter, separator);
    x += colon;
    painter.drawText(QRectF(x, 0, digits, height()), Qt::AlignCenter, minute);
}

} // namespace pelko::design

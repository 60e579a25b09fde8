/*
 * Lays out a row of labelled segments in a capsule and slides a raised capsule to the chosen one.
 * Mouse, arrow keys and assistive tools all go through choose, which emits the signals and calls
 * setCurrent; setCurrent alone changes the choice without emitting either signal. The current
 * index changes at once while a tween carries the capsule's position after it. Painting, hit
 * testing and the accessible parts share segmentRect, so what is seen, pressed and announced stays
 * aligned.
 */
#include "design/SegmentedControl.h"

#include "design/FocusRing.h"
#include "design/PaintedParts.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "model/ListText.h"
#include "platform/Motion.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace pelko::design {

namespace {

// One segment as assistive tools see it: a radio button named by its label, checked (and
// selected) while it is the chosen one.
class SegmentAccessible final : public PaintedPart, public QAccessibleActionInterface {
public:
    SegmentAccessible(SegmentedControl *control, int index) : PaintedPart(control), m_control(control), m_index(index)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (!m_control || t != QAccessible::Name)
            return {};
        return m_control->labels().value(m_index);
    }
    QRect rect() const override { return m_control ? globalRect(m_control->segmentRect(m_index)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State partState() const override
    {
        QAccessible::State s;
        if (!m_control)
            return s;
        s.checkable = true;
        s.focusable = true;
        s.checked = m_control->current() == m_index;
        s.selectable = true;
        s.selected = s.checked;
        // The keyboard focus belongs to the whole control, so the chosen segment stands in for it.
        s.focused = s.checked && m_control->hasFocus();
        s.disabled = !m_control->isEnabled();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Assistive tools reach the press action through this cast; without it the segment could
        // be read but not pressed.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // The same path as a mouse press, so listeners get the same signals.
        if (m_control && name == pressAction())
            m_control->choose(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // A guarded pointer, because an assistive tool may still ask about a segment after the control
    // is gone; the methods above then answer with empty values.
    QPointer<SegmentedControl> m_control;
    int m_index;
};

// Presents the control as a group with one child for each label. The children are made on demand
// by makePart, and the focused child is the current segment while the control has the keyboard.
class SegmentedAccessible final : public PaintedParts {
public:
    explicit SegmentedAccessible(SegmentedControl *control) : PaintedParts(control, QAccessible::Grouping) {}
    SegmentedControl *control() const { return static_cast<SegmentedControl *>(widget()); }
    int childCount() const override { return int(control()->labels().size()); }
    QAccessibleInterface *focusChild() const override
    {
        return control()->hasFocus() ? child(control()->current()) : nullptr;
    }

protected:
    QAccessibleInterface *makePart(int index) const override { return new SegmentAccessible(control(), index); }
};

// Qt offers each factory a class name and an object. Returning null for other classes leaves them
// to the remaining factories.
QAccessibleInterface *segmentedAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(SegmentedControl::staticMetaObject.className()))
        if (auto *control = qobject_cast<SegmentedControl *>(object))
            return new SegmentedAccessible(control);
    return nullptr;
}

} // namespace

SegmentStyle SegmentStyle::equal()
{
    return {};
}

SegmentStyle SegmentStyle::fitted()
{
    return {.text = Type::label, .chosenText = Type::label, .fitToLabels = true, .padding = 10, .spacing = 2};
}

SegmentedControl::SegmentedControl(const Environment &env, const QStringList &labels, QWidget *parent)
    : SegmentedControl(env, SegmentStyle::equal(), labels, parent)
{}

SegmentedControl::SegmentedControl(const Environment &env, const SegmentStyle &style, const QStringList &labels,
                                   QWidget *parent)
    : QWidget(parent), m_env(env), m_style(style), m_labels(labels), m_position(new Tween(
                                                                         0.0, [this] { update(); }, this))
{
    // The static's initialiser runs once, so the factory is installed with the first control and
    // not again for later ones.
    static const bool factory = [] {
        QAccessible::installFactory(segmentedAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(height);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(listText(labels));
}

// An index out of range or already current changes nothing, so no animation or announcement is
// repeated. The index is stored before announce, which reads it to name the child.
void SegmentedControl::setCurrent(int index)
{
    if (index < 0 || index >= m_labels.size() || index == m_current)
        return;
    m_current = index;
    m_position->animateTo(qreal(index), m_env.motion.control());
    setAccessibleDescription(m_labels.value(index));
    update();
    announce();
}

// Both events are sent on the control with the segment's index as child. The focus event follows
// the checked one only while the control has the keyboard, so a change made elsewhere does not
// draw a screen reader here.
void SegmentedControl::announce()
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent checked(this, changed);
    checked.setChild(m_current);
    QAccessible::updateAccessibility(&checked);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_current);
        QAccessible::updateAccessibility(&focus);
    }
}

void SegmentedControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // On the next turn: taking the keyboard, the control is told as focused itself after its
    // focus-in, and a screen reader would stay on the group rather than on the chosen segment.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            announce();
    });
}

// Choosing the current segment again emits activated alone. For a new one, activated comes while
// current still gives the old index, and chosen comes after it has changed.
void SegmentedControl::choose(int index)
{
    if (index < 0 || index >= m_labels.size())
        return;
    emit activated(index);
    if (index == m_current)
        return;
    setCurrent(index);
    emit chosen(index);
}

// Widths are measured in the chosen text's font even for other segments, so the layout does not
// shift when the choice moves. Without fitted labels the widest label counts for all, unless `own`
// asks for this label's need alone.
qreal SegmentedControl::segmentWidth(int index, bool own) const
{
    const QFontMetricsF chosen(m_style.chosenText.font());
    if (m_style.fitToLabels || own)
        return std::ceil(chosen.horizontalAdvance(m_labels.at(index))) + 2 * m_style.padding;
    qreal widest = 0;
    for (const QString &label : m_labels)
        widest = std::max(widest, chosen.horizontalAdvance(label));
    return widest + 2 * m_style.padding;
}

QRectF SegmentedControl::segmentRect(int index) const
{
    // Fitted segments are placed from the left by their own widths and the spacing, whatever width
    // the control has.
    if (m_style.fitToLabels) {
        qreal left = inset;
        for (int i = 0; i < index; ++i)
            left += segmentWidth(i) + m_style.spacing;
        return {left, qreal(inset), segmentWidth(index), qreal(height - 2 * inset)};
    }
    // Equal shares of the width, unless a label does not fit its share (a longer translation): then
    // each segment takes its label and its padding and an equal part of what is left, or, when
    // even that is more than the width, a share in proportion to what it needs.
    const qreal room = this->width() - 2.0 * inset;
    const qsizetype count = std::max<qsizetype>(m_labels.size(), 1);
    const qreal equal = room / qreal(count);
    QList<qreal> needs;
    qreal needed = 0;
    for (int i = 0; i < m_labels.size(); ++i) {
        needs << segmentWidth(i, true);
        needed += needs.last();
    }
    // Half the padding on each side is room enough to keep the shares equal.
    const qreal slack = m_style.padding;
    // With a padding of 10 and shares of 100, a label up to 90 wide keeps the shares equal: its
    // need is 110, and 110 - 10 still fits.
    if (std::all_of(needs.cbegin(), needs.cend(), [equal, slack](qreal need) { return need - slack <= equal; }))
        return {inset + index * equal, qreal(inset), equal, qreal(height - 2 * inset)};
    // Take needs of 80, 80 and 115, which add up to 275. In a room of 300 each gets a third of the
    // spare 25, so the last is about 123 wide; in a room of 240 it gets 240 * 115 / 275, about
    // 100. Either way the shares fill the room exactly.
    const auto share = [&](int i) {
        return needed <= room ? needs.at(i) + (room - needed) / qreal(count) : room * needs.at(i) / needed;
    };
    qreal left = inset;
    for (int i = 0; i < index; ++i)
        left += share(i);
    return {left, qreal(inset), share(index), qreal(height - 2 * inset)};
}

QSize SegmentedControl::sizeHint() const
{
    if (m_labels.isEmpty())
        return {2 * inset, height};
    if (m_style.fitToLabels) {
        const QRectF last = segmentRect(int(m_labels.size()) - 1);
        return {int(std::ceil(last.right())) + inset, height};
    }
    // The first segment's width stands for all, since it is the widest label's, so at this size
    // the shares are equal.
    return {int(std::ceil(segmentWidth(0) * m_labels.size())) + 2 * inset, height};
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(capsule(rect()), Theme::fill().in(*this));
    if (m_labels.isEmpty())
        return;
    // The raised capsule slides between the segments it lies between, taking their widths.
    const qreal position = std::clamp(m_position->real(), 0.0, qreal(std::max<qsizetype>(m_labels.size() - 1, 0)));
    const int from = int(std::floor(position));
    const int to = std::min(from + 1, int(m_labels.size()) - 1);
    const qreal share = position - from;
    const QRectF a = segmentRect(from);
    const QRectF b = segmentRect(std::max(to, 0));
    const QRectF chosen(a.left() + (b.left() - a.left()) * share, a.top(), a.width() + (b.width() - a.width()) * share,
                        a.height());
    p.fillPath(capsule(chosen), Theme::surfaceRaised().in(*this));
    p.setPen(QPen(Theme::line().in(*this), 1));
    // Half a point in, so the one-point outline stays within the raised fill.
    p.drawPath(capsule(chosen.adjusted(0.5, 0.5, -0.5, -0.5)));
    for (int i = 0; i < m_labels.size(); ++i) {
        // Fonts and inks follow the current index, so they switch at once while the capsule is
        // still sliding.
        const bool isChosen = i == m_current;
        p.setFont((isChosen ? m_style.chosenText : m_style.text).font());
        p.setPen((isChosen ? Theme::ink() : Theme::inkSecondary()).in(*this));
        drawText(p, segmentRect(i), Qt::AlignCenter, m_labels.at(i));
    }
    FocusRing::paint(p, *this, m_env, rect(), FocusRing::capsuleRadius);
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_labels.size(); ++i) {
        // A press in the padding or between two fitted segments matches none and changes nothing,
        // yet the event is still accepted.
        if (segmentRect(i).contains(event->position())) {
            choose(i);
            break;
        }
    }
    event->accept();
}

void SegmentedControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // There is no wrap-around: Left on the first segment asks for -1, which choose rejects
        // without a signal, and the key is still consumed.
        choose(m_current + (event->key() == Qt::Key_Left ? -1 : 1));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace pelko::design

#include "design/SegmentedControl.h"

#include "design/FocusRing.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pelko::design {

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
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(height);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(labels.join(QStringLiteral(", ")));
}

void SegmentedControl::setCurrent(int index)
{
    if (index < 0 || index >= m_labels.size() || index == m_current)
        return;
    m_current = index;
    m_position->animateTo(qreal(index), m_env.motion.control());
    setAccessibleDescription(m_labels.value(index));
    update();
}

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

qreal SegmentedControl::segmentWidth(int index) const
{
    const QFontMetricsF chosen(m_style.chosenText.font());
    if (m_style.fitToLabels)
        return std::ceil(chosen.horizontalAdvance(m_labels.at(index))) + 2 * m_style.padding;
    qreal widest = 0;
    for (const QString &label : m_labels)
        widest = std::max(widest, chosen.horizontalAdvance(label));
    return widest + 2 * m_style.padding;
}

QRectF SegmentedControl::segmentRect(int index) const
{
    if (m_style.fitToLabels) {
        qreal left = inset;
        for (int i = 0; i < index; ++i)
            left += segmentWidth(i) + m_style.spacing;
        return {left, qreal(inset), segmentWidth(index), qreal(height - 2 * inset)};
    }
    const qreal width = (this->width() - 2.0 * inset) / std::max<qsizetype>(m_labels.size(), 1);
    return {inset + index * width, qreal(inset), width, qreal(height - 2 * inset)};
}

QSize SegmentedControl::sizeHint() const
{
    if (m_labels.isEmpty())
        return {2 * inset, height};
    if (m_style.fitToLabels) {
        const QRectF last = segmentRect(int(m_labels.size()) - 1);
        return {int(std::ceil(last.right())) + inset, height};
    }
    return {int(std::ceil(segmentWidth(0) * m_labels.size())) + 2 * inset, height};
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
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
    p.drawPath(capsule(chosen.adjusted(0.5, 0.5, -0.5, -0.5)));
    for (int i = 0; i < m_labels.size(); ++i) {
        const bool isChosen = i == m_current;
        p.setFont((isChosen ? m_style.chosenText : m_style.text).font());
        p.setPen((isChosen ? Theme::ink() : Theme::inkSecondary()).in(*this));
        p.drawText(segmentRect(i), Qt::AlignCenter, m_labels.at(i));
    }
    FocusRing::paint(p, *this, m_env, rect(), FocusRing::capsuleRadius);
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_labels.size(); ++i) {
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
        choose(m_current + (event->key() == Qt::Key_Left ? -1 : 1));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace pelko::design

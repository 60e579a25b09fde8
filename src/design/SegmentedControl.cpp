#include "design/SegmentedControl.h"

#include "design/FocusRing.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace pelko::design {

namespace {

QFont labelFont(bool chosen)
{
    return Theme::systemFont(12.5, chosen ? QFont::DemiBold : QFont::Medium);
}

} // namespace

SegmentedControl::SegmentedControl(const Environment &env, const QStringList &labels, QWidget *parent)
    : QWidget(parent), m_env(env), m_labels(labels), m_position(new Tween(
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
    if (index < 0 || index >= m_labels.size() || index == m_current)
        return;
    setCurrent(index);
    emit chosen(index);
}

QRectF SegmentedControl::segmentRect(int index) const
{
    const qreal width = (this->width() - 2.0 * inset) / std::max<qsizetype>(m_labels.size(), 1);
    return {inset + index * width, qreal(inset), width, qreal(height - 2 * inset)};
}

QSize SegmentedControl::sizeHint() const
{
    qreal widest = 0;
    for (const QString &label : m_labels)
        widest = std::max(widest, QFontMetricsF(labelFont(true)).horizontalAdvance(label));
    return {int(std::ceil((widest + 24) * m_labels.size())) + 2 * inset, height};
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(capsule(rect()), Theme::fill().in(*this));
    const QRectF first = segmentRect(0);
    const QRectF chosen = first.translated(first.width() * m_position->real(), 0);
    p.fillPath(capsule(chosen), Theme::surfaceRaised().in(*this));
    p.setPen(QPen(Theme::line().in(*this), 1));
    p.drawPath(capsule(chosen.adjusted(0.5, 0.5, -0.5, -0.5)));
    for (int i = 0; i < m_labels.size(); ++i) {
        const bool isChosen = i == m_current;
        p.setFont(labelFont(isChosen));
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

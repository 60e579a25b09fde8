#include "design/ShadowHalo.h"

#include "design/QuietPart.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace pelko::design {

ShadowHalo::ShadowHalo(QWidget *target, ShapeFn shape)
    : QWidget(target->parentWidget()), m_target(target), m_shape(std::move(shape))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A shadow follows its widget as it comes and goes: nothing a screen reader has to hear of.
    keepSilentWhileAway(this);
    target->installEventFilter(this);
    // The halo is its widget's: it goes with it rather than stay behind in the parent.
    connect(target, &QObject::destroyed, this, &QObject::deleteLater);
    follow();
}

void ShadowHalo::setShadow(const Shadow &shadow)
{
    m_shadow = shadow;
    follow();
    update();
}

int ShadowHalo::reach(const Shadow &shadow)
{
    return int(std::ceil(2 * shadow.radius + std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y()))));
}

int ShadowHalo::margin() const
{
    return reach(m_shadow);
}

bool ShadowHalo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        // Shown or hidden while its parent is away, the widget is told nothing else: a widget made
        // in a hidden parent counts as shown (it would come with the parent), and hiding it
        // before it was ever on screen sends no Hide.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ZOrderChange: follow(); break;
        case QEvent::ParentChange:
            setParent(m_target->parentWidget());
            follow();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ShadowHalo::follow()
{
    if (!m_target || !parentWidget()) {
        hide();
        return;
    }
    const int m = margin();
    setGeometry(m_target->geometry().adjusted(-m, -m, m, m));
    const bool shown = m_target->isVisibleTo(parentWidget()) && m_shadow.visible();
    setVisible(shown);
    if (shown)
        stackUnder(m_target);
}

void ShadowHalo::setCoveredInside(qreal corner)
{
    m_covered = corner;
    update();
}

void ShadowHalo::paintEvent(QPaintEvent *)
{
    if (!m_target || !m_shadow.visible())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int m = margin();
    if (m_covered) {
        const int corner = int(std::ceil(*m_covered));
        const QRect inside = QRect(QPoint(m, m), m_target->size()).adjusted(corner, corner, -corner, -corner);
        if (!inside.isEmpty())
            painter.setClipRegion(QRegion(rect()) - QRegion(inside));
    }
    painter.translate(m, m);
    m_shadow.paint(painter, m_shape(QRectF(QPointF(0, 0), QSizeF(m_target->size()))));
}

} // namespace pelko::design

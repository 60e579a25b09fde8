#include "design/MoreBelowHint.h"

#include "design/Icons.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace pelko::design {

namespace {

constexpr qreal kChevronSide = 10;
constexpr qreal kChevronGap = 4;
constexpr qreal kBorderWidth = 1;

} // namespace

// The floating "Suite" capsule: a translucent fill with a hairline, text and chevron.
class MoreBelowCapsule : public QWidget {
public:
    explicit MoreBelowCapsule(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(Theme::systemFont(12, QFont::DemiBold));
        setAccessibleName(text());
    }
    static QString text() { return QCoreApplication::translate("MoreBelowHint", "Suite"); }
    qreal opacity = 0;

    QSize sizeHint() const override
    {
        const qreal w = QFontMetricsF(font()).horizontalAdvance(text()) + kChevronGap + kChevronSide
            + 2 * MoreBelowHint::capsulePadding;
        return {int(std::ceil(w)), MoreBelowHint::capsuleHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (opacity <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(opacity);
        const QPainterPath shape = capsule(insetForStroke(rect(), kBorderWidth));
        painter.fillPath(shape, Theme::surfaceRaised().in(*this));
        painter.strokePath(shape, QPen(Theme::line().in(*this), kBorderWidth));
        const QColor color = Theme::inkSecondary().in(*this);
        const QFontMetricsF metrics(font());
        const qreal x = MoreBelowHint::capsulePadding;
        const qreal baseline = height() / 2.0 + (metrics.ascent() - metrics.descent()) / 2;
        painter.setPen(color);
        painter.setFont(font());
        painter.drawText(QPointF(x, baseline), text());
        const QRectF chevron(x + metrics.horizontalAdvance(text()) + kChevronGap, (height() - kChevronSide) / 2,
                             kChevronSide, kChevronSide);
        Icons::paint(painter, chevron, QStringLiteral("chevron.down"), color);
    }
};

MoreBelowHint *MoreBelowHint::attach(const Environment &env, QAbstractScrollArea *area)
{
    return new MoreBelowHint(env, area);
}

MoreBelowHint::MoreBelowHint(const Environment &env, QAbstractScrollArea *area)
    : QObject(area),
      m_env(env),
      m_area(area),
      m_fade(new QGraphicsOpacityEffect(area->viewport())),
      m_capsule(new MoreBelowCapsule(area))
{
    m_shown = new Tween(0.0, [this] {
        m_capsule->opacity = m_shown->real();
        m_capsule->update();
        applyFade();
    }, this);
    m_fade->setEnabled(false);
    area->viewport()->setGraphicsEffect(m_fade);
    m_capsule->resize(m_capsule->sizeHint());
    m_capsule->show();
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    QScrollBar *bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &MoreBelowHint::recompute);
    connect(bar, &QScrollBar::rangeChanged, this, &MoreBelowHint::recompute);
    recompute();
}

bool MoreBelowHint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
        place();
        recompute();
    }
    return QObject::eventFilter(watched, event);
}

void MoreBelowHint::recompute()
{
    if (!m_area)
        return;
    const QScrollBar *bar = m_area->verticalScrollBar();
    const int visible = m_area->viewport()->height();
    // The scroll bar's range is the content height minus the visible height.
    const int content = bar->maximum() - bar->minimum() + visible;
    const bool more = hasMoreBelow(content, bar->value() - bar->minimum(), visible);
    if (more == m_moreBelow)
        return;
    m_moreBelow = more;
    m_shown->animateTo(more ? 1.0 : 0.0,
                       m_area->isVisible() ? m_env.motion.control() : platform::MotionCurve{});
}

void MoreBelowHint::place()
{
    if (!m_area)
        return;
    const QRect viewport = m_area->viewport()->geometry();
    const QSize size = m_capsule->sizeHint();
    m_capsule->setGeometry(viewport.center().x() - size.width() / 2, viewport.bottom() + 1 - bottomMargin - size.height(),
                           size.width(), size.height());
    m_capsule->raise();
    applyFade();
}

void MoreBelowHint::applyFade()
{
    if (!m_area)
        return;
    const qreal shown = m_shown->real();
    m_fade->setEnabled(shown > 0);
    if (shown <= 0)
        return;
    const int h = m_area->viewport()->height();
    QLinearGradient mask(0, 0, 0, h);
    const qreal fadeStart = h > 0 ? qBound(0.0, qreal(h - fadeHeight) / h, 1.0) : 0.0;
    QColor bottom(Qt::black);
    bottom.setAlphaF(float(1.0 - shown));
    mask.setColorAt(0, Qt::black);
    mask.setColorAt(fadeStart, Qt::black);
    mask.setColorAt(1, bottom);
    m_fade->setOpacityMask(QBrush(mask));
    m_fade->setOpacity(1.0);
}

} // namespace pelko::design

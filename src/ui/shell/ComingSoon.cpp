/*
 * Paints a section's name with a short caption below it, centred as one block, and keeps the
 * accessible name equal to the painted one.
 */
#include "ui/shell/ComingSoon.h"

#include "design/Theme.h"

#include <QPainter>

namespace pelko::ui::shell {

ComingSoon::ComingSoon(QString name, QWidget *parent) : QWidget(parent), m_name(std::move(name))
{
    setAccessibleName(m_name);
}

void ComingSoon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    setAccessibleName(name);
    update();
}

void ComingSoon::paintEvent(QPaintEvent *)
{
    using design::Theme;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QFont title = Theme::titleFont();
    QFont caption = Theme::systemFont(14);
    const qreal titleHeight = QFontMetricsF(title).height();
    const qreal captionHeight = QFontMetricsF(caption).height();
    // Both lines and the gap of 8 are centred together: heights of 30 and 18 make 56, so in an
    // area 160 high the title starts at 52 and the caption at 90.
    const qreal top = area.center().y() - (titleHeight + 8 + captionHeight) / 2;
    p.setFont(title);
    p.setPen(Theme::ink().in(*this));
    p.drawText(QRectF(area.left(), top, area.width(), titleHeight), Qt::AlignHCenter | Qt::AlignVCenter, m_name);
    p.setFont(caption);
    p.setPen(Theme::inkSecondary().in(*this));
    p.drawText(QRectF(area.left(), top + titleHeight + 8, area.width(), captionHeight), Qt::AlignHCenter,
               tr("Bientôt ici"));
}

} // namespace pelko::ui::shell

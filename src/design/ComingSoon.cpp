/*
 * Paints a name above a fixed caption, the two centred as one block, either on a bare widget or
 * inside a raised card. card() nests the painting widget in a layout on the card, and Qt's parent
 * chain then owns the whole. The name is both painted and announced to assistive tools, so setName
 * updates both.
 */
#include "design/ComingSoon.h"

#include "design/RoundedSurface.h"
#include "design/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace pelko::design {

namespace {

// A plain raised card that takes the size of a small panel.
class Card final : public RoundedSurface {
public:
    explicit Card(QWidget *parent) : RoundedSurface(20, Theme::surfaceRaised(), parent) { setEdge(Theme::line()); }
    QSize sizeHint() const override { return {560, 380}; }
};

} // namespace

ComingSoon::ComingSoon(QString name, QWidget *parent) : QWidget(parent), m_name(std::move(name))
{
    // Reads the member, since the parameter has been moved from.
    setAccessibleName(m_name);
}

QWidget *ComingSoon::card(const QString &name, QWidget *parent)
{
    // With a null parent the caller owns the card; deleting it deletes the layout and the inner
    // widget too.
    auto *card = new Card(parent);
    auto *layout = new QVBoxLayout(card);
    layout->addWidget(new ComingSoon(name, card));
    // Set once on the card itself; a later setName on the inner widget does not reach it.
    card->setAccessibleName(name);
    return card;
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
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QFont title = Theme::titleFont();
    QFont caption = Theme::systemFont(14);
    const qreal titleHeight = QFontMetricsF(title).height();
    const qreal captionHeight = QFontMetricsF(caption).height();
    // Centres title, gap of 8 and caption together: with heights of 30 and 18 in an area 160 tall,
    // the title starts at 80 - 28 = 52 and the caption at 52 + 30 + 8 = 90.
    const qreal top = area.center().y() - (titleHeight + 8 + captionHeight) / 2;
    p.setFont(title);
    p.setPen(Theme::ink().in(*this));
    p.drawText(QRectF(area.left(), top, area.width(), titleHeight), Qt::AlignHCenter | Qt::AlignVCenter, m_name);
    p.setFont(caption);
    p.setPen(Theme::inkSecondary().in(*this));
    p.drawText(QRectF(area.left(), top + titleHeight + 8, area.width(), captionHeight), Qt::AlignHCenter,
               tr("Bientôt ici"));
}

} // namespace pelko::design

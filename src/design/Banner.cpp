/*
 * Lays out a notice as one row (badge, stacked title and message, then the optional link and
 * capsule button) and paints the card behind it. The constructor creates the children once and
 * decides then which buttons exist; a button that was not asked for leaves its pointer null.
 * Clicks go straight to the functions given by the caller. Card and badge look their colours up at
 * each paint, so a repaint is enough to follow the appearance.
 */
#include "design/Banner.h"

#include "design/ElidedLabel.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::design {

namespace {

constexpr qreal kBorderWidth = 1;
constexpr qreal kBadgeFontSize = 12;
constexpr qreal kActionFontSize = 12.5;

} // namespace

Banner::Banner(const Environment &env, Kind kind, const QString &title, const QString &message,
               std::optional<Action> link, std::optional<Action> action, QWidget *parent)
    : QWidget(parent), m_kind(kind)
{
    auto *row = new QHBoxLayout(this);
    // With the 22-pixel badge, the vertical padding alone keeps the row at least 10 + 22 + 10 = 42
    // high.
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);

    row->addWidget(new BannerBadge(kind, this), 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout();
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(textSpacing);
    m_title = new ElidedLabel(title, Theme::systemFont(13, QFont::DemiBold), Theme::ink(), 0, this);
    m_message = new ElidedLabel(message, Theme::systemFont(12), Theme::inkSecondary(), messageLines, this);
    texts->addWidget(m_title);
    texts->addWidget(m_message);
    // The only stretch in the row: the texts take the spare width, which keeps the buttons at the
    // right edge.
    row->addLayout(texts, 1);
    // The flexible gap before the buttons: at least minimumGap, with the row's spacing on both
    // of its sides (a layout adds no spacing next to a spacer, so it is counted in).
    row->addSpacing(minimumGap + spacing);

    const QFont actionFont = Theme::systemFont(kActionFontSize, QFont::DemiBold);
    if (link) {
        m_link = new TextAction(env, link->label, actionFont, Theme::inkSecondary(), this);
        // Copies the function into the connection, since `link` is gone once the constructor
        // returns. An empty function is allowed: the click then does nothing, where calling it
        // would throw.
        connect(m_link, &QAbstractButton::clicked, this, [run = link->run] {
            if (run)
                run();
        });
        row->addWidget(m_link, 0, Qt::AlignVCenter);
    }
    if (action) {
        m_action = new TextAction(env, action->label, actionFont, Theme::ink(), this);
        m_action->setPlate(TextAction::Plate{Theme::surfaceRaised(), Theme::line(), capsulePadding, capsuleHeight});
        connect(m_action, &QAbstractButton::clicked, this, [run = action->run] {
            if (run)
                run();
        });
        row->addWidget(m_action, 0, Qt::AlignVCenter);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Assistive tools get the whole texts from the card itself, whatever the labels have room to
    // draw.
    setAccessibleName(title);
    setAccessibleDescription(message);
}

void Banner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so the path is drawn in from the edge first; otherwise the
    // outer half of the border would be clipped by the widget.
    const QPainterPath shape = continuousRoundedRect(insetForStroke(rect(), kBorderWidth), cornerRadius);
    painter.fillPath(shape, Theme::surface().in(*this));
    painter.strokePath(shape, QPen(Theme::line().in(*this), kBorderWidth));
}

BannerBadge::BannerBadge(Banner::Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setFixedSize(side, side);
    setFont(Theme::systemFont(kBadgeFontSize, Theme::heavy));
}

void BannerBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = schemeOf(*this);
    const bool error = m_kind == Banner::Kind::Error;
    painter.setPen(Qt::NoPen);
    painter.setBrush(error ? Theme::ink().in(scheme) : Theme::fill().in(scheme));
    painter.drawEllipse(QRectF(rect()));
    // The error mark takes the window's colour because the ink disc under it changes with the
    // scheme, and the mark has to stand out in both.
    painter.setPen(error ? Theme::windowColor(scheme) : Theme::inkSecondary().in(scheme));
    painter.setFont(font());
    painter.drawText(QRectF(rect()), Qt::AlignCenter, error ? QStringLiteral("!") : QStringLiteral("i"));
}

} // namespace pelko::design

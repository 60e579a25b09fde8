#include "ui/capture/OfferCard.h"

#include "design/AccentPalette.h"
#include "design/ElidedText.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pelko::ui::capture {

using design::Theme;

namespace {
constexpr qreal kPadding = 10;
constexpr qreal kSpacing = 10;
constexpr qreal kInitialSide = 28;
constexpr qreal kActionHeight = 24;
constexpr qreal kActionPadding = 10;
constexpr qreal kMinGap = 6;

QFont titleFont()
{
    return Theme::systemFont(13, QFont::DemiBold);
}
QFont sublineFont()
{
    return Theme::systemFont(11);
}
QFont actionFont()
{
    return Theme::systemFont(12, QFont::Bold);
}
} // namespace

OfferCard::OfferCard(const design::Environment &env, QString initial, QString title, QString subline, QString action,
                     QWidget *parent)
    : ActionButton(env, Shape::rounded(12), parent), m_initial(std::move(initial)), m_title(std::move(title)),
      m_subline(std::move(subline)), m_action(std::move(action))
{
    setAccessibleName(m_title);
    setAccessibleDescription(m_subline);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

QRectF OfferCard::textRect(const QRectF &rect) const
{
    const qreal actionWidth = QFontMetricsF(actionFont()).horizontalAdvance(m_action) + 2 * kActionPadding;
    const qreal left = rect.left() + kPadding + kInitialSide + kSpacing;
    const qreal right = rect.right() - kPadding - actionWidth - kMinGap;
    return QRectF(left, rect.top() + kPadding, std::max<qreal>(20, right - left), rect.height() - 2 * kPadding);
}

int OfferCard::heightForWidth(int width) const
{
    const QRectF text = textRect(QRectF(0, 0, width, 100));
    const auto title = design::ElidedText::layout(m_title, titleFont(), text.width(), 2);
    const qreal textHeight =
        title.lines.size() * QFontMetricsF(titleFont()).lineSpacing() + 2 + QFontMetricsF(sublineFont()).lineSpacing();
    return int(std::ceil(std::max(kInitialSide, textHeight) + 2 * kPadding));
}

QSize OfferCard::sizeHint() const
{
    return {332, heightForWidth(332)};
}

void OfferCard::paintContent(QPainter &painter, const QRectF &rect)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(design::continuousRoundedRect(rect, 12), Theme::surface().in(*this));

    // The initial in its quiet square.
    const QRectF square(rect.left() + kPadding, rect.center().y() - kInitialSide / 2, kInitialSide, kInitialSide);
    painter.fillPath(design::continuousRoundedRect(square, 7), Theme::fill().in(*this));
    painter.setPen(Theme::ink().in(*this));
    painter.setFont(Theme::systemFont(13, QFont::Bold));
    painter.drawText(square, Qt::AlignCenter, m_initial);

    // The title (two lines at most) and the subline.
    const QRectF text = textRect(rect);
    const auto title = design::ElidedText::layout(m_title, titleFont(), text.width(), 2);
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF sublineMetrics(sublineFont());
    const qreal blockHeight = title.lines.size() * titleMetrics.lineSpacing() + 2 + sublineMetrics.lineSpacing();
    qreal y = rect.center().y() - blockHeight / 2;
    painter.setFont(titleFont());
    for (const QString &line : title.lines) {
        painter.drawText(QPointF(text.left(), y + titleMetrics.ascent()), line);
        y += titleMetrics.lineSpacing();
    }
    y += 2;
    painter.setFont(sublineFont());
    painter.setPen(Theme::inkTertiary().in(*this));
    painter.drawText(QPointF(text.left(), y + sublineMetrics.ascent()),
                     sublineMetrics.elidedText(m_subline, Qt::ElideRight, text.width()));

    // The action word on the accent capsule.
    const qreal actionWidth = QFontMetricsF(actionFont()).horizontalAdvance(m_action) + 2 * kActionPadding;
    const QRectF plate(rect.right() - kPadding - actionWidth, rect.center().y() - kActionHeight / 2, actionWidth,
                       kActionHeight);
    painter.fillPath(design::capsule(plate), design::AccentPalette::fixedColor(environment().accent.value()));
    painter.setPen(Theme::onAccent());
    painter.setFont(actionFont());
    painter.drawText(plate, Qt::AlignCenter, m_action);
}

} // namespace pelko::ui::capture

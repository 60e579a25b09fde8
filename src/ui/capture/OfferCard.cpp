/*
 * Draws a clickable card: an initial in a square on the left, a title of up to two lines over a
 * one-line subline, and an action word in a capsule on the right. The text column gets the width
 * the other two leave, and both the height calculation and the painting take it from the same
 * helper, so titles wrap alike in each. The strings are set at construction; colours are looked up
 * at each paint.
 */
#include "ui/capture/OfferCard.h"

#include "design/AccentPalette.h"
#include "design/ElidedText.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pelko::ui::capture {

using design::Theme;
using design::Type;

namespace {
constexpr qreal kPadding = 10;
constexpr qreal kSpacing = 10;
constexpr qreal kInitialSide = 28;
constexpr qreal kActionHeight = 24;
constexpr qreal kActionPadding = 10;
// Least space between the text column and the action capsule.
constexpr qreal kMinGap = 6;

} // namespace

OfferCard::OfferCard(const design::Environment &env, QString initial, QString title, QString subline, QString action,
                     QWidget *parent)
    : ActionButton(env, Shape::rounded(design::Radius::large), parent), m_initial(std::move(initial)),
      m_title(std::move(title)), m_subline(std::move(subline)), m_action(std::move(action))
{
    // Reads the members because the parameters have already been moved from.
    setAccessibleName(m_title);
    setAccessibleDescription(m_subline);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Layouts ask for heightForWidth() only when the policy carries this flag; without it a title
    // wrapping to two lines would not make the card taller.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The accent is read while painting and affects no measurement, so a repaint is enough.
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

QRectF OfferCard::textRect(const QRectF &rect) const
{
    // Must match the capsule width computed in paintContent(), or the text and the capsule could
    // meet.
    const qreal actionWidth = QFontMetricsF(Type::captionBold.font()).horizontalAdvance(m_action) + 2 * kActionPadding;
    const qreal left = rect.left() + kPadding + kInitialSide + kSpacing;
    const qreal right = rect.right() - kPadding - actionWidth - kMinGap;
    // For a 332 wide card and a 60 wide capsule, left is 48 and right is 256, giving 208 for the
    // text. The floor of 20 keeps the width positive on very narrow cards.
    return QRectF(left, rect.top() + kPadding, std::max<qreal>(20, right - left), rect.height() - 2 * kPadding);
}

int OfferCard::heightForWidth(int width) const
{
    // The height of 100 is arbitrary: only the resulting width is used.
    const QRectF text = textRect(QRectF(0, 0, width, 100));
    const auto title = design::ElidedText::layout(m_title, Type::bodyStrong.font(), text.width(), 2);
    // Title lines, a gap of 2 and one subline; paintContent() adds up the same block, so change
    // both together.
    const qreal textHeight = title.lines.size() * QFontMetricsF(Type::bodyStrong.font()).lineSpacing() + 2 +
        QFontMetricsF(Type::footnote.font()).lineSpacing();
    // The square sets the minimum, 28 + 20 = 48; rounding up avoids clipping a fraction of a
    // pixel.
    return int(std::ceil(std::max(kInitialSide, textHeight) + 2 * kPadding));
}

QSize OfferCard::sizeHint() const
{
    return {332, heightForWidth(332)};
}

void OfferCard::paintContent(QPainter &painter, const QRectF &rect)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(design::continuousRoundedRect(rect, design::Radius::large), Theme::surface().in(*this));

    // The initial in its quiet square.
    const QRectF square(rect.left() + kPadding, rect.center().y() - kInitialSide / 2, kInitialSide, kInitialSide);
    painter.fillPath(design::continuousRoundedRect(square, design::Radius::small), Theme::fill().in(*this));
    painter.setPen(Theme::ink().in(*this));
    painter.setFont(Type::bodyBold.font());
    painter.drawText(square, Qt::AlignCenter, m_initial);

    // The title (two lines at most) and the subline.
    const QRectF text = textRect(rect);
    const auto title = design::ElidedText::layout(m_title, Type::bodyStrong.font(), text.width(), 2);
    const QFontMetricsF titleMetrics(Type::bodyStrong.font());
    const QFontMetricsF sublineMetrics(Type::footnote.font());
    const qreal blockHeight = title.lines.size() * titleMetrics.lineSpacing() + 2 + sublineMetrics.lineSpacing();
    // Centres the block on the card, whatever the number of title lines.
    qreal y = rect.center().y() - blockHeight / 2;
    painter.setFont(Type::bodyStrong.font());
    for (const QString &line : title.lines) {
        // Drawing at a point places the baseline there, hence the ascent added to the line's top.
        painter.drawText(QPointF(text.left(), y + titleMetrics.ascent()), line);
        y += titleMetrics.lineSpacing();
    }
    y += 2;
    painter.setFont(Type::footnote.font());
    painter.setPen(Theme::inkTertiary().in(*this));
    // Cut to one line, since the height reserves just one for it.
    painter.drawText(QPointF(text.left(), y + sublineMetrics.ascent()),
                     sublineMetrics.elidedText(m_subline, Qt::ElideRight, text.width()));

    // The action word on the accent capsule.
    const qreal actionWidth = QFontMetricsF(Type::captionBold.font()).horizontalAdvance(m_action) + 2 * kActionPadding;
    const QRectF plate(rect.right() - kPadding - actionWidth, rect.center().y() - kActionHeight / 2, actionWidth,
                       kActionHeight);
    painter.fillPath(design::capsule(plate), design::AccentPalette::fixedColor(environment().accent.value()));
    painter.setPen(Theme::onAccent());
    painter.setFont(Type::captionBold.font());
    painter.drawText(plate, Qt::AlignCenter, m_action);
}

} // namespace pelko::ui::capture

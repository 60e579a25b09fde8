/*
 * Draws a topic's header in one paint pass: a layered background, a top row with badge, kicker and
 * date, and a bottom row with the source and its tags. Only the picture is a child widget, placed
 * by resizeEvent. The constructor, the size hints, the placing and the painting all take their
 * sizes from metrics(), so they agree for the compact and the full form.
 */
#include "ui/topic/TopicHeader.h"

#include "design/AccentPalette.h"
#include "design/GalleryColors.h"
#include "design/ScoreBadge.h"
#include "design/Shapes.h"
#include "design/SourcePicture.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "model/DurationText.h"
#include "model/Tier.h"
#include "platform/Motion.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace pelko::ui::topic {

using namespace design;

namespace {

const DynamicColor &baseFill()
{
    static const DynamicColor color = DynamicColor::of(u"#F6F4F3", u"#221E27");
    return color;
}

const DynamicColor &tint()
{
    // The second colour is fully transparent, so in that variant the tint pass leaves the gradient
    // as it is.
    static const DynamicColor color = DynamicColor::of(u"rgba(40,24,60,0.32)", u"rgba(0,0,0,0)");
    return color;
}

constexpr qreal tagHeight = 24;
constexpr qreal tagPadding = 9;
constexpr qreal tagDot = 6;
constexpr qreal tagSpacing = 5;

QFont tagFont() { return Theme::systemFont(11.5, QFont::DemiBold); }

// Must measure with the font that paints the tag. A text 50 wide makes a pill of 68, or 79 with
// its dot.
qreal tagWidth(const TopicHeader::Tag &tag)
{
    const QFontMetricsF metrics(tagFont());
    return 2 * tagPadding + metrics.horizontalAdvance(tag.text) + (tag.dot ? tagDot + tagSpacing : 0);
}

} // namespace

TopicHeader::Metrics TopicHeader::metrics(bool compact)
{
    // Values are matched by position, so a change to the order of the fields in Metrics has to be
    // repeated in both lines. The margins read left, top, right, bottom.
    if (compact)
        return {140, QMargins(22, 18, 18, 14), 12, 44, 3, 12.5, 78};
    return {190, QMargins(28, 22, 22, 16), 16, 54, 6, 13.5, 104};
}

// The order also sets priority: painting starts from the last tag and stops when room runs out, so
// the duration stays longest and the first tags go first.
QList<TopicHeader::Tag> TopicHeader::tags(const Topic &topic, bool compact)
{
    QList<Tag> tags;
    if (const auto urgency = topic.urgencyLabel())
        tags << Tag{*urgency, Theme::ember()};
    if (topic.readLevel == ReadLevel::meta)
        tags << Tag{tr("Titre et description seulement"), std::nullopt};
    if (!compact) {
        if (const auto kind = Topic::kindLabel(topic.kind))
            tags << Tag{*kind, std::nullopt};
    }
    // The compact form names one thing only: the project, failing that the interest, failing that
    // the gallery's title.
    const QString provenance = compact ? topic.project.value_or(topic.interest.value_or(galleryTitle(topic.gallery)))
                                       : topic.contextLine();
    // The dot takes the light variant in both schemes because the pill under it is always light.
    tags << Tag{provenance, GalleryColors::of(topic.gallery).dot.light()};
    tags << Tag{durationText(topic.minutes), std::nullopt};
    return tags;
}

QString TopicHeader::kicker(const Topic &topic, const std::optional<QString> &given)
{
    // The tier's label stands in only when no kicker was given; a given but empty one stays empty.
    return given.value_or(tierLabel(topic.tier())).toUpper();
}

TopicHeader::TopicHeader(const Environment &env, SourceImage &pictures, const Topic &topic, std::optional<QString> kicker,
                         bool compact, QWidget *parent)
    : QWidget(parent), m_env(env), m_topic(topic), m_kicker(std::move(kicker)), m_compact(compact),
      m_picture(new SourcePicture(pictures, env.motion, metrics(compact).pictureHeight, this))
{
    setFixedHeight(metrics(compact).height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setTopic(topic);
    // The handler never reads its event, so a null one will do; it places the picture again from
    // the size it has once loaded.
    connect(m_picture, &SourcePicture::loaded, this, [this] { resizeEvent(nullptr); });
    // The accent is read while painting, so a repaint is enough to follow it.
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void TopicHeader::setTopCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

QSize TopicHeader::sizeHint() const
{
    return QSize(600, metrics(m_compact).height);
}

QSize TopicHeader::minimumSizeHint() const
{
    return QSize(200, metrics(m_compact).height);
}

void TopicHeader::resizeEvent(QResizeEvent *)
{
    const Metrics m = metrics(m_compact);
    const QSize size = m_picture->size();
    const QMargins shadow = SourcePicture::shadowMargins();
    // The picture's widget includes room for its shadow, so it is shifted outwards to align the
    // picture itself with the padding. At width 600 with right padding 22, a widget 120 wide with
    // a right shadow of 10 sits at 468: it ends at 588 and the picture at 578.
    m_picture->move(width() - m.padding.right() - size.width() + shadow.right(), m.padding.top() - shadow.top());
}

void TopicHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF bounds = rect();
    const Metrics m = metrics(m_compact);
    // The path reaches one radius below the widget, which pushes its lower corners past the bottom
    // edge. The clip stays on for everything painted after it.
    if (m_cornerRadius > 0) {
        // Rounded at the top only: the bottom edge meets the card's body.
        QPainterPath clip = continuousRoundedRect(bounds.adjusted(0, 0, 0, m_cornerRadius), m_cornerRadius);
        painter.setClipPath(clip);
    }

    // Background: the plain fill, the accent gradient, the tint.
    painter.fillRect(bounds, baseFill().in(*this));
    // The stops are translucent, so the plain fill has to be painted first to show through them.
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    QColor accent = AccentPalette::of(m_env.accent.value()).accent.in(*this);
    accent.setAlphaF(0.55);
    gradient.setColorAt(0, accent);
    gradient.setColorAt(0.5, QColor::fromRgbF(110 / 255.0, 90 / 255.0, 200 / 255.0, 0.5));
    gradient.setColorAt(1, QColor::fromRgbF(60 / 255.0, 110 / 255.0, 190 / 255.0, 0.45));
    painter.fillRect(bounds, gradient);
    painter.fillRect(bounds, tint().in(*this));

    const QRectF content = bounds.marginsRemoved(m.padding);
    // Top row: badge, kicker and date.
    const QRectF badge(content.left(), content.top(), m.badge, m.badge);
    ScoreBadge::paint(painter, badge, ScoreBadge::Look{m_topic.score, m_topic.readLevel == ReadLevel::none, true},
                      schemeOf(*this));
    qreal x = badge.right() + m.topSpacing;
    qreal y = content.top() + m.textTop;
    painter.setPen(Qt::white);
    QFont kickerFont = Theme::systemFont(11, QFont::Black);
    kickerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(kickerFont);
    // Kicker and date stop 12 pixels short of the picture's width; the clamp keeps a narrow header
    // from giving a negative width.
    const qreal textWidth = std::max<qreal>(0, content.right() - x - m_picture->width() - 12);
    QFontMetricsF kickerMetrics(kickerFont);
    painter.drawText(QRectF(x, y, textWidth, kickerMetrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     kickerMetrics.elidedText(kicker(m_topic, m_kicker), Qt::ElideRight, textWidth));
    y += kickerMetrics.height() + 3;
    if (const auto date = m_topic.publishedLabel()) {
        const QFont dateFont = Theme::systemFont(m.dateSize, QFont::DemiBold);
        painter.setFont(dateFont);
        painter.drawText(QRectF(x, y, textWidth, QFontMetricsF(dateFont).height()), Qt::AlignLeft | Qt::AlignTop, *date);
    }

    // Bottom row: the source block, then the tags at the trailing edge.
    const qreal rowCenter = content.bottom() - tagHeight / 2;
    const QString source = m_topic.sourceLabel();
    const QRectF monogram(content.left(), rowCenter - 10, 20, 20);
    painter.fillPath(continuousRoundedRect(monogram, 5), Qt::white);
    painter.setFont(Theme::systemFont(11, QFont::Bold));
    painter.setPen(QColor::fromRgbF(0.12, 0.09, 0.13));
    // An empty source label leaves the white square blank.
    painter.drawText(monogram, Qt::AlignCenter, source.left(1).toUpper());

    const QList<Tag> all = tags(m_topic, m_compact);
    // Each tag counts with a gap of 8, and the source gets what is left. In the full form at width
    // 600, tags of 68 and 79 take 163, so the source runs from 56 to 409, a room of 353.
    qreal tagsWidth = 0;
    for (const Tag &tag : all)
        tagsWidth += tagWidth(tag) + 8;
    const QFont sourceFont = Theme::systemFont(13, QFont::DemiBold);
    const qreal sourceLeft = monogram.right() + 8;
    const qreal sourceRoom = std::max<qreal>(0, content.right() - tagsWidth - 6 - sourceLeft);
    painter.setFont(sourceFont);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(sourceLeft, rowCenter - 10, sourceRoom, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(sourceFont).elidedText(source, Qt::ElideRight, sourceRoom));

    // Tags always draw as light pills with dark text.
    qreal tagX = content.right();
    // Goes from the right edge leftwards and ends at the first pill that would cross the start of
    // the source text, so that tag and those before it are not drawn.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        const qreal w = tagWidth(*it);
        tagX -= w;
        if (tagX < sourceLeft)
            break;
        const QRectF pill(tagX, rowCenter - tagHeight / 2, w, tagHeight);
        painter.fillPath(capsule(pill), QColor(255, 255, 255, int(0.85 * 255)));
        qreal tx = pill.left() + tagPadding;
        if (it->dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*it->dot);
            painter.drawEllipse(QRectF(tx, pill.center().y() - tagDot / 2, tagDot, tagDot));
            tx += tagDot + tagSpacing;
        }
        painter.setFont(tagFont());
        painter.setPen(Theme::ink().in(ColorScheme::Light));
        // The box runs to the pill's edge, not to its padding, which leaves the text slack against
        // rounding of its measured width.
        painter.drawText(QRectF(tx, pill.top(), pill.right() - tx, pill.height()), Qt::AlignLeft | Qt::AlignVCenter, it->text);
        tagX -= 8;
    }
}

} // namespace pelko::ui::topic

/*
 * Paints a topic's header by hand, over either a gradient or a cover, with one child widget for
 * the page's picture. applyPage() looks the page up in the cover cache: a known cover fills the
 * header and hides the child, otherwise the child loads the picture and pictureLoaded() lets the
 * cache tell whether it serves as a cover. m_coverShown sets the opacity of the cover and of the
 * plates behind the text, and m_leavingCover keeps a removed cover until its fade ends. Texts and
 * tags are worked out from m_topic at each paint, so a changed topic on the same page needs only a
 * repaint.
 */
#include "ui/common/topic/TopicHeader.h"

#include "design/AccentPalette.h"
#include "design/GalleryColors.h"
#include "design/Metrics.h"
#include "design/ScoreBadge.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/DurationText.h"
#include "model/Tier.h"
#include "platform/Motion.h"
#include "ui/common/topic/CoverCache.h"
#include "ui/common/topic/SourcePicture.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace pelko::ui::common {

using namespace design;

namespace {

const DynamicColor &tint()
{
    static const DynamicColor color = DynamicColor::of(u"rgba(40,24,60,0.32)", u"rgba(0,0,0,0)");
    return color;
}

constexpr qreal tagHeight = 24;
constexpr qreal tagPadding = 9;
constexpr qreal tagDot = 6;
constexpr qreal tagSpacing = 5;

// A dark plate behind a group of white text over a cover: 6 and 4 beyond the group.
void paintPlate(QPainter &painter, const QRectF &group, qreal opacity)
{
    painter.save();
    painter.setOpacity(opacity);
    painter.fillPath(continuousRoundedRect(group.adjusted(-6, -4, 6, 4), design::Radius::medium),
                     QColor(0, 0, 0, int(0.62 * 255)));
    painter.restore();
}

qreal tagWidth(const TopicHeader::Tag &tag)
{
    const QFontMetricsF metrics(design::Type::noteStrong.font());
    // Must agree with the way paintEvent() fills a pill, since the fitting and the drawing both
    // rely on it. A text 60 wide takes 18 + 60 = 78, or 89 with a dot.
    return 2 * tagPadding + metrics.horizontalAdvance(tag.text) + (tag.dot ? tagDot + tagSpacing : 0);
}

} // namespace

TopicHeader::Metrics TopicHeader::metrics(bool compact)
{
    if (compact)
        return {140, QMargins(22, 18, 18, 14), 12, 44, 3, design::Type::detailStrong, 78};
    return {190, QMargins(28, 22, 22, 16), 16, 54, 6, design::Type::leadStrong, 104};
}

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
    const QString provenance =
        compact ? topic.project.value_or(topic.interest.value_or(galleryTitle(topic.gallery))) : topic.contextLine();
    // The light variant in both schemes, because the pill under the dot is light in both.
    tags << Tag{provenance, GalleryColors::of(topic.gallery).dot.light()};
    tags << Tag{durationText(topic.minutes), std::nullopt};
    return tags;
}

QList<TopicHeader::Tag> TopicHeader::visibleTags(const Topic &topic, bool compact, qreal room, const QString &source)
{
    // The source label keeps some room; tags that do not fit go from the end of the row, so the
    // urgency and how much was read stay longest.
    const qreal label = QFontMetricsF(design::Type::bodyStrong.font()).horizontalAdvance(source);
    // A source label 50 wide, if that is within minimumSourceRoom, leaves 400 - 50 - 6 = 344 of a
    // room of 400 for the tags. A longer label reserves no more than the minimum and is elided
    // when painted.
    const qreal forTags = room - std::min<qreal>(label, minimumSourceRoom) - 6;
    QList<Tag> shown;
    qreal used = 0;
    for (const Tag &tag : tags(topic, compact)) {
        const qreal width = tagWidth(tag);
        // Stops at the first tag that does not fit instead of skipping it, so a narrower one
        // further on never takes the place of one that matters more. The gap of 8 is counted only
        // ahead of a following tag: widths 100 and 120 need 228.
        if (used + width > forTags)
            break;
        shown << tag;
        used += width + 8;
    }
    return shown;
}

QString TopicHeader::kicker(const Topic &topic, const std::optional<QString> &given)
{
    return given.value_or(tierLabel(topic.tier())).toUpper();
}

TopicHeader::TopicHeader(const Environment &env, app::SourceImage &pictures, const Topic &topic,
                         std::optional<QString> kicker, bool compact, QWidget *parent)
    : QWidget(parent), m_env(env), m_covers(CoverCache::of(pictures)),
      m_coverShown(new Tween(
          0.0,
          [this] {
              // Releases the old cover once its fade has reached 0. m_cover is tested as well
              // because a fade-in also starts from 0.
              if (m_coverShown->real() <= 0 && m_cover.isNull())
                  m_leavingCover = QImage();
              update();
          },
          this)),
      m_topic(topic), m_kicker(std::move(kicker)), m_compact(compact),
      m_picture(new SourcePicture(pictures, env.motion, metrics(compact).pictureHeight, this))
{
    setFixedHeight(metrics(compact).height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_picture, &SourcePicture::loaded, this, [this] {
        // The child's size changes with the form of its picture, so it has to be placed against
        // the right edge again. The handler does not read its event, which is why null will do.
        resizeEvent(nullptr);
        pictureLoaded();
    });
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    // A page whose cover is already known shows it at once, without animation.
    applyPage(false);
}

void TopicHeader::applyPage(bool animate)
{
    m_page = m_topic.sources.isEmpty() ? std::nullopt : std::optional<QUrl>(m_topic.sources.first().url);
    // The outer optional is empty when the cache has no entry for the page, the inner one when the
    // entry says that the page has no cover. Both end in a null cover and leave the page to the
    // child picture.
    std::optional<std::optional<QImage>> known;
    if (m_page)
        known = m_covers.entry(*m_page);
    const QImage cover = known ? known->value_or(QImage()) : QImage();
    // Comes before the child gets its page: this shows or hides the child, and SourcePicture loads
    // only while visible. With a cover the child is not told of the new page and stays hidden, so
    // nothing is loaded for it.
    setCover(cover, animate);
    if (cover.isNull())
        m_picture->setTopic(m_topic);
}

void TopicHeader::pictureLoaded()
{
    // The child may still be on a former page, as applyPage() does not pass on a page that has a
    // cover. Without this test a picture could be recorded under another page's address.
    if (!m_page || m_picture->page() != m_page)
        return;
    const QImage picture = m_picture->image();
    if (picture.isNull())
        return; // nothing came back: no entry, a later header asks again
    const auto known = m_covers.entry(*m_page);
    // An entry made in the meantime wins, even one that says there is no cover; the picture is
    // recorded only when the page has none.
    const std::optional<QImage> cover = known ? *known : m_covers.record(*m_page, picture);
    if (cover)
        setCover(*cover, true);
}

void TopicHeader::setCover(const QImage &cover, bool animate)
{
    const bool had = !m_cover.isNull();
    const bool has = !cover.isNull();
    // Saved before m_cover is overwritten, so that the fade-out still has a picture to draw.
    if (had && !has)
        m_leavingCover = m_cover;
    m_cover = cover;
    // Hiding the child also stops a loading it has under way, through its hide event.
    m_picture->setVisible(!has);
    if (had != has) {
        if (animate)
            m_coverShown->animateTo(has ? 1.0 : 0.0, m_env.motion.control());
        else
            m_coverShown->setNow(has ? 1.0 : 0.0);
        // Without an animation there is no fade to wait for, so the old cover goes now.
        if (!animate && !has)
            m_leavingCover = QImage();
        emit coverChanged();
    } else if (has) {
        emit coverChanged(); // one picture for another: no animation
    }
    update();
}

void TopicHeader::setTopic(const Topic &topic)
{
    // No source before and none now counts as the same page. The cover or picture then stays
    // without a new lookup or fade.
    const bool samePage = topic.sources.isEmpty() ? !m_page : (m_page && topic.sources.first().url == *m_page);
    m_topic = topic;
    if (!samePage)
        applyPage(true);
    update();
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
    // Aligns the picture's frame, not its shadow, with the padding. In a compact header 600 wide,
    // a banner's widget of 169 goes to x = 600 - 18 - 169 + 10 = 423; its frame, 10 further in,
    // spans 433 to 582, which is 18 from the edge.
    m_picture->move(width() - m.padding.right() - size.width() + shadow.right(), m.padding.top() - shadow.top());
}

void TopicHeader::paintBackground(QPainter &painter, const QRectF &bounds)
{
    // The gradient form: the plain fill, the accent gradient, the tint.
    painter.fillRect(bounds, Theme::canvas().in(*this));
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    QColor accent = AccentPalette::of(m_env.accent.value()).accent.in(*this);
    accent.setAlphaF(0.55);
    gradient.setColorAt(0, accent);
    gradient.setColorAt(0.5, QColor::fromRgbF(110 / 255.0, 90 / 255.0, 200 / 255.0, 0.5));
    gradient.setColorAt(1, QColor::fromRgbF(60 / 255.0, 110 / 255.0, 190 / 255.0, 0.45));
    painter.fillRect(bounds, gradient);
    painter.fillRect(bounds, tint().in(*this));

    // The cover over it, filling the header (cropped, its proportions kept), then darkened
    // towards the text: from the leading edge, and in the lower half.
    const QImage &cover = m_cover.isNull() ? m_leavingCover : m_cover;
    const qreal shown = m_coverShown->real();
    if (cover.isNull() || shown <= 0)
        return;
    painter.save();
    // Holds for the two darkening gradients below as well, so they come and go with the cover and
    // never darken the plain form.
    painter.setOpacity(shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 1600 by 900 cover in a header of 800 by 190 becomes 800 by 450, and being centred it loses
    // 130 at the top and at the bottom.
    const QSizeF size = cover.deviceIndependentSize().scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.drawImage(target, cover);
    QLinearGradient across(bounds.topLeft(), bounds.topRight());
    across.setColorAt(0, QColor(0, 0, 0, int(0.62 * 255)));
    across.setColorAt(0.6, QColor(0, 0, 0, int(0.22 * 255)));
    across.setColorAt(1, QColor(0, 0, 0, int(0.08 * 255)));
    painter.fillRect(bounds, across);
    QLinearGradient down(QPointF(0, bounds.center().y()), QPointF(0, bounds.bottom()));
    down.setColorAt(0, QColor(0, 0, 0, 0));
    down.setColorAt(1, QColor(0, 0, 0, int(0.5 * 255)));
    painter.fillRect(QRectF(bounds.left(), bounds.center().y(), bounds.width(), bounds.height() / 2), down);
    painter.restore();
}

void TopicHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF bounds = rect();
    const Metrics m = metrics(m_compact);
    if (m_cornerRadius > 0) {
        // Rounded at the top only: the bottom edge meets the card's body.
        QPainterPath clip = continuousRoundedRect(bounds.adjusted(0, 0, 0, m_cornerRadius), m_cornerRadius);
        painter.setClipPath(clip);
    }

    paintBackground(painter, bounds);
    // The plates follow the cover's opacity, including that of a cover fading out. Over the
    // gradient alone this is 0 and no plate is drawn.
    const qreal plate = m_cover.isNull() && m_leavingCover.isNull() ? 0.0 : m_coverShown->real();

    const QRectF content = bounds.marginsRemoved(m.padding);
    // Top row: badge, kicker and date.
    const QRectF badge(content.left(), content.top(), m.badge, m.badge);
    ScoreBadge::paint(painter, badge, ScoreBadge::Look{m_topic.score, m_topic.readLevel == ReadLevel::none, true},
                      schemeOf(*this));
    qreal x = badge.right() + m.topSpacing;
    qreal y = content.top() + m.textTop;
    QFont kickerFont = design::Type::eyebrow.font();
    kickerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    // With a cover the child is hidden and the text may run over its place, keeping 12 free.
    // Otherwise the child's width counts with its shadow; it is one pixel when there is no
    // picture, which makes 13.
    const qreal pictureRoom = m_cover.isNull() ? m_picture->width() + 12 : 12;
    const qreal textWidth = std::max<qreal>(0, content.right() - x - pictureRoom);
    const QFontMetricsF kickerMetrics(kickerFont);
    const QString kickerText = kickerMetrics.elidedText(kicker(m_topic, m_kicker), Qt::ElideRight, textWidth);
    const QFont dateFont = m.date.font();
    const QFontMetricsF dateMetrics(dateFont);
    const auto date = m_topic.publishedLabel();
    // Drawn before the texts, as it lies under them. The block's height uses the same gap of 3 as
    // the step from kicker to date below, and its width is capped because the date, unlike the
    // kicker, is not elided.
    if (plate > 0) {
        qreal blockWidth = kickerMetrics.horizontalAdvance(kickerText);
        qreal blockHeight = kickerMetrics.height();
        if (date) {
            blockWidth = std::max(blockWidth, dateMetrics.horizontalAdvance(*date));
            blockHeight += 3 + dateMetrics.height();
        }
        paintPlate(painter, QRectF(x, y, std::min(blockWidth, textWidth), blockHeight), plate);
    }
    painter.setPen(Qt::white);
    painter.setFont(kickerFont);
    painter.drawText(QRectF(x, y, textWidth, kickerMetrics.height()), Qt::AlignLeft | Qt::AlignTop, kickerText);
    y += kickerMetrics.height() + 3;
    if (date) {
        painter.setFont(dateFont);
        painter.drawText(QRectF(x, y, textWidth, dateMetrics.height()), Qt::AlignLeft | Qt::AlignTop, *date);
    }

    // Bottom row: the source block, then the tags at the trailing edge.
    const qreal rowCenter = content.bottom() - tagHeight / 2;
    const QString source = m_topic.sourceLabel();
    const QRectF monogram(content.left(), rowCenter - 10, 20, 20);
    const QFont sourceFont = design::Type::bodyStrong.font();
    const qreal sourceLeft = monogram.right() + 8;
    const QList<Tag> all = visibleTags(m_topic, m_compact, content.right() - sourceLeft, source);
    qreal tagsWidth = 0;
    for (const Tag &tag : all)
        tagsWidth += tagWidth(tag) + 8;
    // What the tags and their gaps leave, less 6 more. It can come out negative in a narrow
    // header, hence the floor of 0.
    const qreal sourceRoom = std::max<qreal>(0, content.right() - tagsWidth - 6 - sourceLeft);
    const QString sourceText = QFontMetricsF(sourceFont).elidedText(source, Qt::ElideRight, sourceRoom);
    if (plate > 0) {
        const qreal labelWidth = QFontMetricsF(sourceFont).horizontalAdvance(sourceText);
        paintPlate(painter, QRectF(monogram.left(), monogram.top(), sourceLeft - monogram.left() + labelWidth, 20),
                   plate);
    }
    painter.fillPath(continuousRoundedRect(monogram, 5), Qt::white);
    painter.setFont(design::Type::footnoteBold.font());
    painter.setPen(QColor::fromRgbF(0.12, 0.09, 0.13));
    // An empty source label gives an empty white square.
    painter.drawText(monogram, Qt::AlignCenter, source.left(1).toUpper());

    painter.setFont(sourceFont);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(sourceLeft, rowCenter - 10, sourceRoom, 20), Qt::AlignLeft | Qt::AlignVCenter, sourceText);

    // Tags always draw as light pills with dark text.
    qreal tagX = content.right();
    // Goes backwards from the trailing edge, so that the first tag ends up leftmost. From a right
    // edge of 582, a last tag 80 wide starts at 502 and the one before it, 60 wide, at 502 - 8 -
    // 60 = 434.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        const qreal w = tagWidth(*it);
        tagX -= w;
        const QRectF pill(tagX, rowCenter - tagHeight / 2, w, tagHeight);
        painter.fillPath(capsule(pill), QColor(255, 255, 255, int(0.85 * 255)));
        qreal tx = pill.left() + tagPadding;
        if (it->dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*it->dot);
            painter.drawEllipse(QRectF(tx, pill.center().y() - tagDot / 2, tagDot, tagDot));
            tx += tagDot + tagSpacing;
        }
        painter.setFont(design::Type::noteStrong.font());
        painter.setPen(Theme::ink().in(ColorScheme::Light));
        painter.drawText(QRectF(tx, pill.top(), pill.right() - tx, pill.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         it->text);
        tagX -= 8;
    }
}

} // namespace pelko::ui::common

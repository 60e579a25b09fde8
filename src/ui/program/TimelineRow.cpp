/*
 * Builds a timeline row from a time label, a dot and a card, and draws the card's urgent tag and
 * the bubble above the dot. Enter, leave and hide events of the dot pass through the row's event
 * filter into setDotHovered, which starts two animations, the dot's size and the bubble's opacity.
 * The bubble belongs to the row's parent and deletes itself after fading out, so the row holds it
 * in a QPointer that turns null by itself. Selection and keyboard state live in the card, and
 * clicks from the card and from the rest of the row leave through the same signal.
 */
#include "ui/program/TimelineRow.h"

#include "ui/program/InkText.h"

#include "design/AccessibleList.h"
#include "design/ElidedLabel.h"
#include "design/FontSize.h"
#include "design/GalleryColors.h"
#include "design/Metrics.h"
#include "design/ScoreBadge.h"
#include "design/SelectableRow.h"
#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/DurationText.h"
#include "model/Gallery.h"
#include "platform/Motion.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelko::ui::program {

using namespace design;

// Hours are neither padded nor wrapped at a day: 1500 minutes gives 25:00. The start must be zero
// or more, since a negative remainder would put a minus sign after the colon.
QString TimelineRow::timeLabel(qint64 start)
{
    const qint64 hours = start / 60;
    const qint64 minutes = start % 60;
    return QStringLiteral("%1:%2").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
}

QString TimelineRow::dotTip(const Topic &topic)
{
    QStringList parts{galleryTitle(topic.gallery)};
    // Without a project the list has one part, so join() adds no separator.
    if (topic.project)
        parts.append(*topic.project);
    return parts.join(QStringLiteral(" · "));
}

// ---- The dot ------------------------------------------------------------------------------------

namespace {

// The coloured circle. Its frame keeps one size while the circle inside grows, so hovering does
// not move the row's layout.
class Dot : public QWidget {
public:
    // Takes the address of the row's tween pointer, not the tween itself, because the row builds
    // the dot first and the tween after it.
    Dot(Gallery gallery, const Tween *const *scale, QWidget *parent)
        : QWidget(parent), m_gallery(gallery), m_scale(scale)
    {
        setFixedSize(TimelineRow::dotFrame, TimelineRow::dotFrame);
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // While the tween does not exist yet the dot has its plain size of 10. Fully hovered it is
        // 10 * 1.4 = 14, which still fits the frame of 22.
        const qreal side = TimelineRow::dotSize * (*m_scale ? (*m_scale)->real() : 1.0);
        // Through QRectF the centre of the 22-pixel frame is 11, 11; the integer QRect would round
        // it to 10, 10 and shift the circle.
        const QPointF centre = QRectF(rect()).center();
        painter.setPen(Qt::NoPen);
        painter.setBrush(GalleryColors::of(m_gallery).dot.in(*this));
        painter.drawEllipse(centre, side / 2, side / 2);
    }

private:
    Gallery m_gallery;
    const Tween *const *m_scale;
};

// A topic's title in its card: two lines; where the card is too narrow for the whole title (a
// narrow window, a long language), a little smaller, then three lines smaller still (the card's
// height holds them), cut only after that.
class CardTitle final : public ElidedLabel {
public:
    CardTitle(const QString &text, const QFont &font, QWidget *parent)
        : ElidedLabel(text, font, Theme::ink(), 2, parent), m_font(font)
    {}

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ElidedLabel::resizeEvent(event);
        // The fit depends on the width alone, so a change of height keeps the current one.
        if (width() == m_fittedWidth)
            return;
        // Stored before the loop, so that a resize set off by the font or line changes below, at
        // the same width, returns at the check above.
        m_fittedWidth = width();
        struct Fit {
            int lines;
            qreal scale;
        };
        // Tried in order from the full size, at each new width, so a card that widens gets its
        // larger title back. When none fits, the last entry stays in force and the title is
        // elided.
        static constexpr Fit kFits[] = {{2, 1.0}, {2, 0.93}, {3, 0.86}};
        for (const Fit &fit : kFits) {
            setTextFont(scaledFont(m_font, fit.scale));
            setMaxLines(fit.lines);
            if (!isElided())
                break;
        }
    }

private:
    // The unscaled font. Each fit scales from this one, so reductions do not pile up over several
    // resizes.
    QFont m_font;
    // No widget has a negative width, so the first resize runs the fit.
    int m_fittedWidth = -1;
};

} // namespace

// The order of construction matters: the accessibility callbacks are registered before the card
// exists and so test m_card, and the dot is made before the tween whose callback repaints it. The
// slot and environment are kept as members for the hover code that runs later.
TimelineRow::TimelineRow(const Environment &env, const Plan::Slot &slot, QWidget *parent)
    : QWidget(parent), m_env(env), m_slot(slot), m_dotScale(nullptr)
{
    setObjectName(QStringLiteral("timelineRow"));
    setFixedHeight(height);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(slot.topic.title);
    // An item of the program, which the program screen walks with its arrows.
    design::tellAsListItem(
        this, [this] { return m_card && m_card->isSelected(); }, [this] { return m_card && m_card->hasKeyboard(); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *time = new InkText(timeLabel(slot.start), design::Type::bodyStrong.font(), Theme::inkSecondary(),
                             Qt::AlignRight | Qt::AlignVCenter, this);
    time->setObjectName(QStringLiteral("timelineTime"));
    time->setFixedWidth(timeWidth);
    layout->addWidget(time);
    // The dot's 22-pixel frame overlaps the gaps by 6 on each side, so the dot column takes 10.
    const int dotGap = gap - (dotFrame - int(dotSize)) / 2;
    // Gives 14 - (22 - 10) / 2 = 8 on each side, which puts the dot's centre at 44 + 8 + 11 = 63,
    // the value of dotCentre.
    layout->addSpacing(dotGap);
    m_dot = new Dot(slot.topic.gallery, &m_dotScale, this);
    m_dot->setObjectName(QStringLiteral("timelineDot"));
    // Enter and leave events go to the dot itself, so the row has to filter them to learn of the
    // hover.
    m_dot->installEventFilter(this);
    layout->addWidget(m_dot);
    layout->addSpacing(dotGap);
    m_dotScale = new Tween(
        1.0, [this] { m_dot->update(); }, this);

    m_card = new SelectableRow(env, this);
    m_card->setObjectName(QStringLiteral("timelineCard"));
    m_card->setCornerRadius(cardRadius);
    m_card->setRest(Theme::surface());
    m_card->setFixedHeight(height);
    connect(m_card, &SelectableRow::clicked, this, &TimelineRow::clicked);
    auto *card = new QHBoxLayout(m_card);
    card->setContentsMargins(design::Space::row, 0, design::Space::row, 0);
    card->setSpacing(design::Space::row);
    const Topic &topic = slot.topic;
    const bool unread = topic.readLevel == ReadLevel::none;
    card->addWidget(new ScoreBadge(env, topic.score, topic.gallery, 30, false, unread, m_card));
    // A title too long for one line wraps to a second (the card's height holds two).
    auto *title = new CardTitle(topic.title, design::Type::subheadStrong.font(), m_card);
    title->setObjectName(QStringLiteral("timelineTitle"));
    // With the stretch of 1 below, the title takes the width that the badge and the trailing
    // column leave.
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    card->addWidget(title, 1, Qt::AlignVCenter);
    // The urgent tag stands above the duration, leaving the title the card's width.
    auto *trailing = new QVBoxLayout;
    trailing->setContentsMargins(0, 0, 0, 0);
    trailing->setSpacing(design::Space::hairline);
    // This stretch and the one added after the duration centre the tag and the duration vertically
    // as one group.
    trailing->addStretch(1);
    // For a topic that is not urgent m_urgent stays null, which is what hasUrgentTag() and the
    // description below go by.
    if (topic.isUrgent()) {
        m_urgent = new UrgentTag(m_card);
        trailing->addWidget(m_urgent, 0, Qt::AlignRight);
    }
    auto *duration = new InkText(durationText(topic.minutes), design::Type::bodyStrong.font(), Theme::ink(),
                                 Qt::AlignRight | Qt::AlignVCenter, m_card);
    duration->setObjectName(QStringLiteral("timelineDuration"));
    // As wide as the wider of the two: a duration of 30 under a tag of 58 gets 58. Without a tag
    // the 0 leaves the duration its own width.
    duration->setFixedWidth(std::max(duration->sizeHint().width(), m_urgent ? m_urgent->sizeHint().width() : 0));
    trailing->addWidget(duration, 0, Qt::AlignRight);
    // Named by its title, the row a reader names; what it shows besides follows, in its order:
    // its slot, its urgent tag, its length.
    QStringList shown{timeLabel(slot.start)};
    if (m_urgent)
        shown << UrgentTag::text();
    shown << durationText(topic.minutes);
    setAccessibleDescription(shown.join(QStringLiteral(" · ")));
    trailing->addStretch(1);
    card->addLayout(trailing);
    layout->addWidget(m_card, 1);
}

bool TimelineRow::isSelected() const
{
    return m_card->isSelected();
}

void TimelineRow::setSelected(bool selected)
{
    m_card->setSelected(selected);
}

void TimelineRow::setKeyboard(bool keyboard)
{
    m_card->setKeyboard(keyboard);
}

bool TimelineRow::hasUrgentTag() const
{
    return m_urgent != nullptr;
}

// Read from the laid-out geometry, so it is meaningful once the layout has placed the dot. It also
// follows a mirrored layout, which the constant dotCentre does not.
QPointF TimelineRow::dotCentrePoint() const
{
    return QRectF(m_dot->geometry()).center();
}

// Still returns the bubble while it fades out, and null once it has been deleted or when none was
// made.
QWidget *TimelineRow::tip() const
{
    return m_tip.data();
}

// Repeating the current state does nothing, so a Hide that follows a Leave does not start the fade
// a second time.
void TimelineRow::setDotHovered(bool hovered)
{
    if (m_dotHovered == hovered)
        return;
    m_dotHovered = hovered;
    m_dotScale->animateTo(hovered ? dotHoverScale : 1.0, m_env.motion.control());
    // The bubble fades in and out with the dot's animation (one still fading out comes back).
    const platform::MotionCurve curve = m_env.motion.control();
    if (hovered) {
        // A bubble still fading out is reused: its target goes back to 1, leaving() turns false
        // and its tween no longer deletes it. A row without a parent widget gets no bubble, though
        // its dot still grows.
        if (!m_tip && parentWidget()) {
            // A child of the row would be clipped to the row's 52 pixels, so the bubble goes into
            // the parent and its position is mapped there.
            m_tip = new DotTip(dotTip(m_slot.topic), parentWidget());
            const QPointF centre = mapTo(parentWidget(), dotCentrePoint().toPoint());
            // The bubble's bottom edge meets the top of the dot's frame. For a row at y 100 the
            // dot's centre is at 126 and the bottom at 126 - 11 = 115.
            m_tip->placeOver(centre.x(), centre.y() - dotFrame / 2.0);
            m_tip->show();
        }
        if (m_tip) {
            // Brings the bubble above the sibling rows, which would otherwise cover it where they
            // overlap.
            m_tip->raise();
            m_tip->fadeTo(1.0, curve);
        }
    } else if (m_tip) {
        m_tip->fadeTo(0.0, curve);
    }
}

bool TimelineRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dot) {
        // A dot that is hidden under the pointer ends its hover as well, so the bubble does not
        // outlive it. The events are observed and still reach the dot.
        if (event->type() == QEvent::Enter)
            setDotHovered(true);
        else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
            setDotHovered(false);
    }
    return QWidget::eventFilter(watched, event);
}

// Dot does not handle mouse events, so Qt passes its releases up to the row, while the card
// reports through its own signal. Releasing outside the row after a press inside does not count as
// a click.
void TimelineRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TimelineRow::paintEvent(QPaintEvent *) {}

// ---- The urgent tag -----------------------------------------------------------------------------

namespace {

// Shared by sizeHint() and paintEvent(), so the measured width includes the letter spacing that is
// drawn.
QFont urgentFont()
{
    QFont font = design::Type::eyebrowSmall.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

} // namespace

UrgentTag::UrgentTag(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("urgentTag"));
    setAccessibleName(text());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString UrgentTag::text()
{
    return tr("URGENT");
}

// Adds 6 pixels on each side and 2 above and below, rounded up so the text is not cut: an advance
// of 45.3 gives 57.3 and so 58.
QSize UrgentTag::sizeHint() const
{
    const QFontMetricsF metrics(urgentFont());
    return QSize(int(std::ceil(metrics.horizontalAdvance(text()) + 12)), int(std::ceil(metrics.height() + 4)));
}

void UrgentTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(rect(), 4), Theme::dangerSoft().in(*this));
    painter.setFont(urgentFont());
    painter.setPen(Theme::danger().in(*this));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// ---- The dot's bubble ---------------------------------------------------------------------------

namespace {} // namespace

DotTip::DotTip(const QString &text, QWidget *parent)
    : QWidget(parent), m_text(text), m_opacity(new Tween(
                                         0.0,
                                         [this] {
                                             update();
                                             // A bubble that is just starting to fade in also has
                                             // opacity 0, but its target is 1, so the leaving()
                                             // test keeps it alive.
                                             if (m_opacity->real() <= 0 && leaving())
                                                 deleteLater();
                                         },
                                         this))
{
    setObjectName(QStringLiteral("timelineDotTip"));
    // The shadow margin reaches 8 pixels down into the dot's frame. If the bubble took the pointer
    // there, the dot would get a leave event and the bubble would fade under the pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
}

void DotTip::fadeTo(qreal opacity, const platform::MotionCurve &curve)
{
    // Not seen yet: it goes at once.
    if (opacity <= 0 && m_opacity->real() <= 0) {
        // Deletes here instead of waiting for a step of the tween, which would have to run from 0
        // to 0. The tween's callback may ask for deletion too; Qt deletes the object once however
        // often deleteLater() is called.
        m_opacity->setNow(0.0);
        deleteLater();
        return;
    }
    m_opacity->animateTo(opacity, curve);
}

qreal DotTip::opacity() const
{
    return m_opacity->real();
}

// Judged by the target and not by the current opacity, so it is true from the first moment of a
// fade-out.
bool DotTip::leaving() const
{
    return m_opacity->target().toReal() <= 0;
}

// Text 60.4 wide needs 76.4 with its padding, rounded up to 77, and 93 with the margins; the
// height is 22 + 16 = 38.
QSize DotTip::sizeHint() const
{
    const qreal w = QFontMetricsF(design::Type::noteStrong.font()).horizontalAdvance(m_text) + 2 * padding;
    return QSize(int(std::ceil(w)) + 2 * margin, height + 2 * margin);
}

// Moves the widget, whose size the constructor set from the same hint. With x 63, bottom 115 and
// width 93 the widget goes to 17, 85, and its capsule spans 93 to 115.
void DotTip::placeOver(qreal x, qreal bottom)
{
    const QSize size = sizeHint();
    move(int(std::round(x - size.width() / 2.0)), int(std::round(bottom - height - margin)));
}

void DotTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Applies to everything drawn below, so shadow, fill, line and text fade together. The clamp
    // keeps a curve that overshoots within the range the painter takes.
    painter.setOpacity(std::clamp(m_opacity->real(), 0.0, 1.0));
    const QRectF body = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const QPainterPath shape = capsule(body);
    // Drawn before the fill, which then covers the part of the shadow under the capsule.
    Shadow{QColor(0, 0, 0, 64), 6, QPointF(0, 2)}.paint(painter, shape);
    painter.fillPath(shape, Theme::surface().in(*this));
    painter.setPen(QPen(Theme::line().in(*this), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(capsule(insetForStroke(body, 1)));
    painter.setFont(design::Type::noteStrong.font());
    painter.setPen(Theme::ink().in(*this));
    painter.drawText(body, Qt::AlignCenter, m_text);
}

} // namespace pelko::ui::program

/*
 * Builds a topic row out of child widgets and refills them in place when the topic changes. The
 * constructor creates the badge, labels and tag once, and showTopic then writes the current topic
 * into them, both at construction and after setTopic. The selection bar is not a child widget:
 * paintDecoration draws it from the same stored topic. The tag measures and paints itself, with
 * its text and padding shared between the two.
 */
#include "ui/common/topic/PileRow.h"

#include "design/ElidedLabel.h"
#include "design/ScoreBadge.h"
#include "design/ScoreHeat.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/DurationText.h"
#include "ui/common/topic/RowSummaries.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace pelko::ui::common {

using namespace design;

PileRow::PileRow(const Environment &env, const Topic &topic, bool isSelected, bool hasKeyboard, QWidget *parent)
    : SelectableRow(env, parent), m_topic(topic)
{
    setCornerRadius(radius);
    setLifted(true);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);

    m_badge = new ScoreBadge(env, topic.score, topic.gallery, badgeSize, false, isUnread(topic), this);
    row->addWidget(m_badge, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout();
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(textSpacing);
    // The labels start blank because showTopic, called last in the constructor, is the one place
    // that fills them.
    m_title = new ElidedLabel(QString(), Type::subheadStrong.font(), Theme::ink(), titleLines, this);
    m_summary = new ElidedLabel(QString(), Type::detail.font(), Theme::inkSecondary(), summaryLines, this);
    texts->addWidget(m_title);
    texts->addWidget(m_summary);

    auto *meta = new QHBoxLayout();
    meta->setContentsMargins(0, 0, 0, 0);
    meta->setSpacing(metaSpacing);
    m_meta = new ElidedLabel(QString(), Theme::captionFont(), Theme::inkSecondary(), 1, this);
    m_tag = new PostponedTag(this);
    meta->addWidget(m_meta, 0, Qt::AlignVCenter);
    meta->addWidget(m_tag, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, so the tag stays next to the meta text instead of
    // drifting to the right edge.
    meta->addStretch(1);
    texts->addLayout(meta);
    row->addLayout(texts, 1);

    setSelected(isSelected);
    setKeyboard(hasKeyboard);
    showTopic();
}

void PileRow::setTopic(const Topic &topic)
{
    m_topic = topic;
    showTopic();
}

QString PileRow::metaText(const Topic &topic)
{
    // Both values go in through one arg call, so a "%2" inside the context line stays as plain
    // text instead of being replaced by the duration.
    return QCoreApplication::translate("PileRow", "%1 · %2").arg(topic.contextLine(), durationText(topic.minutes));
}

bool PileRow::isUnread(const Topic &topic)
{
    return topic.readLevel == ReadLevel::none;
}

void PileRow::showTopic()
{
    m_badge->setLook({m_topic.score, isUnread(m_topic), false});
    m_title->setText(m_topic.title);
    const QString summary = RowSummaries::of(m_topic);
    m_summary->setText(summary);
    // Hiding the empty label also removes it from the layout, so no blank line or extra spacing is
    // left between title and meta line.
    m_summary->setVisible(!summary.isEmpty());
    m_meta->setText(metaText(m_topic));
    m_tag->setCount(m_topic.postponedCount);
    m_tag->setVisible(m_topic.postponedCount >= 1);
    setAccessibleName(m_topic.title);
    update();
}

void PileRow::paintDecoration(QPainter &painter, const QRectF &rect)
{
    if (!isSelected())
        return;
    // The bar keeps the score's colour even for an unread topic, and follows the rounded corners.
    const QColor bar = ScoreHeat::of(m_topic.score).base.in(*this);
    painter.save();
    // The clip cuts the straight bar to the row's rounded outline, and restore removes it before
    // anything else is painted.
    painter.setClipPath(continuousRoundedRect(rect, radius));
    painter.fillRect(QRectF(rect.left(), rect.top(), selectionBarWidth, rect.height()), bar);
    painter.restore();
}

PostponedTag::PostponedTag(QWidget *parent) : QWidget(parent)
{
    QFont font = Type::tagBold.weighted(Theme::heavy).font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PostponedTag::setCount(qint64 count)
{
    m_count = count;
    setAccessibleName(text());
    // The size policy is fixed, so the layout has to ask for sizeHint again when the count
    // changes: "10×" needs more room than "9×".
    updateGeometry();
    update();
}

QString PostponedTag::textFor(qint64 count)
{
    return QCoreApplication::translate("PileRow", "REPORTÉ %1×").arg(count);
}

QString PostponedTag::text() const
{
    return textFor(m_count);
}

QSize PostponedTag::sizeHint() const
{
    // Uses the widget's own font, letter spacing included, and rounds up so the text is not cut:
    // an advance of 61.2 plus 2 × 5 of padding gives 72 pixels.
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * horizontalPadding)),
            int(std::ceil(metrics.height() + 2 * verticalPadding))};
}

void PostponedTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(rect(), cornerRadius), Theme::fill().in(*this));
    painter.setPen(Theme::inkSecondary().in(*this));
    painter.setFont(font());
    painter.drawText(QRectF(rect()), Qt::AlignCenter, text());
}

} // namespace pelko::ui::common

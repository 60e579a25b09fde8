/*
 * Builds a heading and one clickable row per source, each row painting its own number and title. A
 * click goes through open(), which emits the address and then hands it to the desktop unless that
 * is turned off. The list fills its layout once, in the constructor, and owns the rows as child
 * widgets; the pointers it keeps are for its callers.
 */
#include "ui/common/topic/SourceList.h"

#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/WebLink.h"
#include "platform/PlainToolTip.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace pelko::ui::common {

using namespace design;

namespace {

QFont numberFont()
{
    return Type::fineBold.font();
}

QFont titleFont()
{
    return Type::detail.font();
}

} // namespace

SourceRow::SourceRow(const Environment &env, int number, const TopicSource &source, QWidget *parent)
    : ActionButton(env, Shape::rounded(numberRadius), parent), m_number(number), m_source(source)
{
    setToolTip(platform::plainToolTip(source.url.toDisplayString()));
    setAccessibleName(source.title);
    setAccessibleDescription(source.url.toDisplayString());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &SourceRow::open);
    setInert(!isWebLink(source.url));
    connect(&environment().accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize SourceRow::sizeHint() const
{
    const QFontMetricsF metrics(titleFont());
    // The width of the whole title, rounded up below: a title 100.3 wide gives 18 + 8 + 100.3 =
    // 126.3, hence 127, where rounding down would elide a title that has its room.
    const qreal width = numberSide + spacing + metrics.horizontalAdvance(m_source.title);
    return {int(std::ceil(width)), int(std::ceil(std::max(numberSide, metrics.height())))};
}

void SourceRow::paintContent(QPainter &painter, const QRectF &rect)
{
    const QRectF square(rect.left(), rect.center().y() - numberSide / 2, numberSide, numberSide);
    painter.fillPath(continuousRoundedRect(square, numberRadius), Theme::fill().in(*this));
    painter.setPen(Theme::inkSecondary().in(*this));
    painter.setFont(numberFont());
    painter.drawText(square, Qt::AlignCenter, QString::number(m_number));

    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    const qreal x = square.right() + spacing;
    const QString title = metrics.elidedText(m_source.title, Qt::ElideRight, std::max<qreal>(rect.right() - x, 0));
    painter.setFont(font);
    painter.setPen(isInert() ? Theme::ink().in(*this) : AccentPalette::of(environment().accent.value()).deep.in(*this));
    // The point given is the baseline. With an ascent of 12 and a descent of 4 it lies 4 below the
    // centre, so the text reaches 8 above and 8 below it.
    painter.drawText(QPointF(x, rect.center().y() + (metrics.ascent() - metrics.descent()) / 2), title);
}

void SourceRow::open()
{
    // Repeats the constructor's test, so that an address that is no web link is neither announced
    // nor opened, whatever leads here.
    if (!isWebLink(m_source.url))
        return;
    emit opened(m_source.url);
    if (m_opensLinks)
        QDesktopServices::openUrl(m_source.url);
}

SourceList::SourceList(const Environment &env, const QList<TopicSource> &sources, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(new ElidedLabel(QCoreApplication::translate("SourceList", "Sources"), Type::headingStrong.font(),
                                      Theme::inkSecondary(), 1, this));
    int number = 1;
    for (const TopicSource &source : sources) {
        auto *row = new SourceRow(env, number++, source, this);
        m_rows << row;
        column->addWidget(row);
    }
}

} // namespace pelko::ui::common

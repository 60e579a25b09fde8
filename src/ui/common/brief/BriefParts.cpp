/*
 * Builds the text, divider, box and source-row widgets of the reading views, each working out its
 * own size and colour. Colours travel as Tone functions that are called with the widget itself, so
 * a theme or accent change needs a new evaluation and not a new widget. PlainText stores the
 * result in its palette and has to be refreshed, while the heading asks its Tone at each paint and
 * only needs an update. In the source row, one geometry helper serves both measuring and painting,
 * which keeps the reserved height and the drawn text in step.
 */
#include "ui/common/brief/BriefParts.h"

#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/WebLink.h"
#include "platform/PlainToolTip.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pelko::ui::common {

using namespace design;

namespace {

// Grows with its text, its height following its width (a policy set after word wrapping
// would otherwise drop the height-for-width flag that wrapping gave it).
QSizePolicy wrappingPolicy()
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    return policy;
}

} // namespace

Tone tone(const DynamicColor &color)
{
    // The colour is captured by copy, so the Tone may outlive the argument; light or dark is
    // settled at each call, for the widget passed in.
    return [color](const QWidget &widget) { return color.in(widget); };
}

PlainText::PlainText(const QString &text, const QFont &font, Tone color, QWidget *parent)
    : MeasuredLabel(parent), m_color(std::move(color))
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSizePolicy(wrappingPolicy());
    refreshColor();
}

void PlainText::refreshColor()
{
    // setPalette() sends a PaletteChange at once, and changeEvent() answers it by calling this
    // method again. Without the flag the two would call each other endlessly.
    if (m_applying)
        return;
    m_applying = true;
    QPalette palette = this->palette();
    // Both roles get the colour, so the text looks the same whichever of them the label draws
    // with.
    palette.setColor(QPalette::WindowText, m_color(*this));
    palette.setColor(QPalette::Text, m_color(*this));
    setPalette(palette);
    m_applying = false;
}

MarkdownText::MarkdownText(const Environment &env, const QString &markdown, const design::TextStyle &text,
                           const DynamicColor &color, QWidget *parent)
    : MeasuredLabel(env, markdown, parent)
{
    setFont(text.font());
    setColor(color);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(wrappingPolicy());
    // Besides selection by mouse, this lets links be followed by mouse or keyboard.
    setTextInteractionFlags(Qt::TextBrowserInteraction);
}

void PlainText::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // Other change events leave the colour alone; a palette change may come with a new appearance
    // or overwrite the colour set here.
    if (event->type() == QEvent::PaletteChange)
        refreshColor();
}

namespace {

// Used for both measuring and painting, so the letter spacing is counted in the width; measured
// without it, the heading would be elided at its own size hint.
QFont headingFont()
{
    QFont font = design::Type::eyebrow.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, PartHeading::tracking);
    return font;
}

} // namespace

PartHeading::PartHeading(const Environment &env, const QString &title, Tone color, QWidget *parent)
    : QWidget(parent), m_text(title.toUpper()), m_color(std::move(color))
{
    // The accessible name keeps the title's own case; only the painted text is in capitals.
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize PartHeading::sizeHint() const
{
    const QFontMetricsF metrics(headingFont());
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height())));
}

QSize PartHeading::minimumSizeHint() const
{
    // A zero minimum width lets a narrow column shrink the heading, which paintEvent() then
    // elides, while the height stays that of one line.
    return QSize(0, sizeHint().height());
}

void PartHeading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(headingFont());
    painter.setPen(m_color(*this));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(headingFont()).elidedText(m_text, Qt::ElideRight, width()));
}

Hairline::Hairline(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Hairline::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Theme::line().in(*this));
}

FilledBox::FilledBox(const Environment &env, Tone fill, qreal radius, QWidget *parent)
    : RoundedSurface(radius, std::move(fill), parent)
{
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

// The strings and the address are moved into the members, so the body must read m_title and m_url,
// not the emptied parameters.
BriefSourceRow::BriefSourceRow(const Environment &env, int number, QString title, QUrl url, QString adds,
                               QWidget *parent)
    : ActionButton(env, Shape::rounded(design::Radius::tiny), parent), m_number(number), m_title(std::move(title)),
      m_url(std::move(url)), m_adds(std::move(adds))
{
    setToolTip(platform::plainToolTip(m_url.toString()));
    setAccessibleName(m_title);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!isWebLink(m_url))
            return;
        // The signal goes out before the browser is asked, and also when setOpensLinks(false) has
        // turned the browser off, so a listener can handle the page itself.
        emit opened(m_url);
        if (m_opensLinks)
            QDesktopServices::openUrl(m_url);
    });
    setInert(!isWebLink(m_url));
}

QString BriefSourceRow::suffix(const QUrl &url)
{
    if (!isWebLink(url))
        return url.host().isEmpty() ? QString() : QStringLiteral("  ·  ") + url.host();
    return QStringLiteral("  ·  ") + url.host() + QStringLiteral(" ↗");
}

// Gives the place of the added text relative to the row's top left corner. At width 320 the text
// starts at x = 30 and has 290 to wrap in; the floor of 1 keeps the rectangle valid in a row
// narrower than 30.
QRectF BriefSourceRow::addsRect(qreal width) const
{
    const qreal room = std::max<qreal>(1, width - textLeft());
    const QFontMetricsF title(titleStyle.font());
    // With nothing to add the rectangle has no height, but its bottom still marks the end of the
    // title, so heightForWidth() needs no special case.
    if (m_adds.isEmpty())
        return QRectF(textLeft(), padding + title.height(), room, 0);
    const QFontMetricsF metrics(addsStyle.font());
    // The height of 100000 is only a generous limit, so that the width alone decides the wrapping.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, room, 100000), Qt::TextWordWrap | Qt::AlignLeft, m_adds);
    return QRectF(textLeft(), padding + title.height() + 2, room, std::ceil(bounds.height()));
}

int BriefSourceRow::heightForWidth(int width) const
{
    const QRectF adds = addsRect(width);
    // The taller of the text and the badge decides. With a title 17 high and nothing added, the
    // text ends at 27 and the badge at 30, so the row is 30 + 10 = 40 high; 30 of added text ends
    // at 59 and gives 69.
    return int(std::ceil(std::max(adds.bottom(), padding + badgeSide) + padding));
}

QSize BriefSourceRow::sizeHint() const
{
    // A nominal width, needed because the height depends on it; a layout that honours
    // height-for-width asks again with the real one.
    const int width = 320;
    return QSize(width, heightForWidth(width));
}

QSize BriefSourceRow::minimumSizeHint() const
{
    return QSize(int(textLeft()) + 60, int(2 * padding + badgeSide));
}

void BriefSourceRow::paintContent(QPainter &painter, const QRectF &rect)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF badge(rect.left(), rect.top() + padding, badgeSide, badgeSide);
    painter.fillPath(continuousRoundedRect(badge, design::Radius::tiny), Theme::fill().in(*this));
    QFont number = design::Type::fineBold.font();
    number.setStyleHint(QFont::Monospace);
    painter.setFont(number);
    painter.setPen(Theme::inkSecondary().in(*this));
    painter.drawText(badge, Qt::AlignCenter, QString::number(m_number));

    const QFont titleFont = titleStyle.font();
    const QFontMetricsF metrics(titleFont);
    const qreal left = rect.left() + textLeft();
    const qreal room = std::max<qreal>(0, rect.right() - left);
    const QString tail = suffix(m_url);
    // The host is given its width first and the title is elided into what remains: with 290 of
    // room and a tail of 110, the title gets at most 180.
    const qreal tailWidth = std::min(room, metrics.horizontalAdvance(tail));
    const QString title = metrics.elidedText(m_title, Qt::ElideRight, std::max<qreal>(0, room - tailWidth));
    const qreal titleWidth = metrics.horizontalAdvance(title);
    const QRectF line(left, rect.top() + padding, room, metrics.height());
    painter.setFont(titleFont);
    painter.setPen(Theme::ink().in(*this));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(Theme::inkTertiary().in(*this));
    // The tail starts where the drawn title ends, not at the right edge. It is elided too, for
    // rows too narrow to hold even the host.
    painter.drawText(line.adjusted(titleWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(tail, Qt::ElideRight, room - titleWidth));

    if (m_adds.isEmpty())
        return;
    // addsRect() knows nothing of where the content lies, so its result is moved to the content
    // rectangle's corner.
    const QRectF adds = addsRect(rect.width()).translated(rect.left(), rect.top());
    painter.setFont(addsStyle.font());
    painter.setPen(Theme::inkSecondary().in(*this));
    painter.drawText(adds, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_adds);
}

} // namespace pelko::ui::common

/*
 * Draws the small widgets the onboarding is built from: page dots, a rounded card, a step's frame
 * with its footer and a text label. Setters store a value and ask for a repaint; the paint
 * handlers then resolve colours against the widget itself, so no resolved colour is kept between
 * paints. The dots keep two positions, the index asked for and the animated one that is drawn. The
 * label takes its lines from one function both when it measures its height and when it paints, so
 * the two agree.
 */
#include "ui/onboarding/OnboardingPieces.h"

#include "design/AccentPalette.h"
#include "design/ElidedText.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelko::ui::onboarding {

using design::Theme;
using design::Type;

// ---- PageDots -------------------------------------------------------------------------------

PageDots::PageDots(const design::Environment &env, int index, int total, QWidget *parent)
    : QWidget(parent), m_env(env), m_index(index), m_total(std::max(1, total)),
      m_shown(new design::Tween(
          qreal(index), [this] { update(); }, this))
{
    // Paint reads the accent afresh, so a repaint is enough to follow a change. The empty
    // qOverload picks the update() that takes no arguments.
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    // The flow raises the dots above the step, in a strip as wide as the step; without this the
    // strip would swallow clicks meant for what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The index changes at once while the drawn position catches up. Dots that are not on screen jump
// straight there, so they never appear halfway through a slide. The index is not clamped to the
// total.
void PageDots::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    if (isVisible())
        m_shown->animateTo(qreal(index), platform::MotionCurve{kSpring.easing(), kSpring.durationMs(), 0});
    else
        m_shown->setNow(qreal(index));
    update();
}

qreal PageDots::shownPosition() const
{
    return m_shown->real();
}

bool PageDots::moving() const
{
    return m_shown->running();
}

// Width falls from 18 to 6 as the drawn position moves one whole step away. At 1.25, dot 1 is 15
// wide, dot 2 is 9 and dot 3 is 6.
qreal PageDots::dotWidth(int position, qreal shown)
{
    const qreal nearness = std::clamp(1.0 - std::abs(position - shown), 0.0, 1.0);
    return 6 + 12 * nearness;
}

// Compares whole positions only; painting follows the animated position instead.
PageDots::Dot PageDots::dot(int position, int index)
{
    if (position == index)
        return Dot::current;
    return position < index ? Dot::done : Dot::ahead;
}

QSize PageDots::sizeHint() const
{
    // One wide dot, then a 6 gap and a 6 dot for each other one: two dots take 30. Between two
    // neighbouring dots the widths trade off, so the sum holds during a slide.
    return {18 + (m_total - 1) * (6 + 6), 6};
}

void PageDots::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto palette = design::AccentPalette::of(m_env.accent.value());
    const qreal shown = m_shown->real();
    // Starting at -6 cancels the gap counted after the last dot: -6 + 24 + 12 = 30 for two dots at
    // rest.
    qreal total = -6;
    for (int i = 1; i <= m_total; ++i)
        total += dotWidth(i, shown) + 6;
    qreal x = (width() - total) / 2.0;
    const qreal y = (height() - 6) / 2.0;
    for (int i = 1; i <= m_total; ++i) {
        const qreal w = dotWidth(i, shown);
        // On the way, a dot takes the accent as the wide dot comes over it.
        const QColor rest = i < shown ? Theme::inkSecondary().in(*this) : Theme::lineStrong().in(*this);
        // The width gives the nearness back as a share from 0 to 1: a dot 15 wide is mixed at
        // 0.75.
        const QColor colour = design::mixed(rest, palette.accent.in(*this), (w - 6) / 12);
        p.fillPath(design::capsule(QRectF(x, y, w, 6)), colour);
        x += w + 6;
    }
}

// ---- Card ---------------------------------------------------------------------------------

Card::Card(design::DynamicColor fill, qreal radius, QWidget *parent) : QWidget(parent), m_fill(fill), m_radius(radius)
{}

void Card::setFill(const design::DynamicColor &fill)
{
    m_fill = fill;
    update();
}

// An empty border removes the stroke. A dashed one needs a width above 0, since painting divides
// by it.
void Card::setBorder(std::optional<design::DynamicColor> border, qreal width, qreal opacity, bool dashed)
{
    m_border = border;
    m_borderWidth = width;
    m_borderOpacity = opacity;
    m_dashed = dashed;
    update();
}

void Card::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(design::continuousRoundedRect(rect(), m_radius), m_fill.in(*this));
    if (!m_border)
        return;
    QColor colour = m_border->in(*this);
    colour.setAlphaF(colour.alphaF() * m_borderOpacity);
    QPen pen(colour, m_borderWidth);
    // Qt counts dashes in pen widths, so dividing keeps them 5 long and 4 apart at any width: a
    // pen of 2 gets 2.5 and 2.
    if (m_dashed)
        pen.setDashPattern({5 / m_borderWidth, 4 / m_borderWidth});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on its path, so the radius shrinks by half the width to stay parallel
    // to the card's edge: 20 becomes 19 for a border of 2.
    p.drawPath(
        design::continuousRoundedRect(design::insetForStroke(rect(), m_borderWidth), m_radius - m_borderWidth / 2));
}

// ---- StepFrame ------------------------------------------------------------------------------

StepFrame::StepFrame(bool fill, QWidget *content, QWidget *leading, QWidget *trailing, QWidget *parent)
    : QWidget(parent)
{
    // With fill, the content takes all the height down to the footer; otherwise it keeps its own
    // height at the top and the stretch takes the rest. The layouts make the frame the parent of
    // the widgets passed in.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, design::Space::stepTop, 0, 0);
    column->setSpacing(0);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(design::Space::step, 0, design::Space::step, fill ? 0 : design::Space::largeSheet);
    body->addWidget(content, fill ? 1 : 0);
    if (!fill)
        body->addStretch(1);
    column->addLayout(body, 1);
    auto *footer = new QWidget(this);
    // paintEvent places the divider from this same 68, so the two must change together.
    footer->setFixedHeight(68);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(design::Space::sheet, 0, design::Space::sheet, 0);
    row->setSpacing(design::Space::row);
    if (leading)
        row->addWidget(leading, 0, Qt::AlignVCenter);
    // Keeps the trailing widget at the right even when there is no leading one; either may be
    // null.
    row->addStretch(1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    column->addWidget(footer);
}

void StepFrame::setDivider(bool shown)
{
    m_divider = shown;
    update();
}

void StepFrame::paintEvent(QPaintEvent *)
{
    if (!m_divider)
        return;
    QPainter p(this);
    p.fillRect(QRectF(0, height() - 68 - 1, width(), 1), Theme::line().in(*this));
}

// ---- ToneLabel ------------------------------------------------------------------------------

ToneLabel::ToneLabel(const QString &text, const QFont &font, const design::DynamicColor &color, Qt::Alignment alignment,
                     bool wrap, QWidget *parent)
    : QWidget(parent), m_text(text), m_color(color), m_alignment(alignment), m_wrap(wrap)
{
    setFont(font);
    setAccessibleName(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
}

void ToneLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    // A new text at an unchanged width brings no resize event, so the minimum height is worked out
    // again here.
    if (m_wrap && width() > 0)
        setMinimumHeight(heightForWidth(width()));
    updateGeometry();
    update();
}

void ToneLabel::setColor(const design::DynamicColor &color)
{
    m_color = color;
    update();
}

// Unwrapped text is held to one line. A width of 0 or less counts as 1.
QStringList ToneLabel::lines(int width) const
{
    return design::ElidedText::layout(m_text, font(), std::max(1, width), m_wrap ? 0 : 1).lines;
}

qreal ToneLabel::fallbackRoom() const
{
    // A fallback face's glyphs reach a little above and below the font's own ascent and descent:
    // its taller line box, less the font's, is shared out above and below the lines.
    const QFontMetrics metrics = fontMetrics();
    // The rectangle is huge so that it does not constrain the measure. A line box of 26 against a
    // font height of 20 gives 6; a box no taller than the font gives 0.
    return std::max(
        0, metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextSingleLine, m_text).height() - metrics.height());
}

int ToneLabel::heightForWidth(int width) const
{
    // The extra room is added once, not per line: three lines spaced by 20 with 6 of room make 66.
    // Rounding up keeps a fraction from being cut off.
    return int(std::ceil(qreal(lines(width).size()) * QFontMetricsF(font()).lineSpacing() + fallbackRoom()));
}

QSize ToneLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    if (!m_wrap)
        return {metrics.horizontalAdvance(m_text) + 1, metrics.height() + int(std::ceil(fallbackRoom()))};
    // Wrapped text asks for at most 560 and turns the rest into height; a layout may still give it
    // another width.
    const int w = std::min(metrics.horizontalAdvance(m_text) + 1, 560);
    return {w, heightForWidth(w)};
}

QSize ToneLabel::minimumSizeHint() const
{
    // Unwrapped text asks not to be squeezed below its full width. Wrapped text may narrow to 40,
    // its height then being held by the minimum set on resize.
    if (!m_wrap)
        return sizeHint();
    return {40, fontMetrics().height()};
}

// The minimum depends on the width alone, so the layout pass it causes settles, and widening the
// label lowers it again.
void ToneLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A layout that does not ask for the height at the given width (a scroll area's content,
    // a row beside a picture) would leave a wrapped text the height of its widest line: it
    // keeps at least the height of its lines at its width.
    if (m_wrap && width() > 0)
        setMinimumHeight(heightForWidth(width()));
}

void ToneLabel::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter p(this);
    p.setPen(m_color.in(*this));
    p.setFont(font());
    const QRect area = contentsRect();
    const QFontMetricsF metrics(font());
    const QStringList shown = lines(area.width());
    // One line sits in the middle of the height; wrapped lines start at the top, below half the
    // room a fallback face needs.
    qreal y = area.top() + (m_wrap ? fallbackRoom() / 2 : (area.height() - metrics.height()) / 2);
    for (const QString &line : shown) {
        // Each line is aligned by its own width: one of 100 in an area of 300 starts at 100 when
        // centred and at 200 when set right.
        const qreal advance = metrics.horizontalAdvance(line);
        qreal x = area.left();
        if (m_alignment & Qt::AlignHCenter)
            x += (area.width() - advance) / 2;
        else if (m_alignment & Qt::AlignRight)
            x += area.width() - advance;
        // The last line of a cut text stands for the rest of it.
        design::drawText(p, QRectF(x, y, advance + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line,
                         !m_wrap && line != m_text ? m_text : line);
        // The same spacing as in heightForWidth, so the last line ends within the measured height.
        y += metrics.lineSpacing();
    }
}

} // namespace pelko::ui::onboarding

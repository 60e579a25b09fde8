/*
 * Draws the week tile and keeps it current. The constructor builds the two halves and ties every
 * source of change to refresh(), which reads the whole state again and writes it into the ring,
 * labels, button and mascot, whichever signal came. Painting is split: the ring draws its arcs
 * from the numbers it was last given, the tile draws the card and the divider behind its children.
 * Clicks leave through the `open` callback, except the button's, which starts a search.
 */
#include "ui/main/WeekTile.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/TimeTicker.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/DateText.h"
#include "model/LabelledText.h"
#include "model/NextSearch.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "search/SearchEngine.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace pelko::ui::main {

using design::AccentPalette;
using design::ElidedLabel;
using design::Theme;
using design::Type;

namespace {

// A figure and the word after it stay on one line ("dans 5 h" never leaves "h" alone on the
// next): the space between them becomes a no-break space.
QString gluedFigures(QString text)
{
    // The character after the space is only looked at, not consumed, so it can itself be the
    // figure of the next match. In "2 h 30" the space after 2 is glued, while the one after "h"
    // stays breakable.
    static const QRegularExpression figureSpace(QStringLiteral("(\\d) (?=\\S)"));
    return text.replace(figureSpace, QStringLiteral("\\1") + QChar(0x00A0));
}

} // namespace

TileButton::TileButton(const design::Environment &env, QWidget *parent) : design::SelectableRow(env, parent)
{
    setCornerRadius(10);
    setKeyboard(true);
}

WeekRing::WeekRing(const design::Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setFixedSize(42, 42);
    // A repaint is enough here: paintEvent() takes its colours from the accent each time and
    // stores none.
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void WeekRing::setWeek(const WeekNumbers &week)
{
    m_week = week;
    setAccessibleName(tr("%1 % de la semaine").arg(week.percent()));
    update();
}

void WeekRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal lineWidth = 5;
    // The pen is centred on its path, so the circle is drawn in by half the line width: in the 42
    // pixel square it is 37 across, and the stroke's outer edge just touches the sides.
    const QRectF circle = QRectF(rect()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    const AccentPalette palette = AccentPalette::of(m_env.accent.value());
    const QColor accent = palette.accent.in(*this);

    p.setPen(QPen(Theme::lineStrong().in(*this), lineWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(circle);
    // From the top, clockwise.
    auto arc = [&](double fraction, const QColor &color) {
        // Nothing is drawn for an empty share, as the round caps could leave a dot at the top.
        if (fraction <= 0)
            return;
        p.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, from three o'clock and counterclockwise.
        // Hence a start of 1440 for the top and a negative span: half a ring is -2880.
        p.drawArc(circle, 90 * 16, -int(fraction * 360 * 16));
    };
    QColor planned = accent;
    planned.setAlphaF(accent.alphaF() * 0.35);
    // The planned arc must come first, since it starts at the top too and the done arc covers its
    // beginning. With a budget of 300, 120 done and 90 planned, it reaches 0.7 and the done arc
    // 0.4, leaving the pale colour in sight between them.
    arc(m_week.plannedFraction(), planned);
    arc(m_week.doneFraction(), accent);

    QFont font = Type::tagBold.font();
    font.setStyleHint(QFont::Monospace);
    p.setFont(font);
    p.setPen(palette.deep.in(*this));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("%1%").arg(m_week.percent()));
}

WeekTile::WeekTile(const app::AppContext &context, const std::function<void(int)> &open, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    const design::Environment &env = context.design;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::small));
    column->setSpacing(design::Space::tight);

    // The week half.
    m_weekHalf = new TileButton(env, this);
    auto *weekRow = new QHBoxLayout(m_weekHalf);
    weekRow->setContentsMargins(design::around(design::Space::item));
    weekRow->setSpacing(design::Space::row);
    m_ring = new WeekRing(env, m_weekHalf);
    weekRow->addWidget(m_ring, 0, Qt::AlignVCenter);
    auto *weekLines = new QVBoxLayout;
    weekLines->setSpacing(design::Space::lines);
    weekLines->addWidget(new ElidedLabel(tr("Ta semaine"), Type::label.font(), Theme::inkSecondary(), 1, m_weekHalf));
    m_figures = new ElidedLabel(QString(), Type::tileFigure.font(), Theme::ink(), 1, m_weekHalf);
    weekLines->addWidget(m_figures);
    m_status = new ElidedLabel(QString(), Type::note.font(), Theme::inkTertiary(), 2, m_weekHalf);
    weekLines->addWidget(m_status);
    // Shares its place with m_status: refresh() shows one and hides the other. It also gives the
    // button its text, and its colour again when the accent changes.
    m_complete = new design::TextAction(env, QString(), Type::noteStrong.font(),
                                        AccentPalette::of(env.accent.value()).deep, m_weekHalf);
    // The button lies inside a half that takes clicks itself: it starts a search at once, where
    // the half opens the program.
    connect(m_complete, &QAbstractButton::clicked, this, [this] { m_context.commands.searchNow(); });
    weekLines->addWidget(m_complete, 0, Qt::AlignLeft);
    weekRow->addLayout(weekLines, 1);
    column->addWidget(m_weekHalf);

    // This widget only holds a one pixel place in the layout. paintEvent() finds it by its object
    // name and fills its geometry, which is in the tile's coordinates because the tile is its
    // parent; change the name in both places or the line vanishes.
    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setObjectName(QStringLiteral("weekTileDivider"));
    auto *dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(design::Space::item, 0, design::Space::item, 0);
    dividerRow->addWidget(divider);
    column->addLayout(dividerRow);

    // The next-search half.
    m_nextHalf = new TileButton(env, this);
    auto *nextRow = new QHBoxLayout(m_nextHalf);
    // The mascot's picture has air around it: it reaches into the padding.
    nextRow->setContentsMargins(design::Space::tight, design::Space::lines, design::Space::item, design::Space::lines);
    nextRow->setSpacing(design::Space::group);
    m_mascot = new design::Mascot(env, design::Mascot::Mood::Repos, 46, m_nextHalf);
    nextRow->addWidget(m_mascot, 0, Qt::AlignVCenter);
    auto *nextLines = new QVBoxLayout;
    nextLines->setSpacing(design::Space::lines);
    m_nextTitle = new ElidedLabel(QString(), Type::label.font(), Theme::inkSecondary(), 1, m_nextHalf);
    // The day and hour wrap rather than lose the hour ("Monday 8:00 AM" in English).
    m_nextLine = new ElidedLabel(QString(), Type::tileFigure.font(), Theme::ink(), 2, m_nextHalf);
    // "aujourd’hui, dans 10 h" takes a second line rather than lose its figure.
    m_nextDetail =
        new ElidedLabel(QString(), Type::noteStrong.font(), AccentPalette::of(env.accent.value()).deep, 2, m_nextHalf);
    nextLines->addWidget(m_nextTitle);
    nextLines->addWidget(m_nextLine);
    nextLines->addWidget(m_nextDetail);
    nextRow->addLayout(nextLines, 1);
    column->addWidget(m_nextHalf);

    // `open` is copied into both handlers, so the caller's function object need not outlive the
    // constructor.
    connect(m_weekHalf, &design::SelectableRow::clicked, this, [open] { open(0); });
    connect(m_nextHalf, &design::SelectableRow::clicked, this, [open] { open(1); });

    // The minute signal is needed beside the others because time alone changes the tile: the
    // relative label moves on, and the minutes done are counted as of now.
    connect(&context.topics, &TopicList::topicsChanged, this, &WeekTile::refresh);
    connect(&context.preferences, &Preferences::weeklyMinutesChanged, this, &WeekTile::refresh);
    connect(&context.preferences, &Preferences::scheduleChanged, this, &WeekTile::refresh);
    connect(&context.engine, &SearchEngine::phaseChanged, this, &WeekTile::refresh);
    connect(&context.engine, &SearchEngine::lastSearchChanged, this, &WeekTile::refresh);
    connect(&env.accent, &AccentState::valueChanged, this, &WeekTile::refresh);
    connect(&context.ticker, &app::TimeTicker::minute, this, &WeekTile::refresh);
    // Last on purpose: refresh() uses the ring, the labels, the button and the mascot without
    // checking them, so all must exist by now. It also fills the labels created empty above.
    refresh();
}

void WeekTile::setKeyboardTile(std::optional<int> tile)
{
    // An empty optional equals neither 0 nor 1, so both halves lose the keyboard look.
    m_weekHalf->setSelected(tile == 0);
    m_nextHalf->setSelected(tile == 1);
}

QString WeekTile::nextSearchTitle() const
{
    return m_nextTitle->text();
}

// Read back from the label, so it follows the last refresh(): the progress text during a search,
// otherwise the day and hour, with no-break spaces after figures.
QString WeekTile::nextSearchLine() const
{
    return m_nextLine->text();
}

QString WeekTile::nextSearchDetail() const
{
    return m_nextDetail->text();
}

void WeekTile::refresh()
{
    // One reading of the clock serves the whole pass, so the week's figures and the next search's
    // label agree on the moment.
    const QDateTime now = m_context.clock.now();
    const SearchPhase &phase = m_context.engine.phase();
    const AccentPalette palette = AccentPalette::of(m_context.design.accent.value());

    m_week = WeekNumbers::compute(m_context.topics, m_context.preferences, phase.isRunning(), now);
    m_ring->setWeek(m_week);
    m_figures->setText(m_week.figures());
    const bool button = m_week.status == WeekNumbers::Status::complete;
    m_complete->setVisible(button);
    m_status->setVisible(!button);
    if (button) {
        m_complete->setText(m_week.statusText());
        m_complete->setAccessibleName(m_week.statusText());
        m_complete->setColor(palette.deep);
    } else {
        const bool filled = m_week.status == WeekNumbers::Status::filled;
        m_status->setText(m_week.statusText());
        m_status->setTextFont((filled ? Type::noteStrong : Type::note).font());
        m_status->setColor(filled ? palette.deep : Theme::inkTertiary());
    }
    // Built from m_week rather than from the labels, since the hidden one of the status and the
    // button keeps its earlier text.
    m_weekHalf->setAccessibleName(tr("Ta semaine : %1, %2").arg(m_week.figures(), m_week.statusText()));

    // Both branches write to the same widgets, so whatever one sets (mood, title colour, line
    // font, the detail's visibility) the other must set back, or it would linger when a search
    // starts or ends.
    if (phase.isRunning()) {
        m_mascot->setMood(design::Mascot::Mood::Loader);
        m_nextTitle->setText(tr("Fouille en cours"));
        m_nextTitle->setColor(palette.deep);
        m_nextLine->setText(m_context.engine.progressLabel());
        m_nextLine->setTextFont(Type::detailStrong.font());
        // Hidden, not emptied: during a search nextSearchDetail() still gives the text of the last
        // refresh without one.
        m_nextDetail->setVisible(false);
    } else {
        m_mascot->setMood(design::Mascot::Mood::Repos);
        const QDateTime next = nextSearch(m_context.preferences.schedule(), m_context.engine.lastSearch(), now).shown;
        QString label = Schedule::label(next);
        // The check comes first because an empty label has no first character to write to.
        if (!label.isEmpty())
            label[0] = label.at(0).toUpper();
        m_nextTitle->setText(tr("Prochaine fouille"));
        m_nextTitle->setColor(Theme::inkSecondary());
        m_nextLine->setText(gluedFigures(label));
        m_nextLine->setTextFont(Type::tileFigure.font());
        m_nextDetail->setText(gluedFigures(dateText::relativeLabel(next, now)));
        m_nextDetail->setColor(palette.deep);
        m_nextDetail->setVisible(true);
    }
    m_nextHalf->setAccessibleName(labelledText(m_nextTitle->text(), m_nextLine->text()));
    // The card's gradient and outline use the accent too, and changing the children does not by
    // itself repaint the whole card.
    update();
}

void WeekTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so that the one pixel outline, centred on its path, stays
    // within the widget and falls on whole pixels at a scale of 1.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath card = design::continuousRoundedRect(area, design::Radius::card);
    const QColor accent = AccentPalette::of(m_context.design.accent.value()).accent.in(*this);
    // Runs corner to corner, from a faint accent at the top left to the plain surface colour at
    // the bottom right.
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    QColor start = accent;
    start.setAlphaF(0.22);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, Theme::surface().in(*this));
    p.fillPath(card, gradient);
    QColor stroke = accent;
    stroke.setAlphaF(0.18);
    p.setPen(QPen(stroke, 1));
    p.drawPath(card);

    // The divider between the halves.
    if (QWidget *divider = findChild<QWidget *>(QStringLiteral("weekTileDivider")))
        p.fillRect(divider->geometry(), Theme::line().in(*this));
}

} // namespace pelko::ui::main

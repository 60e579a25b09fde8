/*
 * Turns the live state of the application into the three text rows at the top of a section or a
 * search, and paints them with their changes. The static functions of HeaderContent read the
 * context once and return a plain value; setContent compares it with the one on show, keeps the
 * old lines in m_before, starts the two tweens and schedules a repaint. Each tween step calls
 * update, and paintEvent then blends m_before into m_content by the tweens' progress. The two
 * links are child widgets positioned by place, while the dots, text and bar around them are
 * painted by paintSubtitle, so both must add up the same widths.
 */
#include "ui/main/SectionHeader.h"

#include "app/AppContext.h"
#include "app/ReportFigures.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/AccessibleHeading.h"
#include "design/FontSize.h"
#include "design/PaintedText.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "judging/Insights.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/DateText.h"
#include "model/DurationText.h"
#include "model/NextSearch.h"
#include "model/Plan.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "platform/Motion.h"
#include "search/SearchEngine.h"

#include <QLocale>
#include <QPainter>
#include <QTimeZone>

#include <optional>

#include <tuple>

namespace pelko::ui::main {

using app::AppSection;
using design::AccentPalette;
using design::Theme;
using design::Type;

namespace {

constexpr int kSpacing = 4;
constexpr qreal kDot = 7;
constexpr qreal kKickerGap = 7; // between the dot and the kicker
constexpr qreal kBarWidth = 70;
constexpr qreal kBarHeight = 5;
// Also a delimiter: paintSubtitle splits the subtitle on it and place looks for it to know whether
// the bar is drawn. A subtitle meant to carry the bar must keep this exact text, in translations
// too.
const QString kDot3 = QStringLiteral(" · ");

// HeaderContent is no QObject, so this gives its functions a tr() in the translation context of
// SectionHeader.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(SectionHeader)
};

} // namespace

HeaderContent HeaderContent::forSearch(const QString &text, std::optional<qsizetype> count)
{
    HeaderContent header;
    header.kicker = Strings::tr("Recherche");
    header.title = QStringLiteral("« %1 »").arg(text);
    // Without a count the subtitle stays empty, which differs from a count of zero, said as "Aucun
    // sujet".
    if (count)
        header.subtitle = *count == 0 ? Strings::tr("Aucun sujet") : Strings::tr("%n sujets", nullptr, int(*count));
    return header;
}

QString HeaderContent::lastSearchKicker(const QDateTime &date)
{
    // The day is taken after the conversion to local time: a search at 23:30 UTC on 3 November is
    // dated the 4th where the clock is one hour ahead.
    const QDateTime local = date.toTimeZone(QTimeZone::systemTimeZone());
    return Strings::tr("Fouille du %1")
        .arg(QLocale().toString(local.date(), dateText::dayMonthPattern(QLocale(), true, false)));
}

QString HeaderContent::searchKicker(const app::AppContext &context)
{
    if (context.engine.phase().isRunning())
        return Strings::tr("Fouille en cours · %1").arg(context.engine.progressLabel());
    if (const auto last = context.engine.lastSearch())
        return lastSearchKicker(*last);
    return Strings::tr("Première fouille à venir");
}

// The result is a snapshot, so the caller builds a new one when the state changes. Only the report
// fills back, forward and progress; for the other sections setContent hides both links and
// paintSubtitle draws one plain line.
HeaderContent HeaderContent::forSection(AppSection section, const app::AppContext &context)
{
    const TopicList &topics = context.topics;
    HeaderContent header;
    auto count = [&topics](TopicStatus status) { return topics.count(status); };
    switch (section) {
    case AppSection::inbox: {
        header.kicker = searchKicker(context);
        qsizetype n = 0;
        qint64 minutes = 0;
        for (const Topic &topic : topics.topics()) {
            if (topic.status != TopicStatus::inbox)
                continue;
            ++n;
            minutes += topic.minutes;
        }
        if (n == 0) {
            header.title = app::Sections::title(AppSection::inbox);
            header.subtitle = Strings::tr("Tous les sujets de la fouille sont triés");
        } else {
            header.title = Strings::tr("%n sujets à trier", nullptr, int(n));
            // The number of topics is itself passed as minutes, which counts one minute of sorting
            // per topic. Three topics of 10, 20 and 15 minutes give a duration of 3 to sort and 45
            // to read.
            header.subtitle =
                Strings::tr("Environ %1 de tri · %2 de lecture").arg(durationText(n), durationText(minutes));
        }
        break;
    }
    case AppSection::program: {
        header.kicker = Strings::tr("Cette semaine");
        const QList<Topic> program = topics.program();
        if (program.isEmpty()) {
            header.title = app::Sections::title(AppSection::program);
        } else {
            const qint64 budget = context.preferences.weeklyMinutes();
            const Plan plan(program, budget);
            // Whole-number division rounds down and the result stops at 100: 90 minutes of 240
            // give 37, and 300 of 240 give 100 rather than 125. A budget of 0 is divided as 1.
            const qint64 percent = std::min<qint64>(plan.thisWeekMinutes * 100 / std::max<qint64>(budget, 1), 100);
            header.title = Strings::tr("%n sujets au programme", nullptr, int(program.size())) + kDot3 +
                durationText(plan.thisWeekMinutes);
            header.subtitle = Strings::tr("Rempli à %1 % de tes %2").arg(percent).arg(durationText(budget));
        }
        break;
    }
    case AppSection::reserve:
    case AppSection::library: {
        const bool reserve = section == AppSection::reserve;
        header.kicker = reserve ? Strings::tr("Ce que tu as mis de côté") : Strings::tr("Tout ce que tu as fait");
        header.title = app::Sections::title(section);
        const qsizetype n = count(reserve ? TopicStatus::reserve : TopicStatus::done);
        header.subtitle = n == 0 ? QString() : Strings::tr("%n sujets", nullptr, int(n));
        break;
    }
    case AppSection::territory: {
        header.kicker = Strings::tr("Là où le pelko a le droit de fouiner, et comment");
        header.title = app::Sections::title(AppSection::territory);
        const QDateTime next =
            nextSearch(context.preferences.schedule(), context.engine.lastSearch(), context.clock.now()).shown;
        header.subtitle =
            Strings::tr("Tes changements comptent dès la prochaine fouille · %1").arg(Schedule::label(next));
        break;
    }
    case AppSection::report: {
        header.kicker = Strings::tr("Ce que ta veille t’a apporté");
        header.title = app::Sections::title(AppSection::report);
        // This first test reads the live list, so with four done topics or fewer no figures are
        // requested or computed and the plain title stays.
        if (count(TopicStatus::done) < 5)
            break;
        // The offset counts periods back from the latest one, at 0.
        const qint64 offset = context.ui.reportOffset();
        // The figures kept for the report, which may still be on their way: the plain title then.
        std::optional<Insights> own;
        const Insights *figures = nullptr;
        if (context.reportFigures) {
            context.reportFigures->request();
            figures = context.reportFigures->shown();
        } else {
            own = Insights::compute(topics.topics(), context.ui.reportPeriod(), context.preferences.weeklyMinutes(),
                                    int(offset), context.clock.now());
            // The pointer refers to the value inside own, which is declared outside this branch so
            // that it lives until the figures have been read.
            figures = &*own;
        }
        // The count is tested again on the figures themselves, since kept figures need not match
        // the live list tested above.
        if (!figures || figures->doneEver < 5)
            break;
        const Insights &insights = *figures;
        header.title = app::Sections::title(AppSection::report) + kDot3 + insights.label;
        // The part before the separator ends up left of the bar and the rest right of it, so the
        // order of the two halves matters to paintSubtitle.
        header.subtitle =
            Strings::tr("%1 sur %2").arg(durationText(insights.doneMinutes), durationText(insights.budgetMinutes)) +
            QStringLiteral(" · ") +
            Strings::tr("%n adoptés sur %1", nullptr, int(insights.adopted)).arg(insights.triaged.size());
        header.back = QStringLiteral("‹ ") + insights.previousLabel;
        // At offset 0 there is no later period to go to, so the forward link is left out.
        if (offset >= 1)
            header.forward = Strings::tr("suivant ›");
        // May exceed 1: 150 minutes done of 120 give 1.25. The value is kept as it is here, and
        // paintSubtitle limits the bar to its full width.
        header.progress = double(insights.doneMinutes) / double(std::max<qint64>(insights.budgetMinutes, 1));
        break;
    }
    }
    return header;
}

// ---- SectionHeader ---------------------------------------------------------------------------

SectionHeader::SectionHeader(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context),
      m_back(new design::TextAction(context.design, QString(), Type::subhead.font(), Theme::inkSecondary(), this)),
      m_forward(new design::TextAction(context.design, QString(), Type::subhead.font(), Theme::inkSecondary(), this)),
      m_titleChange(new design::Tween(
          1.0, [this] { update(); }, this)),
      m_subtitleChange(new design::Tween(
          1.0, [this] { update(); }, this))
{
    setObjectName(QStringLiteral("sectionHeader"));
    // The section's title, its kicker and subtitle read as the heading's description.
    design::markHeading(this);
    m_back->hide();
    m_forward->hide();
    // A click only moves the offset in the UI state. The header's own text changes when a content
    // built from the new offset reaches setContent.
    connect(m_back, &QAbstractButton::clicked, this, [this] { m_context.ui.moveReport(+1); });
    connect(m_forward, &QAbstractButton::clicked, this, [this] { m_context.ui.moveReport(-1); });
    // The accent is looked up at each paint, so a repaint is enough to recolour the dot and the
    // bar.
    connect(&context.design.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

// The order matters: the old lines are saved to m_before before m_content is replaced, and the
// links get their text and size before place measures them.
void SectionHeader::setContent(const HeaderContent &content, bool animated)
{
    // An equal content leaves a running change alone, even when animated is false.
    if (content == m_content)
        return;
    if (!animated) {
        m_titleChange->setNow(1.0);
        m_subtitleChange->setNow(1.0);
    }
    // On screen, each line that says something new changes with the quick animation; a line in
    // the middle of a change starts again from what it shows most.
    if (animated && isVisible()) {
        const platform::Motion &motion = m_context.design.motion;
        m_slides = !motion.reduceMotion();
        if (content.title != m_content.title) {
            // If A is turning into B and C arrives at progress 0.3, A is still the clearer text
            // and the change becomes A to C; at 0.7 it becomes B to C. With no change running the
            // progress is 1, so the current title is taken.
            m_before.title = m_titleChange->real() < 0.5 ? m_before.title : m_content.title;
            m_titleChange->setNow(0.0);
            m_titleChange->animateTo(1.0, motion.control());
        }
        // Subtitle, links and bar share one row and one tween, so a difference in one of them
        // restarts the change for the whole row.
        const auto line = [](const HeaderContent &c) { return std::tie(c.subtitle, c.back, c.forward, c.progress); };
        if (line(content) != line(m_content)) {
            // A copy, as the source may be m_before itself. Its fields are then copied one by one
            // to leave m_before.title alone, because the title follows its own tween and may be at
            // another point of its change.
            const HeaderContent shown = m_subtitleChange->real() < 0.5 ? m_before : m_content;
            m_before.subtitle = shown.subtitle;
            m_before.back = shown.back;
            m_before.forward = shown.forward;
            m_before.progress = shown.progress;
            m_subtitleChange->setNow(0.0);
            m_subtitleChange->animateTo(1.0, motion.control());
        }
    }
    // Compared before m_content is overwritten, but announced only at the end, so that a listener
    // asking for kickerWidth gets the new kicker.
    const bool newKicker = content.kicker != m_content.kicker;
    m_content = content;
    setAccessibleName(content.title);
    setAccessibleDescription(content.kicker + QStringLiteral(". ") + content.subtitle);
    // The links appear and disappear at once; only the painted text around them fades or moves.
    m_back->setVisible(content.back.has_value());
    m_forward->setVisible(content.forward.has_value());
    if (content.back) {
        m_back->setText(*content.back);
        m_back->setAccessibleName(*content.back);
        m_back->adjustSize();
    }
    if (content.forward) {
        m_forward->setText(*content.forward);
        m_forward->setAccessibleName(*content.forward);
        m_forward->adjustSize();
    }
    place();
    update();
    if (newKicker)
        emit kickerChanged();
}

qreal SectionHeader::kickerLineHeight()
{
    return QFontMetricsF(Theme::labelFont()).height();
}

// Measures the whole kicker, not the shortened one on screen, so the result can be larger than the
// room left by setKickerEnd.
qreal SectionHeader::kickerWidth() const
{
    return kDot + kKickerGap + QFontMetricsF(Theme::labelFont()).horizontalAdvance(m_content.kicker);
}

// Only repaints and does not emit kickerChanged, so a listener of that signal can call it without
// starting a loop.
void SectionHeader::setKickerEnd(std::optional<qreal> end)
{
    if (end == m_kickerEnd)
        return;
    m_kickerEnd = end;
    update();
}

QSize SectionHeader::sizeHint() const
{
    const qreal height = QFontMetricsF(Theme::labelFont()).height() + kSpacing +
        QFontMetricsF(Theme::titleFont()).height() + kSpacing + QFontMetricsF(Type::subhead.font()).height();
    // Rounded up, so that a fractional height does not cut the last row.
    return {600, int(std::ceil(height))};
}

void SectionHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

// Puts the links on the subtitle row of m_content. The horizontal steps repeat those of
// paintSubtitle, and the top is the same sum as subtitleTop in paintEvent: a change to a gap or a
// font there must be made here too.
void SectionHeader::place()
{
    const qreal top =
        QFontMetricsF(Theme::labelFont()).height() + kSpacing + QFontMetricsF(Theme::titleFont()).height() + kSpacing;
    const qreal lineHeight = QFontMetricsF(Type::subhead.font()).height();
    const QFontMetricsF metrics(Type::subhead.font());
    // Centred on the text line, even when the link is taller: a 24-high link on an 18-high line
    // starts 3 above it.
    if (m_content.back)
        m_back->move(0, int(top + (lineHeight - m_back->height()) / 2));
    if (m_content.forward) {
        qreal x = m_content.back ? m_back->width() + 8 + metrics.horizontalAdvance(QStringLiteral("·")) + 8 : 0;
        x += metrics.horizontalAdvance(m_content.subtitle);
        // The bar is drawn between the first part and the rest, which adds 8 + 70 + 8 = 86. The
        // separator is then painted without its leading space, so its full width is taken off and
        // the shorter one added.
        if (m_content.progress && m_content.subtitle.contains(kDot3))
            x += 8 + kBarWidth + 8 + metrics.horizontalAdvance(QStringLiteral("· ")) -
                metrics.horizontalAdvance(QStringLiteral(" · "));
        x += 8 + metrics.horizontalAdvance(QStringLiteral("·")) + 8;
        m_forward->move(int(x), int(top + (lineHeight - m_forward->height()) / 2));
    }
}

void SectionHeader::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AccentPalette palette = AccentPalette::of(m_context.design.accent.value());
    const QColor secondary = Theme::inkSecondary().in(*this);

    // Kicker row: the dot, then the kicker.
    const QFont label = Theme::labelFont();
    const QFontMetricsF labelMetrics(label);
    const qreal kickerHeight = labelMetrics.height();
    p.setPen(Qt::NoPen);
    p.setBrush(palette.accent.in(*this));
    p.drawEllipse(QRectF(0, (kickerHeight - kDot) / 2, kDot, kDot));
    p.setFont(label);
    p.setPen(secondary);
    const qreal kickerLeft = kDot + kKickerGap;
    // The room is what remains after the dot and its gap, 14 in all: with a width of 600 and an
    // end at 200 it is 186. An end below 14 makes it negative, and the rectangle then has no
    // width.
    const qreal kickerRoom = std::min<qreal>(width(), m_kickerEnd.value_or(width())) - kickerLeft;
    design::drawText(p, QRectF(kickerLeft, 0, std::max<qreal>(kickerRoom, 0), kickerHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     labelMetrics.elidedText(m_content.kicker, Qt::ElideRight, kickerRoom), m_content.kicker);

    // Title, then the subtitle row, each with its change.
    const qreal titleTop = kickerHeight + kSpacing;
    // Taken from the full-size title font even when the title is shrunk to fit, so the subtitle
    // row stays where place and sizeHint expect it.
    const qreal titleHeight = QFontMetricsF(Theme::titleFont()).height();
    const qreal subtitleTop = titleTop + titleHeight + kSpacing;
    // A line whose numbers alone change keeps its words still and counts its digits to the new
    // value; any other change moves the whole line.
    const qreal titleProgress = m_titleChange->real();
    const auto titleRuns =
        titleProgress < 1.0 ? design::RollingNumber::numberRuns(m_before.title, m_content.title) : std::nullopt;
    if (titleRuns) {
        paintTitleRuns(p, *titleRuns, titleTop, titleProgress);
    } else {
        const LineFrame title = lineFrame(titleProgress, m_slides);
        // Once the change is over the old opacity is 0 and only the new title is painted.
        if (title.oldOpacity > 0)
            paintTitle(p, m_before.title, titleTop, title.oldOpacity, title.oldShift);
        paintTitle(p, m_content.title, titleTop, title.newOpacity, title.newShift);
    }
    const qreal subtitleProgress = m_subtitleChange->real();
    if (subtitleProgress < 1.0 && countsOnly(m_before, m_content)) {
        paintSubtitle(p, m_before, m_content, subtitleTop, 1.0, 0.0, subtitleProgress);
        // Leaving early is possible because the subtitle is the last row painted; a row added
        // below it would have to be painted on this path as well.
        return;
    }
    const LineFrame subtitle = lineFrame(subtitleProgress, m_slides);
    if (subtitle.oldOpacity > 0)
        paintSubtitle(p, m_before, m_before, subtitleTop, subtitle.oldOpacity, subtitle.oldShift, 1.0);
    paintSubtitle(p, m_content, m_content, subtitleTop, subtitle.newOpacity, subtitle.newShift, 1.0);
}

// The links must match exactly, but the bar only has to be present or absent on both sides, as its
// length can move along with the digits. An unchanged subtitle with a new bar value therefore
// counts too.
bool SectionHeader::countsOnly(const HeaderContent &from, const HeaderContent &to)
{
    if (from.back != to.back || from.forward != to.forward || from.progress.has_value() != to.progress.has_value())
        return false;
    return from.subtitle == to.subtitle || design::RollingNumber::numberRuns(from.subtitle, to.subtitle).has_value();
}

QFont SectionHeader::titleFontFor(const QString &text) const
{
    // One line, shrinking to 60 % before it is cut.
    QFont title = Theme::titleFont();
    const qreal natural = design::fontSize(title);
    qreal size = natural;
    // The test comes before each step of 1, so the last size can fall just under the limit: from
    // 28 the limit is 16.8, 17 still passes and the loop ends at 16. A text that is still too wide
    // is shortened by paintTitle, or clipped by paintTitleRuns.
    while (size > natural * 0.6 && QFontMetricsF(title).horizontalAdvance(text) > width()) {
        size -= 1;
        title = design::resizedFont(title, size);
    }
    return title;
}

void SectionHeader::paintTitleRuns(QPainter &p, const design::RollingNumber::Runs &runs, qreal titleTop, qreal progress)
{
    // The size is fitted to the new title, and the digits of the old one are drawn at that size
    // while they count.
    const QFont title = titleFontFor(m_content.title);
    const qreal titleHeight = QFontMetricsF(Theme::titleFont()).height();
    p.save();
    p.setClipRect(QRectF(0, titleTop, width(), titleHeight));
    design::RollingNumber::paintRuns(p, QRectF(0, titleTop, width(), titleHeight), title, Theme::ink().in(*this), runs,
                                     progress, m_slides);
    p.restore();
}

SectionHeader::LineFrame SectionHeader::lineFrame(qreal progress, bool slide)
{
    // Keeps the opacities within 0 and 1 whatever progress is passed.
    const qreal t = std::clamp(progress, 0.0, 1.0);
    if (t >= 1.0)
        return {0, 0, 1, 0};
    const qreal move = slide ? travel : 0.0;
    // With sliding on and t at 0.4, the old text has opacity 0.6 and shift -0.14, the new one 0.4
    // and +0.21. The two stay 0.35 of a line apart all the way; without sliding both shifts are 0.
    return {1 - t, -move * t, t, move * (1 - t)};
}

void SectionHeader::paintTitle(QPainter &p, const QString &text, qreal titleTop, qreal opacity, qreal shift)
{
    const QFont title = titleFontFor(text);
    const qreal titleHeight = QFontMetricsF(Theme::titleFont()).height();
    p.save();
    p.setOpacity(opacity);
    // The clip stays on the resting row while the text shifts, so a moving title is cut at the
    // edges instead of running over the kicker or the subtitle.
    p.setClipRect(QRectF(0, titleTop, width(), titleHeight));
    p.setFont(title);
    p.setPen(Theme::ink().in(*this));
    design::drawText(p, QRectF(0, titleTop + shift * titleHeight, width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(title).elidedText(text, Qt::ElideRight, width()),
                     text);
    p.restore();
}

// Paints the row from left to right, with x as the position reached so far. A cross-fade calls it
// twice, with from and content equal and progress at 1, so that opacity and shift alone carry the
// change; a counting change calls it once with both contents.
void SectionHeader::paintSubtitle(QPainter &p, const HeaderContent &from, const HeaderContent &content, qreal top,
                                  qreal opacity, qreal shift, qreal progress)
{
    const AccentPalette palette = AccentPalette::of(m_context.design.accent.value());
    const QColor secondary = Theme::inkSecondary().in(*this);
    const QColor tertiary = Theme::inkTertiary().in(*this);
    const QFont font = Type::subhead.font();
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height();
    p.save();
    p.setOpacity(opacity);
    p.setClipRect(QRectF(0, top, width(), lineHeight));
    // Shifted only after the clip is set, so that the clip keeps to the resting row.
    top += shift * lineHeight;
    p.setFont(font);
    qreal x = 0;
    // A piece that said `before` and says `piece`: its numbers count from one to the other.
    auto counted = [&](const QString &before, const QString &piece, const QColor &color) {
        if (const auto runs = design::RollingNumber::numberRuns(before, piece)) {
            // Moves on by the width paintRuns returns, so what follows stays attached to the text
            // while it counts.
            x += design::RollingNumber::paintRuns(p, QRectF(x, top, width() - x, lineHeight), font, color, *runs,
                                                  progress, m_slides);
            return;
        }
        p.setPen(color);
        design::drawText(p, QRectF(x, top, metrics.horizontalAdvance(piece) + 1, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, piece);
        x += metrics.horizontalAdvance(piece);
    };
    auto text = [&](const QString &piece, const QColor &color) { counted(piece, piece, color); };
    // The link paints itself as a child widget; here its width is only skipped and the dot after
    // it drawn.
    if (content.back) {
        x = m_back->width() + 8;
        text(QStringLiteral("·"), tertiary);
        x += 8;
    }
    const QStringList parts = content.subtitle.split(kDot3);
    const QStringList partsBefore = from.subtitle.split(kDot3);
    // The bar needs a left and a right part, and as many parts before as now so that they can be
    // paired. Otherwise the whole subtitle is painted as one text, without a bar.
    if (content.progress && parts.size() >= 2 && partsBefore.size() == parts.size()) {
        counted(partsBefore.first(), parts.first(), secondary);
        x += 8;
        const QRectF track(x, top + (lineHeight - kBarHeight) / 2, kBarWidth, kBarHeight);
        p.setPen(Qt::NoPen);
        p.fillPath(design::capsule(track), Theme::lineStrong().in(*this));
        const QColor accent = palette.accent.in(*this);
        const auto fill = [&](qreal part, qreal partOpacity) {
            const qreal filled = std::clamp(part, 0.0, 1.0) * kBarWidth;
            if (filled <= 0 || partOpacity <= 0)
                return;
            p.save();
            // Multiplied by the painter's opacity so that the bar fades with its row: a part at
            // 0.5 in a row at 0.6 is drawn at 0.3.
            p.setOpacity(p.opacity() * partOpacity);
            p.fillPath(design::capsule(QRectF(track.topLeft(), QSizeF(filled, kBarHeight))), accent);
            p.restore();
        };
        const qreal before = from.progress.value_or(*content.progress);
        if (m_slides || progress >= 1.0) {
            // The length runs straight from the old value to the new: from 0.4 to 0.6, half way
            // through, it is 0.5.
            fill(before + (*content.progress - before) * progress, 1.0);
        } else {
            // With less motion the bar does not grow: the part that changes fades in or out
            // over the part both bars share.
            const bool grows = *content.progress > before;
            // The longer bar goes first and the shorter one covers it at full strength, so only
            // the difference fades. From 0.4 to 0.6 at progress 0.25 the added part is at 0.25;
            // from 0.6 to 0.4 the part going away is at 0.75.
            fill(std::max(before, *content.progress), grows ? progress : 1 - progress);
            fill(std::min(before, *content.progress), 1.0);
        }
        x += kBarWidth + 8;
        // Splitting removed the separators: the first is put back without its leading space, since
        // the gap of 8 stands there, and the others are restored by the join.
        counted(QStringLiteral("· ") + partsBefore.mid(1).join(kDot3), QStringLiteral("· ") + parts.mid(1).join(kDot3),
                secondary);
    } else {
        const auto line = [](const QString &subtitle) { return subtitle.isEmpty() ? QStringLiteral(" ") : subtitle; };
        counted(line(from.subtitle), line(content.subtitle), secondary);
    }
    // The gap and dot here match the last step of place, which puts the link 8 beyond the dot.
    if (content.forward) {
        x += 8;
        text(QStringLiteral("·"), tertiary);
    }
    p.restore();
}

} // namespace pelko::ui::main

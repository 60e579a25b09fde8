/*
 * Draws one line that holds either a keyboard hint or, while calibration runs, a capsule with
 * dots, a count, the current note and an undo button. Topic changes go through onTopicsUpdated(),
 * which compares new statuses with remembered ones to tell a decision from other changes and
 * chooses how the count will move. Changes of preferences, note and size go to refresh(), which
 * works out the values again and sets or animates the tweens and rolling numbers. Those ask for a
 * repaint as they move, and paintEvent() draws their current values. placement() gives both the
 * button and the painted pieces their positions, so the two stay aligned.
 */
#include "ui/common/topic/TriageHint.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/Fade.h"
#include "design/RollingNumber.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"

#include <QCoreApplication>
#include <QPainter>

namespace pelko::ui::common {

using design::Theme;
using design::Type;

namespace {

constexpr qreal kHeight = 30;
constexpr qreal kInset = 14;
constexpr qreal kSpacing = 10;

// countWidth() and paintCount() both take their font here: measuring with one font and painting
// with another would shift what follows the count.
QFont countFont()
{
    QFont font = Type::detail.font();
    return font;
}

// The count's words around its two figures, in the interface language: "%1 sur %2" gives the
// pieces "", 1, " sur ", 2, "" (a figure is 1 or 2, the words are the texts between).
struct CountPiece {
    QString words;
    int figure = 0; // 0: words only
};

// Splits the translated pattern by hand rather than filling it in, because the figures are drawn
// by rolling numbers and the words by drawText(). A translation may put 2 before 1, and the pieces
// then keep that order. A '%' followed by anything else, or standing last, stays part of the
// words.
QList<CountPiece> countPieces()
{
    const QString pattern = QCoreApplication::translate("TriageHint", "%1 sur %2");
    QList<CountPiece> pieces;
    QString words;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == u'%' && i + 1 < pattern.size() &&
            (pattern.at(i + 1) == u'1' || pattern.at(i + 1) == u'2')) {
            if (!words.isEmpty())
                pieces << CountPiece{words, 0};
            words.clear();
            pieces << CountPiece{QString(), pattern.at(i + 1) == u'1' ? 1 : 2};
            // Steps over the digit as well, which would otherwise be added to the words that
            // follow.
            ++i;
            continue;
        }
        words += pattern.at(i);
    }
    if (!words.isEmpty())
        pieces << CountPiece{words, 0};
    return pieces;
}

// The length of the decimal text, so 9 gives 1 and 10 gives 2; countWidth() turns it into a number
// of columns.
int digitsOf(int value)
{
    return int(QString::number(value).size());
}

} // namespace

// The note's tween starts at 1, fully arrived, and the capsule's width at 0, which refresh() reads
// as "not shown yet". The button has to exist before the closing refresh(), which shows or hides
// it and places it.
TriageHint::TriageHint(const app::AppContext &context, const QString &fallback, QWidget *parent)
    : QWidget(parent), m_context(context), m_fallback(fallback), m_noteIn(new design::Tween(
                                                                     1.0, [this] { update(); }, this)),
      m_width(new design::Tween(
          0.0, [this] { update(); }, this)),
      m_filled(new design::Tween(
          0.0, [this] { update(); }, this)),
      m_done(new design::RollingNumber(
          0, [this] { update(); }, this)),
      m_total(new design::RollingNumber(
          1, [this] { update(); }, this))
{
    setFixedHeight(int(kHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_undo = new design::TextAction(context.design, tr("Annuler"), Type::detailStrong.font(),
                                    design::AccentPalette::of(context.design.accent.value()).deep, this);
    connect(m_undo, &QAbstractButton::clicked, this, &TriageHint::undoDecision);
    // Taken before the connection below, so the first change already has earlier statuses to be
    // compared with.
    rememberWaiting();
    // A note that is already there when the widget is built counts as shown, so the refresh()
    // below does not bring it in as a new one.
    m_shownNote = note();
    connect(&context.topics, &pelko::TopicList::topicsUpdated, this, &TriageHint::onTopicsUpdated);
    // The progress counted over every topic follows the whole list when it comes in.
    WholeListWait::onArrival(context.topics, WholeListWait::everyTopic, this, [this] { refresh(); });
    connect(&context.preferences, &Preferences::calibratedChanged, this, &TriageHint::refresh);
    connect(&context.preferences, &Preferences::calibrationStartChanged, this, &TriageHint::refresh);
    connect(&context.ui, &app::UiState::calibrationNoteChanged, this, &TriageHint::refresh);
    connect(&context.design.accent, &AccentState::valueChanged, this, [this](AccentTheme theme) {
        m_undo->setColor(design::AccentPalette::of(theme).deep);
        update();
    });
    refresh();
}

// Drops pieces from the end until the rest fits: "A · B · C" becomes "A · B", then "A". The loop
// stops at one piece, so there is always something left to elide.
QString TriageHint::fittedFallback(const QString &fallback, const QFontMetrics &metrics, int width)
{
    static const QString separator = QStringLiteral(" · ");
    QStringList pieces = fallback.split(separator);
    while (pieces.size() > 1 && metrics.horizontalAdvance(pieces.join(separator)) > width)
        pieces.removeLast();
    const QString shown = pieces.join(separator);
    return metrics.horizontalAdvance(shown) <= width ? shown : metrics.elidedText(shown, Qt::ElideRight, width);
}

// Fills lines greedily: a piece joins the last line if the line, the separator and the piece fit
// together, otherwise it starts a new one. split() keeps empty parts, so even an empty hint gives
// one line, and heightForWidth() can count the lines beyond the first without going below zero.
QStringList TriageHint::wrappedFallback(const QString &fallback, const QFontMetrics &metrics, int width)
{
    static const QString separator = QStringLiteral(" · ");
    QStringList lines;
    for (const QString &piece : fallback.split(separator)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + separator + piece) <= width)
            lines.last() += separator + piece;
        else
            lines << piece;
    }
    return lines;
}

// Switches between a fixed height and one that depends on the width. The early return spares the
// layout a new pass when nothing changes.
void TriageHint::setWraps(bool wraps)
{
    if (wraps == m_wraps)
        return;
    m_wraps = wraps;
    setSizePolicy(QSizePolicy::Expanding, wraps ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    if (wraps) {
        // setFixedHeight() had set both the minimum and the maximum; both must be released, or the
        // layout could not give the widget the height that heightForWidth() asks for.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        setFixedHeight(int(kHeight));
    }
    updateGeometry();
    update();
}

bool TriageHint::hasHeightForWidth() const
{
    return m_wraps;
}

// The capsule always takes one line, even when wrapping is on. For the hint, three lines with a
// line spacing of 16 give 30 + 2 * 16 = 62.
int TriageHint::heightForWidth(int width) const
{
    if (!m_wraps || showsProgress())
        return int(kHeight);
    const QFontMetrics metrics(Theme::captionFont());
    const qsizetype lines = wrappedFallback(m_fallback, metrics, width).size();
    // One line keeps the line's height; each further one adds the font's line.
    return int(kHeight) + int(lines - 1) * metrics.lineSpacing();
}

void TriageHint::setFallback(const QString &fallback)
{
    if (fallback == m_fallback)
        return;
    m_fallback = fallback;
    // The hint's text decides the size hint and, when wrapping, the height, so the layout has to
    // ask again.
    updateGeometry();
    update();
}

bool TriageHint::showsProgress() const
{
    return !m_context.preferences.calibrated() && m_context.preferences.calibrationStart().has_value();
}

void TriageHint::rememberWaiting()
{
    // A decision is a topic that was waiting (to sort, or pending) and is no longer: only the
    // waiting ones need remembering.
    m_statuses.clear();
    // Read in place: a copy of thousands of topics to sort would hold up the first frame.
    for (const TopicStatus status : {TopicStatus::inbox, TopicStatus::pending})
        for (const Topic &topic : m_context.topics.topics())
            if (topic.status == status)
                m_statuses.insert(topic.id, topic.status);
}

// Has two ways of counting: from the list's totals, or topic by topic when a start is set and the
// capsule shows. The second is needed because the totals cannot tell which topics were sorted
// after the start.
HintProgress TriageHint::progress() const
{
    const auto start = m_context.preferences.calibrationStart();
    const pelko::TopicList &topics = m_context.topics;
    // Without a start, every topic no longer waiting counts: the counts say it without reading
    // every topic. So they do once the first triage is over and its progress no longer shows
    // (its start stays): a decision never waits on reading every topic for a figure not shown.
    if (!start || !showsProgress()) {
        const qsizetype waiting = topics.count(TopicStatus::inbox);
        return HintProgress::of(int(topics.size() - waiting - topics.count(TopicStatus::pending)), int(waiting));
    }
    int done = 0;
    int waiting = 0;
    for (const Topic &topic : m_context.topics.topics()) {
        if (topic.status == TopicStatus::inbox)
            ++waiting;
        else if (CalibrationSummary::isTriagedSince(topic, start))
            ++done;
    }
    return HintProgress::of(done, waiting);
}

std::optional<QString> TriageHint::note() const
{
    return m_context.ui.calibrationNote();
}

qreal TriageHint::shownNote() const
{
    return m_noteIn->real();
}

// Goes from 4 pixels to 0 as the note arrives: at 0.25 it is 4 * 0.75 = 3 pixels low. The clamp
// keeps a value beyond 1 from lifting the note above its place.
qreal TriageHint::noteDrop() const
{
    return m_slide ? 4 * (1 - std::clamp(m_noteIn->real(), 0.0, 1.0)) : 0.0;
}

qreal TriageHint::shownCapsuleWidth() const
{
    return m_width->real();
}

qreal TriageHint::shownFilled() const
{
    return m_filled->real();
}

bool TriageHint::settling() const
{
    return m_noteIn->running() || m_width->running() || m_filled->running() || m_done->rolling() || m_total->rolling();
}

QAbstractButton *TriageHint::undoButton() const
{
    return m_undo;
}

// Updates the remembered statuses and decides which motion the count gets, then calls refresh(),
// which uses that choice. After a reload there is nothing to compare with, so the statuses are
// read afresh and the last decision is forgotten.
void TriageHint::onTopicsUpdated(const TopicChange &change)
{
    if (change.reloaded) {
        rememberWaiting();
        m_decision.reset();
        refresh();
        return;
    }
    for (const QUuid &id : change.removed)
        m_statuses.remove(id);
    std::optional<Decision> decided;
    for (const QUuid &id : change.added + change.changed) {
        const auto topic = m_context.topics.topic(id);
        if (!topic)
            continue;
        const auto before = m_statuses.constFind(id);
        const bool wasWaiting =
            before != m_statuses.cend() && (*before == TopicStatus::inbox || *before == TopicStatus::pending);
        const bool isDecided = topic->status != TopicStatus::inbox && topic->status != TopicStatus::pending;
        // A change that touches several topics, or adds some, is not taken for a decision, even if
        // a waiting topic got its final status in it. With one changed topic and none added, the
        // loop runs once, so there is at most one decision per change.
        if (wasWaiting && isDecided && change.changed.size() == 1 && change.added.isEmpty())
            decided = Decision{id, topic->status, true};
        // Stored after the comparison above, which needs the earlier status; the next change is
        // then compared with this one.
        m_statuses.insert(id, topic->status);
    }
    if (decided) {
        m_decision = decided;
        m_countChange = CountChange::decision;
    } else if (m_undoing) {
        // True for a change that arrives while undoDecision() runs its command. Without this
        // branch the change would fall into the next one, which treats it as coming from
        // elsewhere.
        m_countChange = CountChange::undo;
    } else if (m_decision) {
        // Any later change that is not itself a decision clears the flag, even one about another
        // topic; undoDecision() passes it on to the command.
        m_decision->latest = false;
        // The decision was undone elsewhere (Ctrl+Z): its note goes with it, the count goes back
        // with the undo's spring.
        const auto topic = m_context.topics.topic(m_decision->id);
        if (!topic || topic->status != m_decision->status) {
            m_decision.reset();
            // Set before the note is cleared, because clearing it can run refresh() through
            // calibrationNoteChanged, and the first refresh() uses up the choice of motion.
            m_countChange = CountChange::undo;
            m_context.ui.setCalibrationNote(std::nullopt);
        }
    }
    refresh();
}

// Takes back the remembered decision, if there is one, and clears the note in either case. The
// command may lead to refresh(), which puts the dots at their new place at once, so their old
// position is read first and the motion is replayed from it. If the dots went from 5 to 4, they
// are set back to 5 and then sent to 4 with the undo's spring.
void TriageHint::undoDecision()
{
    // The dots go back with the undo's own spring, whatever the motion setting.
    const platform::MotionCurve undoCurve{kUndoSpring.easing(), kUndoSpring.durationMs(), 0};
    const qreal filledBefore = m_filled->real();
    if (m_decision) {
        const Decision decision = *m_decision;
        m_undoing = true;
        m_context.commands.takeBackDecision(decision.id, decision.status, decision.latest);
        m_undoing = false;
        m_decision.reset();
    }
    m_context.ui.setCalibrationNote(std::nullopt);
    if (isVisible()) {
        // Read before setNow(), which would replace this target with the old position.
        const qreal filled = m_filled->target().toReal();
        m_filled->setNow(filledBefore);
        m_filled->animateTo(filled, undoCurve);
    }
}

// Adds up the pieces from left to right, and for the note cuts the text rather than the button.
// The positions of the bar, note and button stay 0 when there is no note; paintEvent() relies on
// this to see that there is none.
TriageHint::Geometry TriageHint::placement(std::optional<qreal> available) const
{
    const qreal lineWidth = available.value_or(width());
    Geometry g;
    const HintProgress p = progress();
    qreal x = kInset;
    x += QFontMetrics(Type::detailBold.font()).horizontalAdvance(tr("Premier tri")) + kSpacing;
    g.dotsX = x;
    // Dots are 6 wide with 3 between them, and the last has no gap after it: 10 dots take 60 + 27
    // = 87. The step of 9 in paintEvent() must match.
    x += p.dots * 6 + (p.dots - 1) * 3 + kSpacing;
    g.countX = x;
    // Uses the width the count will have once its figures settle, so the note and the button do
    // not shift while digits roll.
    x += countWidth(p, true);
    if (note()) {
        x += kSpacing;
        g.barX = x;
        x += 1 + kSpacing;
        g.noteX = x;
        const QFont noteFont = Type::detailStrong.font();
        const qreal want = QFontMetrics(Type::detail.font()).horizontalAdvance(tr("Noté : ")) +
            QFontMetrics(noteFont).horizontalAdvance(*note()) + 1;
        const qreal undoWidth = m_undo->sizeHint().width();
        // What is left for the note once the button, the gap before it and the right inset are set
        // aside. With a line of 400, x at 200 and a button of 50, that is 400 - 200 - 10 - 50 - 14
        // = 126. On a narrow line it can be negative, hence the floor of 0 below.
        const qreal room = lineWidth - x - kSpacing - undoWidth - kInset;
        g.noteWidth = std::max<qreal>(0, std::min(want, room));
        x += g.noteWidth + kSpacing;
        g.undoX = x;
        x += undoWidth;
    }
    x += kInset;
    g.capsule = QRectF(0, 0, std::min<qreal>(x, lineWidth), kHeight);
    return g;
}

// Settled, a figure takes as many columns as its final value has digits; otherwise as many as its
// rolling number has at the moment. The two can differ while a count passes from 9 to 10.
qreal TriageHint::countWidth(const HintProgress &progress, bool settled) const
{
    const QFont font = countFont();
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const CountPiece &piece : countPieces()) {
        if (piece.figure == 0) {
            width += metrics.horizontalAdvance(piece.words);
            continue;
        }
        const design::RollingNumber &number = piece.figure == 1 ? *m_done : *m_total;
        const int value = piece.figure == 1 ? progress.done : progress.total;
        width += design::RollingNumber::width(font, settled ? digitsOf(value) : number.columns());
    }
    return width;
}

// Walks the same pieces as countWidth() and moves x by the same unsettled widths. The extra pixel
// in the text rectangle gives the words room and is not added to x.
void TriageHint::paintCount(QPainter &painter, qreal x, const QColor &color) const
{
    const QFont font = countFont();
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    for (const CountPiece &piece : countPieces()) {
        if (piece.figure == 0) {
            const qreal w = metrics.horizontalAdvance(piece.words);
            painter.drawText(QRectF(x, 0, w + 1, kHeight), Qt::AlignLeft | Qt::AlignVCenter, piece.words);
            x += w;
            continue;
        }
        const design::RollingNumber &number = piece.figure == 1 ? *m_done : *m_total;
        const qreal w = design::RollingNumber::width(font, number.columns());
        number.paint(painter, QRectF(x, 0, w, kHeight), font, color, Qt::AlignLeft);
        x += w;
    }
    painter.restore();
}

QSize TriageHint::sizeHint() const
{
    if (!showsProgress())
        return {QFontMetrics(Theme::captionFont()).horizontalAdvance(m_fallback) + 1, int(kHeight)};
    // The whole note, however wide the line is now.
    return {int(placement(QWIDGETSIZE_MAX).capsule.width()) + 1, int(kHeight)};
}

// Brings the button, note, capsule, dots and count in line with the current state. Motion needs a
// visible widget with the capsule showing; otherwise the values are set at once.
void TriageHint::refresh()
{
    const bool animate = isVisible() && showsProgress();
    const platform::MotionCurve curve = m_context.design.motion.control();
    const std::optional<QString> current = note();
    const bool undo = showsProgress() && current.has_value();
    // Has to be read before setVisible() changes it. isHidden() asks about the button itself,
    // whereas isVisible() would also be false because of a hidden parent.
    const bool undoAppears = undo && m_undo->isHidden();
    m_undo->setVisible(undo);
    if (undo) {
        const Geometry g = placement();
        const QSize s = m_undo->sizeHint();
        m_undo->setGeometry(QRect(int(g.undoX), int((kHeight - s.height()) / 2), s.width(), s.height()));
        if (undoAppears && animate)
            design::fadeIn(m_undo, curve);
    }
    // A new note replaces the one shown: the old one leaves as the new one comes.
    if (current != m_shownNote) {
        m_leaving = m_shownNote;
        m_shownNote = current;
        m_slide = !m_context.design.motion.reduceMotion();
        if (animate) {
            m_noteIn->setNow(0.0);
            m_noteIn->animateTo(1.0, curve);
        } else {
            m_noteIn->setNow(1.0);
        }
    }
    const qreal width = showsProgress() ? placement().capsule.width() : 0;
    // A capsule that had no width appears at full size instead of growing from nothing.
    if (animate && m_width->real() > 0)
        m_width->animateTo(width, curve);
    else
        m_width->setNow(width);
    // The dots follow the count at once; an undo moves them back with its spring (above).
    const HintProgress p = progress();
    const qreal filled = showsProgress() ? p.filled : 0;
    // A motion already heading for the same value is left to finish; without this test, a resize
    // during an undo would make the dots jump to their end.
    if (!m_filled->running() || m_filled->target().toReal() != filled)
        m_filled->setNow(filled);
    // The count's figures roll with the change that moved them: a decision with the quick motion,
    // an undo with its own spring; anything else (a search adding topics, a reload) at once.
    platform::MotionCurve countCurve;
    if (animate && m_countChange == CountChange::decision)
        countCurve = curve;
    else if (animate && m_countChange == CountChange::undo)
        countCurve = platform::MotionCurve{kUndoSpring.easing(), kUndoSpring.durationMs(), 0};
    // The choice holds for one refresh, so a later one, from a resize for instance, does not reuse
    // the motion of an earlier decision.
    m_countChange = CountChange::atOnce;
    const bool slide = !m_context.design.motion.reduceMotion();
    m_done->setValue(p.done, countCurve, slide);
    m_total->setValue(p.total, countCurve, slide);
    updateGeometry();
    update();
}

// The note's room and the button's place depend on the width, so they are worked out again.
void TriageHint::resizeEvent(QResizeEvent *)
{
    refresh();
}

void TriageHint::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    clearPaintedTexts();
    if (!showsProgress()) {
        p.setFont(Theme::captionFont());
        p.setPen(Theme::inkTertiary().in(*this));
        if (m_wraps) {
            // Each line centred under the one before, the block in the middle of the height.
            const QFontMetrics metrics(Theme::captionFont());
            const QStringList lines = wrappedFallback(m_fallback, metrics, width());
            const int block = int(lines.size()) * metrics.lineSpacing();
            // Three lines of 16 in a height of 62 make a block of 48, which starts at (62 - 48) /
            // 2 = 7.
            int top = (height() - block) / 2;
            for (const QString &line : lines) {
                design::drawText(p, QRect(0, top, width(), metrics.lineSpacing()), Qt::AlignHCenter | Qt::AlignVCenter,
                                 metrics.elidedText(line, Qt::ElideRight, width()), line);
                top += metrics.lineSpacing();
            }
            return;
        }
        const QString shown = fittedFallback(m_fallback, QFontMetrics(Theme::captionFont()), width());
        // Whole pieces dropped from the end leave a shorter hint, not a cut one.
        design::drawText(p, rect(), Qt::AlignLeft | Qt::AlignVCenter, shown,
                         m_fallback.startsWith(shown) ? shown : m_fallback);
        return;
    }
    const auto palette = design::AccentPalette::of(m_context.design.accent.value());
    const HintProgress progress = this->progress();
    const Geometry g = placement();
    QColor tint = palette.accent.in(*this);
    tint.setAlphaF(0.12);
    // The capsule's width follows its content with the note's motion; what it holds is cut to it.
    QRectF capsule = g.capsule;
    // The moving width is kept between the capsule's height and the widget's width. While it is
    // still 0, the width from placement() stands.
    if (m_width->real() > 0)
        capsule.setWidth(std::min<qreal>(std::max<qreal>(m_width->real(), kHeight), width()));
    p.fillPath(design::capsule(capsule), tint);
    p.setClipPath(design::capsule(capsule));
    const qreal cy = kHeight / 2;

    p.setFont(Type::detailBold.font());
    p.setPen(palette.deep.in(*this));
    p.drawText(QRectF(kInset, 0, g.dotsX - kInset, kHeight), Qt::AlignLeft | Qt::AlignVCenter, tr("Premier tri"));

    p.setPen(Qt::NoPen);
    const qreal filled = m_filled->real();
    for (int i = 0; i < progress.dots; ++i) {
        // Each dot takes its share of the filled amount: at 2.4, the first two are fully coloured,
        // the third is mixed at 0.4 and the rest keep the line colour.
        p.setBrush(
            design::mixed(Theme::lineStrong().in(*this), palette.accent.in(*this), std::clamp(filled - i, 0.0, 1.0)));
        p.drawEllipse(QRectF(g.dotsX + i * 9, cy - 3, 6, 6));
    }

    paintCount(p, g.countX, Theme::inkTertiary().in(*this));

    // The note, cut to its room; the one leaving fades out where the new one comes in.
    const qreal arrival = std::clamp(m_noteIn->real(), 0.0, 1.0);
    // With no current note, placement() gives no position, but the leaving one still has to be
    // drawn. The same steps are added by hand: a gap, the bar of 1 pixel and another gap after the
    // count.
    const qreal noteX = g.noteX > 0 ? g.noteX : g.countX + countWidth(progress, false) + 2 * kSpacing + 1;
    const auto drawNote = [&](const QString &text, qreal opacity, qreal drop, qreal width) {
        const QString prefix = tr("Noté : ");
        const QFont plain = Type::detail.font();
        const QFont semibold = Type::detailStrong.font();
        const qreal prefixWidth = QFontMetrics(plain).horizontalAdvance(prefix);
        p.save();
        p.setOpacity(opacity);
        p.setFont(plain);
        p.setPen(Theme::inkSecondary().in(*this));
        p.drawText(QRectF(noteX, drop, prefixWidth + 1, kHeight), Qt::AlignLeft | Qt::AlignVCenter, prefix);
        p.setFont(semibold);
        p.setPen(Theme::ink().in(*this));
        const int room = int(std::max<qreal>(0, width - prefixWidth));
        p.drawText(QRectF(noteX + prefixWidth, drop, room + 1, kHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(semibold).elidedText(text, Qt::ElideRight, room));
        p.restore();
    };
    // m_leaving keeps its text after the motion ends, so it is the arrival reaching 1 that stops
    // the old note from being drawn.
    if (m_leaving && arrival < 1) {
        // The leaving note may run up to the right inset, as placement() reserves no room for it;
        // the clip set above cuts it to the capsule.
        const qreal room = std::max<qreal>(0, width() - noteX - kInset);
        drawNote(*m_leaving, 1 - arrival, m_slide ? 4 * arrival : 0, room);
    }
    if (const auto text = note()) {
        p.fillRect(QRectF(g.barX, cy - 7, 1, 14), Theme::line().in(*this));
        drawNote(*text, arrival, noteDrop(), g.noteWidth);
    }
}

} // namespace pelko::ui::common

#include "ui/onboarding/TriageHint.h"

#include "app/AppContext.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "model/TopicStore.h"

#include <QCoreApplication>
#include <QPainter>

namespace pelko::onboarding {

using design::Theme;

namespace {

constexpr qreal kHeight = 30;
constexpr qreal kInset = 14;
constexpr qreal kSpacing = 10;

// Measuring and painting must use the same font, or the dots would no longer start where the title
// ends.
QFont boldFont()
{
    return Theme::systemFont(12.5, QFont::Bold);
}

QFont countFont()
{
    QFont font = Theme::systemFont(12.5);
    return font;
}

QString countText(const HintProgress &progress)
{
    return QCoreApplication::translate("TriageHint", "%1 sur %2").arg(progress.done).arg(progress.total);
}

} // namespace

TriageHint::TriageHint(const app::AppContext &context, const QString &fallback, QWidget *parent)
    : QWidget(parent), m_context(context), m_fallback(fallback)
{
    setFixedHeight(int(kHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_undo = new design::TextAction(context.design, tr("Annuler"), Theme::systemFont(12.5, QFont::DemiBold),
                                    design::AccentPalette::of(context.design.accent.value()).deep, this);
    connect(m_undo, &QAbstractButton::clicked, this, &TriageHint::undoDecision);
    // The statuses are recorded before the first change arrives, since a change report is compared
    // with what each topic was before it.
    for (const Topic &topic : context.store.topics())
        m_statuses.insert(topic.id, topic.status);
    connect(&context.store, &TopicStore::topicsUpdated, this, &TriageHint::storeChanged);
    connect(&context.preferences, &Preferences::calibratedChanged, this, &TriageHint::refresh);
    connect(&context.preferences, &Preferences::calibrationStartChanged, this, &TriageHint::refresh);
    connect(&context.ui, &app::UiState::calibrationNoteChanged, this, &TriageHint::refresh);
    // The button was given its colour when it was built, so a new accent has to be handed to it;
    // the rest reads the accent while painting.
    connect(&context.design.accent, &AccentState::valueChanged, this, [this](AccentTheme theme) {
        m_undo->setColor(design::AccentPalette::of(theme).deep);
        update();
    });
    refresh();
}

void TriageHint::setFallback(const QString &fallback)
{
    // The size hint depends on this text while no progress is shown, so a new text needs a new
    // layout as well as a repaint.
    if (fallback == m_fallback)
        return;
    m_fallback = fallback;
    updateGeometry();
    update();
}

bool TriageHint::showsProgress() const
{
    return !m_context.preferences.calibrated() && m_context.preferences.calibrationStart().has_value();
}

// A topic in the inbox counts as waiting; one with another status counts as done only if it was
// triaged since the start, so older decisions do not inflate the figure.
HintProgress TriageHint::progress() const
{
    const auto start = m_context.preferences.calibrationStart();
    int done = 0;
    int waiting = 0;
    for (const Topic &topic : m_context.store.topics()) {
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

QAbstractButton *TriageHint::undoButton() const
{
    return m_undo;
}

// Keeps m_statuses in step with the store and decides whether this change is a decision that can
// be undone from the note.
void TriageHint::storeChanged(const TopicChange &change)
{
    // A reload gives no previous state to compare with, so the statuses are taken afresh and the
    // remembered decision is dropped.
    if (change.reloaded) {
        m_statuses.clear();
        for (const Topic &topic : m_context.store.topics())
            m_statuses.insert(topic.id, topic.status);
        m_decision.reset();
        refresh();
        return;
    }
    for (const QUuid &id : change.removed)
        m_statuses.remove(id);
    std::optional<Decision> decided;
    for (const QUuid &id : change.added + change.changed) {
        const auto topic = m_context.store.topic(id);
        if (!topic)
            continue;
        // The old status must be read before the insert at the end of the loop overwrites it. A
        // topic without a recorded status does not count as having waited.
        const auto before = m_statuses.constFind(id);
        const bool wasWaiting = before != m_statuses.cend() && (*before == TopicStatus::inbox || *before == TopicStatus::pending);
        const bool isDecided = topic->status != TopicStatus::inbox && topic->status != TopicStatus::pending;
        // Only a change of exactly one topic, with none added, is a decision. Moving two topics
        // out of the inbox together records their statuses but leaves nothing here to undo.
        if (wasWaiting && isDecided && change.changed.size() == 1 && change.added.isEmpty())
            decided = Decision{id, topic->status, true};
        m_statuses.insert(id, topic->status);
    }
    if (decided) {
        m_decision = decided;
    } else if (m_decision) {
        // Another change has come after the decision, so the store's undo step would no longer
        // reverse it; undoDecision() then moves the topic instead.
        m_decision->latest = false;
        // The decision was undone elsewhere (Ctrl+Z): its note goes with it.
        const auto topic = m_context.store.topic(m_decision->id);
        // While undoDecision() runs, the status is expected to differ, and that method clears the
        // decision and the note itself.
        if (!m_undoing && (!topic || topic->status != m_decision->status)) {
            m_decision.reset();
            m_context.ui.setCalibrationNote(std::nullopt);
        }
    }
    refresh();
}

void TriageHint::undoDecision()
{
    TopicStore &store = m_context.store;
    if (m_decision) {
        // A copy is kept because the store's change may come back through storeChanged(), which
        // can alter or reset m_decision during the call.
        const Decision decision = *m_decision;
        const auto topic = store.topic(decision.id);
        m_undoing = true;
        // A topic that has gone, or has since taken another status, is left as it is.
        if (topic && topic->status == decision.status) {
            // The decision is still the store's last change: its undo step restores it exactly.
            // Otherwise only that topic goes back to the inbox; later changes stay.
            if (decision.latest && store.canUndo())
                store.undo();
            else
                store.move(decision.id, TopicStatus::inbox);
        }
        m_undoing = false;
        m_decision.reset();
    }
    // The note is cleared even when no decision was remembered, so the button still dismisses it.
    m_context.ui.setCalibrationNote(std::nullopt);
}

// Walks x from left to right and notes where each piece begins. Without a given width it uses the
// widget's own. The bar, note and undo positions are set only when there is a note.
TriageHint::Geometry TriageHint::placement(std::optional<qreal> available) const
{
    const qreal lineWidth = available.value_or(width());
    Geometry g;
    const HintProgress p = progress();
    qreal x = kInset;
    x += QFontMetrics(boldFont()).horizontalAdvance(tr("Premier tri")) + kSpacing;
    g.dotsX = x;
    // Dots are 6 wide with gaps of 3: five take 5 * 6 + 4 * 3 = 42, then comes the spacing of 10.
    // The painting steps by 9 for the same reason.
    x += p.dots * 6 + (p.dots - 1) * 3 + kSpacing;
    g.countX = x;
    x += QFontMetrics(countFont()).horizontalAdvance(countText(p));
    if (note()) {
        x += kSpacing;
        g.barX = x;
        x += 1 + kSpacing;
        g.noteX = x;
        const QFont noteFont = Theme::systemFont(12.5, QFont::DemiBold);
        const qreal want = QFontMetrics(Theme::systemFont(12.5)).horizontalAdvance(tr("Noté : "))
                           + QFontMetrics(noteFont).horizontalAdvance(*note()) + 1;
        const qreal undoWidth = m_undo->sizeHint().width();
        // The undo button keeps its full width and the note gives way. With a line of 400, the
        // note at 200 and a button of 60, the room is 400 - 200 - 10 - 60 - 14 = 116; the button
        // then starts at 326 and the capsule ends at 400.
        const qreal room = lineWidth - x - kSpacing - undoWidth - kInset;
        // On a line too narrow even for the button, the room is negative and the note's width
        // becomes 0.
        g.noteWidth = std::max<qreal>(0, std::min(want, room));
        x += g.noteWidth + kSpacing;
        g.undoX = x;
        x += undoWidth;
    }
    x += kInset;
    g.capsule = QRectF(0, 0, std::min<qreal>(x, lineWidth), kHeight);
    return g;
}

QSize TriageHint::sizeHint() const
{
    if (!showsProgress())
        return {QFontMetrics(Theme::captionFont()).horizontalAdvance(m_fallback) + 1, int(kHeight)};
    // The whole note, however wide the line is now.
    return {int(placement(QWIDGETSIZE_MAX).capsule.width()) + 1, int(kHeight)};
}

// The common end of the updates: the button is shown only with both progress and a note, and moved
// only when shown, as its position depends on the note.
void TriageHint::refresh()
{
    const bool undo = showsProgress() && note().has_value();
    m_undo->setVisible(undo);
    if (undo) {
        const Geometry g = placement();
        const QSize s = m_undo->sizeHint();
        m_undo->setGeometry(QRect(int(g.undoX), int((kHeight - s.height()) / 2), s.width(), s.height()));
    }
    updateGeometry();
    update();
}

void TriageHint::resizeEvent(QResizeEvent *)
{
    // The room for the note changes with the width, and the button's position with it.
    refresh();
}

void TriageHint::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!showsProgress()) {
        p.setFont(Theme::captionFont());
        p.setPen(Theme::inkTertiary().in(*this));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(Theme::captionFont()).elidedText(m_fallback, Qt::ElideRight, width()));
        return;
    }
    const auto palette = design::AccentPalette::of(m_context.design.accent.value());
    const HintProgress progress = this->progress();
    const Geometry g = placement();
    QColor tint = palette.accent.in(*this);
    tint.setAlphaF(0.12);
    p.fillPath(design::capsule(g.capsule), tint);
    const qreal cy = kHeight / 2;

    p.setFont(boldFont());
    p.setPen(palette.deep.in(*this));
    p.drawText(QRectF(kInset, 0, g.dotsX - kInset, kHeight), Qt::AlignLeft | Qt::AlignVCenter, tr("Premier tri"));

    p.setPen(Qt::NoPen);
    for (int i = 0; i < progress.dots; ++i) {
        p.setBrush(i < progress.filled ? palette.accent.in(*this) : Theme::lineStrong().in(*this));
        p.drawEllipse(QRectF(g.dotsX + i * 9, cy - 3, 6, 6));
    }

    p.setFont(countFont());
    p.setPen(Theme::inkTertiary().in(*this));
    // The rectangle is wider than needed, which does no harm as the text is aligned left.
    p.drawText(QRectF(g.countX, 0, width(), kHeight), Qt::AlignLeft | Qt::AlignVCenter, countText(progress));

    if (const auto text = note()) {
        p.fillRect(QRectF(g.barX, cy - 7, 1, 14), Theme::line().in(*this));
        // The note is plain text, cut to its room.
        const QString prefix = tr("Noté : ");
        const QFont plain = Theme::systemFont(12.5);
        const QFont semibold = Theme::systemFont(12.5, QFont::DemiBold);
        const qreal prefixWidth = QFontMetrics(plain).horizontalAdvance(prefix);
        p.setFont(plain);
        p.setPen(Theme::inkSecondary().in(*this));
        p.drawText(QRectF(g.noteX, 0, prefixWidth + 1, kHeight), Qt::AlignLeft | Qt::AlignVCenter, prefix);
        p.setFont(semibold);
        p.setPen(Theme::ink().in(*this));
        // What the prefix leaves is for the note's text. With a prefix of 40 and a text of 100,
        // the wanted width is 141, so the room is 101 and nothing is cut.
        const int room = int(std::max<qreal>(0, g.noteWidth - prefixWidth));
        p.drawText(QRectF(g.noteX + prefixWidth, 0, room + 1, kHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(semibold).elidedText(*text, Qt::ElideRight, room));
    }
}

} // namespace pelko::onboarding

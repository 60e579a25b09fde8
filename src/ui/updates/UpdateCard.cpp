/*
 * Builds a card that mirrors the updater's phase. The constructor creates the download, installing
 * and action rows once, inside one shared phase row; `refresh` then shows the row that matches the
 * phase and rewrites the texts. The updater's phase and version signals lead to `refresh`, while
 * clicks go to the updater and leave the widgets alone until its signals come back. `refresh` and
 * `resizeEvent` both end in `arrangeActions`, because new labels as well as a new width can decide
 * whether the two actions fit side by side.
 */
#include "ui/updates/UpdateCard.h"

#include "app/AppContext.h"
#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/ElidedLabel.h"
#include "design/Fade.h"
#include "design/Metrics.h"
#include "design/PictureFade.h"
#include "design/Shapes.h"
#include "design/Spinner.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"
#include "ui/updates/UpdatePieces.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::ui::updates {

using base::UpdatePhase;
using design::Theme;
using design::Type;

// The context and the updater are held by reference and read again on later refreshes and paints,
// so both must outlive the card.
UpdateCard::UpdateCard(const app::AppContext &context, base::Updater &updater, QWidget *parent)
    : QWidget(parent), m_context(context), m_updater(updater)
{
    setObjectName(QStringLiteral("updateCard"));
    setFixedHeight(kHeight);
    const design::Environment &env = context.design;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::block));
    column->setSpacing(0);

    auto *head = new QHBoxLayout;
    head->setSpacing(design::Space::group);
    head->addWidget(new AppIconView(env, 30, this), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(design::Space::hairline);
    m_title = new design::ElidedLabel(QString(), Type::leadBold.font(), Theme::ink(), 1, this);
    m_subtitle = new design::ElidedLabel(QString(), Type::note.font(), Theme::inkSecondary(), 2, this);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    head->addLayout(texts, 1);
    column->addLayout(head);
    // The stretch takes up the spare height: the icon and texts stay at the top and the phase row
    // at the bottom, whether the subtitle takes one line or two.
    column->addStretch(1);

    // The three phase widgets share this row. A hidden widget takes no room in its layout, so the
    // visible one gets the whole row, and its fixed height keeps the texts above from moving when
    // the phase changes.
    auto *phaseRow = new QWidget(this);
    m_phaseRow = phaseRow;
    phaseRow->setFixedHeight(kPhaseRowHeight);
    auto *phaseLayout = new QVBoxLayout(phaseRow);
    phaseLayout->setContentsMargins(0, 0, 0, 0);
    phaseLayout->setSpacing(0);

    m_download = new QWidget(phaseRow);
    auto *download = new QVBoxLayout(m_download);
    download->setContentsMargins(0, design::Space::tight, 0, 0);
    download->setSpacing(design::Space::small);
    m_progress = new ProgressLine(env, m_download);
    m_downloadText = new design::ElidedLabel(QString(), Type::noteStrong.font(), Theme::inkSecondary(), 1, m_download);
    download->addWidget(m_progress);
    download->addWidget(m_downloadText);
    phaseLayout->addWidget(m_download);

    m_installing = new QWidget(phaseRow);
    auto *installing = new QHBoxLayout(m_installing);
    installing->setContentsMargins(0, 0, 0, 0);
    installing->setSpacing(design::Space::snug);
    m_spinner = new design::Spinner(design::SpinnerStyle::small(), Theme::inkSecondary(), &env.motion, m_installing);
    installing->addWidget(m_spinner, 0, Qt::AlignVCenter);
    installing->addWidget(
        new design::ElidedLabel(tr("Installation…"), Type::noteStrong.font(), Theme::inkSecondary(), 1, m_installing),
        1, Qt::AlignVCenter);
    phaseLayout->addWidget(m_installing);

    m_actions = new QWidget(phaseRow);
    // A plain QBoxLayout because `arrangeActions` turns its direction at run time.
    m_actionsLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_actions);
    m_actionsLayout->setContentsMargins(0, 0, 0, 0);
    m_actionsLayout->setSpacing(design::Space::small);
    m_text = new design::TextAction(env, QString(), Type::detailStrong.font(),
                                    design::AccentPalette::of(env.accent.value()).deep, m_actions);
    m_filled = new design::Button(env, design::ButtonStyle::filled(), QString(), m_actions);
    m_actionsLayout->addWidget(m_text, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_actionsLayout->addStretch(1);
    m_actionsLayout->addWidget(m_filled, 0, Qt::AlignRight | Qt::AlignVCenter);
    phaseLayout->addWidget(m_actions);
    column->addWidget(phaseRow);

    // One text action serves two phases, so the click asks for the phase at that moment. `refresh`
    // picks the label by the same question, ready or not; a change to one must be made in the
    // other, or the label promises something else than the click does.
    connect(m_text, &QAbstractButton::clicked, this, [this] {
        if (m_updater.phase() == UpdatePhase::ready())
            m_updater.later();
        else
            m_updater.setShowingNotes(true);
    });
    connect(m_filled, &QAbstractButton::clicked, this, [this] { m_updater.install(); });
    // The text action keeps the colour it was given and needs the new one handed over. The stripe
    // is read from the accent in `paintEvent`, so a repaint is enough for it.
    connect(&env.accent, &AccentState::valueChanged, this, [this] {
        m_text->setColor(design::AccentPalette::of(m_context.design.accent.value()).deep);
        update();
    });
    // Both signals can share the slot, in either order, since `refresh` reads everything from the
    // updater again.
    connect(&updater, &base::Updater::phaseChanged, this, &UpdateCard::refresh);
    connect(&updater, &base::Updater::versionChanged, this, &UpdateCard::refresh);
    // The labels were created empty and all three rows stand in the layout; this first pass gives
    // the texts and leaves one row showing.
    refresh();
}

QString UpdateCard::subtitle(const UpdatePhase &phase)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (phase.kind) {
    case UpdatePhase::Kind::none:
    case UpdatePhase::Kind::available: return tr("Une nouvelle version est prête.");
    case UpdatePhase::Kind::downloading:
    case UpdatePhase::Kind::installing: return tr("Tu peux continuer, je m’en occupe.");
    case UpdatePhase::Kind::ready: return tr("Prête, pelko se relance en 3 secondes.");
    }
    return {};
}

QString UpdateCard::downloadText(std::optional<double> progress)
{
    if (!progress)
        return tr("Téléchargement…");
    // Truncated, not rounded: 0.996 gives 99, so 100 is not announced before the fraction reaches
    // 1. The last percent sign has no digit after it, so `arg` leaves it as text.
    return tr("Téléchargement… %1 %").arg(int(std::trunc(*progress * 100)));
}

QString UpdateCard::titleText() const
{
    return m_title->text();
}
QString UpdateCard::subtitleText() const
{
    return m_subtitle->text();
}

// Asks `isHidden`, the row's own flag, and not `isVisible`, which is also false while a parent is
// not shown; the answer therefore holds before the window is on screen. With the actions up it
// reads like "Nouveautés | Installer".
QString UpdateCard::phaseText() const
{
    if (!m_download->isHidden())
        return m_downloadText->text();
    if (!m_installing->isHidden())
        return tr("Installation…");
    return m_text->text() + QStringLiteral(" | ") + m_filled->text();
}

void UpdateCard::refresh()
{
    const UpdatePhase phase = m_updater.phase();
    // On screen the card fades in when an update starts and out when it ends, with the quick
    // animation (the week tile below keeps its place).
    const bool wanted = phase != UpdatePhase::none();
    // Asks the parent, since the card itself may be hidden at this point. Without a visible parent
    // the card appears and goes without an animation.
    const bool onScreen = parentWidget() && parentWidget()->isVisible();
    const platform::MotionCurve quick = m_context.design.motion.control();
    // Only a hidden card is shown and faded in, so later phases of the same update do not start
    // the fade again.
    if (wanted && isHidden()) {
        show();
        if (onScreen)
            design::fadeIn(this, quick);
    } else if (!wanted) {
        // Started before `hide` and before the texts below are rewritten, so the card still stands
        // with its last phase at that moment.
        if (onScreen && isVisible())
            design::PictureFade::out(this, parentWidget(), quick);
        hide();
    }
    m_title->setText(QStringLiteral("pelko ") + m_updater.version());
    m_subtitle->setText(subtitle(phase));
    // The three conditions share out the kinds with no overlap, so exactly one row is left
    // showing. A new kind has to be added to one of them.
    m_download->setVisible(phase.kind == UpdatePhase::Kind::downloading);
    m_installing->setVisible(phase.kind == UpdatePhase::Kind::installing);
    const bool ready = phase.kind == UpdatePhase::Kind::ready;
    m_actions->setVisible(ready || phase.kind == UpdatePhase::Kind::available || phase.kind == UpdatePhase::Kind::none);
    if (phase.kind == UpdatePhase::Kind::downloading) {
        m_progress->setProgress(phase.progress);
        m_downloadText->setText(downloadText(phase.progress));
    } else {
        // A fraction, even zero, stops the bar's sweep timer; left without one, the bar would go
        // on ticking while its row is hidden.
        m_progress->setProgress(0.0);
    }
    m_text->setText(ready ? tr("Plus tard") : tr("Nouveautés"));
    m_text->setToolTip(ready ? tr("Elle s’installera quand tu quitteras pelko.") : QString());
    m_text->updateGeometry();
    m_filled->setLabel(ready ? tr("Relancer") : tr("Installer"));
    // The hint belongs to the install label only: once the update is ready the button relaunches
    // instead.
    if (!ready && !m_updater.framework().installsInPlace())
        m_filled->setToolTip(tr("Ouvre la page de téléchargement dans ton navigateur."));
    else
        m_filled->setToolTip(QString());
    // Comes after the labels are set, because it measures their size hints.
    arrangeActions();
}

// The layout's direction is the only record of the stacking, so there is no second flag to keep in
// step.
bool UpdateCard::actionsStacked() const
{
    return m_actionsLayout->direction() == QBoxLayout::TopToBottom;
}

QSize UpdateCard::minimumSizeHint() const
{
    // Its width is the sidebar's: the actions stack where they do not fit side by side, so the
    // card never asks for more (a wider minimum would have the sidebar measure the wrapped texts
    // below it for a width they do not get).
    return {0, QWidget::minimumSizeHint().height()};
}

// A height set by `arrangeActions` can bring another resize event. It ends there, as the width and
// the labels are the same and the stacking is already right.
void UpdateCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeActions();
}

void UpdateCard::arrangeActions()
{
    // The text action and the filled button side by side, the button at the trailing edge; where
    // the two do not fit the card's width (a longer language), the text action stands on a line of
    // its own above the button and the card grows by that line. Until a layout gave the card its
    // width there is nothing to measure against.
    if (!testAttribute(Qt::WA_Resized))
        return;
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    // With a room of 200, say, hints of 90 and 105 and a spacing of 8 need 203, so the actions
    // stack; at exactly 200 they would still share the line.
    const int needed = m_text->sizeHint().width() + m_actionsLayout->spacing() + m_filled->sizeHint().width();
    const bool stack = needed > room;
    if (stack == actionsStacked())
        return;
    m_actionsLayout->setDirection(stack ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // A text action 20 high with a spacing of 8 adds 28: the row becomes 56 and the card 140. Both
    // heights start from the constants, not from the current height, so switching back and forth
    // never adds up.
    const int extra = stack ? m_text->sizeHint().height() + m_actionsLayout->spacing() : 0;
    m_phaseRow->setFixedHeight(kPhaseRowHeight + extra);
    setFixedHeight(kHeight + extra);
}

void UpdateCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    const QPainterPath card = design::continuousRoundedRect(area, design::Radius::card);
    // The clip stays on until the end, which is what rounds the corners of the stripe.
    p.setClipPath(card);
    p.fillPath(card, Theme::surface().in(*this));
    p.setPen(QPen(Theme::line().in(*this), 1));
    // The outline is inset for its own width; drawn right on the edge, its outer half would be
    // lost to the clip.
    p.drawPath(design::continuousRoundedRect(design::insetForStroke(area, 1), design::Radius::card));
    // The accent stripe on the leading edge, rounded with the card.
    p.fillRect(QRectF(0, 0, 3, height()), design::AccentPalette::of(m_context.design.accent.value()).accent.in(*this));
}

} // namespace pelko::ui::updates

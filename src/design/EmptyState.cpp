/*
 * Builds a centred column of widgets once, from a content value whose optional parts decide which
 * of them exist. After that the parts react to two things: a change of accent recolours the
 * buttons and repaints the bar, and a change of width gives the message a new fixed size. Button
 * clicks go to callbacks read at the moment of the click. The week's figures become a raw fraction
 * that is limited only when the bar computes its fill.
 */
#include "design/EmptyState.h"

#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Entrance.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "model/DurationText.h"
#include "platform/Motion.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::design {

EmptyStateContent::Progress EmptyStateContent::weekProgress(qint64 doneMinutes, qint64 budgetMinutes)
{
    // The cast comes before the division, so 90 minutes of 120 give 0.75 and not 0. A budget of 0
    // divides by 1: 30 minutes done then give 30.0, while the caption still names the real budget.
    const double fraction = double(doneMinutes) / double(std::max<qint64>(budgetMinutes, 1));
    return {fraction,
            QCoreApplication::translate("EmptyState", "%1 faites sur %2 cette semaine")
                .arg(durationText(doneMinutes), durationText(budgetMinutes))};
}

EmptyStateContent EmptyStateContent::completingWeek(qint64 doneMinutes, qint64 budgetMinutes)
{
    EmptyStateContent content;
    content.title = QCoreApplication::translate("EmptyState", "Je fouille pour compléter ta semaine…");
    // With 180 minutes done of 300, the message speaks of the 120 left and the bar below stands at
    // 0.6.
    content.message = QCoreApplication::translate("EmptyState",
                                                  "Il te reste %1. Les nouveaux sujets arrivent dans À trier dans "
                                                  "quelques minutes : tu les gardes, ils viennent ici.")
                          .arg(durationText(budgetMinutes - doneMinutes));
    content.mascot = Mascot::Mood::Loader;
    content.progress = weekProgress(doneMinutes, budgetMinutes);
    return content;
}

EmptyState::EmptyState(const Environment &env, const EmptyStateContent &content, QWidget *parent)
    : QWidget(parent), m_env(env), m_content(content)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This stretch and its twin at the end share the spare height equally, which keeps the content
    // in the middle.
    column->addStretch(1);

    if (content.mascot) {
        m_mascot = new Mascot(env, *content.mascot, mascotSize, this);
        column->addWidget(m_mascot, 0, Qt::AlignHCenter);
        column->addSpacing(4);
    }

    auto *title = new ElidedLabel(content.title, Theme::displayFont(30), Theme::ink(), 2, this);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    column->addSpacing(10);

    m_message = new ElidedLabel(content.message, Theme::systemFont(14.5), Theme::inkSecondary(), 0, this);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setFixedWidth(messageWidth);
    // The height is derived from the width, so the two must be set together; resizeEvent does the
    // same when the room changes.
    m_message->setFixedHeight(m_message->heightForWidth(messageWidth));
    column->addWidget(m_message, 0, Qt::AlignHCenter);

    if (content.progress) {
        column->addSpacing(18);
        column->addWidget(new EmptyStateBar(env, content.progress->fraction, this), 0, Qt::AlignHCenter);
        column->addSpacing(8);
        auto *caption =
            new ElidedLabel(content.progress->caption, Theme::systemFont(12.5), Theme::inkSecondary(), 1, this);
        caption->setAlignment(Qt::AlignHCenter);
        column->addWidget(caption);
    }

    if (content.primary || content.link) {
        column->addSpacing(18);
        auto *actions = new QHBoxLayout;
        actions->setSpacing(18);
        actions->addStretch(1);
        if (content.primary) {
            m_primary = new TextAction(env, *content.primary, Theme::systemFont(14, QFont::DemiBold),
                                       DynamicColor::fixed(Theme::onAccent()), this);
            // Reads the accent through m_env and not the constructor's parameter, since it runs
            // again long after the constructor has returned.
            auto plate = [this] {
                const QColor accent = AccentPalette::fixedColor(m_env.accent.value());
                m_primary->setPlate(
                    TextAction::Plate{DynamicColor::fixed(accent), DynamicColor::fixed(accent), 18, 36});
            };
            // The signal reports later changes only, so the first plate is set by hand.
            plate();
            connect(&env.accent, &AccentState::valueChanged, m_primary, plate);
            // The callback is tested at each click, so it may be set, replaced or left empty after
            // construction.
            connect(m_primary, &QAbstractButton::clicked, this, [this] {
                if (m_onPrimary)
                    m_onPrimary();
            });
            actions->addWidget(m_primary);
        }
        if (content.link) {
            m_link = new TextAction(env, *content.link, Theme::systemFont(14, QFont::DemiBold),
                                    AccentPalette::of(env.accent.value()).deep, this);
            connect(&env.accent, &AccentState::valueChanged, m_link,
                    [this](AccentTheme accent) { m_link->setColor(AccentPalette::of(accent).deep); });
            connect(m_link, &QAbstractButton::clicked, this, [this] {
                if (m_onLink)
                    m_onLink();
            });
            actions->addWidget(m_link);
        }
        actions->addStretch(1);
        column->addLayout(actions);
    }
    column->addStretch(1);
    // A window that opens on this screen shows it complete in its first frame; in a window already
    // on screen, the entrance plays.
    Entrance::apply(this, env.motion, Entrance::WithWindow::arrivesWithIt);
}

void EmptyState::resizeEvent(QResizeEvent *event)
{
    // The message wraps within 420, or the whole width when there is less.
    const int width = std::max(1, std::min(messageWidth, this->width()));
    // A width of 600 gives 420, 300 gives 300, and 0 is raised to 1. Fixing a size asks for a new
    // layout, which can resize this widget again: comparing first lets that settle instead of
    // repeating.
    if (m_message->width() != width || m_message->height() != m_message->heightForWidth(width)) {
        m_message->setFixedWidth(width);
        m_message->setFixedHeight(m_message->heightForWidth(width));
    }
    QWidget::resizeEvent(event);
}

EmptyStateBar::EmptyStateBar(const Environment &env, double fraction, QWidget *parent)
    : QWidget(parent), m_env(env), m_fraction(fraction)
{
    setFixedSize(sizeHint());
    // The accent is read when painting, so a repaint is enough to take the new one.
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

// A fraction of 0.75 fills 195 of the 260, and 1.4 stops at 260. Not-a-number needs its own test
// because it compares false with 0 and would pass through std::min unchanged.
qreal EmptyStateBar::fillWidth(double fraction)
{
    if (std::isnan(fraction) || fraction <= 0)
        return 0;
    return EmptyState::barWidth * std::min(fraction, 1.0);
}

QSize EmptyStateBar::sizeHint() const
{
    return {int(EmptyState::barWidth), int(EmptyState::barHeight)};
}

void EmptyStateBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, EmptyState::barWidth, EmptyState::barHeight);
    p.fillPath(capsule(track), Theme::lineStrong().in(*this));
    const qreal width = fillWidth(m_fraction);
    if (width > 0)
        p.fillPath(capsule(QRectF(0, 0, width, EmptyState::barHeight)),
                   AccentPalette::of(m_env.accent.value()).accent.in(*this));
}

} // namespace pelko::design

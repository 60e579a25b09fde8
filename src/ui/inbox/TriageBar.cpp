/*
 * Builds one pill button for each entry of Decisions::all(), in that order, and turns its click
 * into the decided signal carrying that entry. Labels and key caps come from the Decisions
 * functions, while colours are given as callbacks that take the widget. Painting covers just the
 * capsule behind the buttons.
 */
#include "ui/inbox/TriageBar.h"

#include "design/AccentPalette.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "ui/common/controls/PillButton.h"

#include <QHBoxLayout>
#include <QPainter>

namespace pelko::ui::inbox {

using namespace design;

TriageBar::TriageBar(const Environment &env, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(design::around(design::Space::inset));
    row->setSpacing(design::Space::small);
    const AccentState &accent = env.accent;
    // The append order matters: button() looks up m_buttons by int(decision), so the list must
    // follow the enum's values.
    for (const Decision decision : Decisions::all()) {
        const bool keep = decision == Decision::keep;
        common::PillButton::Look look;
        look.font = design::Type::subheadStrong.font();
        look.height = 38;
        look.padding = 16;
        look.keyCap = Decisions::keyCap(decision);
        if (keep) {
            look.text = [](const QWidget &) { return Theme::onAccent(); };
            // The capture refers to the accent object in env, not to the local name, so it
            // outlives this constructor but needs that object to outlive the button.
            look.fill = [&accent](const QWidget &) { return AccentPalette::fixedColor(accent.value()); };
            // The alpha is truncated: 0.25 * 255 = 63.75 gives 63.
            look.keyCapFill = [](const QWidget &) { return QColor(255, 255, 255, int(0.25 * 255)); };
        } else {
            look.text = [](const QWidget &w) { return Theme::ink().in(w); };
            look.keyCapFill = [](const QWidget &w) { return Theme::fill().in(w); };
        }
        auto *button =
            new common::PillButton(env, ActionButton::Shape::capsule(), Decisions::label(decision), look, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleDescription(tr("Touche %1").arg(Decisions::keyCap(decision)));
        connect(button, &QAbstractButton::clicked, this, [this, decision] { emit decided(decision); });
        m_buttons << button;
        row->addWidget(button);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TriageBar::paintEvent(QPaintEvent *)
{
    // Glass: a translucent capsule with a hairline edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke straddles its path, so without the inset the outer half of the edge would be
    // clipped by the widget.
    const QRectF bounds = insetForStroke(rect(), 1);
    painter.fillPath(capsule(bounds), Theme::surface().in(*this));
    painter.strokePath(capsule(bounds), QPen(Theme::line().in(*this), 1));
}

} // namespace pelko::ui::inbox

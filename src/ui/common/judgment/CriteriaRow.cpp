/*
 * Paints the judge's criteria as labelled rows of dots and lays four of them out in a panel under
 * a button for the person's own score. The button opens a correction editor inside a popover, and
 * the editor's dismissed() signal closes that popover; the saved result goes through the editor's
 * commands and not back through the panel. The panel works on a copy of the topic, so its button
 * keeps the text and look it was built with. Accent colours are looked up at paint time, so a
 * repaint is enough to follow a change.
 */
#include "ui/common/judgment/CriteriaRow.h"

#include "app/AppContext.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/FontSize.h"
#include "design/Metrics.h"
#include "design/PaintedText.h"
#include "design/Popover.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "ui/common/controls/PillButton.h"
#include "ui/common/judgment/CorrectionEditor.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::common {

using namespace design;

namespace {
constexpr int dotCount = 5;
constexpr qreal dotSpacing = 4;
constexpr int gaugeSpacing = 7;

// Both sizeHint() and paintEvent() take the font and the dot size from these two helpers;
// measuring and drawing would drift apart if one used its own values.
TextStyle labelStyle(bool large)
{
    return large ? Type::lead : Type::body;
}
qreal dotSide(bool large)
{
    return large ? 8 : 7;
}
} // namespace

CriterionGauge::CriterionGauge(const Environment &env, const QString &label, qint64 value, bool large, QWidget *parent)
    : QWidget(parent), m_env(env), m_label(label), m_value(value), m_large(large)
{
    // The label and dots are painted, not child widgets, so this name is what carries them to
    // assistive technologies.
    setAccessibleName(tr("%1 %2 sur 5").arg(label).arg(value));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // update() has several overloads, and qOverload<> picks the one without arguments.
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

int CriterionGauge::filledDots(qint64 value)
{
    // Values outside the scale still draw sensibly: -1 fills none, 9 fills all five.
    return int(std::clamp<qint64>(value, 0, dotCount));
}

QSize CriterionGauge::sizeHint() const
{
    const QFontMetricsF metrics(labelStyle(m_large).font());
    // Five dots with four gaps between them: 5 × 7 + 4 × 4 = 51 at the normal size, 5 × 8 + 4 × 4
    // = 56 at the large one.
    const qreal dots = dotCount * dotSide(m_large) + (dotCount - 1) * dotSpacing;
    // Rounded up, since cutting off a fraction of a pixel could leave the label too little room.
    return QSize(int(std::ceil(std::max(metrics.horizontalAdvance(m_label), dots))),
                 int(std::ceil(metrics.height() + gaugeSpacing + dotSide(m_large))));
}

void CriterionGauge::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = labelStyle(m_large).font();
    const QFontMetricsF metrics(font);
    // A label longer than its column (a long translation in a narrow card) gets a little smaller
    // before it loses its end.
    QFont shown = font;
    const qreal natural = design::fontSize(font);
    // Goes down in steps of 5% of the natural size until the label fits or about 80% is reached:
    // from 20 through 19, 18 and 17 to 16. What is still too long there is elided below.
    for (qreal size = natural; size > natural * 0.8 && QFontMetricsF(shown).horizontalAdvance(m_label) > width();) {
        size -= natural * 0.05;
        shown = design::resizedFont(font, size);
    }
    painter.setFont(shown);
    painter.setPen(Theme::ink().in(*this));
    // The height is that of the unshrunk font, as for the dots below, so the dots of neighbouring
    // gauges stay level even when only one label was made smaller.
    design::drawText(painter, QRectF(0, 0, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                     QFontMetricsF(shown).elidedText(m_label, Qt::ElideRight, width()), m_label);
    const qreal side = dotSide(m_large);
    const qreal dots = dotCount * side + (dotCount - 1) * dotSpacing;
    // Centres the dots as a group: 51 wide in a column of 101, they start at 25.
    qreal x = (width() - dots) / 2;
    const qreal y = metrics.height() + gaugeSpacing;
    const QColor on = AccentPalette::of(m_env.accent.value()).accent.in(*this);
    const QColor off = Theme::lineStrong().in(*this);
    painter.setPen(Qt::NoPen);
    for (int i = 1; i <= dotCount; ++i) {
        // Dots are counted from 1, so a value of 3 fills the first three and leaves two in the off
        // colour.
        painter.setBrush(i <= filledDots(m_value) ? on : off);
        painter.drawEllipse(QRectF(x, y, side, side));
        x += side + dotSpacing;
    }
}

CriteriaRow::CriteriaRow(const app::AppContext &context, const Topic &topic, const Judgment::Criteria &criteria,
                         bool large, QWidget *parent)
    : QWidget(parent), m_context(context), m_topic(topic)
{
    const Environment &env = context.design;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::Space::columns, design::Space::section, design::Space::columns,
                               design::Space::section);
    column->setSpacing(design::Space::block);
    auto *first = new QHBoxLayout;
    auto *caption =
        new ElidedLabel(tr("Pourquoi cette note"), design::Type::headingStrong.font(), Theme::inkSecondary(), 1, this);
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    first->addWidget(caption);
    first->addStretch(1);
    first->addSpacing(design::Space::row);

    // The colour functions capture the accent state behind this reference and run at paint time,
    // so the state must outlive the button.
    const AccentState &accent = env.accent;
    PillButton::Look look;
    look.font = design::Type::detailStrong.font();
    look.height = 28;
    look.padding = 12;
    // A given score shows as a solid accent fill with a check mark; the invitation to give one is
    // accent text on a faint tint of the same accent.
    if (topic.correction) {
        look.text = [](const QWidget &) { return Theme::onAccent(); };
        look.fill = [&accent](const QWidget &) { return AccentPalette::fixedColor(accent.value()); };
        look.leadingSymbol = QStringLiteral("checkmark");
    } else {
        look.text = [&accent](const QWidget &w) { return AccentPalette::of(accent.value()).deep.in(w); };
        look.fill = [&accent](const QWidget &w) {
            QColor c = AccentPalette::of(accent.value()).accent.in(w);
            // Scales the alpha the colour already has instead of replacing it, so an opaque accent
            // ends at 0.14 and a translucent one stays proportionally fainter.
            c.setAlphaF(c.alphaF() * 0.14);
            return c;
        };
    }
    m_button = new PillButton(env, ActionButton::Shape::capsule(), buttonText(topic), look, this);
    m_button->setToolTip(tr("Donne ta propre note : le pelko en tient compte aux prochaines fouilles"));
    connect(m_button, &QAbstractButton::clicked, this, &CriteriaRow::openEditor);
    first->addWidget(m_button);
    column->addLayout(first);

    auto *second = new QHBoxLayout;
    second->setSpacing(design::Space::row);
    const std::pair<QString, qint64> marks[] = {{tr("Impact"), criteria.impact},
                                                {tr("Utilisable"), criteria.actionability},
                                                {tr("Nouveauté"), criteria.novelty},
                                                {tr("Fiabilité"), criteria.reliability}};
    for (const auto &[label, value] : marks) {
        auto *gauge = new CriterionGauge(env, label, value, large, this);
        m_gauges << gauge;
        // Each column as wide as its label asks, in proportion: a long one ("Zuverlässigkeit")
        // takes the room the short ones leave.
        second->addWidget(gauge, std::max(1, gauge->sizeHint().width()));
    }
    column->addLayout(second);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// m_popover is a QPointer and reads as null once the popover has been destroyed, so nothing is
// deleted twice. deleteLater() waits for the event loop, which matters when the row is destroyed
// while the popover is still handling an event.
CriteriaRow::~CriteriaRow()
{
    // The popover belongs to the window; it goes with the row that opened it.
    if (m_popover)
        m_popover->deleteLater();
}

QString CriteriaRow::buttonText(const Topic &topic)
{
    if (topic.correction)
        return tr("Ta note : %1").arg(topic.correction->score);
    return tr("Pas d’accord ?");
}

CorrectionEditor *CriteriaRow::editor() const
{
    // Looked up through the popover instead of kept in a second pointer, so it cannot dangle after
    // the popover is gone.
    return m_popover ? m_popover->findChild<CorrectionEditor *>() : nullptr;
}

void CriteriaRow::openEditor()
{
    // Keeps to one editor per row: another click brings the existing popover forward, with the
    // draft in it untouched.
    if (m_popover) {
        m_popover->raise();
        return;
    }
    // Inside the window, under the button (above it, then pushed inside, when there is no room),
    // and seen by assistive technologies as a dialog of the window.
    auto *editor = new CorrectionEditor(m_context, m_topic);
    // The editor is created without a parent and handed to the popover, among whose children
    // editor() later finds it.
    auto *popover = new Popover(editor);
    popover->setMotion(&m_context.design.motion);
    // The editor never closes itself; saving, removing and cancelling all reach the popover
    // through this one connection.
    connect(editor, &CorrectionEditor::dismissed, popover, &QWidget::close);
    m_popover = popover;
    popover->open(m_button, Popover::Side::below);
    // Puts the focus on the form itself, so Escape and Ctrl+Return work before anything is
    // clicked.
    editor->setFocus();
}

void CriteriaRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(rect(), design::Radius::card), Theme::fill().in(*this));
}

} // namespace pelko::ui::common

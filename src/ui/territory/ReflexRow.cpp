/*
 * Lays out one reflex line and keeps it in step with the model. Both constructors end in build(),
 * which makes the arrow, the texts and, when there is a model, the switch. A toggle writes to the
 * model, and the model's changed signal leads back to restyle(), which sets the switch and the
 * dimming from what the model then says. Example rows have no model, so they are styled once and
 * stay dimmed.
 */
#include "ui/territory/ReflexRow.h"

#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/Switch.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko::ui::territory {

using design::DynamicColor;
using design::Theme;
using design::Type;

namespace {

// The arrow text in its colour, faded when the row is dimmed.
class ArrowLabel final : public QWidget {
public:
    ArrowLabel(const QString &text, QWidget *parent = nullptr) : QWidget(parent), m_text(text)
    {
        // The font comes before setFixedSize(), since sizeHint() measures with font().
        setFont(Type::rowFigure.font());
        // The column keeps its width for every row: an arrow longer than it ("→ réserve") takes a
        // second line rather than push its title right of the others.
        setFixedSize(sizeHint());
    }
    void setDimmed(bool dimmed)
    {
        m_dimmed = dimmed;
        update();
    }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        const QRect lines =
            metrics.boundingRect(QRect(0, 0, ReflexRow::kArrowWidth, 1000), Qt::TextWordWrap | Qt::AlignLeft, m_text);
        // Wrapped text sets the height, but never below one line: with a line height of 16, text
        // wrapping to 32 gives 62 × 32, and an empty arrow still gets 16.
        return {ReflexRow::kArrowWidth, std::max(metrics.height(), lines.height())};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(m_dimmed ? 0.55 : 1.0);
        painter.setPen(ReflexRow::arrowColor(m_text).in(*this));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text);
    }

private:
    QString m_text;
    bool m_dimmed = false;
};

} // namespace

ReflexRow::ReflexRow(const design::Environment &env, ReflexesModel &model, const Reflex &reflex, QWidget *parent)
    : QWidget(parent), m_env(env), m_arrow(ReflexesModel::arrow(reflex)), m_title(reflex.title), m_model(&model),
      m_id(reflex.id)
{
    // build() reads m_model to decide on a switch, so the model is set in the initialiser list;
    // changes are connected only once the labels restyle() uses exist.
    build(reflex.evidence);
    connect(m_model, &ReflexesModel::changed, this, &ReflexRow::restyle);
}

ReflexRow::ReflexRow(const design::Environment &env, const ReflexesModel::Example &example, QWidget *parent)
    : QWidget(parent), m_env(env), m_arrow(example.arrow), m_title(example.title), m_dimmed(true)
{
    build(example.condition);
}

DynamicColor ReflexRow::arrowColor(const QString &arrow)
{
    switch (ReflexesModel::tone(arrow)) {
    case ReflexesModel::Tone::up: return Theme::rising();
    case ReflexesModel::Tone::down: return Theme::falling();
    case ReflexesModel::Tone::neutral: break;
    }
    return Theme::inkSecondary();
}

void ReflexRow::build(const QString &evidence)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, design::Space::item, 0,
                            design::Space::snug); // 7 above the content, after the one-pixel hairline
    row->setSpacing(design::Space::row);
    auto *arrow = new ArrowLabel(m_arrow);
    arrow->setObjectName(QStringLiteral("arrow"));
    row->addWidget(arrow, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(design::Space::lines);
    m_titleLabel = new design::ElidedLabel(m_title, Type::bodyStrong.font(), Theme::ink(), 2);
    texts->addWidget(m_titleLabel);
    texts->addWidget(new design::ElidedLabel(evidence, Type::note.font(), Theme::inkSecondary(), 1));
    row->addLayout(texts, 1);
    row->addSpacing(design::Space::small);

    // From here on m_switch is non-null only if m_model is, which restyle() relies on when it
    // tests the switch alone.
    if (m_model) {
        m_switch = new design::Switch(m_env);
        m_switch->setAccessibleName(m_title);
        connect(m_switch, &QAbstractButton::toggled, this, [this](bool on) { m_model->setOn(m_id, on); });
        row->addWidget(m_switch, 0, Qt::AlignVCenter);
    }
    // Runs last because restyle() looks the arrow up among the row's children, and it becomes one
    // by joining the layout.
    restyle();
}

QString ReflexRow::title() const
{
    return m_title;
}

bool ReflexRow::isDimmed() const
{
    // Asks the model rather than the switch, so the answer also holds when the reflex was switched
    // elsewhere.
    return m_dimmed || (m_model && !m_model->isOn(m_id));
}

void ReflexRow::restyle()
{
    // A switch that already agrees with the model is left alone, so a change that started at the
    // switch does not set it a second time.
    if (m_switch && m_switch->isChecked() != m_model->isOn(m_id))
        m_switch->setOn(m_model->isOn(m_id));
    const bool dimmed = isDimmed();
    m_titleLabel->setColor(dimmed ? Theme::inkTertiary() : Theme::ink());
    // ArrowLabel has no Q_OBJECT, so it is found by object name and cast statically; no other
    // child widget may take the name "arrow".
    if (auto *arrow = findChild<QWidget *>(QStringLiteral("arrow")))
        static_cast<ArrowLabel *>(arrow)->setDimmed(dimmed);
}

void ReflexRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), Theme::line().in(*this));
}

} // namespace pelko::ui::territory

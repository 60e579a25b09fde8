/*
 * Provides the building blocks that settings panes are laid out with: a form stacks sections, a
 * section stacks rows, and a row pairs its labels with a control. A pane calls fill() once, then
 * addSection() for each group and addRow() on the section it gets back. Rows draw no frame of
 * their own; the section paints the card and the hairlines from the current geometry and
 * visibility of its rows. Widgets added to these layouts become children of the row, section or
 * form, which then deletes them.
 */
#include "ui/settings/SettingsForm.h"

#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::settings {

using design::ElidedLabel;
using design::Theme;
using design::Type;

namespace {
constexpr qreal cardRadius = 10;
// Used for the rows' side margins and for the ends of the hairlines, so that the lines start where
// the titles do.
constexpr int rowPadding = 12;
constexpr int rowInset = 9; // above and below the text of a row
} // namespace

SettingsRow::SettingsRow(const QString &title, const QString &help, QWidget *control, QWidget *parent)
    : SettingsRow(title, help, control, Control::beside, parent)
{}

SettingsRow::SettingsRow(const QString &title, const QString &help, QWidget *control, Control place, QWidget *parent)
    : QWidget(parent), m_control(control)
{
    // The casts give both branches one type; the conditional operator can't combine two unrelated
    // layout pointers by itself.
    QBoxLayout *row = place == Control::beside ? static_cast<QBoxLayout *>(new QHBoxLayout(this))
                                               : static_cast<QBoxLayout *>(new QVBoxLayout(this));
    row->setContentsMargins(rowPadding, rowInset, rowPadding, rowInset);
    row->setSpacing(place == Control::beside ? design::Space::card : design::Space::item);
    auto *labels = new QVBoxLayout;
    labels->setSpacing(design::Space::lines);
    labels->addStretch(1); // centred vertically, yet wrapping to the width left
    auto *titleLabel = new ElidedLabel(title, Type::body.font(), Theme::ink(), 0, this);
    titleLabel->setObjectName(QStringLiteral("rowTitle"));
    labels->addWidget(titleLabel);
    m_help = new ElidedLabel(help, Type::note.font(), Theme::inkSecondary(), 0, this);
    m_help->setObjectName(QStringLiteral("rowHelp"));
    // The label exists even without help, so that setHelp() can fill it later; while hidden it
    // takes no room in the layout.
    m_help->setVisible(!help.isEmpty());
    labels->addWidget(m_help);
    labels->addStretch(1);
    row->addLayout(labels, 1);
    // A null control is allowed and leaves a row of labels only.
    if (control) {
        // The control keeps its own width; the labels wrap in what is left.
        control->setSizePolicy(QSizePolicy::Fixed, control->sizePolicy().verticalPolicy());
        // This also makes the row the control's parent, so callers may create the control without
        // one.
        row->addWidget(control, 0, place == Control::beside ? Qt::AlignVCenter : Qt::AlignRight);
    }
    setAccessibleName(title);
}

void SettingsRow::setHelp(const QString &help)
{
    m_help->setText(help);
    // Visibility follows the text both ways: an empty help gives its line back, a later one brings
    // it in again.
    m_help->setVisible(!help.isEmpty());
}

QString SettingsRow::help() const
{
    return m_help->text();
}

SettingsSection::SettingsSection(QWidget *parent) : QWidget(parent)
{
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(0, design::Space::lines, 0, design::Space::lines);
    // Rows touch each other and their own insets make the gaps, so the top edge of a row is also
    // the border with the one before.
    m_rows->setSpacing(0);
}

void SettingsSection::addRow(QWidget *row)
{
    m_rows->addWidget(row);
    update();
}

// The row must be shown or hidden through here: the hairlines belong to the section's painting,
// which update() asks for again.
void SettingsSection::setRowVisible(QWidget *row, bool visible)
{
    row->setVisible(visible);
    update();
}

void SettingsSection::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so an outline along the widget's very edge would have its
    // outer half clipped.
    const QRectF card = design::insetForStroke(QRectF(rect()), 1);
    const QPainterPath shape = design::continuousRoundedRect(card, cardRadius);
    painter.fillPath(shape, Theme::surface().in(*this));
    painter.setPen(QPen(Theme::line().in(*this), 1));
    painter.drawPath(shape);
    // Hairlines between visible rows.
    QWidget *previous = nullptr;
    for (int i = 0; i < m_rows->count(); ++i) {
        QWidget *row = m_rows->itemAt(i)->widget();
        // Layout items without a widget are skipped. isHidden() tells whether the row itself is
        // hidden, where isVisible() would also be false under a hidden parent.
        if (!row || row->isHidden())
            continue;
        // The first visible row gets no line. With three rows and the middle one hidden, a single
        // line is drawn, at the top of the third.
        if (previous) {
            // The half pixel centres the line on one pixel row: a top of 44 gives 44.5, which
            // covers 44 to 45 and stays sharp under antialiasing.
            const qreal y = row->geometry().top() + 0.5;
            painter.setPen(QPen(Theme::line().in(*this), 1));
            painter.drawLine(QPointF(rowPadding, y), QPointF(width() - rowPadding, y));
        }
        previous = row;
    }
}

SettingsForm::SettingsForm(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(design::Space::panel, design::Space::row, design::Space::panel, design::Space::panel);
    m_layout->setSpacing(design::Space::small);
}

SettingsForm *SettingsForm::fill(QWidget *pane)
{
    // The pane must not have a layout yet, as Qt refuses to install a second one.
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *form = new SettingsForm(pane);
    layout->addWidget(form);
    layout->addStretch(1);
    return form;
}

SettingsSection *SettingsForm::addSection(const QString &header, QWidget *headerWidget)
{
    // Space goes between sections only: the layout is empty for the first one, which starts at the
    // form's margin.
    if (m_layout->count() > 0)
        m_layout->addSpacing(design::Space::row);
    // A given headerWidget wins, and the header text is then ignored.
    if (!headerWidget && !header.isEmpty())
        headerWidget = new ElidedLabel(header, Type::label.font(), Theme::inkSecondary(), 1, this);
    if (headerWidget) {
        headerWidget->setContentsMargins(design::Space::tight, 0, design::Space::tight, 0);
        m_layout->addWidget(headerWidget);
    }
    auto *section = new SettingsSection(this);
    m_layout->addWidget(section);
    return section;
}

QWidget *SettingsForm::valueText(const QString &text, QWidget *parent)
{
    auto *label = new ElidedLabel(text, Type::body.font(), Theme::inkSecondary(), 1, parent);
    // Keeps the one-line label wide enough for its text: 50 pixels of text give a minimum of 54.
    // It is measured once, for this text.
    label->setMinimumWidth(QFontMetrics(Type::body.font()).horizontalAdvance(text) + 4);
    return label;
}

// The button comes back unconnected; the caller wires its clicked signal and, if it passes no
// parent, has to place it in a layout or own it.
design::TextAction *SettingsForm::button(const design::Environment &env, const QString &text, QWidget *parent)
{
    auto *button = new design::TextAction(env, text, Type::bodyMedium.font(), Theme::ink(), parent);
    button->setPlate(design::TextAction::Plate{Theme::surfaceRaised(), Theme::lineStrong(), 12, 26});
    button->setAccessibleName(text);
    return button;
}

} // namespace pelko::ui::settings

/*
 * Lays out the domains card: a header with the count and a help button, the radar, and the editor
 * panel below it. Card, radar and editor share one DomainsModel, owned by the card. Chips, the
 * field and "Retirer" call the model; its changed and selectedChanged signals come back to
 * DomainsCard::refresh, which also refreshes the editor, as the editor does not listen to the
 * model itself. Showing the card makes the model pick a slot and hiding it drops that choice, with
 * m_appearing marking the first case so that the keyboard is not pulled away from elsewhere.
 */
#include "ui/territory/DomainsCard.h"

#include "app/AppContext.h"
#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/Color.h"
#include "design/ElidedLabel.h"
#include "design/FlowLayout.h"
#include "design/FocusFirst.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/Popover.h"
#include "design/Presence.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "platform/Motion.h"
#include "platform/PlainToolTip.h"
#include "ui/territory/DomainsModel.h"
#include "ui/territory/InterestRadar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::territory {

using design::Theme;
using design::Type;

namespace {

constexpr int kChipHeight = 28;
constexpr int kChipPadding = 12;
constexpr int kFieldWidth = 140;
constexpr qreal kEditorRadius = 16;

// The add field's frame: a dashed capsule in the track colour, no fill.
class DashedCapsule final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The path is inset for the one-pixel pen, so the line is not cut at the widget's edge. Dash
    // lengths are multiples of the pen width: here 4 pixels drawn, 3 left open.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Theme::lineStrong().in(*this), 1);
        pen.setDashPattern({4, 3});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(design::capsule(design::insetForStroke(rect(), 1)));
    }
};

} // namespace

// ---- DomainEditor ------------------------------------------------------------------------------

DomainEditor::DomainEditor(const design::Environment &env, DomainsModel &model, QWidget *parent)
    : QWidget(parent), m_env(env), m_model(model), m_focus(new design::Tween(
                                                       0.0, [this] { update(); }, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::card));
    column->setSpacing(design::Space::group);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(design::Space::item);
    m_title = new design::ElidedLabel(QString(), Type::headingBold.font(), Theme::ink(), 2);
    titleRow->addWidget(m_title, 1, Qt::AlignBottom);
    m_remove = new design::TextAction(env, tr("Retirer"), Type::detailStrong.font(), Theme::inkSecondary());
    // The domain is looked up at the click, not when the button is made, because the slot changes
    // over the panel's life. currentDomain returns a copy, so the name stays valid while the model
    // edits its list.
    connect(m_remove, &QAbstractButton::clicked, this, [this] {
        if (const auto domain = m_model.currentDomain())
            m_model.remove(*domain);
    });
    titleRow->addWidget(m_remove, 0, Qt::AlignBottom);
    column->addLayout(titleRow);

    m_flowBox = new QWidget;
    m_flow = new design::FlowLayout(m_flowBox);
    m_flow->setContentsMargins(0, 0, 0, 0);
    m_flow->setSpacing(design::Space::item);
    column->addWidget(m_flowBox);

    m_fieldBox = new DashedCapsule;
    // The padding is added on both sides of the field: 140 + 2 × 12 = 164 pixels wide, 28 high.
    m_fieldBox->setFixedSize(kFieldWidth + 2 * kChipPadding, kChipHeight);
    m_flow->addWidget(m_fieldBox); // after the chips
    auto *fieldLayout = new QHBoxLayout(m_fieldBox);
    fieldLayout->setContentsMargins(kChipPadding, 0, kChipPadding, 0);
    m_field = new QLineEdit;
    m_field->setFrame(false);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    m_field->setFont(Type::detail.font());
    m_field->setPlaceholderText(tr("+ Nouveau domaine"));
    m_field->setAccessibleName(tr("Nouveau domaine"));
    // Lets eventFilter see the field's focus changes, which drive the panel's border.
    m_field->installEventFilter(this);
    design::tellFocusFirst(m_field);
    fieldLayout->addWidget(m_field);
    connect(m_field, &QLineEdit::returnPressed, this, &DomainEditor::submit);

    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    // Fills the title and the chips for the first time; later calls come from the card.
    refresh();
}

QString DomainEditor::title() const
{
    return m_title->text();
}

// Reads the views the flow keeps by key and takes only the buttons among them, so the result
// follows what is laid out rather than what the model would suggest now.
QStringList DomainEditor::chips() const
{
    QStringList texts;
    for (QWidget *view : design::keyedViews(*m_flow))
        if (auto *chip = qobject_cast<QAbstractButton *>(view))
            texts << chip->text();
    return texts;
}

// Must run after a change of the domains or of the slot: the title and "Retirer" depend on both,
// the suggestions on the domains. "Retirer" shows only while the slot holds a domain.
void DomainEditor::refresh()
{
    m_title->setText(m_model.editorTitle());
    m_remove->setVisible(m_model.currentDomain().has_value());

    // A chosen suggestion leaves where it stood, the next one comes in.
    const QStringList suggestions = m_model.available();
    design::syncKeyedViews(
        *m_flow, suggestions,
        [&](int index) {
            const QString &suggestion = suggestions.at(index);
            auto *chip = new design::Button(m_env, design::ButtonStyle::capsule(), suggestion, m_flow->parentWidget());
            // The suggestion is captured by value, since the list it comes from ends with refresh.
            // The slot is read at the click, so a chip that stays across refreshes still acts on
            // the slot picked last.
            connect(chip, &QAbstractButton::clicked, this,
                    [this, suggestion] { m_model.choose(suggestion, m_model.slot()); });
            return chip;
        },
        m_env.motion.control());
}

// The field is emptied even when the model ignores the text, as it does for blanks and for a
// domain already chosen. After an addition that leaves room, the model selects the next empty
// slot, which gives the keyboard back to the field for another name.
void DomainEditor::submit()
{
    m_model.choose(m_field->text(), m_model.slot());
    m_field->clear();
}

bool DomainEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Only starts the border's animation. The event is not consumed, so the field still handles
    // its own focus.
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_focus->animateTo(event->type() == QEvent::FocusIn ? 1.0 : 0.0, m_env.motion.control());
    return QWidget::eventFilter(watched, event);
}

// Fills the panel with the soft accent at half its own opacity, then draws the border from the
// tween's value. Without focus the line is 1.5 wide at 0.6 opacity, with focus 2 wide at full
// opacity; halfway, at 0.5, it is 1.75 and 0.8.
void DomainEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const design::AccentPalette palette = design::AccentPalette::of(m_env.accent.value());
    QColor soft = palette.soft.in(*this);
    soft.setAlphaF(soft.alphaF() * 0.5);
    painter.fillPath(design::continuousRoundedRect(rect(), kEditorRadius), soft);
    const qreal focus = m_focus->real();
    const qreal width = 1.5 + 0.5 * focus;
    const QColor border = design::withOpacity(palette.accent.in(*this), 0.6 + 0.4 * focus);
    painter.setPen(QPen(border, width));
    painter.setBrush(Qt::NoBrush);
    // The inset follows the current width, so the growing line stays inside the panel.
    painter.drawPath(design::continuousRoundedRect(design::insetForStroke(rect(), width), kEditorRadius));
}

// ---- DomainsCard -------------------------------------------------------------------------------

DomainsCard::DomainsCard(const app::AppContext &context, QWidget *parent)
    : DomainsCard(context.design, context.preferences, parent)
{}

// The model is made before the radar and the editor, which both keep working on it. The signals
// are connected once the widgets exist, and the closing refresh fills in the count.
DomainsCard::DomainsCard(const design::Environment &env, Preferences &preferences, QWidget *parent)
    : TerritoryCard(parent), m_env(env), m_model(new DomainsModel(preferences, this))
{
    auto *column = new QVBoxLayout;
    body()->addLayout(column, 1);
    column->setSpacing(design::Space::block);

    auto *header = new QHBoxLayout;
    header->setSpacing(design::Space::group);
    auto *title = new QLabel(tr("Tes domaines"));
    title->setFont(Type::sidebarTitle.font());
    title->setForegroundRole(QPalette::WindowText);
    header->addWidget(title, 0, Qt::AlignBaseline);
    // The count keeps its figures: where the header is narrow it wraps to a second line.
    m_count = new design::ElidedLabel(QString(), Type::body.font(), Theme::inkSecondary(), 2);
    header->addWidget(m_count, 0, Qt::AlignBottom);
    // The question mark answers under the pointer (tool tip) and, for the keyboard and assistive
    // tools, as a button that opens the answer beside it.
    const QString why = tr("Pourquoi 6 au maximum ? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les "
                           "autres restent ici, à un clic.");
    auto *help = new design::TextAction(env, QString(), design::Type::body.font(), Theme::inkTertiary());
    help->setObjectName(QStringLiteral("domainsWhy"));
    help->setTrailingSymbol(QStringLiteral("questionmark.circle"));
    help->setToolTip(platform::plainToolTip(why));
    help->setAccessibleName(tr("Pourquoi 6 au maximum ?"));
    help->setAccessibleDescription(why);
    // The text and the button are captured by value because the click comes long after the
    // constructor has returned. Each click builds a new label and popover.
    connect(help, &QAbstractButton::clicked, this, [this, help, why] {
        auto *answer = new design::ElidedLabel(why, design::Type::detail.font(), Theme::ink(), 0);
        answer->setFixedWidth(260);
        answer->setContentsMargins(design::Space::block, design::Space::row, design::Space::block, design::Space::row);
        auto *popover = new design::Popover(answer);
        popover->setMotion(&m_env.motion);
        popover->setAccessibleName(tr("Pourquoi 6 au maximum ?"));
        popover->open(help, design::Popover::Side::below);
    });
    header->addWidget(help, 0, Qt::AlignBottom);
    header->addStretch(1);
    column->addLayout(header);

    auto *radarBlock = new QVBoxLayout;
    radarBlock->setSpacing(design::Space::group);
    m_radar = new InterestRadar(env, *m_model);
    m_radar->setMinimumHeight(220);
    m_radar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    radarBlock->addWidget(m_radar, 1);
    auto *hint =
        new design::ElidedLabel(tr("Glisse un sommet pour régler son poids · clique un domaine pour le remplacer"),
                                Type::detail.font(), Theme::inkSecondary(), 0);
    hint->setAlignment(Qt::AlignHCenter);
    radarBlock->addWidget(hint);
    column->addLayout(radarBlock, 1);

    m_editor = new DomainEditor(env, *m_model);
    column->addWidget(m_editor);

    // Both signals need the same refresh: changed covers the domains and their weights,
    // selectedChanged the slot that the editor's title and chips act on.
    connect(m_model, &DomainsModel::changed, this, &DomainsCard::refresh);
    connect(m_model, &DomainsModel::selectedChanged, this, &DomainsCard::refresh);
    connect(m_model, &DomainsModel::emptySlotSelected, this, [this] {
        // Coming on screen while the keyboard is elsewhere in the window (the sidebar's sections
        // walked by the arrows), the card leaves it there: only a choice made here moves it.
        const QWidget *focus = QApplication::focusWidget();
        // All the conditions must hold for the keyboard to stay put. With no focused widget, with
        // focus in another window or already inside this card, the field takes it even while the
        // card appears.
        if (m_appearing && focus && focus->window() == window() && !isAncestorOf(focus))
            return;
        m_editor->field()->setFocus(Qt::OtherFocusReason);
        // Not sent while the card appears, so that merely opening the section does not ask the
        // page to move to the editor.
        if (!m_appearing)
            emit editorWanted();
    });
    refresh();
}

QString DomainsCard::countText() const
{
    return m_count->text();
}

void DomainsCard::refresh()
{
    m_count->setText(m_model->countText());
    m_editor->refresh();
}

// The flag is up only around appear, whose signals reach the lambda above before the call returns.
// If a slot is still selected, as after a hide that came from the window system, appear does
// nothing.
void DomainsCard::showEvent(QShowEvent *event)
{
    TerritoryCard::showEvent(event);
    m_appearing = true;
    m_model->appear();
    m_appearing = false;
}

// Only a hide made by the application drops the slot. A spontaneous one, such as the window being
// minimized, keeps the replacement under way.
void DomainsCard::hideEvent(QHideEvent *event)
{
    TerritoryCard::hideEvent(event);
    // Leaving the section ends a replacement under way: the card comes back as it starts.
    if (!event->spontaneous())
        m_model->disappear();
}

void DomainsCard::keyPressEvent(QKeyEvent *event)
{
    // Escape ends "Remplacer … par" (the editor's field lets the key through to the card).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The slot that leaveSlot goes to: the first empty one, or the last when all are taken.
        // With six slots, 3 domains give 3 and 6 domains give 5.
        const std::optional<int> start = std::min(m_model->count(), DomainsModel::kSlots - 1);
        // When the start slot is already selected there is nothing to leave, and Escape goes on to
        // the base class.
        if (m_model->selected() != start) {
            m_model->leaveSlot();
            event->accept();
            return;
        }
    }
    TerritoryCard::keyPressEvent(event);
}

} // namespace pelko::ui::territory

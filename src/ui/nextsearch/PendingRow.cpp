/*
 * Builds and runs the row of one waiting item. The constructor creates the widgets and wires their
 * signals, then lets update() fill them; later calls of update() refresh the same widgets from a
 * newer topic. Changes to the project, the note or the item's presence go out through the
 * context's commands. The why is held by two widgets, a text button and a line edit, of which one
 * is shown at a time, with m_editing telling which. The note's background is painted by the row
 * itself, from a flag that update() leaves on the note widget.
 */
#include "ui/nextsearch/PendingRow.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "design/AccentPalette.h"
#include "design/ActionButton.h"
#include "design/ElidedLabel.h"
#include "design/FocusFirst.h"
#include "design/GalleryColors.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/RemoveButton.h"
#include "design/Shapes.h"
#include "design/SourceBadge.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "ui/nextsearch/PendingSource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::nextsearch {

using design::Theme;
using design::Type;

namespace {

constexpr int kNoteIndent = 46; // the note's bubble starts under the title, past the site's picture

} // namespace

// The project an item belongs to: a green dot and the name, or "Sans projet"; opens the menu.
class ProjectButton final : public design::ActionButton {
public:
    ProjectButton(const design::Environment &env, QWidget *parent)
        : ActionButton(env, Shape::rounded(design::Radius::small), parent)
    {
        setFixedHeight(22);
    }

    void setProject(const std::optional<QString> &project)
    {
        // The width depends on both the text and the dot, so a new project needs updateGeometry()
        // for the layout to ask sizeHint() again, besides the repaint.
        m_project = project;
        setText(project.value_or(PendingRow::tr("Sans projet")));
        setAccessibleName(text());
        updateGeometry();
        update();
    }

    // Follows the same measures as paintContent(): 8 px of padding on both sides, and 11 px for
    // the dot (6) and its gap (5) when there is a project. A name 40 px wide gives 8 + 11 + 40 + 8
    // = 67; the same width of text without a project gives 56. Change the two methods together or
    // the text gets cut.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        const int dot = m_project ? 6 + 5 : 0;
        return {8 + dot + metrics.horizontalAdvance(text()) + 8, 22};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override
    {
        painter.fillPath(design::continuousRoundedRect(rect, design::Radius::small), Theme::fill().in(*this));
        qreal x = rect.left() + 8;
        if (m_project) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(design::GalleryColors::of(Gallery::stack).dot.in(*this));
            painter.drawEllipse(QRectF(x, rect.center().y() - 3, 6, 6));
            x += 11;
        }
        painter.setPen(Theme::ink().in(*this));
        painter.setFont(font());
        painter.drawText(QRectF(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                         text());
    }

private:
    std::optional<QString> m_project;
};

// The context is kept by reference and must outlive the row. The topic is copied, and its id is
// stored apart because the commands and the lookups in the topic list go by id.
PendingRow::PendingRow(const app::AppContext &context, const Topic &topic, QWidget *parent)
    : QWidget(parent), m_context(context), m_id(topic.id), m_topic(topic)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::row));
    column->setSpacing(design::Space::item);
    auto *row = new QHBoxLayout;
    row->setSpacing(design::Space::row);
    column->addLayout(row);

    m_badge = new design::SourceBadge(this);
    row->addWidget(m_badge, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(design::Space::lines);
    m_title = new design::ElidedLabel(QString(), Type::leadStrong.font(), Theme::ink(), 1, this);
    m_caption = new design::ElidedLabel(QString(), Type::note.font(), Theme::inkTertiary(), 1, this);
    texts->addWidget(m_title);
    texts->addWidget(m_caption);
    texts->addSpacing(design::Space::lines);
    m_whyButton = new design::TextAction(context.design, QString(), Type::caption.font(), Theme::inkTertiary(), this);
    connect(m_whyButton, &QAbstractButton::clicked, this, &PendingRow::startEditingWhy);
    m_why = new QLineEdit(this);
    m_why->setFrame(false);
    m_why->setFont(Type::caption.font());
    m_why->setPlaceholderText(tr("Pourquoi ? ce que tu veux en tirer"));
    m_why->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette clear = m_why->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    m_why->setPalette(clear);
    // The row starts with the quiet line. Button and field sit next to each other in the same
    // column, and a hidden widget takes no room in a layout, so one replaces the other in place.
    m_why->hide();
    design::tellFocusFirst(m_why);
    texts->addWidget(m_whyButton, 0, Qt::AlignLeft);
    texts->addWidget(m_why);
    row->addLayout(texts, 1);
    row->addSpacing(design::Space::item);

    m_project = new ProjectButton(context.design, this);
    m_project->setFont(Type::noteStrong.font());
    // The menu is built anew at each click, so it lists the project names as they are then.
    // popup() returns at once; the choice arrives later through the actions.
    connect(m_project, &QAbstractButton::clicked, this, [this] {
        QMenu *menu = projectMenu();
        menu->popup(m_project->mapToGlobal(QPoint(0, m_project->height() + 2)));
    });
    row->addWidget(m_project, 0, Qt::AlignTop);

    const auto accent = design::AccentPalette::of(context.design.accent.value());
    m_study = new design::TextAction(context.design, tr("Étudier"), Type::label.font(), accent.deep, this);
    m_study->setPlate(design::TextAction::Plate{accent.soft, accent.soft, 10, 24});
    m_study->setToolTip(tr("L’étudier maintenant, sans attendre la fouille"));
    row->addWidget(m_study, 0, Qt::AlignTop);

    m_remove = new design::RemoveButton(context.design, design::RemoveStyle::round(), tr("Retirer"), this);
    row->addWidget(m_remove, 0, Qt::AlignTop);

    // The note: what the search does with a site it cannot read as it stands, under the title.
    m_note = new QWidget(this);
    auto *noteRow = new QHBoxLayout(m_note);
    noteRow->setContentsMargins(kNoteIndent + design::Space::group, design::Space::snug, design::Space::group,
                                design::Space::snug);
    m_noteLabel = new QLabel(m_note);
    m_noteLabel->setTextFormat(Qt::RichText);
    m_noteLabel->setWordWrap(true);
    m_noteLabel->setFont(Type::note.font());
    noteRow->addWidget(m_noteLabel);
    column->addWidget(m_note);

    connect(m_why, &QLineEdit::editingFinished, this, &PendingRow::commitWhy);
    // Reads m_topic when clicked, not when connected, so the signal carries the topic last given
    // to update().
    connect(m_study, &QAbstractButton::clicked, this, [this] { emit studyRequested(m_topic); });
    // The signal goes out before the command, so directly connected listeners run while the item
    // has not yet been taken back.
    connect(m_remove, &QAbstractButton::clicked, this, [this] {
        emit removing();
        m_context.commands.takeBack(m_id);
    });
    // Comes last because it writes to nearly all the widgets created above.
    update(topic);
}

QAbstractButton *PendingRow::removeButton() const
{
    return m_remove;
}

QAbstractButton *PendingRow::projectButton() const
{
    return m_project;
}

QString PendingRow::caption() const
{
    return m_caption->text();
}

// Tests isHidden() and not isVisible(): update() shows or hides the note explicitly, so the answer
// is right even before the row is on screen. The text returned is the label's rich text, with its
// tags and escapes.
QString PendingRow::noteText() const
{
    return m_note->isHidden() ? QString() : m_noteLabel->text();
}

QMenu *PendingRow::projectMenu()
{
    auto *menu = new QMenu(this);
    // The menu deletes itself once closed; one that is never opened goes with the row, its parent.
    // Callers should not keep the pointer after closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Sans projet"), this, [this] { chooseProject(std::nullopt); });
    for (const QString &name : m_context.preferences.projectNames()) {
        // A single "&" in an action's text marks a shortcut letter, so it is doubled: "R&D"
        // becomes "R&&D" and shows as "R&D". The handler below captures the plain name, by value
        // since it runs after the loop has ended.
        QAction *action = menu->addAction(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        connect(action, &QAction::triggered, this, [this, name] { chooseProject(name); });
    }
    return menu;
}

void PendingRow::chooseProject(const std::optional<QString> &project)
{
    // Only while the item still waits: a study that finished meanwhile is left as it is.
    const auto stored = m_context.topics.topic(m_id);
    if (!stored || stored->status != TopicStatus::pending)
        return;
    // The button is not changed here: it shows the new project when update() is next called with
    // the changed topic.
    m_context.commands.setProject(m_id, project);
}

// This overload hides QWidget::update() inside the class, so a plain repaint of the row has to be
// written QWidget::update(). During an edit the stored topic is still replaced, but the why's
// widgets are left alone.
void PendingRow::update(const Topic &topic)
{
    m_topic = topic;
    m_title->setText(topic.title);
    const auto badge = PendingSource::badge(topic);
    m_badge->setBadge(badge.kind, badge.label);
    m_caption->setText(PendingSource::caption(topic, m_context.clock.now()));
    m_project->setProject(topic.project);
    if (const auto note = PendingSource::note(topic)) {
        // The label reads rich text, so title and text are escaped before the tags are put around
        // them; otherwise a "<" or "&" in them would be taken as markup.
        m_noteLabel->setText(
            QStringLiteral("<b>%1</b>&nbsp; %2").arg(note->title.toHtmlEscaped(), note->text.toHtmlEscaped()));
        // paintEvent() reads this property back to choose the bubble's and the text's colours.
        m_note->setProperty("warns", note->warns);
        m_note->show();
    } else {
        m_note->hide();
    }
    if (!m_editing)
        showWhy();
}

// Leaves the field and shows the quiet line from m_topic. Font and colour are set in both branches
// because the same button passes from one state to the other.
void PendingRow::showWhy()
{
    const auto &note = m_topic.note;
    if (note && !note->isEmpty()) {
        QFont italic = Type::caption.font();
        italic.setItalic(true);
        m_whyButton->setFont(italic);
        m_whyButton->setColor(Theme::inkSecondary());
        m_whyButton->setText(QStringLiteral("« %1 »").arg(*note));
    } else {
        m_whyButton->setFont(Type::caption.font());
        m_whyButton->setColor(Theme::inkTertiary());
        m_whyButton->setText(tr("+ Ajouter un pourquoi"));
    }
    m_why->hide();
    m_whyButton->show();
}

void PendingRow::startEditingWhy()
{
    // Raised first: from here on update() leaves the field alone, and commitWhy() accepts the end
    // of the edit.
    m_editing = true;
    m_why->setText(m_topic.note.value_or(QString()));
    m_whyButton->hide();
    m_why->show();
    m_why->setFocus(Qt::OtherFocusReason);
}

void PendingRow::setStudyEnabled(bool enabled)
{
    m_study->setEnabled(enabled);
}

// Gives the same height in both states, so opening the field does not make the row grow. With a
// quiet line of 16, a field of 21 and a layout of 80, the result is 80 + 5 = 85. During the edit
// the layout already counts the field, 85, and the difference is 0.
int PendingRow::rowHeight(int width) const
{
    const QLayout *column = layout();
    const int shown =
        column->hasHeightForWidth() ? column->totalHeightForWidth(width) : column->totalSizeHint().height();
    const int quiet = m_whyButton->isHidden() ? m_why->sizeHint().height() : m_whyButton->sizeHint().height();
    const int field = m_why->sizeHint().height();
    return shown + std::max(0, field - quiet);
}

void PendingRow::commitWhy()
{
    // Return and then leaving the field both end the edit: the first ends it, the second finds
    // nothing to do. Only a real change is written, only to the note, and only while the item
    // still waits (a study that finished meanwhile wins).
    if (!m_editing)
        return;
    // Lowered before the write, so an update() set off by the command may refresh the why, and a
    // second editingFinished, as when the field loses focus on being hidden, stops at the test
    // above.
    m_editing = false;
    const QString typed = m_why->text().trimmed();
    // Blank text means no note: "   " is trimmed to nothing and stored as nullopt. Typing " prix "
    // over a stored "prix" compares equal and writes nothing.
    const std::optional<QString> note = typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
    const auto stored = m_context.topics.topic(m_id);
    if (stored && stored->status == TopicStatus::pending && stored->note != note) {
        // Keeps the row's own copy in step so that showWhy() shows the new text at once. When
        // nothing is written, showWhy() goes back to the note in m_topic.
        m_topic.note = note;
        m_context.commands.setNote(m_id, note);
    }
    showWhy();
}

void PendingRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = design::continuousRoundedRect(QRectF(rect()), 12);
    painter.fillPath(shape, Theme::fill().withOpacity(0.6).in(*this));
    if (m_note->isVisible()) {
        const bool warns = m_note->property("warns").toBool();
        // The note is a direct child of the row, so its geometry is already in the row's
        // coordinates. The bubble skips the same indent that the note's left margin includes,
        // which leaves the text inside it.
        const QRectF bubble = QRectF(m_note->geometry()).adjusted(kNoteIndent, 0, 0, 0);
        painter.fillPath(design::continuousRoundedRect(bubble, design::Radius::control),
                         (warns ? design::SourceBadge::warningFill() : Theme::fill()).in(*this));
        QPalette palette = m_noteLabel->palette();
        palette.setColor(QPalette::WindowText,
                         (warns ? design::SourceBadge::warningText() : Theme::inkSecondary()).in(*this));
        // Setting a palette can schedule another repaint, so it is set only when it differs;
        // otherwise painting could keep calling for itself.
        if (palette != m_noteLabel->palette())
            m_noteLabel->setPalette(palette);
    }
}

} // namespace pelko::ui::nextsearch

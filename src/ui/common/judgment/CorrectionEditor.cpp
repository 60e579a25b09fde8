/*
 * Builds the form that edits one topic's correction and turns its clicks and keys into changes of
 * a draft. Chips change the draft and then call refresh(), which sets their look back from it,
 * while the text field writes its words straight into it. Saving converts the draft and hands it
 * to the commands, removing hands over none, and cancelling writes nothing; all three end with
 * dismissed(), which leaves the closing to the owner. The topic is a copy taken at construction,
 * but the context is held by reference and must outlive the form.
 */
#include "ui/common/judgment/CorrectionEditor.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/FlowLayout.h"
#include "design/Metrics.h"
#include "design/PanelTextArea.h"
#include "design/Popover.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/TopicList.h"
#include "ui/common/controls/PillButton.h"
#include "ui/common/topic/ReasonChip.h"
#include "ui/common/topic/ScoreChip.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace pelko::ui::common {

using namespace design;

namespace {

// Letter spacing belongs to the font, so a copy of the base font is changed. The plain text format
// keeps a translation that contains markup characters from being read as rich text.
QLabel *trackedCaption(const QString &text, const QFont &base, qreal tracking, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = base;
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CorrectionEditor::CorrectionEditor(const app::AppContext &context, const Topic &topic, QWidget *parent)
    : QWidget(parent), m_context(context), m_topic(topic), m_draft(CorrectionDraft::of(topic))
{
    const Environment &env = context.design;
    setFixedWidth(formWidth);
    // Lets the form itself hold the focus, so Escape and Ctrl+Return reach keyPressEvent() even
    // when no child has it.
    setFocusPolicy(Qt::StrongFocus);
    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(padding, padding, padding, padding);
    form->setSpacing(0);

    // Heading.
    auto *heading = new QVBoxLayout;
    heading->setSpacing(design::Space::small);
    heading->setContentsMargins(0, 0, 0, design::Space::panel);
    auto *kicker = trackedCaption(tr("TA NOTE"), design::Type::eyebrow.font(), 1, this);
    // refresh() finds the label by this name to recolour it, so the two strings must stay equal.
    kicker->setObjectName(QStringLiteral("kicker"));
    heading->addWidget(kicker);
    const QString title = tr("Combien ça vaut pour toi ?");
    const QString explanation =
        tr("Le pelko a mis %1. Ta note ne change rien à ce sujet-ci : elle lui apprend à mieux noter les prochains.")
            .arg(topic.score);
    heading->addWidget(new ElidedLabel(title, design::Type::sheetTitle.font(), Theme::ink(), 0, this));
    heading->addWidget(new ElidedLabel(explanation, design::Type::body.font(), Theme::inkSecondary(), 0, this));
    // What a screen reader announces for the form (and for the popover that holds it).
    setAccessibleName(title);
    setAccessibleDescription(explanation);
    form->addLayout(heading);

    // Body: the score picker, then the reasons.
    auto *body = new QVBoxLayout;
    body->setSpacing(design::Space::columns);
    auto *picker = new QHBoxLayout;
    // Takes ringGrowth off once for each of the two chips that meet at a gap. The cast is there
    // because layouts space in whole pixels.
    picker->setSpacing(design::Space::small - 2 * int(ScoreChip::ringGrowth));
    for (qint64 n = 0; n <= 10; ++n) {
        // The comparison marks the judge's own score once and for all; the person's choice is
        // separate and is moved by refresh().
        auto *chip = new ScoreChip(env, n, topic.gallery, n == topic.score, this);
        // The number is captured by value because the click comes long after the loop has ended.
        connect(chip, &QAbstractButton::clicked, this, [this, n] { selectScore(n); });
        m_chips << chip;
        picker->addWidget(chip);
    }
    picker->addStretch(1);
    body->addLayout(picker);

    auto *reasons = new QVBoxLayout;
    reasons->setSpacing(design::Space::group);
    auto *why = new QLabel(tr("Pourquoi ? (facultatif)"), this);
    why->setFont(design::Type::subheadStrong.font());
    reasons->addWidget(why);
    auto *chips = new QWidget(this);
    auto *flow = new FlowLayout(chips);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(design::Space::item);
    for (const QString &tag : Correction::reasonTags()) {
        auto *chip = new ReasonChip(env, tag, Correction::tagLabel(tag), chips);
        connect(chip, &QAbstractButton::clicked, this, [this, tag] { toggleTag(tag); });
        chip->setCheckable(true); // a check box for assistive technologies, checked while chosen
        m_tags << chip;
        flow->addWidget(chip);
    }
    reasons->addWidget(chips);
    // One to three wrapped lines. Return alone does nothing; Ctrl+Return saves from here too.
    m_field = new PanelTextArea(env, this);
    m_field->setPlaceholderText(tr("Ou dis-le avec tes mots…"));
    m_field->setAccessibleName(why->text());
    // Filled before textChanged is connected, so the starting text is not written back into the
    // draft it came from.
    m_field->setText(m_draft.text);
    // While the field has the focus it gets key presses before the form does, so Ctrl+Return has
    // to be caught in eventFilter().
    m_field->installEventFilter(this);
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] { m_draft.text = m_field->text(); });
    reasons->addWidget(m_field);
    body->addLayout(reasons);
    form->addLayout(body);

    // Buttons.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(design::Space::group);
    buttons->setContentsMargins(0, design::Space::editor, 0, 0);
    const QFont buttonFont = design::Type::bodyStrong.font();
    // Only a topic that already has a correction gets this button; otherwise m_remove stays null,
    // and callers of removeButton() must allow for that.
    if (topic.correction) {
        // The look is filled by position: font, text colour, fill, height, padding, key cap, key
        // cap colour, leading symbol. Reordering the fields of PillButton::Look would silently
        // change these lists. The empty third entry means no fill.
        m_remove = new PillButton(
            env, ActionButton::Shape::rounded(design::Radius::medium), tr("Retirer ma note"),
            {buttonFont, [](const QWidget &w) { return Theme::inkSecondary().in(w); }, {}, 32, 4, {}, {}, {}}, this);
        connect(m_remove, &QAbstractButton::clicked, this, &CorrectionEditor::removeCorrection);
        buttons->addWidget(m_remove);
    }
    buttons->addStretch(1);
    m_cancel = new PillButton(env, ActionButton::Shape::rounded(design::Radius::medium), tr("Annuler"),
                              {buttonFont,
                               [](const QWidget &w) { return Theme::ink().in(w); },
                               [](const QWidget &w) { return Theme::fill().in(w); },
                               32,
                               18,
                               {},
                               {},
                               {}},
                              this);
    connect(m_cancel, &QAbstractButton::clicked, this, &CorrectionEditor::cancel);
    buttons->addWidget(m_cancel);
    // The lambda below captures the accent state this reference stands for, not the local name, so
    // it stays valid after the constructor returns and gives the current accent at each paint.
    const AccentState &accent = env.accent;
    m_save = new PillButton(env, ActionButton::Shape::rounded(design::Radius::medium), tr("Enregistrer"),
                            {buttonFont,
                             [](const QWidget &) { return Theme::onAccent(); },
                             [&accent](const QWidget &) { return AccentPalette::fixedColor(accent.value()); },
                             32,
                             18,
                             {},
                             {},
                             {}},
                            this);
    connect(m_save, &QAbstractButton::clicked, this, &CorrectionEditor::save);
    buttons->addWidget(m_save);
    form->addLayout(buttons);

    connect(&env.accent, &AccentState::valueChanged, this, &CorrectionEditor::refresh);
    // The chips were built without the draft's choices, so this first call is what shows an
    // earlier correction's score and reasons.
    refresh();
}

void CorrectionEditor::refresh()
{
    // as_const keeps the loop from detaching the implicitly shared list, which would copy it for
    // nothing.
    for (ScoreChip *chip : std::as_const(m_chips))
        chip->setChosen(chip->score() == m_draft.score);
    const AccentState &accent = m_context.design.accent;
    for (ReasonChip *chip : std::as_const(m_tags)) {
        const bool on = m_draft.tags.contains(chip->tag());
        chip->setOn(on);
        // A checkable button has already flipped itself when clicked is emitted. Setting the state
        // again from the draft keeps the two in step, also when toggleTag() is called from code,
        // and does not emit clicked again.
        chip->setChecked(on);
    }
    if (auto *kicker = findChild<QLabel *>(QStringLiteral("kicker"))) {
        // Unlike the buttons, whose colours are functions read at paint time, a label keeps the
        // colour in its palette, so it must be set anew whenever the accent changes.
        QPalette palette = kicker->palette();
        palette.setColor(QPalette::WindowText, AccentPalette::of(accent.value()).deep.in(*this));
        kicker->setPalette(palette);
    }
    update();
}

void CorrectionEditor::selectScore(qint64 score)
{
    // The chips only offer 0 to 10, but the method is public: 12 becomes 10 and -1 becomes 0.
    m_draft.score = std::clamp<qint64>(score, 0, 10);
    refresh();
}

void CorrectionEditor::toggleTag(const QString &tag)
{
    // remove() returns true when the tag was there, so one call both tests and takes it out; a
    // failed removal means it has to be added.
    if (!m_draft.tags.remove(tag))
        m_draft.tags.insert(tag);
    refresh();
}

void CorrectionEditor::setText(const QString &text)
{
    m_draft.text = text;
    // Setting the field fires textChanged, which stores the same text in the draft again. The
    // comparison avoids resetting a field that already shows it.
    if (m_field->text() != text)
        m_field->setText(text);
}

void CorrectionEditor::save()
{
    // correctionToSave() may return none, and then saving has the same effect as removing. The
    // time comes from the context's clock, not from the system directly.
    m_context.commands.setCorrection(m_topic.id, correctionToSave(m_topic, m_draft, m_context.clock.now()));
    // Comes last because the receiver may close the form in response.
    emit dismissed();
}

void CorrectionEditor::removeCorrection()
{
    m_context.commands.setCorrection(m_topic.id, std::nullopt);
    emit dismissed();
}

void CorrectionEditor::cancel()
{
    emit dismissed();
}

bool CorrectionEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Tests only the Control bit, so Ctrl+Shift+Return saves too, and the keypad's Enter
        // counts like Return.
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            save();
            // Consumes the key, so the field does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CorrectionEditor::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        save();
        event->accept();
        return;
    }
    // Stricter than the test above: Escape with any modifier is left to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CorrectionEditor::paintEvent(QPaintEvent *)
{
    // A popover already draws the surface around the form.
    if (qobject_cast<Popover *>(parentWidget()))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline whole and inside the widget: at a width of
    // 500 the path runs from 0.5 to 499.5, so the pen covers 0 to 1 and 499 to 500. The fill uses
    // the same path so that both edges match.
    painter.fillPath(continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14),
                     Theme::surfaceRaised().in(*this));
    painter.strokePath(continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14),
                       QPen(Theme::line().in(*this), 1));
}

} // namespace pelko::ui::common

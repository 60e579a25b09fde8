/*
 * Shows the ShareModel as a small window of fixed width and passes the person's actions on. Data
 * flows in a loop: the reason field and the project chips call the model's setters, the model
 * emits changed, and refresh redraws the title, site, symbol, note, error and button from it. The
 * sheet neither submits nor loads anything: it emits done, cancel or dropped, and its owner acts
 * on them. Its height follows its content through fitHeight, run after each refresh and each
 * layout request. The mascot lies outside the layout and is placed by hand over an empty slot in
 * the header.
 */
#include "share/ShareSheet.h"

#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/ElidedLabel.h"
#include "design/GalleryColors.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/MistBackground.h"
#include "design/RoundedSurface.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "design/WindowRole.h"
#include "model/AccentTheme.h"
#include "model/WebLink.h"
#include "share/ProjectChips.h"
#include "share/ShareModel.h"
#include "share/SymbolView.h"
#include "share/WhyField.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace pelko::share {

using design::ElidedLabel;
using design::Theme;
using design::Type;

namespace {

constexpr int kMascotSize = 44;
constexpr int kMascotFrameHeight = 36;
constexpr int kMascotLift = 7;
constexpr qreal kCardRadius = 14;

// Computed on first use and kept for the life of the process, like amber() below.
const design::GalleryColors &green()
{
    static const design::GalleryColors colors = design::GalleryColors::of(Gallery::stack);
    return colors;
}

const design::GalleryColors &amber()
{
    static const design::GalleryColors colors = design::GalleryColors::of(Gallery::list);
    return colors;
}

} // namespace

// Builds the widgets from top to bottom, then connects the model and fills them once. The
// environment and the model are used long after construction, so both must outlive the sheet.
ShareSheet::ShareSheet(const design::Environment &env, ShareModel &model, QWidget *parent)
    : QWidget(parent), m_env(env), m_model(model)
{
    setWindowTitle(tr("pelko — À étudier à la prochaine fouille"));
    design::announceAsWindow(this);
    setAcceptDrops(true);
    setFixedWidth(sheetWidth);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(sectionGap);

    // Header: the mascot, "pelko." and what happens to the item.
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    // An empty widget that reserves the mascot's room in the header. It is 36 high for a mascot of
    // 44, so the header row is not stretched by the drawing.
    m_mascotSlot = new QWidget(this);
    m_mascotSlot->setFixedSize(kMascotSize, kMascotFrameHeight);
    // The layout moves the slot without telling the sheet, so its events are watched to make the
    // mascot follow.
    m_mascotSlot->installEventFilter(this);
    header->addWidget(m_mascotSlot);
    header->addSpacing(design::Space::small);
    auto *word = new ElidedLabel(QStringLiteral("pelko"), Type::panelTitle.font(), Theme::ink(), 1, this);
    // Fixed width keeps the word and the dot side by side; the stretch further on takes the spare
    // room and pushes the caption to the right.
    word->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    header->addWidget(word);
    m_dot = new ElidedLabel(QStringLiteral("."), Type::panelTitle.font(),
                            design::AccentPalette::of(env.accent.value()).accent, 1, this);
    m_dot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    header->addWidget(m_dot);
    header->addSpacing(design::Space::row);
    header->addStretch(1);
    auto *caption =
        new ElidedLabel(tr("À étudier à la prochaine fouille"), Type::caption.font(), Theme::inkTertiary(), 1, this);
    caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    header->addWidget(caption);
    column->addLayout(header);
    // Drawn over the header so that, lifted, it is not cut by its frame.
    m_mascot = new design::Mascot(env, design::Mascot::Mood::Trouve, kMascotSize, this);
    // The mascot overlaps the header and the space above it; mouse events pass through to what
    // lies beneath.
    m_mascot->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The item card.
    auto *card = new design::RoundedSurface(kCardRadius, Theme::surface(), this);
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(design::around(design::Space::row));
    cardColumn->setSpacing(design::Space::group);
    auto *itemRow = new QHBoxLayout;
    itemRow->setSpacing(design::Space::row);
    m_symbol = new SymbolView(QStringLiteral("lightbulb.fill"), 16, 32, amber().dot,
                              SymbolView::Tile{amber().background, 9}, card);
    itemRow->addWidget(m_symbol, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(design::Space::subtitle);
    m_title = new ElidedLabel(QString(), Type::subheadStrong.font(), Theme::ink(), 2, card);
    texts->addWidget(m_title);
    m_site = new ElidedLabel(QString(), Type::note.font(), Theme::inkTertiary(), 1, card);
    texts->addWidget(m_site);
    itemRow->addLayout(texts, 1);
    cardColumn->addLayout(itemRow);
    // The icon and the sentence share one parent so that refresh can hide them together and the
    // card closes up.
    m_pageTextNote = new QWidget(card);
    auto *note = new QHBoxLayout(m_pageTextNote);
    note->setContentsMargins(0, 0, 0, 0);
    note->setSpacing(design::Space::inset);
    note->addWidget(new SymbolView(QStringLiteral("checkmark.circle.fill"), 11.5, 14, green().foreground, std::nullopt,
                                   m_pageTextNote));
    note->addWidget(new ElidedLabel(tr("J’ai aussi le texte de la page, tel que tu le vois."), Type::note.font(),
                                    green().foreground, 0, m_pageTextNote),
                    1);
    cardColumn->addWidget(m_pageTextNote);
    column->addWidget(card);

    // The reason.
    m_why = new WhyField(env, this);
    m_why->setPlaceholderText(tr("Pourquoi ? (facultatif) : ce que tu veux en tirer"));
    m_why->editor()->setAcceptDrops(false); // whatever is dropped is shared, not typed
    // Filled before the connection below, so the starting text cannot come back to the model as an
    // edit. refresh does not write to this field, which leaves the cursor alone while the person
    // types.
    m_why->setText(model.why());
    connect(m_why, &WhyField::textEdited, &m_model, &ShareModel::setWhy);
    connect(m_why, &WhyField::submitted, this, &ShareSheet::confirm);
    column->addWidget(m_why);

    // The projects.
    if (!model.projects().isEmpty()) {
        // The chips are made once, from the projects known now. Without projects there is no row
        // at all, which is why refresh tests the pointer before using it.
        m_chips = new ProjectChips(env, model.projects(), this);
        connect(m_chips, &ProjectChips::picked, &m_model, &ShareModel::pickProject);
        column->addWidget(m_chips);
    }

    // A failed confirmation.
    m_error = new ElidedLabel(QString(), Type::caption.font(), Theme::danger(), 0, this);
    column->addWidget(m_error);

    // The buttons.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(design::Space::group);
    buttons->addStretch(1);
    m_cancel = new design::Button(env, design::ButtonStyle::sheetCancel(), tr("Annuler"), this);
    m_add = new design::Button(env, design::ButtonStyle::sheetConfirm(), tr("Ajouter"), this);
    connect(m_cancel, &QAbstractButton::clicked, this, &ShareSheet::cancel);
    connect(m_add, &QAbstractButton::clicked, this, &ShareSheet::confirm);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_add);
    column->addLayout(buttons);

    connect(&m_model, &ShareModel::changed, this, &ShareSheet::refresh);
    // The dot holds its colour and must be given the new one, whereas the drag outline reads the
    // accent when painted and only needs a repaint.
    connect(&env.accent, &AccentState::valueChanged, this, [this] {
        m_dot->setColor(design::AccentPalette::of(m_env.accent.value()).accent);
        update();
    });
    // The model signals only changes, so its present state has to be read once here, after every
    // widget refresh touches has been created.
    refresh();
}

QString ShareSheet::shownTitle() const
{
    // This is the text on screen: an ellipsis while the model loads, or the invitation to drop
    // something when it is empty.
    return m_title->text();
}

QString ShareSheet::shownSite() const
{
    // isHidden tells whether the label itself was hidden, so the answer holds even before the
    // sheet is on screen, where isVisible would be false. The two checks below rely on the same
    // thing.
    return m_site->isHidden() ? QString() : m_site->text();
}

QString ShareSheet::shownSymbol() const
{
    return m_symbol->symbol();
}

bool ShareSheet::showsPageTextNote() const
{
    return !m_pageTextNote->isHidden();
}

bool ShareSheet::showsError() const
{
    return !m_error->isHidden();
}

// Rewrites each model-driven widget from scratch, so it can run at any time and in any number
// without depending on what was shown before.
void ShareSheet::refresh()
{
    const std::optional<QUrl> url = m_model.url();
    // The invitation needs all three parts missing after loading; a link or a text with an empty
    // title shows that empty title instead.
    const bool nothingYet = !m_model.loading() && m_model.title().isEmpty() && !url && !m_model.pageText();
    if (m_model.loading()) {
        m_title->setText(QStringLiteral("\u2026"));
        m_title->setColor(Theme::ink());
    } else if (nothingYet) {
        m_title->setText(tr("Dépose ici un lien, un fichier ou un texte."));
        m_title->setColor(Theme::inkTertiary());
    } else {
        m_title->setText(m_model.title());
        m_title->setColor(Theme::ink());
    }
    m_symbol->setSymbol(!url                     ? QStringLiteral("lightbulb.fill")
                            : url->isLocalFile() ? QStringLiteral("doc")
                                                 : QStringLiteral("link"));
    // Empty when there is no link or the link has no host, as with a local file; the label is then
    // hidden and leaves no gap.
    const QString site = url ? ShareModel::siteOf(*url) : QString();
    m_site->setText(site);
    m_site->setHidden(site.isEmpty());
    // A text shared alone is the idea itself: the note speaks of a page's text only beside its link.
    m_pageTextNote->setHidden(!m_model.pageText() || !url || !isWebLink(*url));
    if (m_chips)
        m_chips->setSelection(m_model.project());
    m_error->setText(m_model.error().value_or(QString()));
    m_error->setHidden(!m_model.error());
    m_add->setEnabled(m_model.canSubmit());
    // Comes last, since the texts and hidden rows set above decide the height.
    fitHeight();
}

// Tests the model again because the Return key and the reason field reach this method even while
// the button is disabled. It only emits done: writing the item and closing the sheet are left to
// the owner.
void ShareSheet::confirm()
{
    if (m_model.canSubmit())
        emit done();
}

void ShareSheet::fitHeight()
{
    if (!layout())
        return;
    // Applies pending layout changes first, so the height is not computed from rows that were just
    // shown or hidden.
    layout()->activate();
    const int height = layout()->totalHeightForWidth(sheetWidth);
    // The layout gives -1 when no height depends on width, which must not become a size. Skipping
    // an equal height also lets things settle, as a resize can cause another layout request that
    // leads back here.
    if (height > 0 && height != this->height())
        setFixedHeight(height);
}

void ShareSheet::placeMascot()
{
    const QPoint slot = m_mascotSlot->mapTo(this, QPoint(0, 0));
    // The offset is (36 - 44) / 2 - 7 = -11: centring puts the mascot 4 above the slot and the
    // lift adds 7, so it runs from 11 above the slot's top to 33 below it.
    m_mascot->setGeometry(slot.x(), slot.y() + (kMascotFrameHeight - kMascotSize) / 2 - kMascotLift, kMascotSize,
                          kMascotSize);
    // The card and the other widgets are created after the mascot and would otherwise be stacked
    // over it.
    m_mascot->raise();
}

bool ShareSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mascotSlot && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeMascot();
    // The event is only observed, so the slot still receives it.
    return QWidget::eventFilter(watched, event);
}

bool ShareSheet::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Qt posts this when a child's size needs change, including outside refresh, so the window
    // follows those changes too.
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void ShareSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    design::MistBackground::paint(painter, rect(), design::schemeOf(*this) == platform::ColorScheme::Dark);
    // Set only while a drag the sheet can take hovers over it; the outline starts 4 pixels inside
    // the edges.
    if (m_dragging) {
        const qreal width = 2;
        painter.strokePath(
            design::continuousRoundedRect(design::insetForStroke(QRectF(rect()).adjusted(4, 4, -4, -4), width), 12),
            QPen(design::AccentPalette::of(m_env.accent.value()).accent.in(*this), width));
    }
}

void ShareSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit cancel();
        event->accept();
        return;
    }
    // Enter on the numeric keypad carries KeypadModifier, which is masked out so that it confirms
    // too. With Ctrl, Shift or another modifier the key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        confirm();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ShareSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeMascot();
    // Waits for the event loop so that focus is set once showing is over. The field is the timer's
    // context, so the call is dropped if it is destroyed first.
    QTimer::singleShot(0, m_why, [why = m_why] { why->setFocus(Qt::OtherFocusReason); });
}

void ShareSheet::closeEvent(QCloseEvent *event)
{
    // Closing the window is cancelling; the owner decides when the process ends.
    emit cancel();
    QWidget::closeEvent(event);
}

void ShareSheet::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt sends no drop for a drag left unaccepted here, so unusable content gets neither the
    // outline nor a later dropEvent.
    if (event->mimeData() && ShareIntake::accepts(*event->mimeData())) {
        event->acceptProposedAction();
        m_dragging = true;
        update();
    }
}

void ShareSheet::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dragging = false;
    update();
}

void ShareSheet::dropEvent(QDropEvent *event)
{
    // A drop comes instead of a leave event, so the outline has to be cleared here as well, even
    // if the data then yields no item.
    m_dragging = false;
    update();
    if (!event->mimeData())
        return;
    if (const auto item = ShareIntake::fromDrop(*event->mimeData())) {
        event->acceptProposedAction();
        // The item goes to the owner, not to the model; the sheet changes only when the model
        // reports the result.
        emit dropped(*item);
    }
}

} // namespace pelko::share

/*
 * Builds the small capture panel and keeps it in step with the application. A text, a drop or a
 * pasted link becomes a CaptureDraft, startDraft opens the form on it, and addDraft hands it to
 * the commands and remembers the result for undo. m_draft and m_lastAdded hold that state;
 * showFace derives from them which parts are visible, so it must run after either changes.
 * Separately, refreshStatus recomputes the lower lines whenever topics, search, schedule or time
 * change. Both end in fitHost, which resizes the panel and its window.
 */
#include "ui/capture/MenuBarPanel.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/SourceImage.h"
#include "app/TimeTicker.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/ActionButton.h"
#include "design/ElidedLabel.h"
#include "design/Fade.h"
#include "design/GalleryColors.h"
#include "design/Icons.h"
#include "design/KeyText.h"
#include "design/Metrics.h"
#include "design/PanelField.h"
#include "design/PanelTextArea.h"
#include "design/RoundedSurface.h"
#include "design/Shapes.h"
#include "design/Spinner.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/NextSearch.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WebLink.h"
#include "platform/BrowserTab.h"
#include "platform/Motion.h"
#include "search/SearchEngine.h"
#include "ui/capture/CaptureField.h"
#include "ui/capture/OfferCard.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko::ui::capture {

using design::DynamicColor;
using design::Theme;
using design::Type;

namespace {

// Opens the main window from the panel.
constexpr QKeyCombination openKeys(Qt::ControlModifier, Qt::Key_O);

// "pelko." with the capture shortcut, painted on one line.
class PanelHeader final : public QWidget {
public:
    PanelHeader(const design::Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
    {
        setFixedHeight(22);
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    }
    void setShortcut(const QString &shortcut)
    {
        m_shortcut = shortcut;
        design::markKeyText(this, shortcut);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QFont display = Type::wordmarkSmall.font();
        const QFontMetricsF displayMetrics(display);
        // Centres the wordmark's letters on the row, and the caption and the shortcut then share
        // this baseline though their fonts differ. In a height of 22 with an ascent of 14 and a
        // descent of 4, it lies at 11 + 5 = 16.
        const qreal baseline = height() / 2.0 + (displayMetrics.ascent() - displayMetrics.descent()) / 2;
        qreal x = 0;
        painter.setFont(display);
        painter.setPen(Theme::ink().in(*this));
        const QString name = QStringLiteral("pelko");
        painter.drawText(QPointF(x, baseline), name);
        x += displayMetrics.horizontalAdvance(name);
        painter.setPen(design::AccentPalette::of(m_env.accent.value()).accent.in(*this));
        painter.drawText(QPointF(x, baseline), QStringLiteral("."));
        x += displayMetrics.horizontalAdvance(QStringLiteral("."));
        const QFont caption = Type::caption.font();
        painter.setFont(caption);
        painter.setPen(Theme::inkTertiary().in(*this));
        painter.drawText(QPointF(x, baseline), MenuBarPanel::tr("  Ajouter un sujet"));
        const QFont keys = Type::footnoteMedium.font();
        painter.setFont(keys);
        // Measured in its own font so that the shortcut ends exactly at the right edge.
        const qreal keysWidth = QFontMetricsF(keys).horizontalAdvance(m_shortcut);
        painter.drawText(QPointF(width() - keysWidth, baseline), m_shortcut);
    }

private:
    design::Environment m_env;
    QString m_shortcut;
};

// A one-point line across the panel.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Theme::line().in(*this)); }
};

// The inbox line: an accent dot, "12 sujets à trier" and a chevron; opens Pelko.
class InboxButton final : public design::ActionButton {
public:
    InboxButton(const design::Environment &env, QWidget *parent)
        : ActionButton(env, Shape::rounded(design::Radius::control), parent)
    {
        setFixedHeight(30);
        // The accent is read at paint time, so a change needs no more than a repaint.
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal cy = rect.center().y();
        painter.setPen(Qt::NoPen);
        painter.setBrush(design::AccentPalette::of(environment().accent.value()).accent.in(*this));
        painter.drawEllipse(QRectF(rect.left() + 8, cy - 4, 8, 8));
        painter.setFont(Type::detailStrong.font());
        painter.setPen(Theme::ink().in(*this));
        // The text starts at 26: 8 of padding, the 8 wide dot and a gap of 10. Taking 60 off the
        // width keeps it clear of the chevron: in a row 300 wide it ends at 266 and the chevron
        // starts at 282.
        painter.drawText(QRectF(rect.left() + 26, rect.top(), rect.width() - 60, rect.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, text());
        design::Icons::paint(painter, QRectF(rect.right() - 8 - 10, cy - 5, 10, 10), QStringLiteral("chevron.right"),
                             Theme::inkTertiary().in(*this));
    }
};

// The all-sorted line: a muted ring, "Tout est trié" and the next search.
class SortedRow final : public QWidget {
public:
    explicit SortedRow(QWidget *parent) : QWidget(parent) { setFixedHeight(30); }
    void setTexts(const QString &text, const QString &next)
    {
        m_text = text;
        m_next = next;
        // Both texts are painted by hand, so a screen reader would otherwise find nothing here.
        setAccessibleName(text + QLatin1Char(' ') + next);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal cy = height() / 2.0;
        painter.setPen(QPen(Theme::inkTertiary().in(*this), 1.5));
        painter.drawEllipse(design::insetForStroke(QRectF(0, cy - 4, 8, 8), 1.5));
        const QFont bold = Type::detailStrong.font();
        painter.setFont(bold);
        painter.setPen(Theme::ink().in(*this));
        const qreal textWidth = QFontMetricsF(bold).horizontalAdvance(m_text);
        // The extra point keeps rounding from clipping the last letter.
        painter.drawText(QRectF(18, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, m_text);
        const QFont small = Type::caption.font();
        painter.setFont(small);
        painter.setPen(Theme::inkTertiary().in(*this));
        // What is left for the next search after the 18 of indent, the text and a gap of 10. A row
        // 272 wide with a text of 90 leaves 154; a longer caption is elided to fit.
        const qreal room = width() - 18 - textWidth - 10;
        painter.drawText(QRectF(width() - room, 0, room, height()), Qt::AlignVCenter | Qt::AlignRight,
                         QFontMetricsF(small).elidedText(m_next, Qt::ElideRight, room));
    }

private:
    QString m_text;
    QString m_next;
};

// "Ouvrir pelko" with its key hint.
class OpenButton final : public design::ActionButton {
public:
    OpenButton(const design::Environment &env, QWidget *parent)
        : ActionButton(env, Shape::rounded(design::Radius::control), parent)
    {
        setFixedHeight(30);
        setText(MenuBarPanel::tr("Ouvrir pelko"));
        // The hint, the painted text and the shortcut made in the constructor of MenuBarPanel read
        // the same openKeys, so changing that constant changes them together.
        design::markKeyText(this, design::keyText(openKeys));
    }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override
    {
        const QRectF inner = rect.adjusted(8, 0, -8, 0);
        painter.setFont(Type::body.font());
        painter.setPen(Theme::ink().in(*this));
        painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, text());
        painter.setPen(Theme::inkTertiary().in(*this));
        painter.drawText(inner, Qt::AlignVCenter | Qt::AlignRight, design::keyText(openKeys));
    }
};

// The gear that opens the settings.
class GearButton final : public design::ActionButton {
public:
    GearButton(const design::Environment &env, QWidget *parent)
        : ActionButton(env, Shape::rounded(design::Radius::control), parent)
    {
        setFixedSize(30, 30);
        setToolTip(MenuBarPanel::tr("Réglages"));
        setAccessibleName(MenuBarPanel::tr("Réglages"));
    }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        // Half of 15 is taken off the centre on both axes, which puts the icon in the middle of
        // the plate.
        design::Icons::paint(painter, QRectF(rect.center() - QPointF(7.5, 7.5), QSizeF(15, 15)),
                             QStringLiteral("gearshape"), Theme::inkSecondary().in(*this));
    }
};

// The green check of the confirmation.
class CheckMark final : public QWidget {
public:
    explicit CheckMark(QWidget *parent) : QWidget(parent) { setFixedSize(15, 15); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        design::Icons::paint(painter, rect(), QStringLiteral("checkmark.circle.fill"),
                             design::GalleryColors::of(Gallery::stack).dot.in(*this));
    }
};

// The column's padding, and how far the plates of the inbox line and of the footer's buttons
// reach past it on each side (their own padding brings their text back in line with the rest).
constexpr int kPadding = 14;
// The column's own margin is 14 - 8 = 6. Items wrapped by inColumn get the 8 back and start at 14,
// while a plate added directly starts at 6 and brings its text to 14 with its own 8 of padding.
// The two constants therefore have to change together with the 8 used in the painted buttons.
constexpr int kPlateOverhang = 8;

// One of the column's items, standing in from the plates' reach to the column's edge.
QLayout *inColumn(QWidget *item)
{
    // Made without a parent: the layout it is added to takes ownership of the row.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(kPlateOverhang, 0, kPlateOverhang, 0);
    row->setSpacing(0);
    row->addWidget(item);
    return row;
}

QLabel *plainLabel(const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // By default QLabel guesses whether a text is markup; a link's text has to be shown as it is.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

void setInk(QWidget *widget, const DynamicColor &color)
{
    // Starts from the widget's present palette, so roles other than the text's keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color.in(*widget));
    widget->setPalette(palette);
}

} // namespace

MenuBarPanel::MenuBarPanel(const app::AppContext &context, Hooks hooks, QWidget *parent)
    : QWidget(parent), m_context(context), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("menuBarPanel"));
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const design::Environment &env = context.design;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding - kPlateOverhang, kPadding, kPadding - kPlateOverhang, kPadding);
    column->setSpacing(design::Space::group);

    // 1. Header.
    auto *header = new PanelHeader(env, this);
    // Kept as a plain QWidget, because PanelHeader exists in this file alone; refreshShortcut
    // casts it back, which holds as long as nothing else is stored here.
    m_header = header;
    column->addLayout(inColumn(m_header));

    // These calls fill the column from top to bottom, so their order is the order on screen.
    buildCapture(column);
    buildConfirmation(column);
    buildStatus(column);

    // 7. Footer.
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0); // its plates reach past the column
    footer->setSpacing(design::Space::lines);
    auto *open = new OpenButton(env, this);
    open->setObjectName(QStringLiteral("panelOpen"));
    connect(open, &QAbstractButton::clicked, this, &MenuBarPanel::openMainWindow);
    footer->addWidget(open, 1);
    auto *gear = new GearButton(env, this);
    gear->setObjectName(QStringLiteral("panelSettings"));
    connect(gear, &QAbstractButton::clicked, this, &MenuBarPanel::openSettings);
    footer->addWidget(gear);
    column->addLayout(footer);

    auto *openKey = new QShortcut(QKeySequence(openKeys), this);
    // The key works while the focus is in the panel or one of its children, and leaves the other
    // windows alone.
    openKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(openKey, &QShortcut::activated, this, &MenuBarPanel::openMainWindow);

    // Follow what the panel shows.
    connect(&context.topics, &TopicList::topicsChanged, this, &MenuBarPanel::refreshStatus);
    // Phase, activity and last search all feed the same summary, so a single slot recomputes it
    // whole instead of patching the line concerned.
    connect(&context.engine, &SearchEngine::phaseChanged, this, &MenuBarPanel::refreshStatus);
    connect(&context.engine, &SearchEngine::busyChanged, this, &MenuBarPanel::refreshStatus);
    connect(&context.engine, &SearchEngine::lastSearchChanged, this, &MenuBarPanel::refreshStatus);
    connect(&context.preferences, &Preferences::scheduleChanged, this, &MenuBarPanel::refreshStatus);
    // The next search seen as time passes (a scheduled time just missed gives the following one).
    connect(&context.ticker, &app::TimeTicker::minute, this, &MenuBarPanel::refreshStatus);
    connect(&context.preferences, &Preferences::captureShortcutChanged, this, &MenuBarPanel::refreshShortcut);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // What is kept is whether a link is there, not the link itself; pasteCopiedLink asks for
        // that when the card is clicked.
        m_clipboardHasLink = platform::BrowserTab::clipboardHasLink();
        showFace();
    });

    // The signals above tell of changes, so the first values are pulled here. This has to come
    // after the build calls, since the refreshes write into the widgets those make.
    refreshShortcut();
    refreshStatus();
    m_clipboardHasLink = platform::BrowserTab::clipboardHasLink();
    showFace();
}

MenuBarPanel::~MenuBarPanel() = default;

// The capture: the entry face (with the copied link's offer) or the form face of a draft.
void MenuBarPanel::buildCapture(QVBoxLayout *column)
{
    const design::Environment &env = m_context.design;
    // 2. Capture: the entry face or the form face.
    auto *faces = new QWidget(this);
    // Both faces sit in one layout without spacing. A hidden widget takes no room in it, so the
    // panel's height is that of the face shown.
    m_faces = new QVBoxLayout(faces);
    m_faces->setContentsMargins(0, 0, 0, 0);
    m_faces->setSpacing(0);

    m_entryFace = new QWidget(faces);
    auto *entry = new QVBoxLayout(m_entryFace);
    entry->setContentsMargins(0, 0, 0, 0);
    entry->setSpacing(design::Space::item);
    m_copiedOffer = new OfferCard(env, design::modifierText(Qt::ControlModifier), tr("Un lien vient d’être copié"),
                                  tr("pelko ne le lit que si tu le colles"), tr("Coller"), m_entryFace);
    m_copiedOffer->setObjectName(QStringLiteral("copiedLinkOffer"));
    connect(m_copiedOffer, &QAbstractButton::clicked, this, &MenuBarPanel::pasteCopiedLink);
    entry->addWidget(m_copiedOffer);
    m_entry = new CaptureField(env, m_entryFace);
    m_entry->setObjectName(QStringLiteral("captureEntry"));
    m_entry->setPlaceholderText(tr("Colle, glisse ou tape une idée…"));
    m_entry->setAccessibleName(tr("Colle, glisse ou tape une idée…"));
    // The answer travels back to CaptureField::dropEvent, which accepts or ignores the drop by it.
    m_entry->setDropHandler([this](const QList<QUrl> &urls) { return dropUrls(urls); });
    // Return in the entry opens the form; nothing is stored until addDraft runs.
    connect(m_entry, &QLineEdit::returnPressed, this, &MenuBarPanel::submitText);
    entry->addWidget(m_entry);
    m_faces->addWidget(m_entryFace);

    m_formFace = new design::RoundedSurface(design::Radius::large, Theme::surface(), faces);
    auto *form = new QVBoxLayout(m_formFace);
    form->setContentsMargins(design::around(design::Space::group));
    form->setSpacing(design::Space::item);
    m_draftTitle = new design::ElidedLabel(QString(), Type::bodyStrong.font(), Theme::ink(), 2, m_formFace);
    m_draftTitle->setObjectName(QStringLiteral("captureDraftTitle"));
    form->addWidget(m_draftTitle);
    m_draftLink = plainLabel(QString(), Type::footnote.font(), m_formFace);
    m_draftLink->setObjectName(QStringLiteral("captureDraftLink"));
    // The link is secondary to the title, and startDraft hides it altogether for an idea.
    setInk(m_draftLink, Theme::inkTertiary());
    form->addWidget(m_draftLink);
    m_why = new design::PanelTextArea(env, m_formFace);
    m_why->setObjectName(QStringLiteral("captureWhy"));
    m_why->setPlaceholderText(tr("Pourquoi ? (facultatif) : ce que tu veux en tirer"));
    m_why->setAccessibleName(tr("Pourquoi ?"));
    // Return in the reason adds the draft at once, like the button below.
    connect(m_why, &design::PanelTextArea::returnPressed, this, &MenuBarPanel::addDraft);
    // The why grows from one line to three: the window around the panel follows.
    connect(m_why, &design::PanelTextArea::linesChanged, this, &MenuBarPanel::fitHost);
    form->addWidget(m_why);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(design::Space::item);
    m_projects = new design::MenuButton(env, design::MenuStyle::compact(), m_formFace);
    m_projects->setObjectName(QStringLiteral("captureProject"));
    m_projects->setAccessibleName(tr("Projet"));
    actions->addWidget(m_projects);
    actions->addStretch(1);
    auto *cancel = new design::TextAction(env, tr("Annuler"), Type::label.font(), Theme::inkSecondary(), m_formFace);
    connect(cancel, &QAbstractButton::clicked, this, &MenuBarPanel::cancelDraft);
    actions->addWidget(cancel);
    auto *add = new design::TextAction(env, tr("Ajouter"), Type::label.font(), DynamicColor::fixed(Theme::onAccent()),
                                       m_formFace);
    add->setObjectName(QStringLiteral("captureAdd"));
    // `env` names the design held through m_context and not a local object, so the lambda can go
    // on using it after this function returns.
    const auto plateAdd = [add, &env] {
        const DynamicColor accent = design::AccentPalette::of(env.accent.value()).accent;
        add->setPlate(design::TextAction::Plate{accent, accent, 12, 24});
    };
    plateAdd();
    // With the button as context, the connection goes away together with it.
    connect(&env.accent, &AccentState::valueChanged, add, plateAdd);
    connect(add, &QAbstractButton::clicked, this, &MenuBarPanel::addDraft);
    actions->addWidget(add);
    form->addLayout(actions);
    m_faces->addWidget(m_formFace);
    column->addLayout(inColumn(faces));
}

// The confirmation of what was just added, with its undo.
void MenuBarPanel::buildConfirmation(QVBoxLayout *column)
{
    const design::Environment &env = m_context.design;
    // 3. Confirmation.
    m_confirmation = new QWidget(this);
    m_confirmation->setObjectName(QStringLiteral("captureConfirmation"));
    auto *confirmation = new QVBoxLayout(m_confirmation);
    confirmation->setContentsMargins(0, 0, 0, 0);
    confirmation->setSpacing(design::Space::tight);
    auto *added = new QHBoxLayout;
    added->setSpacing(design::Space::item);
    added->addWidget(new CheckMark(m_confirmation));
    m_addedTitle = new design::ElidedLabel(QString(), Type::detail.font(), Theme::ink(), 1, m_confirmation);
    added->addWidget(m_addedTitle, 1);
    // The accent's colour is passed in by value here, hence the connection below that sets it
    // again when the accent changes.
    auto *undo = new design::TextAction(env, tr("Annuler"), Type::label.font(),
                                        design::AccentPalette::of(env.accent.value()).deep, m_confirmation);
    undo->setObjectName(QStringLiteral("captureUndo"));
    connect(&env.accent, &AccentState::valueChanged, undo,
            [undo, &env] { undo->setColor(design::AccentPalette::of(env.accent.value()).deep); });
    connect(undo, &QAbstractButton::clicked, this, &MenuBarPanel::undoLastAdded);
    added->addWidget(undo);
    confirmation->addLayout(added);
    auto *later = plainLabel(tr("Je l’étudie à la prochaine fouille."), Type::note.font(), m_confirmation);
    setInk(later, Theme::inkTertiary());
    confirmation->addWidget(later);
    column->addLayout(inColumn(m_confirmation));
}

// The search, inbox, sorted and pending lines between two dividers.
void MenuBarPanel::buildStatus(QVBoxLayout *column)
{
    const design::Environment &env = m_context.design;
    // 4–6. Status between two dividers.
    column->addLayout(inColumn(new Divider(this)));
    auto *status = new QVBoxLayout;
    status->setSpacing(design::Space::tight);
    // The four lines of this block are all built once; refreshStatus shows and hides them instead
    // of making new ones.
    m_searchLine = new QWidget(this);
    auto *search = new QHBoxLayout(m_searchLine);
    search->setContentsMargins(0, design::Space::small, 0, design::Space::small);
    search->setSpacing(design::Space::item);
    search->addWidget(
        new design::Spinner(design::SpinnerStyle::fine(), Theme::inkSecondary(), &env.motion, m_searchLine));
    m_searchText = plainLabel(QString(), Type::detail.font(), m_searchLine);
    search->addWidget(m_searchText, 1);
    status->addLayout(inColumn(m_searchLine));
    auto *inbox = new InboxButton(env, this);
    m_inboxLine = inbox;
    m_inboxLine->setObjectName(QStringLiteral("panelInboxLine"));
    connect(inbox, &QAbstractButton::clicked, this, &MenuBarPanel::openMainWindow);
    status->addWidget(m_inboxLine); // its plate reaches past the column

    m_sortedLine = new SortedRow(this);
    status->addLayout(inColumn(m_sortedLine));
    m_pendingLine = new QWidget(this);
    auto *pending = new QHBoxLayout(m_pendingLine);
    pending->setContentsMargins(0, 0, 0, 0);
    m_pendingText = new QLabel(m_pendingLine);
    // The pending text is read as markup, unlike the labels made by plainLabel.
    m_pendingText->setTextFormat(Qt::RichText);
    m_pendingText->setFont(Type::caption.font());
    setInk(m_pendingText, Theme::inkSecondary());
    pending->addWidget(m_pendingText, 1);
    m_studyNow = new design::TextAction(env, tr("Étudier maintenant"), Type::label.font(),
                                        design::AccentPalette::of(env.accent.value()).deep, m_pendingLine);
    m_studyNow->setObjectName(QStringLiteral("panelStudyNow"));
    connect(&env.accent, &AccentState::valueChanged, m_studyNow,
            [this, &env] { m_studyNow->setColor(design::AccentPalette::of(env.accent.value()).deep); });
    connect(m_studyNow, &QAbstractButton::clicked, this, &MenuBarPanel::studyNow);
    pending->addWidget(m_studyNow);
    status->addLayout(inColumn(m_pendingLine));
    column->addLayout(status);
    column->addLayout(inColumn(new Divider(this)));
}

// ---- Capture ----------------------------------------------------------------------------------

void MenuBarPanel::refreshContext()
{
    // Looked up again at each showing, so the offer matches the clipboard of that moment.
    m_clipboardHasLink = platform::BrowserTab::clipboardHasLink();
    showFace();
    // With a draft open the focus stays where it was, so that showing the panel again does not
    // disturb a reason being written.
    if (!m_draft)
        m_entry->setFocus(Qt::OtherFocusReason);
}

void MenuBarPanel::submitText()
{
    // Blank text gives no draft, and Return then leaves the entry as it is.
    const auto draft = CaptureDraft::fromText(m_entry->text());
    if (!draft)
        return;
    startDraft(*draft);
    // The draft holds its own copy of the text, so the entry can be emptied for the next capture.
    m_entry->clear();
}

bool MenuBarPanel::dropUrls(const QList<QUrl> &urls)
{
    const auto draft = CaptureDraft::fromDrop(urls);
    // A refused drop changes neither the draft nor the face shown.
    if (!draft)
        return false;
    startDraft(*draft);
    return true;
}

void MenuBarPanel::pasteCopiedLink()
{
    // The link is fetched now and not when the card appeared; if the clipboard has none to give
    // any more, the click does nothing.
    const auto link = platform::BrowserTab::clipboardLink();
    if (!link)
        return;
    if (const auto draft = CaptureDraft::fromLink(*link))
        startDraft(*draft);
}

void MenuBarPanel::startDraft(const CaptureDraft &draft)
{
    // Replaces whatever draft was open, and the reason is emptied so that text written for one
    // capture cannot end up on the next.
    m_draft = draft;
    m_why->clear();
    // Filled before setProject, which looks the name up among these items.
    refreshProjects();
    setProject(preselectedProject(draft.title, m_context.preferences.projectNames()));
    m_draftTitle->setText(draft.title);
    m_draftLink->setText(draft.link ? draft.link->toDisplayString() : QString());
    m_draftLink->setVisible(draft.link.has_value());
    showFace();
    // Comes after showFace, when the form is the face on show, so that the person can type the
    // reason straight away.
    m_why->setFocus(Qt::OtherFocusReason);
    // A link that came bare is titled by its host until its page says its own title; the form
    // takes that one as it comes (a capture added meanwhile takes it in the list).
    if (draft.link && isWebLink(*draft.link) && draft.title == draft.link->host()) {
        // The title comes later and the form is usable meanwhile. With the panel as context, the
        // answer is dropped if the panel is gone by then.
        QCoro::connect(m_context.pictures.pageTitle(*draft.link), this,
                       [this, link = *draft.link](const std::optional<QString> &title) {
                           // The answer may come for a draft that was cancelled, added or
                           // replaced, or whose title has changed since. If link A is dropped,
                           // cancelled and followed by link B, A's title finds B's link here and
                           // is ignored.
                           if (!title || !m_draft || m_draft->link != link || m_draft->title != link.host())
                               return;
                           m_draft->title = *title;
                           m_draftTitle->setText(*title);
                           // A project already set is kept. Without one, the page's title gets a
                           // second try: a host such as "example.org" may name no project where
                           // "Garden plans" names "Garden".
                           if (!project())
                               setProject(preselectedProject(*title, m_context.preferences.projectNames()));
                           // The new title may take another number of lines than the host did.
                           fitHost();
                       });
    }
}

void MenuBarPanel::addDraft()
{
    if (!m_draft)
        return;
    // When the command gives no topic, the form stays open with what was typed, so the person can
    // try again.
    const auto topic = m_context.commands.capture(m_draft->title, m_draft->link, m_why->text(), project());
    if (!topic)
        return;
    // Stored before showFace, which shows the confirmation from it. It also replaces the topic
    // added before, so undo reaches back one capture and no further.
    m_lastAdded = topic;
    m_addedTitle->setText(tr("Ajouté : %1").arg(topic->title));
    m_draft.reset();
    showFace();
    m_entry->setFocus(Qt::OtherFocusReason);
    // Called last, once the panel is back on its entry face, so a hook that closes the panel finds
    // its state settled.
    if (m_hooks.captured)
        m_hooks.captured();
}

void MenuBarPanel::cancelDraft()
{
    if (!m_draft)
        return;
    // Nothing was stored for the draft, so forgetting it is enough. m_lastAdded is left alone, and
    // an earlier confirmation stays with its undo.
    m_draft.reset();
    showFace();
    m_entry->setFocus(Qt::OtherFocusReason);
}

void MenuBarPanel::undoLastAdded()
{
    if (!m_lastAdded)
        return;
    // The topic is taken back by its id, then forgotten: this hides the confirmation and makes a
    // second click do nothing.
    m_context.commands.takeBack(m_lastAdded->id);
    m_lastAdded.reset();
    showFace();
}

std::optional<QString> MenuBarPanel::project() const
{
    const QVariant chosen = m_projects->currentData();
    // The entry for no project carries an empty string as its data, which is told to callers as no
    // value.
    if (!chosen.isValid() || chosen.toString().isEmpty())
        return std::nullopt;
    return chosen.toString();
}

void MenuBarPanel::setProject(const std::optional<QString> &project)
{
    // Index 0 is the entry for no project. A name missing from the list gives a negative index,
    // which the next line turns into 0 as well.
    const int index = project ? m_projects->findData(*project) : 0;
    m_projects->setCurrentIndex(std::max(0, index));
}

void MenuBarPanel::refreshProjects()
{
    m_projects->clear();
    // Has to stay the first item, because setProject counts on index 0 meaning no project.
    m_projects->addItem(tr("Aucun projet"), QString());
    for (const QString &name : m_context.preferences.projectNames())
        m_projects->addItem(name, name);
}

bool MenuBarPanel::copiedLinkOffered() const
{
    // Answers from the state and not from the card, whose visibility follows the clipboard alone;
    // during a draft the card is hidden because the whole entry face is.
    return !m_draft && m_clipboardHasLink;
}

bool MenuBarPanel::confirmationShown() const
{
    // Asked relative to the panel, so the answer is the same while the panel itself is hidden.
    return m_lastAdded.has_value() && m_confirmation->isVisibleTo(this);
}

QLineEdit &MenuBarPanel::entryField()
{
    return *m_entry;
}

design::PanelTextArea &MenuBarPanel::whyField()
{
    return *m_why;
}

design::MenuButton &MenuBarPanel::projectPicker()
{
    return *m_projects;
}

QSize MenuBarPanel::sizeHint() const
{
    // Wrapped labels make the height depend on the width, so it is asked for at the fixed kWidth
    // when the layout supports that.
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kWidth) : layout()->totalSizeHint().height();
    return {kWidth, height};
}

void MenuBarPanel::showFace()
{
    // Switching between the entry and the form fades the face that comes in.
    const bool faceChanges = m_formFace->isHidden() == m_draft.has_value();
    // The comparison above has to come before these two calls, which overwrite the state it reads.
    // A hidden form with a draft (true and true) or a visible form without one (false and false)
    // means that the face is about to switch.
    m_entryFace->setVisible(!m_draft);
    m_formFace->setVisible(m_draft.has_value());
    // A hidden panel skips the fade, as nobody would see it.
    if (faceChanges && isVisible())
        design::fadeIn(m_draft ? m_formFace : m_entryFace, m_context.design.motion.control());
    // Set even while a draft hides the entry face, so the card is already right when that face
    // returns.
    m_copiedOffer->setVisible(m_clipboardHasLink);
    m_confirmation->setVisible(m_lastAdded.has_value());
    fitHost();
}

void MenuBarPanel::fitHost()
{
    // Enough by itself when the panel is its own window. Otherwise the window is resized one turn
    // of the event loop later, once the layouts have taken in the change; the timer is tied to
    // that window and is dropped if it is destroyed first.
    adjustSize();
    // The floating window around the panel follows its height, smaller as well as larger.
    if (QWidget *host = window(); host != this)
        QTimer::singleShot(0, host, [host] { host->adjustSize(); });
}

// ---- Panel ------------------------------------------------------------------------------------

void MenuBarPanel::openMainWindow()
{
    // The openMain hook replaces the whole default path. Without it, the host is told to close
    // through `done`, if that is set, before the inbox is opened.
    if (m_hooks.openMain) {
        m_hooks.openMain();
        return;
    }
    if (m_hooks.done)
        m_hooks.done();
    m_context.commands.openSection(app::AppSection::inbox);
}

void MenuBarPanel::openSettings()
{
    // Goes through openMainWindow, so a host's openMain hook applies to the settings as well; the
    // settings are asked for afterwards.
    openMainWindow();
    m_context.ui.openPanel(app::Panel::settings);
}

void MenuBarPanel::studyNow()
{
    m_context.commands.searchNow();
}

void MenuBarPanel::refreshShortcut()
{
    static_cast<PanelHeader *>(m_header)->setShortcut(design::shortcutText(m_context.preferences.captureShortcut()));
}

void MenuBarPanel::refreshStatus()
{
    qsizetype inboxCount = 0;
    qsizetype pendingCount = 0;
    // Counted afresh from the list at each call, so no running total can drift; topics in other
    // states count for neither line.
    for (const Topic &topic : m_context.topics.topics()) {
        if (topic.status == TopicStatus::inbox)
            ++inboxCount;
        else if (topic.status == TopicStatus::pending)
            ++pendingCount;
    }
    const SearchEngine &engine = m_context.engine;
    // Depends on the current time as well as on the schedule and the last search, which is why the
    // minute tick leads here too.
    const NextSearch next = nextSearch(m_context.preferences.schedule(), engine.lastSearch(), m_context.clock.now());
    m_status = PanelStatus::of(engine.phase(), engine.progressLabel(), inboxCount, pendingCount, next.shown);

    // `first` holds a single value, so at most one of the search, inbox and sorted lines is
    // visible. The text is written to all three regardless, since the hidden ones do not show it.
    m_searchLine->setVisible(m_status.first == PanelStatus::First::searching);
    m_searchText->setText(m_status.text);
    m_inboxLine->setVisible(m_status.first == PanelStatus::First::inbox);
    static_cast<InboxButton *>(m_inboxLine)->setText(m_status.text);
    m_inboxLine->setAccessibleName(m_status.text);
    m_sortedLine->setVisible(m_status.first == PanelStatus::First::allSorted);
    static_cast<SortedRow *>(m_sortedLine)->setTexts(m_status.text, m_status.nextSearch);
    // Independent of `first`: the pending line can stand below whichever line is shown.
    m_pendingLine->setVisible(m_status.pendingShown);
    m_pendingText->setText(m_status.pendingText());
    m_studyNow->setEnabled(m_context.commands.canSearchNow());
    // Lines that come or go change the height, so the window has to follow.
    fitHost();
}

// ---- Keys -------------------------------------------------------------------------------------

bool MenuBarPanel::event(QEvent *event)
{
    // Escape closes the form before any host's own Escape (which closes the whole panel).
    if (event->type() == QEvent::ShortcutOverride && m_draft) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Accepting the override makes Qt deliver Escape as an ordinary key press instead of
            // firing a shortcut, and keyPressEvent then cancels the draft. Without a draft the key
            // is left to the host's shortcut.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void MenuBarPanel::keyPressEvent(QKeyEvent *event)
{
    // Keys from the numeric pad carry a modifier of their own and are treated like the others.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            // One press undoes one level: first the draft, then the panel through `done`. With
            // neither, the event is ignored and so passes on to the parent widget.
            if (m_draft)
                cancelDraft();
            else if (m_hooks.done)
                m_hooks.done();
            else {
                event->ignore();
                return;
            }
            event->accept();
            return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

void MenuBarPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a window restored after being
    // minimised. Refreshing then would move the focus back to the entry although the panel was not
    // opened anew.
    if (!event->spontaneous())
        refreshContext();
}

} // namespace pelko::ui::capture

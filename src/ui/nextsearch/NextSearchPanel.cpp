/*
 * Shows the panel of the next search: its date, what the search reads, the topics waiting for it,
 * and a field to add more. The constructor builds the widgets first, then connects the engine, the
 * preferences, the clock ticker and the topic list to a few refresh methods that read the current
 * state again and rewrite the widgets. User actions go out through the context's commands, and the
 * panel hears of their effect by those same signals. Installed apps and dependency counts are read
 * on worker threads, each under a generation number so that only the newest result is kept.
 */
#include "ui/nextsearch/NextSearchPanel.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/TimeTicker.h"
#include "app/UiState.h"
#include "base/HandOver.h"
#include "design/AccentPalette.h"
#include "design/AccessibleHeading.h"
#include "design/Button.h"
#include "design/FlowLayout.h"
#include "design/GalleryColors.h"
#include "design/KeyText.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/MistBackground.h"
#include "design/MoreBelowHint.h"
#include "design/PanelField.h"
#include "design/Popover.h"
#include "design/RoundedSurface.h"
#include "design/Shapes.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "judging/AppLanguage.h"
#include "model/Clock.h"
#include "model/NextSearch.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "platform/StartupTrace.h"
#include "reading/AccessGate.h"
#include "reading/Manifest.h"
#include "search/SearchEngine.h"
#include "ui/common/territory/AppsGrid.h"
#include "ui/common/territory/TrustedSitesRow.h"
#include "ui/common/topic/TrustLine.h"
#include "ui/nextsearch/NextSearchState.h"
#include "ui/nextsearch/PendingItems.h"
#include "ui/nextsearch/PendingList.h"
#include "ui/nextsearch/PendingRow.h"
#include "ui/nextsearch/ScheduleEditor.h"
#include "ui/nextsearch/ScopeChip.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace pelko::ui::nextsearch {

using design::Theme;
using design::Type;

namespace {

// The mascot is 16 taller than its slot, so once centred it stands out by 8 above and 8 below.
constexpr int kMascotSide = 72;
constexpr int kMascotSlotHeight = 56;

// Keeps a widget centred on a slot of a layout, whatever its own size.
class SlotFollower final : public QObject {
public:
    // Owned by the slot, so it goes when the slot goes. It does not install itself: the caller
    // must add it to the slot as an event filter. Slot and follower need the same parent, because
    // the slot's geometry is used as it is to place the follower.
    SlotFollower(QWidget *slot, QWidget *follower) : QObject(slot), m_follower(follower) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            // With a slot 56 high at y = 20 and a follower of 72, the follower lands at 20 + (56 -
            // 72) / 2 = 12. The negative offset is what lets it overflow evenly on both sides.
            const QRect slot = static_cast<QWidget *>(watched)->geometry();
            m_follower->move(slot.x() + (slot.width() - m_follower->width()) / 2,
                             slot.y() + (slot.height() - m_follower->height()) / 2);
            // The follower overlaps the slot's surroundings, so it must stay on top of its
            // siblings to be seen whole.
            m_follower->raise();
        }
        // The event is only observed; returning true would keep the slot from handling its own
        // move or resize.
        return false;
    }

private:
    QWidget *m_follower;
};

// A card whose lines wrap (chips, a note) asks for the height they take at its width, so that a
// panel short of room squeezes what can give way, never it.
class WholeHeight final : public QObject {
public:
    // `width`: the card's width in the panel, known before it is first laid out.
    WholeHeight(QWidget *card, int width) : QObject(card)
    {
        // The card must already have its layout here. This first value counts only what the layout
        // holds so far; pieces added later bring a LayoutRequest, which measures again.
        card->setMinimumHeight(card->layout()->heightForWidth(width));
        card->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A resize can change how lines wrap, and a layout request says that the contents changed.
        // Both can alter the height needed, so both measure again. Before the card has a width
        // there is nothing to measure, and the minimum set earlier stays.
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            auto *card = static_cast<QWidget *>(watched);
            if (card->layout() && card->width() > 0)
                card->setMinimumHeight(card->layout()->heightForWidth(card->width()));
        }
        return false;
    }
};

// The empty state of the pending card gives way to the cards above it: in a card too low for
// its explanation whole, only its first line stays. Its height never pushes the cards apart.
class EmptyStateFit final : public QObject {
public:
    EmptyStateFit(QWidget *state, QWidget *explanation) : QObject(state), m_explanation(explanation)
    {
        // Ignored takes the state's preferred height out of the layout's reckoning: it receives
        // the room that is left instead of asking for its own.
        state->setSizePolicy(state->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        state->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            // The explanation shows when the state holds it whole under what comes before it.
            auto *state = static_cast<QWidget *>(watched);
            // A hidden explanation is no longer laid out, so its position and width cannot be
            // relied on; the height recorded while it was visible is used instead. If it starts at
            // y = 24 and wraps to 51, the state needs 75: at 60 it is hidden, and it comes back
            // once the state reaches 75. Before any measure the need is 0, so the explanation is
            // shown first and judged afterwards.
            const int needed = m_explanation->y() > 0 && m_explanation->isVisible()
                ? m_explanation->y() + m_explanation->heightForWidth(m_explanation->width())
                : m_needed;
            if (m_explanation->isVisible())
                m_needed = needed;
            const bool fits = state->height() >= m_needed;
            // Showing or hiding a child asks for a new layout, which comes back to this filter;
            // acting only on a difference lets that settle.
            if (fits != m_explanation->isVisible())
                m_explanation->setVisible(fits);
        }
        return false;
    }

private:
    QWidget *m_explanation;
    int m_needed = 0; // the height it took when last shown
};

// The cards under the header: the scroll area around them gives them the panel's room and lets
// them grow past it only to the least they need. (Asked their height for a width, a layout
// answers the height its pieces prefer, the pending list's whole length among them: the cards
// then scrolled in a panel that holds them whole.)
class CardsBody final : public QWidget {
public:
    int heightForWidth(int width) const override
    {
        return layout() ? layout()->totalMinimumHeightForWidth(width) : QWidget::heightForWidth(width);
    }
};

// QLabel guesses by default whether its text is rich text, so a text that looks like markup would
// be rendered as such. Forcing plain text shows the characters as they are.
QLabel *plainLabel(const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

// The small capitalised caption of a card's head row.
QLabel *sectionLabel(const QString &text, QWidget *parent)
{
    // The text is capitalised here once. Code that changes the label later must capitalise the new
    // text itself, as refreshPending does.
    QFont font = Type::eyebrowFine.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    auto *label = plainLabel(text.toUpper(), font, parent);
    // An accent over a capital ("CONFIÉ") rises above the font's ascent: room for it above.
    label->setContentsMargins(0, design::Space::lines, 0, 0);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Theme::inkTertiary().in(*parent));
    label->setPalette(palette);
    return label;
}

} // namespace

// The usual constructor reads the applications installed on this machine; the other one lets its
// caller supply the list.
NextSearchPanel::NextSearchPanel(const app::AppContext &context, QWidget *parent)
    : NextSearchPanel(
          context, [] { return Discovery::installedApps(); }, parent)
{}

// The source is called from a worker thread by loadApps, so whatever is passed here must be able
// to run outside the interface thread.
NextSearchPanel::NextSearchPanel(const app::AppContext &context, AppSource installedApps, QWidget *parent)
    : QWidget(parent), m_context(context), m_appSource(std::move(installedApps))
{
    setObjectName(QStringLiteral("nextSearchPanel"));
    setFixedWidth(panelWidth);
    setMinimumHeight(panelMinimumHeight);
    setMaximumHeight(panelHeight);
    setAcceptDrops(true);
    // Takes the keyboard as it opens, so that a reader names it, but is no stop of Tab: going
    // round, it said "Prochaine fouille" alone.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(tr("Prochaine fouille"));

    // Header, divider and footer sit in this column outside the scroll area, so the date and the
    // closing button stay in place while the cards scroll.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    auto *body = new CardsBody;
    auto *cards = new QVBoxLayout(body);
    cards->setContentsMargins(design::Space::panel, 0, design::Space::panel, design::Space::section);
    cards->setSpacing(design::Space::block);
    cards->addWidget(makeReadCard());
    // The stretch gives spare height to the pending card; the card above it keeps what its lines
    // need.
    cards->addWidget(makePendingCard(), 1);
    // In a window too low for both cards whole (many sites, a low screen), they scroll under
    // the header and the fade says that more lies below; nothing is squeezed.
    m_body = new QScrollArea(this);
    m_body->setObjectName(QStringLiteral("nextSearchBody"));
    m_body->setFrameShape(QFrame::NoFrame);
    // Its controls take the keyboard, each scrolled into view; the area itself is no stop (a
    // reader heard it as the panel's name alone).
    m_body->setFocusPolicy(Qt::NoFocus);
    m_body->setWidgetResizable(true);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Turning the bar off only hides it: the wheel still scrolls, and keepFocusInView still moves
    // the area through the bar's value.
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setVerticalScrollBar(new design::SlimScrollBar(m_body));
    m_body->viewport()->setAutoFillBackground(false);
    // The body already has its layout and cards here, as QScrollArea expects of a widget handed to
    // it. The area takes ownership of the body, which was made without a parent.
    m_body->setWidget(body);
    body->setAutoFillBackground(false); // after setWidget, which turns it on
    design::MoreBelowHint::attach(context.design, m_body);
    column->addWidget(m_body, 1);
    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, Theme::line().in(*this));
    divider->setPalette(dividerPalette);
    column->addWidget(divider);
    column->addWidget(makeFooter());

    // The signals carry no data into the panel: each one runs a refresh that reads the current
    // state, so their order or repetition does not matter. With the panel as receiver, Qt cuts the
    // connections when it is destroyed.
    const SearchEngine &engine = context.engine;
    connect(&engine, &SearchEngine::phaseChanged, this, &NextSearchPanel::refreshHeader);
    connect(&engine, &SearchEngine::busyChanged, this, &NextSearchPanel::refreshHeader);
    connect(&engine, &SearchEngine::lastSearchChanged, this, &NextSearchPanel::refreshHeader);
    connect(&context.preferences, &Preferences::scheduleChanged, this, &NextSearchPanel::refreshHeader);
    // "dans 12 min" moves on with the clock.
    connect(&context.ticker, &app::TimeTicker::minute, this, &NextSearchPanel::refreshHeader);
    // A changed project list needs new counts as well as new chips. loadDependencies rebuilds the
    // chips itself, at once and again when the counts arrive.
    connect(&context.preferences, &Preferences::projectsChanged, this, &NextSearchPanel::loadDependencies);
    connect(&context.preferences, &Preferences::interestsChanged, this, &NextSearchPanel::refreshScope);
    connect(&context.preferences, &Preferences::projectDescriptionsChanged, this, &NextSearchPanel::refreshScope);
    connect(&context.preferences, &Preferences::radiusLevelChanged, this, &NextSearchPanel::refreshScope);
    connect(&context.preferences, &Preferences::excludedAppsChanged, this, &NextSearchPanel::refreshScope);
    connect(&context.preferences, &Preferences::keptAppsChanged, this, &NextSearchPanel::refreshScope);
    connect(&context.preferences, &Preferences::addedToolsChanged, this, &NextSearchPanel::refreshScope);
    connect(&context.preferences, &Preferences::captureShortcutChanged, this, &NextSearchPanel::refreshPending);
    connect(&context.topics, &TopicList::topicsChanged, this, &NextSearchPanel::refreshPending);
    // The refreshes must wait until header, cards and footer all exist: refreshHeader, for one,
    // also sets the study actions that belong to the pending card.
    refreshHeader();
    refreshScope();
    refreshPending();
    loadDependencies();
    // Reads the applications early so that the chip can show its count; false keeps the editor
    // closed.
    loadApps(false);
}

QWidget *NextSearchPanel::makeHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(design::Space::section, design::Space::panel, design::Space::panel, design::Space::section);
    row->setSpacing(design::Space::card);
    // The mascot is drawn at 72 in a slot 56 high: it stands out of the slot above and below,
    // into the header's padding, so the header keeps the height of its texts.
    auto *mascotSlot = new QWidget(header);
    mascotSlot->setFixedSize(kMascotSide, kMascotSlotHeight);
    row->addWidget(mascotSlot);
    // The mascot is a child of the header, like its slot, so both use the same coordinates. It
    // ignores the mouse because it overflows the slot and would otherwise take clicks meant for
    // what lies beneath it.
    m_mascot = new design::Mascot(m_context.design, design::Mascot::Mood::Repos, kMascotSide, header);
    m_mascot->setAttribute(Qt::WA_TransparentForMouseEvents);
    mascotSlot->installEventFilter(new SlotFollower(mascotSlot, m_mascot));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(design::Space::tight);
    m_title = plainLabel(QString(), Type::eyebrow.font(), header);
    design::markHeading(m_title);
    QFont titleFont = m_title->font();
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    m_title->setFont(titleFont);
    // The date doubles as the button that opens the schedule editor. Its text is empty until
    // refreshHeader fills it.
    m_date = new design::TextAction(m_context.design, QString(), Type::sheetTitle.font(), Theme::ink(), header);
    m_date->setTrailingSymbol(QStringLiteral("chevron.down"));
    m_date->setToolTip(tr("Changer les jours et l’heure"));
    connect(m_date, &QAbstractButton::clicked, this, &NextSearchPanel::toggleScheduleEditor);
    m_subtitle = plainLabel(QString(), Type::detail.font(), header);
    m_subtitle->setWordWrap(true);
    m_subtitle->setForegroundRole(design::Theme::secondaryRole);
    texts->addWidget(m_title);
    texts->addWidget(m_date, 0, Qt::AlignLeft);
    texts->addWidget(m_subtitle);
    row->addLayout(texts, 1);

    m_run = new design::Button(m_context.design, design::ButtonStyle::tintedAction(QStringLiteral("magnifyingglass")),
                               QString(), header);
    // The click changes nothing in the button itself: its label and enabled state follow the
    // engine's signals through refreshHeader, so a search started from elsewhere shows the same
    // way.
    connect(m_run, &QAbstractButton::clicked, this, [this] { m_context.commands.searchNow(); });
    row->addWidget(m_run, 0, Qt::AlignVCenter);
    return header;
}

QWidget *NextSearchPanel::makeReadCard()
{
    auto *card = new design::RoundedSurface(16, Theme::surface(), this);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(design::around(design::Space::card));
    column->setSpacing(design::Space::row);
    auto *head = new QHBoxLayout;
    head->addWidget(sectionLabel(tr("Ce que je fouille"), card));
    head->addStretch(1);
    const auto accent = design::AccentPalette::of(m_context.design.accent.value());
    auto *territory =
        new design::TextAction(m_context.design, tr("Ton territoire ›"), Type::detailStrong.font(), accent.deep, card);
    connect(territory, &QAbstractButton::clicked, this, [this] {
        emit closeRequested();
        m_context.commands.openSection(app::AppSection::territory);
    });
    head->addWidget(territory);
    column->addLayout(head);
    // This widget holds the chips and nothing else. refreshScope makes new chips as its children,
    // and appsChip searches it, both reaching it as the layout's parent widget.
    auto *chips = new QWidget(card);
    m_scope = new design::FlowLayout(chips);
    m_scope->setContentsMargins(0, 0, 0, 0);
    m_scope->setSpacing(design::Space::item);
    m_scope->setVerticalSpacing(design::Space::item);
    column->addWidget(chips);
    auto *sites = new common::TrustedSitesRow(m_context, card);
    sites->setContentsMargins(0, design::Space::lines, 0, 0);
    column->addWidget(sites);
    // The field moves down as sites are added: it stays in view, clear of the fade.
    connect(&sites->list(), &common::SiteList::changed, this, &NextSearchPanel::keepFocusInView, Qt::QueuedConnection);
    m_trust = new common::TrustLine(m_context.design, m_context.agent, card);
    column->addWidget(m_trust);
    // Comes last because it measures the filled layout. The width is the panel's, less the side
    // margin that the body's layout leaves on each side. The filter belongs to the card, so no
    // pointer to it is kept.
    new WholeHeight(card, panelWidth - 2 * design::Space::panel);
    return card;
}

// Scrolls the cards so that the widget with the keyboard stays visible after the site list
// changes. It does nothing when the focus is nowhere or outside the scrolled body, in the footer
// for example, which never moves.
void NextSearchPanel::keepFocusInView()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !m_body->widget()->isAncestorOf(focus))
        return;
    // The change may have left a layout pending; applying it now makes the positions read below
    // the new ones. Without it the scroll would aim at where the field used to be.
    m_body->widget()->layout()->activate();
    const QRect at(focus->mapTo(m_body->viewport(), QPoint(0, 0)), focus->size());
    m_body->verticalScrollBar()->setValue(design::MoreBelowHint::clearValue(m_body, at));
}

QWidget *NextSearchPanel::makePendingCard()
{
    auto *card = new design::RoundedSurface(16, Theme::surface(), this);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(design::around(design::Space::card));
    column->setSpacing(design::Space::row);

    auto *head = new QHBoxLayout;
    m_pendingHead = sectionLabel(QString(), card);
    head->addWidget(m_pendingHead);
    head->addStretch(1);
    const auto accent = design::AccentPalette::of(m_context.design.accent.value());
    m_studyAll = new design::TextAction(m_context.design, tr("Tout étudier maintenant"), Type::detailStrong.font(),
                                        accent.deep, card);
    // The topics are gathered at the click, not when the card is built, so the study covers what
    // is pending at that moment.
    connect(m_studyAll, &QAbstractButton::clicked, this,
            [this] { study(NextSearchState::pendingTopics(m_context.topics)); });
    head->addWidget(m_studyAll);
    column->addLayout(head);

    auto *add = new QHBoxLayout;
    add->setSpacing(design::Space::item);
    m_addField = new design::PanelField(m_context.design, card);
    m_addField->setPlaceholderText(tr("Colle un lien ou tape une idée…"));
    m_addField->setAccessibleName(m_addField->placeholderText());
    m_addField->setFixedHeight(36);
    m_addField->setLeadingSymbol(QStringLiteral("plus"));
    m_add = new design::TextAction(m_context.design, tr("Ajouter"), Type::detailStrong.font(), Theme::ink(), card);
    m_add->setPlate(design::TextAction::Plate{Theme::fill(), Theme::fill(), 16, 36});
    // The field starts empty and emits no textChanged for that, so the first state of the button
    // has to be set by hand.
    m_add->setEnabled(false);
    connect(m_addField, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_add->setEnabled(NextSearchState::canAdd(text)); });
    // Return reaches addItem even while the button is disabled, which is why addItem checks the
    // text again itself.
    connect(m_addField, &QLineEdit::returnPressed, this, &NextSearchPanel::addItem);
    connect(m_add, &QAbstractButton::clicked, this, &NextSearchPanel::addItem);
    add->addWidget(m_addField, 1);
    add->addWidget(m_add);
    column->addLayout(add);

    // The list works on this model by reference, so the model has to exist first. The panel owns
    // it and refreshPending fills it.
    m_pending = new PendingItems(this);
    m_pendingList = new PendingList(m_context, *m_pending, card);
    // A row knows only what it shows: the study takes the stored topic.
    connect(m_pendingList, &PendingList::studyRequested, this, [this](const Topic &one) {
        // The topic may have been removed or studied since its row was drawn. It is looked up by
        // id, and nothing happens unless it is still stored and pending.
        if (const auto stored = m_context.topics.topic(one.id); stored && stored->status == TopicStatus::pending)
            study({*stored});
    });
    design::MoreBelowHint::attach(m_context.design, m_pendingList);
    column->addWidget(m_pendingList, 1);

    // The list above and this empty state both take the card's spare height, but refreshPending
    // shows only one of them at a time.
    m_empty = new QWidget(card);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setContentsMargins(0, design::Space::tight, 0, 0);
    emptyColumn->setSpacing(design::Space::tight);
    emptyColumn->addWidget(plainLabel(tr("Rien en attente."), Type::bodyStrong.font(), m_empty));
    m_emptyText = new QLabel(m_empty);
    // Rich text, because the sentence sets the shortcut in bold. Anything inserted into it must be
    // escaped first.
    m_emptyText->setTextFormat(Qt::RichText);
    m_emptyText->setWordWrap(true);
    m_emptyText->setFont(Type::detail.font());
    m_emptyText->setForegroundRole(design::Theme::secondaryRole);
    emptyColumn->addWidget(m_emptyText);
    emptyColumn->addStretch(1);
    column->addWidget(m_empty, 1);
    new EmptyStateFit(m_empty, m_emptyText);
    return card;
}

QWidget *NextSearchPanel::makeFooter()
{
    auto *footer = new QWidget(this);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(design::Space::panel, design::Space::row, design::Space::panel, design::Space::block);
    m_footer = plainLabel(QString(), Type::note.font(), footer);
    m_footer->setForegroundRole(design::Theme::faintRole);
    row->addWidget(m_footer, 1);
    auto *done = new design::TextAction(m_context.design, tr("Terminé"), Type::bodyStrong.font(),
                                        design::DynamicColor::of(u"#FFFFFF", u"#FFFFFF"), footer);
    // The plate takes a fixed accent colour and the label is given white for both of its values,
    // so the two stay matched.
    const QColor fixed = design::AccentPalette::fixedColor(m_context.design.accent.value());
    const auto fill = design::DynamicColor::fixed(fixed);
    done->setPlate(design::TextAction::Plate{fill, fill, 18, 30});
    connect(done, &QAbstractButton::clicked, this, &NextSearchPanel::closeRequested);
    row->addWidget(done);
    return footer;
}

// Rewrites the header from the engine, the schedule and the clock, and enables or disables the
// pending card's study actions too, since they depend on the same engine state. It keeps nothing
// from the previous call, so it can run at any time once the widgets exist.
void NextSearchPanel::refreshHeader()
{
    // Running and busy are kept apart. Running changes the mascot, the title and the button's
    // label; being busy without running only disables the actions, so the title still reads
    // "PROCHAINE FOUILLE" and the button "Fouiller maintenant", greyed out.
    const bool running = m_context.engine.phase().isRunning();
    m_mascot->setMood(running ? design::Mascot::Mood::Loader : design::Mascot::Mood::Repos);
    m_title->setText(running ? tr("FOUILLE EN COURS") : tr("PROCHAINE FOUILLE"));
    m_title->setAccessibleName(m_title->text());
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText,
                          design::AccentPalette::of(m_context.design.accent.value()).deep.in(*this));
    m_title->setPalette(titlePalette);
    // The date the loop will keep: the same answer as the loop, the widget and the week tile.
    const QDateTime now = m_context.clock.now();
    const Schedule &schedule = m_context.preferences.schedule();
    const QDateTime next = nextSearch(schedule, m_context.engine.lastSearch(), now).shown;
    m_date->setText(NextSearchState::dateLabel(next, schedule));
    m_subtitle->setText(NextSearchState::relativeLine(next, now));
    m_run->setLabel(running ? tr("En cours…") : tr("Fouiller maintenant"));
    m_run->setEnabled(!running && !m_context.engine.isBusy());
    const bool busy = running || m_context.engine.isBusy();
    m_studyAll->setEnabled(!busy);
    m_pendingList->setStudyEnabled(!busy);
}

// Rebuilds the whole row of chips in a fixed order: projects, interests, applications, radius.
// Pointers to earlier chips are dead after this call.
void NextSearchPanel::refreshScope()
{
    // takeAt hands the item to the caller, and a layout item does not own its widget, so both are
    // deleted. The chips go at once, not later: a chip's click handler must not come here
    // directly. openApps respects this, since its read ends in a later event.
    while (QLayoutItem *item = m_scope->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget *host = m_scope->parentWidget();
    const design::Environment &env = m_context.design;
    const Preferences &prefs = m_context.preferences;
    const auto green = design::GalleryColors::of(Gallery::stack);
    for (const QString &name : prefs.projectNames()) {
        // A project without an entry shows its name alone: its count has not arrived yet, or no
        // manifest could be read. A count of 0 is an entry and is shown as such.
        const auto count = m_dependencies.constFind(name);
        m_scope->addWidget(new ScopeChip(
            env, green, QStringLiteral("folder.fill"), name,
            count == m_dependencies.cend() ? QString() : tr("%n dépendances", nullptr, int(*count)), host));
    }
    const auto violet = design::GalleryColors::of(Gallery::suggestion);
    for (const QString &interest : prefs.interests())
        m_scope->addWidget(new ScopeChip(env, violet, QStringLiteral("sparkle"), interest, QString(), host));
    // Until the first read ends the count stays blank, because counting an empty list would show a
    // wrong figure. Afterwards it is worked out from the applications found and the three
    // preference lists.
    auto *apps = new ScopeChip(env, std::nullopt, QStringLiteral("square.grid.2x2.fill"), tr("Tes apps"),
                               m_appsLoaded ? QString::number(NextSearchState::appsCount(
                                                  m_apps, prefs.excludedApps(), prefs.keptApps(), prefs.addedTools()))
                                            : QString(),
                               host);
    // This name is how appsChip finds the chip again after each rebuild; changing it here alone
    // would leave the editor without an anchor.
    apps->setObjectName(QStringLiteral("appsChip"));
    apps->setClickable(true);
    apps->setToolTip(tr("Choisir les apps et les outils dont je tiens compte"));
    connect(apps, &QAbstractButton::clicked, this, &NextSearchPanel::openApps);
    m_scope->addWidget(apps);
    m_scope->addWidget(new ScopeChip(env, std::nullopt, QStringLiteral("scope"), tr("Rayon"),
                                     NextSearchState::radiusDetail(prefs.radiusLevel(), AppLanguage::current()), host));
    if (m_trust)
        m_trust->refresh();
}

// Lists the chips in the order they are laid out. The pointers last only until the next
// refreshScope.
QList<ScopeChip *> NextSearchPanel::scopeChips() const
{
    QList<ScopeChip *> chips;
    for (int index = 0; index < m_scope->count(); ++index) {
        if (auto *chip = qobject_cast<ScopeChip *>(m_scope->itemAt(index)->widget()))
            chips.append(chip);
    }
    return chips;
}

// Looks the chip up each time instead of storing it, because refreshScope replaces it. The answer
// is null when no chip has been built yet.
ScopeChip *NextSearchPanel::appsChip() const
{
    return m_scope->parentWidget()->findChild<ScopeChip *>(QStringLiteral("appsChip"));
}

// Starts a read of the applications and returns at once; the chips, and the editor if asked for,
// follow when it ends. If read 1 ends after read 2 was started, 1 no longer equals the generation
// 2 and its result is ignored, along with its wish to open the editor. Two quick clicks therefore
// open one editor.
void NextSearchPanel::loadApps(bool thenOpenEditor)
{
    // The applications are read off the interface thread (a scan of the desktop entries); a
    // read that finishes after a newer one started is dropped.
    const quint64 generation = ++m_appsGeneration;
    auto *watcher = new QFutureWatcher<QList<Discovery::App>>(this);
    // Connected before setFuture, so that even a read that ends immediately is heard.
    connect(watcher, &QFutureWatcher<QList<Discovery::App>>::finished, this,
            [this, watcher, generation, thenOpenEditor] {
                // The hand-over and the watcher's deletion come before the generation test, so
                // they also happen for a read that is dropped.
                base::handOverTaken(&base::qtQueues); // the scan's end
                watcher->deleteLater();
                if (generation != m_appsGeneration)
                    return;
                m_apps = watcher->result();
                m_appsLoaded = true;
                ++m_appReads;
                refreshScope();
                if (thenOpenEditor)
                    showAppsEditor();
            });
    watcher->setFuture(QtConcurrent::run(base::handedOver(m_appSource)));
}

// The chip works as a toggle: it closes an open editor, or reads the applications afresh before
// opening one, so that a newly installed application is in the grid. This relies on m_appsEditor
// being null once the popover is gone.
void NextSearchPanel::openApps()
{
    if (m_appsEditor) {
        m_appsEditor->close();
        return;
    }
    loadApps(true);
}

// Builds the editor from m_apps as last read, so it is meant to be called at the end of a read, as
// loadApps does.
void NextSearchPanel::showAppsEditor()
{
    auto *editor = new QWidget;
    editor->setObjectName(QStringLiteral("appsEditor"));
    editor->setAccessibleName(tr("Tes apps"));
    auto *column = new QVBoxLayout(editor);
    column->setContentsMargins(design::around(design::Space::card));
    column->setSpacing(design::Space::group);
    auto *head = new QHBoxLayout;
    head->addWidget(plainLabel(tr("Tes apps"), Type::bodyBold.font(), editor));
    head->addStretch(1);
    auto *hint = plainLabel(tr("clique pour écarter"), Type::footnote.font(), editor);
    QPalette faint = hint->palette();
    faint.setColor(QPalette::WindowText, Theme::inkTertiary().in(*this));
    hint->setPalette(faint);
    head->addWidget(hint);
    column->addLayout(head);

    auto *scroll = new QScrollArea(editor);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An always visible bar takes the same width whether or not the grid overflows, so the height
    // worked out below stays right.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setVerticalScrollBar(new design::SlimScrollBar(scroll));
    scroll->setFixedWidth(340);
    // The territory's own grid, bound to the settings: a click sets an application aside or
    // takes it back, the tools part adds and removes tools; the chip's count follows at once.
    auto *grid = new common::AppsGrid(m_context, m_apps, scroll);
    grid->setObjectName(QStringLiteral("appsGrid"));
    scroll->setWidget(grid);
    // The grid is measured at the width the bar leaves: with a bar of 10, that is 330. A grid
    // needing 180 gives a popover area of 180; one needing 520 is held at 300 and scrolls. The
    // custom bar must be in place before this line, since its size hint is used.
    scroll->setFixedHeight(std::min(300, grid->heightForWidth(340 - scroll->verticalScrollBar()->sizeHint().width())));
    column->addWidget(scroll);
    auto *popover = new design::Popover(editor);
    popover->setMotion(&m_context.design.motion);
    m_appsEditor = popover;
    // Fetched only now, because the refreshScope that ran just before in loadApps replaced the
    // chip that was clicked.
    if (ScopeChip *chip = appsChip())
        popover->open(chip, design::Popover::Side::below);
}

// Brings the pending card and the footer in line with the stored topics. It runs when the topics
// change and also when the capture shortcut does, since the empty state's text quotes it.
void NextSearchPanel::refreshPending()
{
    const QList<PendingItem> pending = PendingItems::of(m_context.topics);
    // Capitalised again on each change, because sectionLabel did so only for the text it was given
    // at first.
    m_pendingHead->setText(tr("Ce que tu m’as confié · %1").arg(pending.size()).toUpper());
    m_studyAll->setVisible(!pending.isEmpty());
    m_footer->setText(NextSearchState::footerHint(!pending.isEmpty()));
    // The list keeps its live rows by topic id: a row being edited keeps its field.
    m_pending->setItems(pending);

    // The text goes into rich text: a shortcut containing "<" would otherwise be read as the start
    // of a tag, and is written "&lt;" instead.
    const QString shortcut = design::shortcutText(m_context.preferences.captureShortcut()).toHtmlEscaped();
    m_emptyText->setText(tr("Un lien, un fichier ou une idée à creuser : ajoute-le ici, avec <b>%1</b> ou depuis "
                            "l’icône de pelko. Je l’étudierai à cette fouille.")
                             .arg(shortcut));
    m_pendingList->setVisible(!pending.isEmpty());
    m_empty->setVisible(pending.isEmpty());
    // The header's refresh also sets the study actions again, so the list just changed follows the
    // engine's present state.
    refreshHeader();
}

// Empty as long as the list has not been built.
QList<PendingRow *> NextSearchPanel::rows() const
{
    return m_pendingList ? m_pendingList->rows() : QList<PendingRow *>();
}

QString NextSearchPanel::subtitle() const
{
    return m_subtitle->text();
}
QString NextSearchPanel::dateText() const
{
    return m_date->text();
}
QString NextSearchPanel::footerText() const
{
    return m_footer->text();
}

// Reached from Return and from the button. Text that gives no item leaves the field untouched, so
// the person can correct it.
void NextSearchPanel::addItem()
{
    const auto item = NextSearchState::pendingFromText(m_addField->text(), m_context.clock.now());
    if (!item)
        return;
    // An item added from the field comes in with the quick animation (a dropped one at once).
    m_pendingList->animateNextChange();
    // The animation is asked for first because it applies to the list's next change, which this
    // command may bring about before it returns. Clearing the field then emits textChanged, which
    // sets the button's state again.
    m_context.commands.addPending({*item});
    m_addField->clear();
}

// Adds whatever topics the dropped addresses give and tells whether there were any, so that
// dropEvent accepts only a drop that was used.
bool NextSearchPanel::addDropped(const QList<QUrl> &urls)
{
    const QList<Topic> items = NextSearchState::pendingFromDrop(urls, m_context.clock.now());
    if (items.isEmpty())
        return false;
    m_context.commands.addPending(items);
    return true;
}

void NextSearchPanel::study(const QList<Topic> &topics)
{
    m_context.commands.studyNow(topics);
}

// Counts each project's dependencies on a worker thread, then rebuilds the chips. As in loadApps,
// the generation makes a late result of an older read harmless.
void NextSearchPanel::loadDependencies()
{
    // Read off the interface thread; a read that finishes after a newer one started is dropped.
    const quint64 generation = ++m_dependencyGeneration;
    // Projects and access gate are taken here, on the interface thread, and captured by value, so
    // the worker never touches the preferences while they may be changing.
    const QMap<QString, QUrl> projects = m_context.preferences.projects();
    const AccessGate gate = AccessGate::of(m_context.preferences);
    auto *watcher = new QFutureWatcher<QMap<QString, int>>(this);
    connect(watcher, &QFutureWatcher<QMap<QString, int>>::finished, this, [this, watcher, generation] {
        base::handOverTaken(&base::qtQueues); // the count's end
        watcher->deleteLater();
        if (generation != m_dependencyGeneration)
            return;
        m_dependencies = watcher->result();
        refreshScope();
    });
    watcher->setFuture(QtConcurrent::run(base::handedOver([projects, gate] {
        QMap<QString, int> counts;
        for (auto it = projects.cbegin(); it != projects.cend(); ++it) {
            // A project whose manifest cannot be read gets no entry, which refreshScope shows as a
            // chip without a count.
            if (const auto manifest = Manifest::read(it.value().toLocalFile(), gate))
                counts.insert(it.key(), manifest->dependencyCount());
        }
        return counts;
    })));
    // Does not wait for the counts: a project just added gets its chip immediately, with no
    // figure, while the others keep the counts of the previous read. The figure comes with the
    // second refresh, at the end of this one.
    refreshScope();
}

// Toggles the schedule editor under the date, in the same way as the applications' editor. Nothing
// is read back from the editor here: the header follows the preferences' scheduleChanged signal.
void NextSearchPanel::toggleScheduleEditor()
{
    if (m_scheduleEditor) {
        m_scheduleEditor->close();
        return;
    }
    auto *editor = new QWidget;
    editor->setObjectName(QStringLiteral("scheduleEditor"));
    editor->setAccessibleName(ScheduleEditor::tr("Passages du pelko"));
    auto *column = new QVBoxLayout(editor);
    column->setContentsMargins(design::around(design::Space::card));
    column->addWidget(new ScheduleEditor(m_context.design, m_context.preferences, editor));
    auto *popover = new design::Popover(editor);
    popover->setMotion(&m_context.design.motion);
    m_scheduleEditor = popover;
    popover->open(m_date, design::Popover::Side::below);
}

void NextSearchPanel::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the panel. Return does too, except in the add field: a line edit lets Return
    // go on to its parent after emitting returnPressed, so without this test adding an item would
    // also close the panel.
    if (event->key() == Qt::Key_Escape ||
        ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_addField->hasFocus())) {
        emit closeRequested();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NextSearchPanel::paintEvent(QPaintEvent *)
{
    // Opaque: the window's own backdrop, never the screen underneath seen through.
    QPainter painter(this);
    design::MistBackground::paintPanel(painter, *this, 18);
    platform::tracePainted("next search panel", m_pending->rowCount());
}

void NextSearchPanel::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the presence of addresses is checked while the drag enters; whether they give a topic
    // is decided at the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void NextSearchPanel::dropEvent(QDropEvent *event)
{
    if (addDropped(event->mimeData()->urls()))
        event->acceptProposedAction();
}

} // namespace pelko::ui::nextsearch

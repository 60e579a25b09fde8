#include "ui/main/SectionStack.h"

#include "agent/AgentEngine.h"
#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/AccessibleRegion.h"
#include "design/Announcer.h"
#include "design/EmptyState.h"
#include "design/HiddenLayout.h"
#include "model/Clock.h"
#include "model/NextSearch.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"
#include "model/file/TopicFileSync.h"
#include "search/SearchEngine.h"
#include "ui/common/KeptScreen.h"
#include "ui/common/SectionScreen.h"
#include "ui/main/ScreenRegistry.h"
#include "ui/main/SearchResults.h"

#include <QApplication>

#include <optional>
#include <utility>

namespace pelko::ui::main {

using app::AppSection;

namespace {

// A screen is a region of its own, named by its section: a screen reader names the section as the
// keyboard comes into it, from the sidebar as from another section's screen.
void tellAsSection(QWidget *screen, AppSection section)
{
    screen->setAccessibleName(app::Sections::title(section));
    design::tellAsRegion(screen);
}

// The section and the status of the topics a list screen shows; none for the other screens.
std::optional<std::pair<AppSection, TopicStatus>> listed(SwitchScreen screen)
{
    switch (screen) {
    case SwitchScreen::inboxList: return std::pair(AppSection::inbox, TopicStatus::inbox);
    case SwitchScreen::programList: return std::pair(AppSection::program, TopicStatus::program);
    case SwitchScreen::reserveList: return std::pair(AppSection::reserve, TopicStatus::reserve);
    case SwitchScreen::libraryList: return std::pair(AppSection::library, TopicStatus::done);
    default: return std::nullopt;
    }
}

// The section whose screen is kept alive for `screen`; none for a screen made each time.
std::optional<AppSection> livingFor(SwitchScreen screen)
{
    if (screen == SwitchScreen::territory)
        return AppSection::territory;
    if (const auto list = listed(screen))
        return list->first;
    return std::nullopt;
}

// The screen may be the one acting right now (its last topic decided empties the section): it
// goes once that action has returned.
void retire(QWidget *screen)
{
    if (!screen)
        return;
    screen->hide();
    screen->deleteLater();
}

bool holds(const QWidget *screen)
{
    const QWidget *focus = QApplication::focusWidget();
    return screen && focus && (focus == screen || screen->isAncestorOf(focus));
}

} // namespace

SectionStack::SectionStack(const app::AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("contentLayer"));
    m_make.setSingleShot(true);
    m_make.setInterval(0);
    connect(&m_make, &QTimer::timeout, this, [this] {
        const auto toMake = std::exchange(m_toMake, std::nullopt);
        if (!toMake)
            return;
        m_layOutScreen = keep(toMake->first, toMake->second);
        if (auto *kept = dynamic_cast<common::KeptScreen *>(m_layOutScreen.data()))
            kept->catchUpAhead();
        m_layOut.start();
    });
    m_layOut.setSingleShot(true);
    m_layOut.setInterval(layOutAfterMs);
    connect(&m_layOut, &QTimer::timeout, this, [this] {
        if (m_layOutScreen && m_layOutScreen != m_screen)
            design::layOutHidden(*m_layOutScreen);
    });
}

SearchResults *SectionStack::searchResults() const
{
    return m_screenIsSearch ? qobject_cast<SearchResults *>(m_screen.data()) : nullptr;
}

design::EmptyState *SectionStack::emptyState() const
{
    return qobject_cast<design::EmptyState *>(m_screen.data());
}

SwitchInputs SectionStack::switchInputs(AppSection section) const
{
    SwitchInputs in;
    in.section = section;
    const TopicList &topics = m_context.topics;
    const std::pair<TopicStatus, qsizetype *> counts[] = {{TopicStatus::inbox, &in.inbox},
                                                          {TopicStatus::program, &in.program},
                                                          {TopicStatus::reserve, &in.reserve},
                                                          {TopicStatus::done, &in.library}};
    // A section that lists topics shows its list whenever it holds one: the rest only chooses
    // among its empty states, and reading the week's minutes goes through every topic's dates.
    const std::optional<TopicStatus> own = app::Sections::status(section);
    if (!own)
        return in;
    for (const auto &[status, count] : counts) {
        if (status != *own)
            continue;
        *count = topics.count(status);
        if (*count >= 1)
            return in;
    }
    for (const auto &[status, count] : counts)
        *count = topics.count(status);
    const QDateTime now = m_context.clock.now();
    in.running = m_context.engine.phase().isRunning();
    in.doneMinutes = topics.doneMinutes(now);
    in.budgetMinutes = m_context.preferences.weeklyMinutes();
    in.nextSearchLabel =
        Schedule::label(nextSearch(m_context.preferences.schedule(), m_context.engine.lastSearch(), now).shown);
    const TopicFileSync &file = m_context.topicFile;
    in.startedOver = !file.setAsidePath().isEmpty() && file.setAsideReason() == TopicFileSync::SetAside::unreadable &&
        topics.size() == 0;
    return in;
}

void SectionStack::choose(bool search, AppSection section)
{
    QWidget *coming = nullptr;
    if (search) {
        if (!m_screenIsSearch || !m_screen) {
            release(m_screen);
            coming = make(true, section, m_choice);
            m_screenIsSearch = true;
        }
    } else {
        const SwitchChoice choice = SwitchChoice::choose(switchInputs(section));
        const bool same =
            !m_screenIsSearch && m_screen && choice.screen == m_choice.screen && choice.empty == m_choice.empty;
        if (!same) {
            release(m_screen);
            m_screenIsSearch = false;
            m_choice = choice;
            coming = choice.empty ? nullptr : keep(section, choice.screen);
            if (!coming)
                coming = make(false, section, choice);
        }
    }
    if (coming) {
        if (!search && m_choice.screen != SwitchScreen::territory)
            tellAsSection(coming, section);
        // In its place before it shows: it is laid out once, at its size.
        m_screen = coming;
        design::ContentInsets::apply(coming, m_insets);
        coming->setGeometry(screenRect(coming));
        coming->show();
    }
    releaseEmptied();
}

void SectionStack::prepare(AppSection section)
{
    // A search shows its results; a card enlarged would be read in the mode the swap ends.
    if (app::UiState::hasQuery(m_context.ui.query()) || m_context.ui.expanded())
        return;
    const SwitchChoice choice = SwitchChoice::choose(switchInputs(section));
    if (choice.empty)
        return;
    // A list whose topics are still on their way (a start's part of the list lacks them) is made
    // at the swap: made now, it would take its rows with every other one in the turn the whole
    // list comes in. The territory lists no topics.
    const auto list = listed(choice.screen);
    const bool territory = choice.screen == SwitchScreen::territory;
    if (territory || (list && !WholeListWait::lacks(m_context.topics, list->second))) {
        // Made on the turn after the key, then caught up and laid out on turns of the fade (whose
        // frames now draw only a picture), not at the swap.
        m_toMake = std::pair(section, choice.screen);
        m_make.start();
    }
}

QWidget *SectionStack::make(bool search, AppSection section, const SwitchChoice &choice)
{
    if (search) {
        return new SearchResults(
            m_context, m_context.searchIndex,
            [this](AppSection found, const QUuid &topic) {
                m_context.ui.setRequestedSection(found);
                m_context.ui.setQuery(QString());
                m_context.ui.setRequestedTopic(topic);
                // The keyboard passes through the sidebar and the screen on its way to the row, so a
                // screen reader names the row alone: where the topic was found is said after it.
                design::Announcer::sayOnceQuiet(this, tr("Ouvert dans %1").arg(app::Sections::title(found)));
            },
            this);
    }
    if (choice.empty) {
        auto *empty = new design::EmptyState(m_context.design, *choice.empty, this);
        empty->setOnPrimary([this, action = choice.onPrimary] { runEmptyAction(action); });
        empty->setOnLink([this, action = choice.onLink] { runEmptyAction(action); });
        return empty;
    }
    return ScreenRegistry::section(section)(m_context, this);
}

QRect SectionStack::screenRect(const QWidget *screen) const
{
    // Empty states stand below the header and keep clear of the bottom.
    const bool empty = qobject_cast<const design::EmptyState *>(screen) != nullptr;
    return empty ? rect().adjusted(0, design::ContentInsets::defaultTop, 0, -72) : rect();
}

QWidget *SectionStack::livingScreen(SwitchScreen screen) const
{
    const auto found = m_living.find(screen);
    return found == m_living.end() ? nullptr : found->second.data();
}

QWidget *SectionStack::keep(AppSection section, SwitchScreen screen)
{
    if (livingFor(screen) != section)
        return nullptr;
    if (QWidget *kept = livingScreen(screen))
        return kept;
    QWidget *made = ScreenRegistry::section(section)(m_context, this);
    made->hide(); // until its section shows, also when the area itself is not on show yet
    design::ContentInsets::apply(made, m_insets);
    made->setGeometry(screenRect(made));
    m_living[screen] = made;
    if (!listed(screen)) {
        tellAsSection(made, section);
        return made;
    }
    ++m_made;
    emit screenMade(made);
    return made;
}

void SectionStack::release(QWidget *screen)
{
    if (!screen)
        return;
    for (auto it = m_living.begin(); it != m_living.end(); ++it) {
        if (it->second != screen)
            continue;
        const auto list = listed(it->first);
        if (list && m_context.topics.count(list->second) == 0) {
            m_living.erase(it); // nothing left to list: it goes
            break;
        }
        screen->hide();
        if (auto *section = qobject_cast<common::SectionScreen *>(screen))
            section->startAfresh();
        return;
    }
    retire(screen);
}

void SectionStack::releaseEmptied()
{
    for (auto it = m_living.begin(); it != m_living.end();) {
        QWidget *kept = it->second;
        const auto list = listed(it->first);
        if (!kept || (list && kept != m_screen && m_context.topics.count(list->second) == 0)) {
            retire(kept);
            it = m_living.erase(it);
        } else {
            ++it;
        }
    }
}

void SectionStack::setInsets(const design::ContentInsets &insets)
{
    m_insets = insets;
    design::ContentInsets::apply(this, insets);
    if (m_screen)
        design::ContentInsets::apply(m_screen, insets);
    for (const auto &[kind, kept] : m_living) {
        if (kept && kept != m_screen)
            design::ContentInsets::apply(kept, insets);
    }
}

bool SectionStack::holdsKeyboard() const
{
    return holds(m_screen);
}

bool SectionStack::focusScreen()
{
    QWidget *screen = m_screen;
    if (!screen || m_screenIsSearch)
        return false;
    if (screen->focusPolicy() & Qt::TabFocus) {
        screen->setFocus(Qt::OtherFocusReason);
        return true;
    }
    for (QWidget *w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
        if (!screen->isAncestorOf(w))
            break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(screen) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

void SectionStack::place(const QRect &rect)
{
    setGeometry(rect);
    if (m_screen)
        m_screen->setGeometry(screenRect(m_screen));
    for (const auto &[kind, kept] : m_living) {
        if (kept && kept != m_screen)
            kept->setGeometry(screenRect(kept));
    }
}

void SectionStack::runEmptyAction(EmptyAction action)
{
    switch (action) {
    case EmptyAction::none: return;
    case EmptyAction::openProgramOrSearch:
        if (m_context.topics.programCount() >= 1)
            m_context.ui.setRequestedSection(AppSection::program);
        else
            m_context.commands.searchNow();
        return;
    case EmptyAction::searchNow: m_context.commands.searchNow(); return;
    case EmptyAction::openReserve: m_context.ui.setRequestedSection(AppSection::reserve); return;
    case EmptyAction::openInbox: m_context.ui.setRequestedSection(AppSection::inbox); return;
    }
}

} // namespace pelko::ui::main

#pragma once

#include "app/AppSection.h"
#include "design/ContentInsets.h"
#include "ui/main/ContentBanner.h"
#include "ui/main/SectionHeader.h"
#include "ui/main/SectionSwitch.h"
#include "ui/main/SwitchFade.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <optional>

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class Banner;
class Tween;
class Veil;
} // namespace pelko::design

namespace pelko::ui::main {

class SearchResults;

// The detail side of the main window. From back to front: the territory screen (made once and
// kept, hidden while another section shows), the section's screen or its empty state, or the
// search results, the section header, and at most one banner. It tells the screen it hosts
// where its content starts (ContentInsets).
//
// A change of section, or a search starting or ending, fades the content out, then swaps it
// 85 ms after the last change of a burst and fades it back in: the screens never animate into
// one another, and a burst of changes swaps once. The fade is a picture of the backdrop laid
// over the live layers (the content, the header, the territory), so their scroll areas never
// come out dark and the new screen takes the keyboard as soon as it is in. It stops short of
// empty (veiledPresence): through a whole burst of keys the screen shown before stays in sight,
// dimmed, and the new one is swapped in under the same veil, never a bare backdrop. Until the swap
// the veil draws a still picture of the layers, taken as the key comes (holdStill), so that the
// frames of the fade draw none of their widgets; the new screen is live from the swap on.
//
// How screens live. The screens that list topics (the inbox, the program, the reserve and the
// library, each a SectionScreen) are kept alive, like the territory: each is made, hidden, the
// first time its section is chosen (at the key, so that its rows and its detail are in by the
// swap; at the swap while a start's part of the list lacks its topics), and a swap only shows one
// and hides the other. A hidden screen follows the store on its
// own idle turns; one left for another section starts afresh, as a new one would. A list screen
// goes when its section has nothing left to list. The other screens (the empty states, the report,
// the search results) are made at the swap and go when another takes their place.
class ContentArea final : public QWidget {
    Q_OBJECT

public:
    static constexpr int swapDelayMs = 85;
    // When, after a key, the screen to show is laid out (between two frames of the fade).
    static constexpr int layOutAfterMs = 20;
    static constexpr int warmAfterMs = SwitchFade::warmAfterMs;
    static constexpr qreal veiledPresence = SwitchFade::veiledPresence;

    // Shows `section` at once.
    ContentArea(const app::AppContext &context, app::AppSection section, QWidget *parent = nullptr);

    // The section chosen in the sidebar (the live one; the displayed one follows after the pause).
    void setSection(app::AppSection section);
    app::AppSection section() const { return m_section; }
    void setSidebarHidden(bool hidden);

    // What is displayed now.
    app::AppSection shownSection() const { return m_shownSection.value_or(m_section); }
    bool shownSearch() const;
    SwitchScreen shownScreen() const { return m_choice.screen; }
    QWidget *shownWidget() const { return m_screen; }
    SearchResults *searchResults() const;
    design::EmptyState *emptyState() const;
    SectionHeader *header() const { return m_header; }
    // Where the window's toolbar stands over the content area (none while it is hidden): the
    // header's first line stops short of it.
    void setToolbarRect(const QRect &rect);
    // Where the header's kicker line would reach with all its text, in the content area's
    // coordinates.
    QRect kickerRect() const;
    design::Banner *banner() const { return m_bannerView; }
    const std::optional<BannerChoice> &bannerChoice() const { return m_banner; }
    // Where the content starts once the banner's arrival or leaving is over, and where it starts
    // now, on the way.
    design::ContentInsets insets() const;
    design::ContentInsets shownInsets() const;
    // The presence of a banner: 0 none, 1 in place; it moves with the panel animation when one
    // arrives or leaves (the content below follows), and the banner slides from the top edge as it
    // fades, or only fades with less motion.
    design::Tween *bannerPresence() const { return m_bannerPresence; }
    // The banner on its way out, while it leaves.
    design::Banner *leavingBanner() const;
    bool narrowHeader() const;
    // How present the content is through a change of section: 1 in place, veiledPresence at the
    // deepest of the fade.
    design::Tween *switchPresence() const { return m_fade.presence(); }
    // The picture of the backdrop over the content while it fades; none at rest.
    design::Veil *veil() const { return m_fade.veil(); }
    // Whether a change waits for the end of its burst to be swapped in.
    bool swapPending() const { return m_pending.isActive(); }
    // How many times the content was swapped (a burst of changes counts once).
    int swaps() const { return m_swaps; }
    // The list screen kept for `screen` (inboxList, programList, reserveList, libraryList); none
    // when it is not made or is gone.
    QWidget *keptScreen(SwitchScreen screen) const;
    // How many list screens were made so far.
    int screensMade() const { return m_made; }

    // Gives the keyboard to the screen displayed; false when it has nothing to take it.
    bool focusContent();
    // Carries out a banner control.
    void run(BannerChoice::Does does);

signals:
    void swapped();
    // A list screen was made (hidden until its section shows).
    void screenMade(QWidget *screen);
    // The screen shown was replaced while it (or the territory) held the keyboard.
    void screenReplaced(bool hadKeyboard);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString changeKey() const;
    void keyMayHaveChanged();
    void swap();
    void evaluate();
    void evaluateScreens();
    // A new screen, hidden, for a search or a section's choice.
    QWidget *makeScreen(bool search, app::AppSection section, const SwitchChoice &choice);
    QRect screenRect(const QWidget *screen) const;
    // The list screen kept for a choice, made (hidden) when there is none yet.
    QWidget *keep(app::AppSection section, SwitchScreen screen);
    // Makes the list screen of the section chosen now, when it has none yet.
    void prepareChosen();
    // A screen that stops being shown: a kept one is hidden (and starts afresh), another goes.
    void release(QWidget *screen);
    // Lets go of the kept screens whose section has nothing left to list.
    void releaseEmptied();
    static bool holdsKeyboard(const QWidget *screen);
    static void retire(QWidget *screen);
    void refreshHeader();
    // Another section's header: its lines are in place at once.
    void replaceHeader();
    HeaderContent headerContent() const;
    void refreshBanner();
    void place();
    void applyInsets();
    void bannerMoved();
    static void retireBanner(design::Banner *banner);
    SwitchInputs switchInputs(app::AppSection section) const;
    void runEmptyAction(EmptyAction action);
    QWidget *territory();

    const app::AppContext &m_context;
    app::AppSection m_section = app::AppSection::inbox;
    std::optional<app::AppSection> m_shownSection;
    std::optional<bool> m_shownSearch;
    bool m_sidebarHidden = false;
    QString m_lastKey;
    QTimer m_pending;
    int m_swaps = 0;

    // The list screens, by the screen of the switch they stand for.
    std::map<SwitchScreen, QPointer<QWidget>> m_kept;
    int m_made = 0;

    QWidget *m_territory = nullptr;
    QWidget *m_contentLayer;
    QPointer<QWidget> m_screen;
    SwitchChoice m_choice{SwitchScreen::inboxList, std::nullopt, EmptyAction::none, EmptyAction::none};
    bool m_screenIsSearch = false;
    SectionHeader *m_header;
    QRect m_toolbarRect;
    design::Tween *m_bannerPresence;
    std::optional<BannerChoice> m_banner;
    design::Banner *m_bannerView = nullptr;
    QPointer<design::Banner> m_leavingBanner;
    bool m_bannerSlides = false; // the running move slides the banner (motion not reduced when it began)
    QString m_setAsideClosed;
    // Last: it lets go of its picture while the area's widgets are all there.
    SwitchFade m_fade;
};

} // namespace pelko::ui::main

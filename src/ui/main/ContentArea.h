#pragma once

#include "app/AppSection.h"
#include "design/ContentInsets.h"
#include "ui/main/ContentBanner.h"
#include "ui/main/SectionHeader.h"
#include "ui/main/SectionStack.h"
#include "ui/main/SectionSwitch.h"
#include "ui/main/SwitchFade.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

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

// The detail side of the main window. From back to front: the section's screen, its empty state or
// the search results (SectionStack, which chooses the screen and keeps those that live on), the
// section header, the fade of a change (SwitchFade) and at most one banner. It tells the screen it
// hosts where its content starts (ContentInsets).
//
// A change of section, or a search starting or ending, fades the content out, then swaps it
// 85 ms after the last change of a burst and fades it back in: the screens never animate into
// one another, and a burst of changes swaps once. The screen chosen is made and laid out ahead,
// hidden, during the fade (SectionStack::prepare), so that the swap only shows it; the new screen
// takes the keyboard from the swap on, and is first drawn on a turn after it, into the picture the
// fade draws on its way in (SwitchFade).
class ContentArea final : public QWidget {
    Q_OBJECT

public:
    static constexpr int swapDelayMs = 85;
    static constexpr int layOutAfterMs = SectionStack::layOutAfterMs;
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
    SwitchScreen shownScreen() const { return m_stack->shownScreen(); }
    QWidget *shownWidget() const { return m_stack->shown(); }
    SearchResults *searchResults() const;
    // The topic the next key acts on while the keyboard is in the list screen displayed, if any.
    std::optional<Topic> keyboardTopic() const;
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
    // The person reaches for another section: the fade's pictures are made ahead, on quiet turns.
    void warmFade() { m_fade.warmAhead(); }
    // Whether the fade's pictures are made (ahead or by a key).
    bool fadeWarm() const { return m_fade.warmed(); }
    // How many times the content was swapped (a burst of changes counts once).
    int swaps() const { return m_swaps; }
    // The screen living on for `screen` (a list or the territory); none when it is not made or is gone.
    QWidget *livingScreen(SwitchScreen screen) const { return m_stack->livingScreen(screen); }
    // How many list screens were made so far.
    int screensMade() const { return m_stack->screensMade(); }

    // Gives the keyboard to the screen displayed; false when it has nothing to take it.
    bool focusContent() { return m_stack->focusScreen(); }
    // Carries out a banner control.
    void run(BannerChoice::Does does);

signals:
    // A change of section fades the content out (at its first key).
    void fadingOut();
    void swapped();
    // A list screen was made (hidden until its section shows).
    void screenMade(QWidget *screen);
    // The screen shown was replaced while it held the keyboard.
    void screenReplaced(bool hadKeyboard);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString changeKey() const;
    void keyMayHaveChanged();
    void swap();
    void evaluate();
    void refreshHeader();
    // Another section's header: its lines are in place at once.
    void replaceHeader();
    HeaderContent headerContent() const;
    void refreshBanner();
    void place();
    void applyInsets();
    void bannerMoved();
    static void retireBanner(design::Banner *banner);

    const app::AppContext &m_context;
    app::AppSection m_section = app::AppSection::inbox;
    std::optional<app::AppSection> m_shownSection;
    std::optional<bool> m_shownSearch;
    bool m_sidebarHidden = false;
    QString m_lastKey;
    QTimer m_pending;
    int m_swaps = 0;
    SectionStack *m_stack;
    SectionHeader *m_header;
    QRect m_toolbarRect;
    design::Tween *m_bannerPresence;
    std::optional<BannerChoice> m_banner;
    design::Banner *m_bannerView = nullptr;
    QPointer<design::Banner> m_leavingBanner;
    bool m_bannerSlides = false; // the running move slides the banner (motion not reduced when it began)
    QString m_setAsideClosed;
    SwitchFade m_fade;
};

} // namespace pelko::ui::main

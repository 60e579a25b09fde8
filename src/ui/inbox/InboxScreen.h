#pragma once

#include "model/Topic.h"
#include "platform/Motion.h"
#include "ui/common/SectionScreen.h"
#include "ui/inbox/TriageDecision.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class QListView;
class QModelIndex;

namespace pelko::design {
class PictureFade;
class Tween;
} // namespace pelko::design

namespace pelko::ui::common {
class TopicListView;
class TriageCard;
class TriageHint;
} // namespace pelko::ui::common

namespace pelko::ui::inbox {

class DecisionGhost;
class InboxRowDelegate;
class TriageBar;

// "À trier": the topics still to sort, grouped by tier on the left, the current one as a large
// card on the right with the triage bar and a hint line under it. The arrows walk the list,
// Space enlarges the card (Escape shrinks it), G, L and X decide. A decision is one change of the
// topic list applied at once; the next topic comes on show and a picture of the decided card
// flies off towards its destination. During the first triage each decision leaves a one-line
// lesson, and emptying the inbox asks for the calibration panel.
class InboxScreen : public common::SectionScreen {
    Q_OBJECT
public:
    static constexpr int minimumList = 400;
    static constexpr int maximumCard = 820;
    static constexpr int cardTopWithoutBanner = 60;
    static constexpr int cardSpacing = 14;
    static constexpr int settleMs = 250; // from the section flash to the end of a decision's sequence

    explicit InboxScreen(const app::AppContext &context, QWidget *parent = nullptr);
    ~InboxScreen() override;

    // topics(): the sorted inbox as shown; current(): the selected topic, else the first.
    // Applies a decision to the topic on show.
    void decide(Decision decision);
    void moveSelection(int step) override;
    void select(const QUuid &id);

    common::TriageCard *card() const { return m_card; }
    // The card made ahead for the topic a decision (or Down) would show next, once the screen
    // was quiet for a moment (right after its first card came the first time).
    common::TriageCard *spare() const;
    TriageBar *bar() const { return m_bar; }
    QListView *list() const;
    // The card leaving after the latest decision, while it flies.
    DecisionGhost *ghost() const;
    // The line under the bar.
    common::TriageHint *hint() const;
    // The keyboard hint of the line outside the first triage.
    static QString fallbackHint(bool expanded);

    // The card on its way in: its picture fading (and growing) in while the card waits hidden.
    design::PictureFade *cardArrival() const;
    // The card as drawn now (it fades and grows in when another topic comes on show).
    qreal cardOpacity() const;
    qreal cardScale() const;
    // The list pane's opacity: it leaves when the card is enlarged and comes back with the list
    // layout, as a picture of itself fading out or in (the panel animation, either setting).
    qreal paneOpacity() const;
    // The list pane's picture on its way out or in; none at rest.
    design::PictureFade *paneFade() const;
    // Whether the card, the layout or the list is still moving.
    bool isMoving() const;

    // From a decision to its end (the calibration hand-off), in milliseconds.
    static int sequenceMs(Decision decision, bool reduceMotion);
    // From a decision to the sidebar flash.
    static int pulseMs(Decision decision, bool reduceMotion);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void showTopics(bool detail, bool moves) override;
    void prepareAhead() override;
    void scrollToTop() override;

private:
    // Where the pieces go in one layout.
    struct Layout {
        QRect pane;
        QRect slot;
        QRect bar;
        QRect hint;
        static Layout between(const Layout &from, const Layout &to, qreal t);
    };
    Layout layoutFor(bool expanded) const;
    // The card's place in its slot (the slot leaves room for its shadow).
    QRect cardRect() const;
    void placeChildren() override;
    void switchLayout();
    void scrollListTo(const QModelIndex &index);
    void arrive(qreal hiddenScale, const platform::MotionCurve &curve);
    void paintPane();
    common::TriageCard *takeSpare(const Topic &topic, bool reading);
    void syncList(bool scroll, bool animated);
    // Shows a topic's card (none: no card); without `moves` it comes at once, as when made.
    void showCard(const std::optional<Topic> &topic, bool moves = true);

    InboxRowDelegate *m_delegate;
    QWidget *m_pane;
    common::TopicListView *m_list;
    QWidget *m_slot;
    common::TriageCard *m_card = nullptr;
    QPointer<common::TriageCard> m_spare;
    TriageBar *m_bar;
    common::TriageHint *m_hint;
    QPointer<DecisionGhost> m_ghost;
    std::optional<QUuid> m_shownId;
    design::Tween *m_switch; // the switch between layouts: 0 where it started, 1 done
    std::optional<Layout> m_switchFrom;
    design::Tween *m_scroll; // the list's scroll position while it moves to the current row
    qsizetype m_count = 0;
};

} // namespace pelko::ui::inbox

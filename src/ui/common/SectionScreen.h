#pragma once

#include "app/TopicListModel.h"
#include "model/Topic.h"
#include "ui/common/KeptScreen.h"

#include <QList>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

namespace pelko {
class WholeListWait;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::common {

// The list-and-card base of the section screens that list topics (the inbox, the program and the
// two shelves): the screen's topics from a query of the topic list, the one chosen last, the topic on
// show, where the content goes (below the content area's top inset, 32 in from the leading edge,
// 8 from the trailing one, 11 above the bottom), a topic asked for elsewhere served when it is one
// of the list's, and the pieces laid out again whenever the window moves the content's top, the
// screen is resized or it shows.
//
// It also holds the one way such a screen comes and lives, for all four:
// - Its rows first, its detail (the inbox's card, the inspector or the reading card) on a turn of
//   its own right after: the two together take longer than a frame. The detail's room is kept
//   meanwhile (detailComing()), and the first detail comes in place, without motion, as it would
//   have shown had it been made with the rows.
// - While a start's part of the topic list lacks the screen's topics (topicsIn() false) it shows its
//   waiting state; the rows come with the whole list (put in order on another thread for a long
//   list, the waiting state kept until they are in), the detail on the turn after.
// - It follows the topics for every screen: each change of the topic list (a decision, an undo, a
//   search adding topics, a brief written) is shown once the list's queries, its rows among them,
//   are up to date (refreshOrPutOff()). A decision taken on the screen is shown once, after it
//   (showOnceAfter()), not at each change it sets off.
// - The content area keeps the screen alive, hidden while another section shows. Hidden, it
//   follows the topics on a turn of its own once they were quiet for hiddenCatchUpMs
//   (refreshOrPutOff()), or at once when its section is chosen again (catchUpAhead()), without any
//   motion (showTopics() is told so) and without taking the keyboard, so that showing it again
//   only shows it: what its detail leaves for later (makeDetailRest()) and the layout each come on
//   a turn of their own after. A screen left for another section starts afresh (no selection, the
//   list at its top), as a new one would.
// - On show and quiet, it prepares what the next key needs (prepareAhead()): at the turn after its
//   detail first came, then each time it was quiet for quietMs.
class SectionScreen : public QWidget, public KeptScreen {
    Q_OBJECT
public:
    static constexpr int leadingMargin = 32;
    static constexpr int trailingMargin = 8;
    static constexpr int bottomMargin = 11;
    static constexpr int columnSpacing = 24;
    static constexpr qreal cardHiddenScale = 0.97; // another topic's card grows in from there
    static constexpr int quietMs = 150;            // quiet time before the work ahead of the next key
    // The same while a screen reader listens: it asks the screen about the row reached for a few
    // tenths of a second after the key, and each question waits for the work ahead to end.
    static constexpr int quietWithReaderMs = 600;
    // How long the topics stay quiet before a hidden screen follows them: past the fade of the
    // section change that hid it, and past a burst of decisions, rather than beside their frames.
    static constexpr int hiddenCatchUpMs = 400;

    // The topics of the screen, in the order of the topic list's query.
    const QList<Topic> &topics() const;
    // The topic chosen last (it may have left the screen's list since).
    std::optional<QUuid> selection() const { return m_selection; }
    // The topic on show: the selected one, else the first; none when the list is empty.
    virtual std::optional<Topic> current() const;
    // Moves the selection `step` topics along the screen's order, kept inside it.
    virtual void moveSelection(int step) = 0;

    // Whether every topic of the screen's query is in the topic list (false while a start's part of the
    // list lacks them).
    bool topicsIn() const;
    // Whether the rows are in: the topics, put in order (on another thread for a long list).
    bool rowsIn() const;
    // Whether the detail waits for its turn (its room is kept in the layout meanwhile).
    bool detailComing() const;
    // Whether the screen follows changes it has not shown yet (hidden, they wait for an idle turn).
    bool isBehind() const { return m_behind; }

    // The screen was left for another section: the next time it shows, it shows as a new one
    // would (no selection, the list at its top, the first topic on show).
    void startAfresh();
    // Its section was chosen again: what it put off while hidden comes on the next turn.
    void catchUpAhead() override;

protected:
    // `inPlaceLimit`: see TopicListModel (the rows of a long list may come a few turns later).
    SectionScreen(const app::AppContext &context, const app::TopicListModel::Query &query, const QString &name,
                  QWidget *parent, std::optional<qsizetype> inPlaceLimit = std::nullopt);

    virtual void placeChildren() = 0;
    // Shows the rows and what goes with them as they are now; with `detail`, the detail of the
    // topic on show too (`moves`: a new one comes with its motion; false: in place, as for the
    // first detail and on a screen hidden, which never moves).
    virtual void showTopics(bool detail, bool moves) = 0;
    // The screen's rows came in with the whole list: it leaves its waiting state.
    virtual void topicsArrived() {}
    // Work done ahead of the next key while the screen is on show and quiet.
    virtual void prepareAhead() {}
    // What the detail of a hidden screen leaves for a turn of its own (the inspector's reading),
    // its pieces placed and shown in the screen; false when it left nothing.
    virtual bool makeDetailRest() { return false; }
    // Back to the top of the list (starting afresh).
    virtual void scrollToTop() {}

    // Shows everything as it is now (the detail only once its turn came), hidden or not: what the
    // person just asked for on the screen (another topic chosen).
    void refresh();
    // Something the screen shows changed (the topics, which the screen follows itself; a setting,
    // the reading mode): refreshed at once while the screen is on show, put off to an idle turn
    // while it is hidden.
    void refreshOrPutOff();
    // Runs `decision` (the selection moved on, a command asked of the road, the reading mode
    // closed) and shows its outcome once, after it: the changes it sets off are not shown one by
    // one meanwhile.
    void showOnceAfter(const std::function<void()> &decision);
    // Gives the keyboard to the screen, unless it is hidden.
    void takeKeyboard();
    // Ends a subclass's construction: serves a topic asked for before, shows the rows, and the
    // detail on its turn.
    void start();

    QRect contentRect() const;
    int contentTop() const;
    bool hasBanner() const;

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    const app::AppContext &m_context;
    app::TopicListModel *m_model;
    std::optional<QUuid> m_selection;

private:
    void serveRequestedTopic();
    void rowsCame();
    void detailTurn();
    void catchUp();
    // quietMs, or quietWithReaderMs while an assistive tool listens.
    static int quietTime();

    WholeListWait *m_whole; // the screen's topics, while a start's part of the topic list lacks them
    bool m_waiting = false; // in its waiting state, until the whole list's rows are in
    // The detail was shown once: later ones come with their motion.
    bool m_detailShown = false;
    bool m_behind = false;
    bool m_deciding = false; // inside showOnceAfter()
    QTimer m_detailTimer;    // the detail's turn: a timer, so that the frames due meanwhile come first
    QTimer m_catchUpTimer;
    QTimer m_quietTimer;
    // Hidden, the turns after the detail's or a catch-up: what the detail left, then the layout of
    // what they made.
    QTimer m_layOutTimer;
};

} // namespace pelko::ui::common

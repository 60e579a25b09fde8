#pragma once

#include "model/Topic.h"
#include "ui/inbox/TriageDecision.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class QLabel;
class QListView;

namespace pelko::app {
struct AppContext;
class TopicListModel;
}

namespace pelko::ui::inbox {

class DecisionGhost;
class InboxRowDelegate;
class TriageBar;
class TriageCard;

// "À trier": the topics still to sort, grouped by tier on the left, the current one as a large
// card on the right with the triage bar and a hint line under it. The arrows walk the list,
// Space enlarges the card (Escape shrinks it), G, L and X decide. A decision is one store
// operation applied at once; the next topic comes on show and a picture of the decided card
// flies off towards its destination. During the first triage each decision leaves a one-line
// lesson, and emptying the inbox asks for the calibration panel.
class InboxScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int leadingMargin = 32;
    static constexpr int trailingMargin = 8;
    static constexpr int bottomMargin = 11;
    static constexpr int columnSpacing = 24;
    static constexpr int minimumList = 400;
    static constexpr int maximumCard = 820;
    static constexpr int cardTopWithoutBanner = 60;
    static constexpr int cardSpacing = 14;
    static constexpr int settleMs = 250; // from the section flash to the end of a decision's sequence

    explicit InboxScreen(const app::AppContext &context, QWidget *parent = nullptr);
    ~InboxScreen() override;

    // The sorted inbox as shown.
    const QList<Topic> &topics() const;
    std::optional<QUuid> selection() const { return m_selection; }
    // The topic on show (the selected one, else the first); none when the inbox is empty.
    std::optional<Topic> current() const;
    // Applies a decision to the topic on show.
    void decide(Decision decision);
    void moveSelection(int step);
    void select(const QUuid &id);

    TriageCard *card() const { return m_card; }
    TriageBar *bar() const { return m_bar; }
    QListView *list() const { return m_list; }
    // The card leaving after the latest decision, while it flies.
    DecisionGhost *ghost() const;
    QString hintText() const;

    // From a decision to its end (the calibration hand-off), in milliseconds.
    static int sequenceMs(Decision decision, bool reduceMotion);
    // From a decision to the sidebar flash.
    static int pulseMs(Decision decision, bool reduceMotion);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeChildren();
    void refresh();
    void syncList(bool scroll);
    void showCard(const std::optional<Topic> &topic);
    void serveRequestedTopic();
    void updateHint();
    int contentTop() const;
    bool hasBanner() const;

    const app::AppContext &m_context;
    app::TopicListModel *m_model;
    InboxRowDelegate *m_delegate;
    QWidget *m_pane;
    QListView *m_list;
    QWidget *m_slot;
    TriageCard *m_card = nullptr;
    TriageBar *m_bar;
    QLabel *m_hint;
    QPointer<DecisionGhost> m_ghost;
    std::optional<QUuid> m_selection;
    std::optional<QUuid> m_shownId;
    qsizetype m_count = 0;
};

} // namespace pelko::ui::inbox

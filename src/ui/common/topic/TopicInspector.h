#pragma once

#include "model/Topic.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class QScrollArea;

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::common {

class TopicHeader;

// The detail panel of one topic beside a list (the program, the reserve, the library): the
// compact topic header, a scrolling body, a hairline and the action area the embedding screen
// gives it, all on the card backdrop. The body is the topic's reading brief when it has one;
// for a kept topic without one, the brief being written (or the failure, with its retry);
// otherwise the topic's own text: title, summary, "Pourquoi pour toi", "Premier pas", sources.
//
// The panel follows the topics (the shown topic's changes, a brief arriving) and the brief
// writer's failures by itself. When a brief arrives the body starts again from the top; other
// changes on show keep the reading position. It decides nothing about actions.
class TopicInspector : public QWidget {
    Q_OBJECT
public:
    enum class Body { none, brief, writing, failed, summary };
    Q_ENUM(Body)
    // The body a topic shows; `failed`: the brief writer's last attempt for it failed.
    static Body bodyFor(const Topic &topic, bool failed);

    static constexpr int bodyTop = 22;
    static constexpr int bodyLeading = 24;
    static constexpr int bodyBottom = 20;
    static constexpr int bodyTrailing = 24;
    static constexpr int fadeHeight = 24;
    static constexpr int actionPadding = 18;

    // `kicker`: the header's small title (nothing: the tier's label).
    TopicInspector(const app::AppContext &context, const QUuid &id, std::optional<QString> kicker = std::nullopt,
                   QWidget *parent = nullptr);

    // Shows another topic (an unknown or null identifier shows an empty panel).
    void setTopicId(const QUuid &id);
    QUuid topicId() const { return m_id; }
    // The header's kicker (nothing: the tier's label).
    void setKicker(std::optional<QString> kicker);
    // The action area below the hairline; the inspector takes it over (null: none). The
    // previous one is deleted.
    void setActions(QWidget *actions);
    QWidget *actions() const { return m_actions; }

    // The topic shown, as the topic list had it at the last update.
    const std::optional<Topic> &topic() const { return m_topic; }
    Body body() const { return m_body; }
    TopicHeader *header() const { return m_header; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The fade over the last pixels of the scroll area.
    QWidget *bottomFade() const { return m_fade; }
    QWidget *bodyWidget() const;

    // The body is made while the panel is on show, and when the panel shows without one. Off
    // screen a change only lets the body go: its texts are laid out once, at the panel's width,
    // when it shows or when told.

    // Makes the body now, at the panel's place, unless it has one (a panel placed and shown inside
    // a screen still hidden, which tells it when); false when it made none.
    bool makeBody();

signals:
    // The body was built anew (another kind, or the same kind for a changed topic).
    void bodyChanged(pelko::ui::common::TopicInspector::Body body);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeFade();
    void makeHeader(const Topic &topic);
    void refresh();
    // Makes the body now while the panel is on show; lets it go otherwise.
    void rebuildBody(bool fromTop);
    void placeBody(bool fromTop);
    void dropBody();
    QWidget *bodyOf(const Topic &topic, Body body);
    QWidget *makeSummary(const Topic &topic);
    void makeScrollArea();

    const app::AppContext &m_context;
    QUuid m_id;
    std::optional<QString> m_kicker;
    std::optional<Topic> m_topic;
    Body m_body = Body::none;
    TopicHeader *m_header = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_fade = nullptr;
    QWidget *m_divider = nullptr;
    QWidget *m_actionArea = nullptr;
    QPointer<QWidget> m_actions;
};

} // namespace pelko::ui::common

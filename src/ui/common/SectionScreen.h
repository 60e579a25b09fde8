#pragma once

#include "app/TopicListModel.h"
#include "model/Topic.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <optional>

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::common {

// The list-and-card base of the section screens that list topics (the inbox, the program and the
// two shelves): the screen's topics from a query of the store, the one chosen last, the topic on
// show, where the content goes (below the content area's top inset, 32 in from the leading edge,
// 8 from the trailing one, 11 above the bottom), a topic asked for elsewhere served when it is one
// of the list's, and the pieces laid out again whenever the window moves the content's top, the
// screen is resized or it shows.
class SectionScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int leadingMargin = 32;
    static constexpr int trailingMargin = 8;
    static constexpr int bottomMargin = 11;
    static constexpr int columnSpacing = 24;
    static constexpr qreal cardHiddenScale = 0.97; // another topic's card grows in from there

    // The topics of the screen, in the store query's order.
    const QList<Topic> &topics() const;
    // The topic chosen last (it may have left the screen's list since).
    std::optional<QUuid> selection() const { return m_selection; }
    // The topic on show: the selected one, else the first; none when the list is empty.
    virtual std::optional<Topic> current() const;
    // Moves the selection `step` topics along the screen's order, kept inside it.
    virtual void moveSelection(int step) = 0;

protected:
    // `inPlaceLimit`: see TopicListModel (the rows of a long list may come a few turns later).
    SectionScreen(const app::AppContext &context, const app::TopicListModel::Query &query, const QString &name,
                  QWidget *parent, std::optional<qsizetype> inPlaceLimit = std::nullopt);

    virtual void placeChildren() = 0;
    // Shows the list and the topic on show as they are now.
    virtual void refresh() = 0;
    // Ends a subclass's construction: serves a topic asked for before, and shows the list.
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
};

} // namespace pelko::ui::common

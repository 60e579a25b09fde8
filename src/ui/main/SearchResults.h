#pragma once

#include "app/AppSection.h"
#include "model/TopicSearch.h"

#include <QAbstractListModel>
#include <QWidget>

#include <functional>

class QListView;
class QStackedLayout;

namespace pelko {
class WholeListWait;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::main {

// The section a search group opens and its title ("À trier", "En attente d’étude"…).
app::AppSection sectionOfSearchGroup(TopicStatus status);
QString searchGroupTitle(TopicStatus status);

// The rows of the results list: for each group its header ("À TRIER 3"), then its topics.
class SearchResultsModel final : public QAbstractListModel {
    Q_OBJECT

public:
    struct Row {
        const Topic *topic = nullptr; // none: the header of `status`'s group
        TopicStatus status = TopicStatus::inbox;
        qsizetype count = 0; // headers: the group's hits
    };

    explicit SearchResultsModel(QObject *parent = nullptr);
    void setGroups(const QList<TopicSearchIndex::Group> &groups);
    const QList<TopicSearchIndex::Group> &groups() const { return m_groups; }
    const Row *rowAt(int row) const;
    // "À TRIER 3".
    static QString headerText(TopicStatus status, qsizetype count);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<TopicSearchIndex::Group> m_groups;
    QList<Row> m_rows;
};

// What fills the content area while a search is shown: the topics that match, grouped by
// where they live (inbox, pending, program, reserve, library), each opening its section; or,
// without any match, an offer to keep the words as an idea for the next search. Return in the
// search field opens the first result. The results take the keyboard (Tab, or Down from the
// field): Up and Down walk the topics, Return opens the one under the keyboard, Escape and Up
// from the first give the keyboard back to the field. A screen reader is told how many topics
// a search finds as it is typed.
class SearchResults final : public QWidget {
    Q_OBJECT

public:
    // `open` is called with the section and the topic chosen.
    using Open = std::function<void(app::AppSection, const QUuid &)>;

    SearchResults(const app::AppContext &context, TopicSearchIndex &index, Open open, QWidget *parent = nullptr);

    const TopicQuery &query() const { return m_query; }
    const SearchResultsModel &model() const { return *m_model; }
    QListView *list() const { return m_list; }
    bool showsResults() const;
    design::TextAction *addButton() const { return m_add; }
    design::TextAction *clearButton() const { return m_clear; }
    QString emptyTitle() const;
    // The keyboard comes into the results, on their first topic.
    void enter();
    // The topic under the keyboard, if the results hold it.
    const Topic *keyboardTopic() const;
    // What a screen reader is told of the search on show: "3 sujets trouvés", "Aucun sujet pour …".
    QString countText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void sayCount();
    // The topic row `delta` topics from `row` (headers passed over), or -1.
    int topicRowFrom(int row, int delta) const;
    void openFirst();
    void place();

    const app::AppContext &m_context;
    TopicSearchIndex &m_index;
    // Every topic: "no topic" is said only of the whole list.
    WholeListWait *m_whole;
    // Return was pressed while the search waited for its texts: the first result opens once shown.
    bool m_openWhenShown = false;
    // The search shown waits for its texts to be folded (the index's ready()).
    bool m_waiting = false;
    Open m_open;
    TopicQuery m_query;
    QString m_saidQuery; // the search whose count a screen reader was last told
    SearchResultsModel *m_model;
    QWidget *m_listCard;
    QListView *m_list;
    QWidget *m_empty;
    design::ElidedLabel *m_emptyTitle;
    design::TextAction *m_add;
    design::TextAction *m_clear;
};

} // namespace pelko::ui::main

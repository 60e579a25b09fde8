#pragma once

#include "model/Topic.h"
#include "ui/program/InspectorScreen.h"
#include "ui/program/ProgramActions.h"

namespace pelko::ui::common {
class TopicListView;
class TriageHint;
} // namespace pelko::ui::common

namespace pelko::ui::program {

class ShelfRowDelegate;

// "Réserve" and "Bibliothèque": the topics put off for later, most recently put off first, and the
// topics done, most recently done first (undated ones last). The list on the left, the inspector of
// the topic on show on the right with the shelf's actions: "Garder au programme" (G), "Remettre à
// trier" (T) and "Retirer" (Backspace) in the reserve; "Ça valait le coup ?" with "Bof" (1),
// "Utile" (2) and "Pépite" (3) in the library, the rating given circled. Space opens the topic as a
// reading card with the same actions in a floating bar; there, a rating also moves on to the next
// topic.
class ShelfScreen : public InspectorScreen {
    Q_OBJECT
public:
    static constexpr qreal listRadius = 24;
    // A shelf of more topics than this has them put in order on another thread: the screen comes
    // at once, its rows a few turns later (thousands of topics take longer than a frame to copy).
    static constexpr qsizetype rowsInPlace = 2000;

    // `inPlaceLimit`: see rowsInPlace.
    ShelfScreen(const app::AppContext &context, ShelfKind kind, QWidget *parent = nullptr,
                qsizetype inPlaceLimit = rowsInPlace);

    ShelfKind kind() const { return m_kind; }
    // topics(): the shelf as shown, in its order; current(): the selected topic while it is on the
    // shelf, else the first.

    void select(const QUuid &id);
    void moveSelection(int step) override;
    // A status move of the reserve on the topic on show; the next topic comes on show.
    void act(ShelfMove move);
    // Rates the topic on show; from the reading card (`advance`) the next topic comes on show.
    void rate(Worth worth, bool advance);

    common::TopicListView *list() const { return m_list; }
    common::TriageHint *hint() const { return m_hint; }
    // The rating button that carries the ring, or null.
    QAbstractButton *ringedButton() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QSize readingHintSize() const override;
    void keyboardMoved() override;
    QString kickerFor(const Topic &topic) const override;
    QWidget *actionsFor(const Topic &topic, bool compact, QWidget *parent) override;
    void showTopics(bool detail, bool moves) override;
    void topicsArrived() override;
    void scrollToTop() override;
    int pageRows(int direction) const override;

private:
    void syncList();

    ShelfKind m_kind;
    ShelfRowDelegate *m_delegate;

    QWidget *m_pane;
    common::TopicListView *m_list;
    common::TriageHint *m_hint;
    // Shown while the start's part of the topics lacks this shelf's.
    QWidget *m_waiting = nullptr;
};

// The screens the main window makes for the two shelves.
class ReserveScreen : public ShelfScreen {
    Q_OBJECT
public:
    explicit ReserveScreen(const app::AppContext &context, QWidget *parent = nullptr)
        : ShelfScreen(context, ShelfKind::reserve, parent)
    {}
};

class LibraryScreen : public ShelfScreen {
    Q_OBJECT
public:
    explicit LibraryScreen(const app::AppContext &context, QWidget *parent = nullptr)
        : ShelfScreen(context, ShelfKind::library, parent)
    {}
};

} // namespace pelko::ui::program

#pragma once

#include "model/Topic.h"
#include "ui/program/ProgramKeys.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <initializer_list>
#include <optional>

class QAbstractButton;

namespace pelko::design {
class PictureFade;
}

namespace pelko::platform {
struct MotionCurve;
}

namespace pelko::app {
struct AppContext;
class TopicListModel;
} // namespace pelko::app

namespace pelko::ui::common {
class TopicInspector;
class TriageCard;
} // namespace pelko::ui::common

namespace pelko::ui::program {

class ActionCapsule;

// What the program and the two shelves share as screens of the main window: where their content
// goes (below the content area's top inset, 32 in from the leading edge, 8 from the trailing one,
// 11 above the bottom), the two layouts (a list column with the 480-wide inspector beside it; the
// reading card with its floating action bar and hint line), the navigation keys, and taking the
// keyboard when the screen shows and no part of the window has it. The topic on show appears in
// the inspector with the screen's actions, or, in reading mode, as the reading card with the same
// actions in the floating bar.
class SectionScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int leadingMargin = 32;
    static constexpr int trailingMargin = 8;
    static constexpr int bottomMargin = 11;
    static constexpr int columnSpacing = 24;
    static constexpr int inspectorWidth = 480;
    static constexpr int inspectorTopWithoutBanner = 60;
    static constexpr int expandedBottom = 22;
    static constexpr int expandedSpacing = 8;
    static constexpr qreal cardHiddenScale = 0.97; // the reading card grows in from there
    static constexpr int leaveMs = 120;            // the mode going out, ease-out

    // How the screen moves from what it showed to what it shows: the other mode (list or reading),
    // or another topic in the same mode.
    enum class Move { switching, topic };
    // The motion of each side of a move (the reduced forms when the desktop asks for less motion).
    platform::MotionCurve leavingCurve(Move move) const;
    platform::MotionCurve arrivingCurve(Move move) const;
    // The pictures still fading in or out over the screen.
    QList<design::PictureFade *> fades() const;

    // The topic chosen last (it may have left the screen's list since).
    std::optional<QUuid> selection() const { return m_selection; }
    // Moves the selection `step` topics along the screen's order, kept inside it.
    virtual void moveSelection(int step) = 0;

    common::TopicInspector *inspector() const { return m_inspector; }
    common::TriageCard *card() const { return m_card; }
    ActionCapsule *bar() const { return m_bar; }
    // The action buttons on show (the inspector's, or the reading bar's), in order.
    QList<QAbstractButton *> actionButtons() const { return m_buttons; }

protected:
    SectionScreen(const app::AppContext &context, const QString &name, QWidget *parent);

    virtual void placeChildren() = 0;
    // Shows the list and the topic on show as they are now.
    virtual void refresh() = 0;
    // The topics of the screen (a topic asked for elsewhere is served when it is one of them).
    virtual const app::TopicListModel &listModel() const = 0;
    // Ends a subclass's construction: serves a topic asked for before, and shows the list.
    void start();
    // The list column of the browse mode, and the hint line under the reading bar.
    virtual QWidget *browseColumn() const = 0;
    virtual QWidget *readingHint() const = 0;
    // Whether a topic is on show (Space and the actions need one).
    virtual bool hasCurrent() const = 0;
    // The small title over the inspector's header.
    virtual QString kickerFor(const Topic &topic) const = 0;
    // The screen's actions for a topic: compact for the reading bar. Buttons go in m_buttons.
    virtual QWidget *actionsFor(const Topic &topic, bool compact, QWidget *parent) = 0;

    // Shows a topic (none: nothing) in the mode UiState::expanded asks for; made anew only when the
    // topic, its stored fields or the mode changed. On screen, the other mode fades in as the one
    // shown fades out (the reading card growing in from 97 %), and another topic cross-fades in
    // the inspector or grows in as the reading card; the pieces are laid out on return.
    void showTopic(const std::optional<Topic> &topic);

    QRect contentRect() const;
    int contentTop() const;
    bool hasBanner() const;
    // Browse mode: `list` takes the width the inspector leaves; the inspector starts at the content
    // top under a banner, 60 from the top otherwise.
    void placeBrowse(QWidget *list, QWidget *inspector);
    // Reading mode: the card from the content top down; the bar and, under it, the hint (of
    // `hintSize`) centred over the card's lower part.
    void placeReading(QWidget *slot, QWidget *card, QWidget *bar, QWidget *hint, QSize hintSize);
    // Answers the navigation keys; false for a key the window should have (←, Escape outside
    // reading mode, Space with nothing on show).
    bool navigate(Navigation key);
    // Hides and lets go of the widgets of the previous topic.
    static void discard(std::initializer_list<QWidget *> widgets);

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    const app::AppContext &m_context;
    QWidget *m_slot;
    common::TriageCard *m_card = nullptr;
    ActionCapsule *m_bar = nullptr;
    common::TopicInspector *m_inspector = nullptr;
    QList<QAbstractButton *> m_buttons;
    std::optional<QUuid> m_selection;

private:
    void serveRequestedTopic();
    void leave(Move move);
    void arrive(Move move);

    std::optional<Topic> m_shownTopic;
    bool m_shownReading = false;
};

} // namespace pelko::ui::program

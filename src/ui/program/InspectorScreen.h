#pragma once

#include "model/Topic.h"
#include "ui/common/SectionScreen.h"
#include "ui/program/ProgramKeys.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QTimer>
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

namespace pelko::ui::common {
class TopicInspector;
class TriageCard;
} // namespace pelko::ui::common

namespace pelko::ui::program {

class ActionCapsule;

// What the program and the two shelves add to the section screen: the two layouts (a list
// column with the 480-wide inspector beside it; the reading card with its floating action bar and
// hint line), the navigation keys, and taking the keyboard when reading mode comes or goes. The
// topic on show appears in the inspector with the screen's actions, or, in reading mode, as the
// reading card (growing in from 97 %) with the same actions in the floating bar.
class InspectorScreen : public common::SectionScreen {
    Q_OBJECT
public:
    static constexpr int inspectorWidth = 480;
    static constexpr int inspectorTopWithoutBanner = 60;
    static constexpr int expandedBottom = 22;
    static constexpr int expandedSpacing = 8;
    static constexpr int leaveMs = 120; // the mode going out, ease-out

    // How the screen moves from what it showed to what it shows: the other mode (list or reading),
    // or another topic in the same mode.
    enum class Move { switching, topic };
    // The motion of each side of a move (the reduced forms when the desktop asks for less motion).
    platform::MotionCurve leavingCurve(Move move) const;
    platform::MotionCurve arrivingCurve(Move move) const;
    // The pictures still fading in or out over the screen.
    QList<design::PictureFade *> fades() const;

    common::TopicInspector *inspector() const { return m_inspector; }
    common::TriageCard *card() const { return m_card; }
    ActionCapsule *bar() const { return m_bar; }
    // The action buttons on show (the inspector's, or the reading bar's), in order.
    QList<QAbstractButton *> actionButtons() const { return m_buttons; }

protected:
    InspectorScreen(const app::AppContext &context, const app::TopicListModel::Query &query, const QString &name,
                    QWidget *parent, std::optional<qsizetype> inPlaceLimit = std::nullopt);

    // Browse mode shows the list column and the inspector; reading mode the card, its bar and the
    // hint line under it.
    void placeChildren() override;
    // The inspector's reading, put off while the screen is hidden.
    bool makeDetailRest() override;
    // How many topics Page Up (`direction` -1) and Page Down (1) move by: a screenful of the list.
    virtual int pageRows(int direction) const
    {
        Q_UNUSED(direction);
        return 1;
    }
    // The size of the hint line under the reading bar.
    virtual QSize readingHintSize() const = 0;
    // The keyboard came to the screen or left it.
    virtual void keyboardMoved() {}
    // The small title over the inspector's header.
    virtual QString kickerFor(const Topic &topic) const = 0;
    // The screen's actions for a topic: compact for the reading bar. Buttons go in m_buttons.
    virtual QWidget *actionsFor(const Topic &topic, bool compact, QWidget *parent) = 0;

    // Shows a topic (none: nothing) in the mode UiState::expanded asks for; made anew only when the
    // topic, its stored fields or the mode changed. On screen, the other mode fades in as the one
    // shown fades out, the inspector and the reading card morphing into each other (with less
    // motion, they only fade), and another topic cross-fades in the inspector or grows in from
    // 97 % as the reading card; the pieces are laid out on return.
    // `animated` false (the first detail, a screen hidden): it comes in place as if it had been
    // there when the screen showed.
    void showTopic(const std::optional<Topic> &topic, bool animated = true);

    // Browse mode: `list` takes the width the inspector leaves (also while it is on its way,
    // detailComing()); the inspector starts at the content top under a banner, 60 from the top
    // otherwise.
    void placeBrowse(QWidget *list, QWidget *inspector);
    // Reading mode: the card from the content top down; the bar and, under it, the hint (of
    // `hintSize`) centred over the card's lower part.
    void placeReading(QWidget *slot, QWidget *card, QWidget *bar, QWidget *hint, QSize hintSize);
    // Answers the navigation keys; false for a key the window should have (←, Escape outside
    // reading mode, Space with nothing on show). While an assistive tool listens, the row a key
    // reaches is told first, on its own: the detail of its topic comes on a turn after.
    bool navigate(Navigation key);
    // Hides and lets go of the widgets of the previous topic.
    static void discard(std::initializer_list<QWidget *> widgets);

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // The list column of the browse mode, and the hint line under the reading bar (the
    // subclass makes them).
    QWidget *m_column = nullptr;
    QWidget *m_readingHint = nullptr;
    QWidget *m_slot;
    common::TriageCard *m_card = nullptr;
    ActionCapsule *m_bar = nullptr;
    common::TopicInspector *m_inspector = nullptr;
    QList<QAbstractButton *> m_buttons;

private:
    void leave(Move move);
    void arrive(Move move);
    // Moves the selection `step` topics along; the detail waits for its own turn while a reader
    // listens.
    void moveRowFirst(int step);
    // The detail owed to the topic a key reached, on a turn after the row was told.
    void showOwedDetail();

    std::optional<Topic> m_shownTopic;
    bool m_shownReading = false;
    // The inspector or card going while the other mode comes, and where it stood.
    QPointer<design::PictureFade> m_morphing;
    QRect m_morphFrom;
    // Inside a key's move with a reader listening: the detail is put off to m_owedDetail.
    bool m_rowFirst = false;
    // The detail's turn after a key's: a screen reader asks about the row as soon as it is told,
    // and each question waits for the turn in progress to end.
    QTimer m_owedDetail;
};

} // namespace pelko::ui::program

#pragma once

#include "design/SelectableRow.h"
#include "model/Topic.h"

namespace pelko::ui::program {

// A topic that moves to next week: its score badge, its title on one line and its duration, on
// the selectable-row treatment. A click is reported by the row's clicked().
class NextWeekRow : public design::SelectableRow {
    Q_OBJECT
public:
    static constexpr int height = 44;
    static constexpr qreal radius = 13;
    static constexpr qreal badgeSize = 26;

    NextWeekRow(const design::Environment &env, const Topic &topic, QWidget *parent = nullptr);
    const Topic &topic() const { return m_topic; }

private:
    Topic m_topic;
};

} // namespace pelko::ui::program

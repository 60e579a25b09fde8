#pragma once

#include "design/Environment.h"
#include "model/Topic.h"
#include "ui/common/brief/BriefView.h"

#include <QHash>
#include <QWidget>

class QScrollArea;

namespace pelko::design {
class Tween;
}

namespace pelko::ui::common {

// The reading card's frame for a topic's brief: the brief in a column of comfortable width and,
// beside it, "SUR CETTE FICHE": one link per part of the brief (each scrolls the brief to it) and
// the reading time and number of sources read.
class BriefReading : public QWidget {
    Q_OBJECT
public:
    using Part = common::BriefView::Part;

    // How the width of the scroll area is shared: the left gutter (0: none), the side column
    // and the brief column (the row is centred when it is narrower than the area).
    struct Columns {
        qreal gutter = 0;
        qreal side = 180;
        qreal brief = 0;
        bool operator==(const Columns &) const = default;
    };
    static Columns columnsFor(qreal width);
    // The parts the brief holds, in order; essentials always.
    static QList<Part> partsOf(const Brief &brief);
    // "L’essentiel", "Le détail", "Pour toi" / "Pour <projet>", "Ce qui reste flou", "Sources".
    static QString title(Part part, const std::optional<QString> &project);

    static constexpr qreal maxBrief = 680;
    static constexpr int rowSpacing = 40;
    static constexpr int sideMargin = 40;

    BriefReading(const design::Environment &env, const Topic &topic, const Brief &brief, QWidget *parent = nullptr);

    Columns columns() const { return m_columns; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QWidget *bodyViewport() const;
    common::BriefView *briefView() const { return m_view; }
    // Scrolls the brief so that the part's section starts at the top (as far as it goes).
    void scrollTo(Part part);
    // Where the latest scroll goes.
    int scrollTarget() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutColumns(qreal width);

    design::Environment m_env;
    QScrollArea *m_scroll;
    QWidget *m_gutter;
    QWidget *m_brief;
    QWidget *m_side;
    common::BriefView *m_view;
    Columns m_columns;
    design::Tween *m_scrolling; // the scroll position while a link moves it
};

} // namespace pelko::ui::common

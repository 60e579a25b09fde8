#pragma once

#include "design/SelectableRow.h"
#include "model/Topic.h"

namespace pelko::design {
class ElidedLabel;
class ScoreBadge;
} // namespace pelko::design

namespace pelko::ui::common {

class PostponedTag;

// The row of a topic in every topic list (inbox, shelves, search results): its score badge, its
// title (two lines at most), its one-line summary when it has one, and a meta line (where it
// comes from · how long it takes, and how often it was put off). The hosting list decides the
// selection and whether it has the keyboard; a selected row shows a 3-pixel bar of its score's
// colour on its leading edge.
class PileRow : public design::SelectableRow {
    Q_OBJECT
public:
    static constexpr int spacing = 14;
    static constexpr int textSpacing = 3;
    static constexpr int metaSpacing = 5;
    static constexpr int horizontalPadding = 14;
    static constexpr int verticalPadding = 11;
    static constexpr qreal badgeSize = 34;
    static constexpr qreal radius = 13;
    static constexpr qreal selectionBarWidth = 3;
    static constexpr int titleLines = 2;
    static constexpr int summaryLines = 2;

    PileRow(const design::Environment &env, const Topic &topic, bool isSelected, bool hasKeyboard,
            QWidget *parent = nullptr);

    const Topic &topic() const { return m_topic; }
    void setTopic(const Topic &topic);

    // The meta line's text: "<context line> · <duration>".
    static QString metaText(const Topic &topic);
    // The badge's unread state: the read level is exactly "none" (a missing one counts as read).
    static bool isUnread(const Topic &topic);

    design::ScoreBadge *badge() const { return m_badge; }
    design::ElidedLabel *titleLabel() const { return m_title; }
    design::ElidedLabel *summaryLabel() const { return m_summary; }
    design::ElidedLabel *metaLabel() const { return m_meta; }
    PostponedTag *postponedTag() const { return m_tag; }

protected:
    void paintDecoration(QPainter &painter, const QRectF &rect) override;

private:
    void showTopic();

    Topic m_topic;
    design::ScoreBadge *m_badge;
    design::ElidedLabel *m_title;
    design::ElidedLabel *m_summary;
    design::ElidedLabel *m_meta;
    PostponedTag *m_tag;
};

// The small "REPORTÉ 2×" tag of a topic that was put off.
class PostponedTag : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal horizontalPadding = 5;
    static constexpr qreal verticalPadding = 1;
    static constexpr qreal cornerRadius = 4;
    static constexpr qreal tracking = 0.6;

    explicit PostponedTag(QWidget *parent = nullptr);
    void setCount(qint64 count);
    QString text() const;
    static QString textFor(qint64 count);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_count = 0;
};

} // namespace pelko::ui::common

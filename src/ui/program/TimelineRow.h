#pragma once

#include "design/Environment.h"
#include "model/Plan.h"

#include <QPointer>
#include <QWidget>

namespace pelko::design {
class ElidedLabel;
class SelectableRow;
class Tween;
} // namespace pelko::design

namespace pelko::platform {
struct MotionCurve;
}

namespace pelko::ui::program {

class DotTip;

// One line of the week's timeline: the minute the topic starts at within the week's planned time
// ("2:30"), a dot in the colour of where the topic comes from (hovering it shows where from and
// the project), and a card with the score badge, the title, an "URGENT" tag when the topic is
// urgent, and its duration. The timeline says whether the row is selected and has the keyboard;
// a click anywhere on the row is reported with clicked().
class TimelineRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int timeWidth = 44;
    static constexpr int dotFrame = 22;
    static constexpr qreal dotSize = 10;
    static constexpr qreal dotHoverScale = 1.4;
    static constexpr int gap = 14;
    static constexpr int height = 52;
    static constexpr qreal cardRadius = 13;
    // Where the dot's centre stands from the row's leading edge: 44 + 14 + 5.
    static constexpr qreal dotCentre = timeWidth + gap + dotSize / 2;

    // "%d:%02d" of a start in minutes: 0:00, 0:45, 2:30, 10:05 (never localized).
    static QString timeLabel(qint64 start);
    // Where the topic comes from, with its project when it has one: "Ta stack · kovalo".
    static QString dotTip(const Topic &topic);

    TimelineRow(const design::Environment &env, const Plan::Slot &slot, QWidget *parent = nullptr);

    const Plan::Slot &slot() const { return m_slot; }
    const Topic &topic() const { return m_slot.topic; }
    bool isSelected() const;
    void setSelected(bool selected);
    void setKeyboard(bool keyboard);
    bool isDotHovered() const { return m_dotHovered; }
    void setDotHovered(bool hovered);
    // The dot's centre in the row's coordinates.
    QPointF dotCentrePoint() const;
    // The hover bubble while it shows (a child of the row's parent).
    QWidget *tip() const;
    // The dot's growth while hovered (1 → dotHoverScale and back).
    design::Tween *dotScale() const { return m_dotScale; }
    bool hasUrgentTag() const;
    design::SelectableRow *card() const { return m_card; }

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    Plan::Slot m_slot;
    QWidget *m_dot;
    design::SelectableRow *m_card = nullptr;
    QWidget *m_urgent = nullptr;
    design::Tween *m_dotScale;
    QPointer<DotTip> m_tip;
    bool m_dotHovered = false;
};

// The small "URGENT" tag of a timeline card.
class UrgentTag : public QWidget {
    Q_OBJECT
public:
    explicit UrgentTag(QWidget *parent = nullptr);
    static QString text();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The bubble above a hovered dot: the text on the card fill, a hairline and a soft shadow. It never
// takes the pointer. It fades in and out (an opacity of its own drawing) and deletes itself once
// faded out.
class DotTip : public QWidget {
    Q_OBJECT
public:
    static constexpr int margin = 8; // room for the shadow
    static constexpr int height = 22;
    static constexpr int padding = 8;

    DotTip(const QString &text, QWidget *parent);
    QString text() const { return m_text; }
    // Fades to shown (1) or gone (0) along `curve`; gone, it deletes itself at the end.
    void fadeTo(qreal opacity, const platform::MotionCurve &curve);
    qreal opacity() const;
    bool leaving() const;
    design::Tween *fade() const { return m_opacity; }
    // Places the bubble's capsule centred over `x`, its bottom edge at `bottom`.
    void placeOver(qreal x, qreal bottom);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    design::Tween *m_opacity;
};

} // namespace pelko::ui::program

#pragma once

#include "design/Color.h"
#include "model/WidgetSnapshot.h"
#include "widget/WidgetContent.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace pelko {
class Clock;
namespace design {
class AnimationCache;
}
} // namespace pelko

namespace pelko::widget {

class NextSearchLine;
class WidgetRow;

// The face of the desktop widget in one family: what waits, what is planned, the week and the
// next search, drawn from the last snapshot read. A click on a listed topic (medium family)
// opens that topic; a click anywhere else opens the widget's link for its mode. A press that
// moves further than a click asks for the window to be dragged instead. From the keyboard, Tab
// goes from the widget to each listed topic; Return or Space opens the one under the keyboard,
// or the widget's link.
class WidgetView : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal cornerRadius = 22;

    WidgetView(Family family, const Clock &clock, design::AnimationCache &animations, QWidget *parent = nullptr);

    // Shows a snapshot, or the empty one without its next-search line when none was read.
    void setSnapshot(const std::optional<WidgetSnapshot> &snapshot);
    void setFamily(Family family);

    Family family() const { return m_family; }
    // The snapshot drawn (the empty one while none was read).
    const WidgetSnapshot &shown() const { return m_shown; }
    Mode mode() const { return modeOf(m_shown); }
    // The link of a click outside the rows.
    QUrl url() const { return widgetUrl(mode()); }
    // The link of a click at `pos` (a row's topic, else the widget's link).
    QUrl urlAt(const QPoint &pos) const;

    // What a person reads, in layout order (tests and accessibility checks).
    QStringList texts() const;
    QList<WidgetRow *> rows() const;
    // The next-search line, or null when none shows.
    NextSearchLine *nextSearchLine() const;

    QSize sizeHint() const override;

signals:
    void linkActivated(const QUrl &url);
    // A press moved like a drag: the window should follow the pointer from there.
    void dragStarted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild();
    QWidget *buildSmall();
    QWidget *buildMedium();
    QWidget *buildStatusColumn(const design::DynamicColor &deep);
    QWidget *buildWeekColumn();
    QWidget *buildListColumn(const design::DynamicColor &deep);
    QWidget *buildNextSearchLine(bool shortForm, bool centred);

    Family m_family;
    const Clock &m_clock;
    design::AnimationCache &m_animations;
    WidgetSnapshot m_shown;
    bool m_hasSnapshot = false;
    QPointer<QWidget> m_content;
    std::optional<QPoint> m_pressAt;
    bool m_dragging = false;
};

} // namespace pelko::widget

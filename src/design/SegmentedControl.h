#pragma once

#include "design/Environment.h"

#include <QStringList>
#include <QWidget>

namespace pelko::design {

class Tween;

// A row of mutually exclusive choices on a quiet capsule track; the chosen one sits on a raised
// capsule that slides to the next choice. A click or the Left and Right keys choose.
class SegmentedControl final : public QWidget {
    Q_OBJECT

public:
    static constexpr int height = 28;
    static constexpr int inset = 2;

    SegmentedControl(const Environment &env, const QStringList &labels, QWidget *parent = nullptr);

    int current() const { return m_current; }
    // Chooses without telling (the owner's state changed).
    void setCurrent(int index);
    QStringList labels() const { return m_labels; }
    // The rectangle of a segment, in the control's coordinates.
    QRectF segmentRect(int index) const;

    QSize sizeHint() const override;

signals:
    // The person chose `index`.
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int index);

    Environment m_env;
    QStringList m_labels;
    int m_current = 0;
    Tween *m_position;
};

} // namespace pelko::design

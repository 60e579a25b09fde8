#pragma once

#include "design/ActionButton.h"
#include "model/Gallery.h"

namespace pelko::design {
class Tween;
}

namespace pelko::ui::common {

// One number of the correction editor's score picker: a score badge (a plain "0" on the faint
// fill for zero), a ring when it is the selected score, a dot under the judge's own score.
class ScoreChip : public design::ActionButton {
    Q_OBJECT
public:
    static constexpr qreal side = 34;
    static constexpr qreal ringGrowth = 3;

    ScoreChip(const design::Environment &env, qint64 score, Gallery gallery, bool judges, QWidget *parent = nullptr);

    qint64 score() const { return m_score; }
    bool isChosen() const { return m_chosen; }
    bool isJudges() const { return m_judges; }
    void setChosen(bool chosen);
    // The selection ring drawn now, from 0 (none) to 1 (2 pixels wide).
    qreal ring() const;
    QSize sizeHint() const override;

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;
    // The keyboard enters the scores at the chosen one.
    void focusInEvent(QFocusEvent *event) override;

private:
    qint64 m_score;
    Gallery m_gallery;
    bool m_judges;
    bool m_chosen = false;
    design::Tween *m_ring;
};

} // namespace pelko::ui::common

#pragma once

#include "design/PaintedText.h"

#include <QWidget>

namespace pelko::widget {

// The caption of the next search: a small clock (a magnifying glass while a search runs) and
// one line of faint text, made a little smaller when it does not fit its width. It keeps a
// record of the text it painted.
class NextSearchLine : public QWidget, public design::PaintedTexts {
    Q_OBJECT

public:
    // `centred` centres the line in its width (the medium widget's week column); else it starts
    // at the left edge.
    NextSearchLine(const QString &text, const QString &symbol, bool centred, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QString symbol() const { return m_symbol; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal lineHeight() const;
    // The widget's font, made smaller (down to a floor) until the text fits `room`.
    QFont fittedFont(qreal room) const;

    QString m_text;
    QString m_symbol;
    bool m_centred;
};

} // namespace pelko::widget

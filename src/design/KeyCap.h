#pragma once

#include "design/PaintedText.h"

#include <QWidget>

namespace pelko::design {

// A key, or a few keys, drawn as a key cap: the text (system 12, semibold) on a rounded
// rectangle (radius 6) of the quiet fill, 8 of padding each side, at least 70 × 24.
class KeyCap final : public QWidget, public PaintedTexts {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 70;
    static constexpr int minimumHeight = 24;
    static constexpr int padding = 8;

    explicit KeyCap(const QString &keys, QWidget *parent = nullptr);

    QString keys() const { return m_keys; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_keys;
};

} // namespace pelko::design

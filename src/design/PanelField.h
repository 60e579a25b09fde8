#pragma once

#include "design/Environment.h"
#include <QLineEdit>

namespace pelko::design {

class Tween;

// The text field of panels and forms: system font 13, a quiet filled rounded field whose
// border turns to the current accent (1.5 wide) while it has the keyboard, a hairline otherwise.
// It follows accent changes at once.
class PanelField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 8;
    static constexpr int horizontalPadding = 10;
    static constexpr int verticalPadding = 7;
    static constexpr qreal restBorderWidth = 1;
    static constexpr qreal focusedBorderWidth = 1.5;

    explicit PanelField(const Environment &env, QWidget *parent = nullptr);

    // Draws the focused look whatever the keyboard focus is (for a field whose owner tracks
    // focus itself); unset, the field's own focus decides.
    void setFocusedLook(std::optional<bool> focused);
    bool showsFocused() const;
    // The border colour drawn now (the accent while focused, the hairline otherwise).
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void focusLookChanged();

    Environment m_env;
    std::optional<bool> m_focusedLook;
    Tween *m_focus; // 0 = rest, 1 = focused
};

} // namespace pelko::design

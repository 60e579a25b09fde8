#pragma once

#include "design/Environment.h"
#include "model/AccentTheme.h"
#include <QLineEdit>

class QPainter;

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
    static constexpr qreal symbolSide = 11;
    static constexpr int symbolGap = 8;

    explicit PanelField(const Environment &env, QWidget *parent = nullptr);

    // Draws the focused look whatever the keyboard focus is (for a field whose owner tracks
    // focus itself); unset, the field's own focus decides.
    void setFocusedLook(std::optional<bool> focused);
    bool showsFocused() const;
    // A symbol from the icon set drawn in faint ink before the text (the "plus" of an add
    // field); "" for none.
    void setLeadingSymbol(const QString &symbol);
    QString leadingSymbol() const { return m_symbol; }
    // The border colour drawn now (the accent while focused, the hairline otherwise).
    QColor borderColor() const;

    // The field's look in `rect`, for other text fields that share it: the quiet fill and a
    // border from the hairline (focus 0) to the accent (focus 1), resolved for `widget`.
    static QColor borderColor(qreal focus, AccentTheme accent, const QWidget &widget);
    static void paintFrame(QPainter &painter, const QRectF &rect, qreal focus, AccentTheme accent,
                           const QWidget &widget);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void focusLookChanged();

    Environment m_env;
    std::optional<bool> m_focusedLook;
    QString m_symbol;
    Tween *m_focus; // 0 = rest, 1 = focused
};

} // namespace pelko::design

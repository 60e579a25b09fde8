#pragma once

#include "design/Environment.h"

#include <QPlainTextEdit>

namespace pelko::design {

class Tween;

// The panel field for a sentence that may run long: the look of PanelField (quiet fill, hairline
// turning to the accent while it has the keyboard) and a height that grows with the wrapped
// text from one line to three, then scrolls. Return does not break the line: it is reported
// (returnPressed), as in a one-line field.
class PanelTextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int maxLines = 3;

    explicit PanelTextArea(const Environment &env, QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }
    // How many lines the text takes now (1 to maxLines).
    int shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void returnPressed();
    void linesChanged(int lines);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
    int lineCount() const;

    Environment m_env;
    Tween *m_focus;
    int m_lines = 1;
};

} // namespace pelko::design

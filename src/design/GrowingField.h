#pragma once

#include "design/Environment.h"

#include <QWidget>

class QPlainTextEdit;

namespace pelko::design {

class Tween;

// A text field of forms whose text wraps and grows from one to three lines (then scrolls), in
// the panel field's look. How it is sent is the owner's choice: Return (Shift+Return starts a
// new line) or Ctrl+Return (Return starts a new line). Escape is left to the owner.
class GrowingField : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxLines = 3;

    enum class Submit { onReturn, onControlReturn };

    GrowingField(const Environment &env, Submit submit, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setPlaceholderText(const QString &text);
    QPlainTextEdit *editor() const { return m_editor; }
    // Lines the field shows now (1 to 3).
    int shownLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textEdited(const QString &text);
    void submitted();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int linesAt(int width) const;

    Environment m_env;
    Submit m_submit;
    QPlainTextEdit *m_editor;
    Tween *m_focus;
};

} // namespace pelko::design

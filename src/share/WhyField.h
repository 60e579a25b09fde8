#pragma once

#include "design/Environment.h"

#include <QWidget>

class QPlainTextEdit;

namespace pelko::design {
class Tween;
}

namespace pelko::share {

// The reason field of the share sheet: the panel field's look around a text that wraps and
// grows from one to three lines (then scrolls). Return submits; Shift+Return starts a new line.
class WhyField final : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxLines = 3;

    explicit WhyField(const design::Environment &env, QWidget *parent = nullptr);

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

    design::Environment m_env;
    QPlainTextEdit *m_editor;
    design::Tween *m_focus;
};

} // namespace pelko::share

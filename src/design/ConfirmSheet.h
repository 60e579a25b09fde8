#pragma once

#include "design/Button.h"
#include "design/Environment.h"

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace pelko::design {

class ElidedLabel;

// The look of a confirmation: its buttons, which one Return presses, and the card's width.
struct ConfirmStyle {
    ButtonStyle confirm = ButtonStyle::sheetConfirm();
    ButtonStyle cancel = ButtonStyle::sheetCancel();
    // The keyboard starts on cancel rather than confirm, so Return first presses cancel.
    bool cancelIsDefault = false;
    int width = 400;

    // A question whose answer changes nothing lost: confirm is the default.
    static ConfirmStyle regular();
    // A question whose answer destroys what the person made: confirm on the danger colour,
    // cancel is the default.
    static ConfirmStyle destructive();
};

// A confirmation or a notice as a sheet of the window: a card with a title, a message (plain
// text) and its buttons, in the middle of the window over a dimmed backdrop that takes the
// clicks meant for what lies behind. Return presses the button holding the keyboard (at first the
// default one), Escape cancels (a notice without a cancel button: Escape and Return both
// acknowledge). The keyboard goes to the default button and Tab stays among the sheet's buttons;
// once answered the sheet goes away, gives the keyboard back to what held it and deletes itself.
// Assistive tools see a dialog named by the title and described by the message.
class ConfirmSheet final : public QWidget {
    Q_OBJECT
public:
    // `over`: a widget of the window the sheet covers. An empty `cancelLabel` makes a notice with
    // one button.
    ConfirmSheet(const Environment &env, QWidget *over, const QString &title, const QString &message,
                 const QString &confirmLabel, const QString &cancelLabel = QString(),
                 const ConfirmStyle &style = ConfirmStyle::regular());

    // A further answer, its button between cancel and confirm (choices in the order added): it
    // closes the sheet as the others do, saying `chosen` with the choice's index (0 first), then
    // `finished(false)`.
    Button *addChoice(const QString &label, const ButtonStyle &style = ButtonStyle::sheetCancel());

    // Shows the sheet over its window and gives the keyboard to its default button.
    void open();

    QString title() const { return m_titleText; }
    QString message() const { return m_messageText; }
    Button *confirmButton() const { return m_confirm; }
    Button *cancelButton() const { return m_cancel; }
    Button *defaultButton() const;
    // The buttons, in their order on screen.
    QList<Button *> buttons() const;
    // The card, in the sheet's coordinates.
    QRect cardRect() const;
    bool isAnswered() const { return m_answered; }

    // Answers as the buttons do.
    void confirm();
    void cancel();

signals:
    void confirmed();
    void cancelled();
    void chosen(int index);
    // Either answer, once.
    void finished(bool confirmed);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void place();
    void finish(bool accepted, int choice = -1);

    ConfirmStyle m_style;
    QString m_titleText;
    QString m_messageText;
    QWidget *m_card;
    Button *m_confirm;
    Button *m_cancel = nullptr;
    QList<Button *> m_choices;
    const Environment *m_env;
    QHBoxLayout *m_row;
    QPointer<QWidget> m_returnFocus;
    bool m_answered = false;
};

} // namespace pelko::design

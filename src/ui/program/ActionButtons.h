#pragma once

#include "design/Environment.h"

#include <QString>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QHBoxLayout;

namespace pelko::ui::program {

// The action buttons of the program and the shelves, which show their key: a quiet one (ink on a
// pale capsule) and the one emphasised action (white on the accent). The compact form hugs its
// content (the reading card's floating bar); the regular form fills the width it is given (under
// the inspector). The screens handle the keys themselves, so the buttons take no focus and bind
// no shortcut.
namespace ActionButtons {
QAbstractButton *keyed(const design::Environment &env, const QString &label, const QString &key, bool compact,
                       QWidget *parent);
QAbstractButton *primary(const design::Environment &env, const QString &label, const QString &key,
                         const std::optional<QString> &symbol, bool compact, QWidget *parent);
} // namespace ActionButtons

// The floating bar over a reading card: its buttons in a row on a glass capsule.
class ActionCapsule : public QWidget {
    Q_OBJECT
public:
    explicit ActionCapsule(QWidget *parent = nullptr);
    QHBoxLayout *row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_row;
};

// The ring around the rating the topic has: a 1.5-pixel capsule in the accent colour, drawn over
// its button. It never takes the pointer.
class RatingRing : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal width = 1.5;
    // Puts a ring over `button` (it follows the button's size).
    static RatingRing *attach(const design::Environment &env, QWidget *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    RatingRing(const design::Environment &env, QWidget *button);
    design::Environment m_env;
};

} // namespace pelko::ui::program

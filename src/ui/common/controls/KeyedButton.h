#pragma once

#include "design/ActionButton.h"
#include "design/PaintedText.h"
#include "design/Type.h"

#include <QKeySequence>
#include <QString>

#include <optional>

class QShortcut;

namespace pelko::ui::common {

// A topic action that shows its keyboard key in a small key cap beside its label; the same key,
// pressed alone (lower-cased, no modifier), triggers it like a click while the button is in the
// active window. Quiet: ink on a pale capsule (none in the compact form until hovered). Primary:
// white on a capsule of the accent colour, optionally after a symbol. The compact form hugs its
// content; the regular form fills the width it is given. Labels are never cut.
class KeyedButton : public design::ActionButton, public design::PaintedTexts {
    Q_OBJECT
public:
    enum class Kind { quiet, primary };

    struct Metrics {
        qreal height;
        qreal padding; // left and right, around the content
        qreal spacing; // between the items of the row
        design::TextStyle label;
        design::TextStyle cap; // the key cap's text
    };
    static Metrics metrics(Kind kind, bool compact);
    static constexpr qreal capHeight = 18;
    static constexpr qreal capRadius = 5;
    static constexpr qreal quietCapWidth = 18;
    static constexpr qreal primaryCapPadding = 5;
    static constexpr qreal symbolSide = 15;

    // The shortcut a key text triggers on: its one character lower-cased, without modifiers.
    // Nothing for an empty text or more than one character.
    static std::optional<QKeySequence> shortcutFor(const QString &key);

    KeyedButton(const design::Environment &env, Kind kind, const QString &label, const QString &key, bool compact,
                QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    bool isCompact() const { return m_compact; }
    QString label() const { return m_label; }
    QString key() const { return m_key; }
    QString symbol() const { return m_symbol; }

    void setLabel(const QString &label);
    // A symbol of the icon set before the label (primary buttons; "" for none).
    void setSymbol(const QString &symbol);
    // Changes the key cap's text only; the shortcut, if any, stays the one of the first key.
    void setKeyCapText(const QString &text);
    // Installs the shortcut of `sequence` in place of the key's own (an empty one removes it).
    void setShortcutKeys(const QKeySequence &sequence);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    void describeKey(const QString &key);
    qreal contentWidth() const;
    qreal capWidth() const;
    QFont labelFont() const;
    QFont capFont() const;

    Kind m_kind;
    QString m_label;
    QString m_key;
    QString m_capText;
    QString m_symbol;
    bool m_compact;
    QShortcut *m_shortcut = nullptr;
};

// The emphasised action of an action area: white on the accent colour.
class PrimaryActionButton : public KeyedButton {
    Q_OBJECT
public:
    PrimaryActionButton(const design::Environment &env, const QString &label, const QString &key,
                        const QString &systemImage, bool compact, QWidget *parent = nullptr);
};

} // namespace pelko::ui::common

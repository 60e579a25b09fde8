/*
 * Draws a button with an optional symbol, a label and a key cap in one centred row, and ties a
 * window shortcut to the key. Sizes, spacings and fonts come from metrics for the kind and form;
 * contentWidth adds them up for the size hints, and paintContent steps through the same row, so
 * the two must change together. The shortcut ends in click(), so a key press reaches the same
 * handlers as the mouse. The cap's text and the shortcut are separate state after construction.
 */
#include "ui/common/controls/KeyedButton.h"

#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/KeyText.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace pelko::ui::common {

using namespace design;

// The values are height, padding, spacing, label style and cap style. The regular forms have
// padding 0, since they stretch to the width they are given; minimumSizeHint adds their smallest
// margin.
KeyedButton::Metrics KeyedButton::metrics(Kind kind, bool compact)
{
    if (kind == Kind::quiet)
        return compact ? Metrics{38, 16, 8, design::Type::subheadStrong, design::Type::fineBold}
                       : Metrics{36, 0, 7, design::Type::leadStrong, design::Type::fineBold};
    return compact ? Metrics{38, 16, 10, design::Type::subheadStrong, design::Type::fineBold}
                   : Metrics{44, 0, 10, design::Type::readingBold, design::Type::footnoteBold};
}

std::optional<QKeySequence> KeyedButton::shortcutFor(const QString &key)
{
    // Key names such as "Esc" show in the cap but get no shortcut from here; setShortcutKeys can
    // install one.
    if (key.size() != 1)
        return std::nullopt;
    // Qt names a letter key by its capital; the key alone, without Shift, matches it.
    const QChar upper = key.at(0).toLower().toUpper();
    if (upper.isSpace() || upper.isNull())
        return std::nullopt;
    // For letters and digits Qt's key codes equal the capital's character code, so "g" and "G"
    // both give Qt::Key_G.
    return QKeySequence(QKeyCombination(Qt::NoModifier, Qt::Key(upper.unicode())));
}

KeyedButton::KeyedButton(const Environment &env, Kind kind, const QString &label, const QString &key, bool compact,
                         QWidget *parent)
    : ActionButton(env, Shape::capsule(), parent), m_kind(kind), m_label(label), m_key(key), m_capText(key),
      m_compact(compact)
{
    setAccessibleName(label);
    design::markKeyText(this, key);
    describeKey(key);
    setSizePolicy(compact ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    if (const auto sequence = shortcutFor(key))
        setShortcutKeys(*sequence);
    // Only the primary kind paints with the accent, so only it needs a repaint when the accent
    // changes.
    if (kind == Kind::primary)
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void KeyedButton::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    setAccessibleName(label);
    // The size hints depend on the label, so the layout has to ask for them again; update() alone
    // would repaint at the old size.
    updateGeometry();
    update();
}

void KeyedButton::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    updateGeometry();
    update();
}

void KeyedButton::setKeyCapText(const QString &text)
{
    // key() keeps returning the key given at construction; only the drawn text and the
    // descriptions follow this one.
    m_capText = text;
    design::markKeyText(this, text);
    describeKey(text);
    updateGeometry();
    update();
}

void KeyedButton::describeKey(const QString &key)
{
    // The button takes no keyboard focus: its key is the keyboard's road to it, and assistive
    // tools say it.
    setAccessibleDescription(key.isEmpty() ? QString() : tr("Touche %1").arg(key));
}

void KeyedButton::setShortcutKeys(const QKeySequence &sequence)
{
    // The old shortcut goes first so that it cannot compete with the new one, and the pointer is
    // cleared because an empty sequence returns early.
    delete m_shortcut;
    m_shortcut = nullptr;
    if (sequence.isEmpty())
        return;
    m_shortcut = new QShortcut(sequence, this);
    // The key works wherever the focus is in the button's window. Two active shortcuts with the
    // same keys in one window are ambiguous to Qt and neither emits activated, so buttons shown
    // together need different keys.
    m_shortcut->setContext(Qt::WindowShortcut);
    connect(m_shortcut, &QShortcut::activated, this, [this] {
        if (isEnabled())
            click();
    });
}

QFont KeyedButton::labelFont() const
{
    const Metrics m = metrics(m_kind, m_compact);
    return m.label.font();
}

QFont KeyedButton::capFont() const
{
    return metrics(m_kind, m_compact).cap.font();
}

qreal KeyedButton::capWidth() const
{
    if (m_capText.isEmpty())
        return 0;
    // Padding adds 5 on each side. In a quiet button a letter 7 wide gives 17 and is raised to 18,
    // while a name 20 wide gives 30.
    const qreal fitted = QFontMetricsF(capFont()).horizontalAdvance(m_capText) + 2 * primaryCapPadding;
    // A quiet button's cap is a square for one letter, and grows for a longer key name.
    return m_kind == Kind::quiet ? std::max(quietCapWidth, fitted) : fitted;
}

qreal KeyedButton::contentWidth() const
{
    const Metrics m = metrics(m_kind, m_compact);
    // For a compact primary button with a label 60 wide and a cap 17 wide, the row is 15 + 10 + 60
    // + 10 + 17 = 112 with a symbol, and sizeHint adds 2 * 16 for 144.
    qreal width = QFontMetricsF(labelFont()).horizontalAdvance(m_label);
    if (!m_symbol.isEmpty())
        width += symbolSide + m.spacing;
    if (!m_capText.isEmpty())
        width += m.spacing + capWidth();
    return width;
}

QSize KeyedButton::sizeHint() const
{
    const Metrics m = metrics(m_kind, m_compact);
    return QSize(int(std::ceil(contentWidth() + 2 * m.padding)), int(m.height));
}

QSize KeyedButton::minimumSizeHint() const
{
    // Never narrower than the label and its key cap: a long label widens the button, never cut.
    const Metrics m = metrics(m_kind, m_compact);
    // The compact forms keep their padding of 16; the regular ones, with padding 0, get 8 on each
    // side.
    return QSize(int(std::ceil(contentWidth() + 2 * std::max<qreal>(m.padding, m_compact ? 0 : 8))), int(m.height));
}

void KeyedButton::paintContent(QPainter &painter, const QRectF &rect)
{
    clearPaintedTexts();
    const Metrics m = metrics(m_kind, m_compact);
    const bool primary = m_kind == Kind::primary;
    if (primary)
        painter.fillPath(capsule(rect), AccentPalette::fixedColor(environment().accent.value()));
    else if (!m_compact)
        painter.fillPath(capsule(rect), Theme::fill().in(*this));

    const QColor ink = primary ? Theme::onAccent() : Theme::ink().in(*this);
    // Centring the whole row, not the label alone, leaves equal space on both sides when the
    // button is stretched.
    qreal x = rect.center().x() - contentWidth() / 2;
    const qreal midY = rect.center().y();
    if (!m_symbol.isEmpty()) {
        Icons::paint(painter, QRectF(x, midY - symbolSide / 2, symbolSide, symbolSide), m_symbol, ink);
        x += symbolSide + m.spacing;
    }
    const QFont font = labelFont();
    const qreal labelWidth = QFontMetricsF(font).horizontalAdvance(m_label);
    painter.setFont(font);
    painter.setPen(ink);
    // The extra 1 gives room for rounding, so the last letter is not clipped.
    design::drawText(painter, QRectF(x, rect.top(), labelWidth + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_label);
    if (m_capText.isEmpty())
        return;
    x += labelWidth + m.spacing;
    const QRectF cap(x, midY - capHeight / 2, capWidth(), capHeight);
    QColor capFill = primary ? QColor(255, 255, 255) : Theme::fill().in(*this);
    if (primary)
        capFill.setAlphaF(0.25);
    painter.fillPath(continuousRoundedRect(cap, capRadius), capFill);
    // Only the font changes here; the pen still holds the label's ink, so the cap's text matches
    // it.
    painter.setFont(capFont());
    design::drawText(painter, cap, Qt::AlignCenter, m_capText);
}

PrimaryActionButton::PrimaryActionButton(const Environment &env, const QString &label, const QString &key,
                                         const QString &systemImage, bool compact, QWidget *parent)
    : KeyedButton(env, Kind::primary, label, key, compact, parent)
{
    // An empty name equals the initial symbol, so setSymbol returns at once and no space is kept
    // for one.
    setSymbol(systemImage);
}

} // namespace pelko::ui::common

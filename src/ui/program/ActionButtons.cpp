/*
 * Builds the action buttons that show their key, the capsule that holds a row of them, and the
 * ring laid over a rating button. Both button factories pass through finish(), which makes the
 * buttons passive towards the keyboard. The capsule only paints its background and leaves its row
 * to be filled by the caller, while the ring watches its button through an event filter to keep
 * the same size.
 */
#include "ui/program/ActionButtons.h"

#include "design/AccentPalette.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "ui/common/controls/KeyedButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>

namespace pelko::ui::program {

using namespace design;
using common::KeyedButton;

namespace {

// The screens answer the keys themselves (only while they have the keyboard): the buttons bind none.
QAbstractButton *finish(KeyedButton *button, const QString &name, const QString &key)
{
    // Clearing the keys after construction overrides what the constructor may have bound; a bound
    // key could otherwise act twice, once here and once in the screen.
    button->setShortcutKeys(QKeySequence());
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(name);
    // With no shortcut bound, this description is how assistive tools learn the key.
    button->setAccessibleDescription(ActionCapsule::tr("Touche %1").arg(key));
    return button;
}

} // namespace

QAbstractButton *ActionButtons::keyed(const Environment &env, const QString &label, const QString &key, bool compact,
                                      QWidget *parent)
{
    return finish(new KeyedButton(env, KeyedButton::Kind::quiet, label, key, compact, parent),
                  QStringLiteral("keyedButton"), key);
}

QAbstractButton *ActionButtons::primary(const Environment &env, const QString &label, const QString &key,
                                        const std::optional<QString> &symbol, bool compact, QWidget *parent)
{
    return finish(new common::PrimaryActionButton(env, label, key, symbol.value_or(QString()), compact, parent),
                  QStringLiteral("primaryButton"), key);
}

ActionCapsule::ActionCapsule(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("actionCapsule"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(design::around(design::Space::inset));
    m_row->setSpacing(design::Space::small);
    // The capsule keeps the size its row asks for and does not stretch with its surroundings.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ActionCapsule::paintEvent(QPaintEvent *)
{
    // Glass: a translucent capsule with a hairline edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke lies half on each side of its path, so the path is inset to keep the hairline from
    // being cut at the widget's edge.
    const QRectF bounds = insetForStroke(rect(), 1);
    painter.fillPath(capsule(bounds), Theme::surface().in(*this));
    painter.strokePath(capsule(bounds), QPen(Theme::line().in(*this), 1));
}

// The ring is a child of the button and is deleted with it, so the caller need not keep the
// pointer.
RatingRing *RatingRing::attach(const Environment &env, QWidget *button)
{
    return new RatingRing(env, button);
}

RatingRing::RatingRing(const Environment &env, QWidget *button) : QWidget(button), m_env(env)
{
    setObjectName(QStringLiteral("ratingRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(button->rect());
    button->installEventFilter(this);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    // Qt does not show a child by itself when it is added to a parent that is already visible.
    show();
}

bool RatingRing::eventFilter(QObject *watched, QEvent *event)
{
    // The button already has its new size when the resize event arrives, so its rectangle can be
    // copied at once. The event is not consumed, and the button still handles it.
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void RatingRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = AccentPalette::of(m_env.accent.value()).accent.in(*this);
    painter.strokePath(capsule(insetForStroke(rect(), width)), QPen(accent, width));
}

} // namespace pelko::ui::program

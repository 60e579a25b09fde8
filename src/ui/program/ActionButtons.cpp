#include "ui/program/ActionButtons.h"

#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "ui/inbox/PillButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace pelko::ui::program {

using namespace design;
using inbox::PillButton;

namespace {

PillButton *make(const Environment &env, const QString &label, const QString &key, PillButton::Look look, bool compact, QWidget *parent)
{
    look.height = compact ? 38 : 36;
    look.padding = compact ? 16 : 12;
    look.keyCap = key;
    auto *button = new PillButton(env, ActionButton::Shape::capsule(), label, look, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleDescription(ActionCapsule::tr("Touche %1").arg(key));
    if (!compact) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumWidth(button->sizeHint().width());
    }
    return button;
}

} // namespace

QAbstractButton *ActionButtons::keyed(const Environment &env, const QString &label, const QString &key, bool compact, QWidget *parent)
{
    PillButton::Look look;
    look.font = Theme::systemFont(compact ? 14 : 13.5, QFont::DemiBold);
    look.text = [](const QWidget &w) { return Theme::ink().in(w); };
    if (!compact)
        look.fill = [](const QWidget &w) { return Theme::fill().in(w); };
    look.keyCapFill = [](const QWidget &w) { return Theme::fill().in(w); };
    auto *button = make(env, label, key, look, compact, parent);
    button->setObjectName(QStringLiteral("keyedButton"));
    return button;
}

QAbstractButton *ActionButtons::primary(const Environment &env, const QString &label, const QString &key,
                                        const std::optional<QString> &symbol, bool compact, QWidget *parent)
{
    const AccentState &accent = env.accent;
    PillButton::Look look;
    look.font = Theme::systemFont(compact ? 14 : 13.5, QFont::DemiBold);
    look.text = [](const QWidget &) { return Theme::onAccent(); };
    look.fill = [&accent](const QWidget &) { return AccentPalette::fixedColor(accent.value()); };
    look.keyCapFill = [](const QWidget &) { return QColor(255, 255, 255, int(0.25 * 255)); };
    look.leadingSymbol = symbol;
    auto *button = make(env, label, key, look, compact, parent);
    button->setObjectName(QStringLiteral("primaryButton"));
    return button;
}

ActionCapsule::ActionCapsule(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("actionCapsule"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(5, 5, 5, 5);
    m_row->setSpacing(6);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ActionCapsule::paintEvent(QPaintEvent *)
{
    // Glass: a translucent capsule with a hairline edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = insetForStroke(rect(), 1);
    painter.fillPath(capsule(bounds), Theme::surface().in(*this));
    painter.strokePath(capsule(bounds), QPen(Theme::line().in(*this), 1));
}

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
    show();
}

bool RatingRing::eventFilter(QObject *watched, QEvent *event)
{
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

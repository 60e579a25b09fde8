#include "ui/territory/InterestRadar.h"

#include "design/AccentPalette.h"
#include "design/FocusRing.h"
#include "design/PaintedParts.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/ListText.h"
#include "model/Preferences.h"
#include "ui/territory/DomainsModel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

namespace pelko::ui::territory {

using design::AccentPalette;
using design::Theme;
using design::Type;

namespace {

constexpr qreal kLabelPadX = 10;
constexpr qreal kLabelPadY = 5;
constexpr qreal kLabelRadius = 14;
constexpr int kMaxLabelLines = 3;
const QString kGap = QStringLiteral("\u00a0\u00a0");
// A handle growing in starts at this share of its size.
constexpr qreal kHandleHiddenScale = 0.6;

qreal mix(qreal a, qreal b, qreal t)
{
    return a + (b - a) * t;
}

QRectF mix(const QRectF &a, const QRectF &b, qreal t)
{
    return {mix(a.x(), b.x(), t), mix(a.y(), b.y(), t), mix(a.width(), b.width(), t), mix(a.height(), b.height(), t)};
}

bool sameContent(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || DomainsModel::sameDomain(*a, *b);
}

QString addText()
{
    return InterestRadar::tr("+ Ajouter");
}

// The text of a slot's label laid out in `width` (unlimited when negative), at most three lines.
struct LabelText {
    std::unique_ptr<QTextLayout> layout;
    QSizeF size;
};

LabelText layOut(const std::optional<QString> &domain, int weight, qreal width, Qt::Alignment alignment,
                 const QColor &ink, const QColor &deep)
{
    LabelText out;
    QString text;
    QList<QTextLayout::FormatRange> formats;
    if (domain) {
        text = *domain + kGap;
        QTextCharFormat name;
        name.setFont(Type::leadStrong.font());
        name.setForeground(ink);
        QTextCharFormat digits;
        digits.setFont(InterestRadar::weightFont());
        digits.setForeground(deep);
        const QString number = QString::number(weight);
        formats << QTextLayout::FormatRange{0, int(text.size()), name}
                << QTextLayout::FormatRange{int(text.size()), int(number.size()), digits};
        text += number;
    } else {
        text = addText();
        QTextCharFormat add;
        add.setFont(Type::detailStrong.font());
        add.setForeground(deep);
        formats << QTextLayout::FormatRange{0, int(text.size()), add};
    }
    out.layout = std::make_unique<QTextLayout>(text, domain ? Type::leadStrong.font() : Type::detailStrong.font());
    out.layout->setFormats(formats);
    // Unwrapped text sits in a box of its own width: it starts at the box's edge.
    QTextOption option(width < 0 ? Qt::AlignLeft : alignment);
    option.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    out.layout->setTextOption(option);
    out.layout->beginLayout();
    qreal y = 0;
    qreal widest = 0;
    for (int i = 0; i < kMaxLabelLines; ++i) {
        QTextLine line = out.layout->createLine();
        if (!line.isValid())
            break;
        // A hair of slack: a text measured to fit exactly must not wrap on rounding.
        line.setLineWidth(width < 0 ? 100000 : width + 1);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    out.layout->endLayout();
    out.size = QSizeF(width < 0 ? widest : width, y);
    return out;
}

// The text of a label laid out in its box on `side`: a domain's name and weight stand against
// the radar (right-aligned on the left side, left-aligned on the right side); the dashed "+ Ajouter"
// of an empty slot sits in the middle of its pill wherever it is.
LabelText layOutIn(const std::optional<QString> &domain, int weight, int side, const QRectF &box, const QColor &ink,
                   const QColor &deep)
{
    const Qt::Alignment alignment = !domain || side == 0 ? Qt::AlignHCenter : side < 0 ? Qt::AlignRight : Qt::AlignLeft;
    return layOut(domain, weight, side == 0 ? -1 : box.width() - 2 * kLabelPadX, alignment, ink, deep);
}

// Where a label's laid-out text of `size` starts in its box: a top or bottom label keeps its text
// in the middle of its box while the box changes size.
QPointF labelTextOrigin(int side, const QRectF &box, const QSizeF &size)
{
    const qreal left = side == 0 ? box.center().x() - size.width() / 2 : box.left() + kLabelPadX;
    return {left, box.center().y() - size.height() / 2};
}

// What assistive tools see of one slot: a slider for a domain's weight, a button on an empty slot.
class RadarSlotAccessible final : public design::PaintedPart,
                                  public QAccessibleValueInterface,
                                  public QAccessibleActionInterface {
public:
    RadarSlotAccessible(InterestRadar *radar, int slot) : PaintedPart(radar), m_radar(radar), m_slot(slot) {}

    bool filled() const { return m_radar && m_radar->handleCenter(m_slot).has_value(); }
    QString text(QAccessible::Text t) const override
    {
        if (!m_radar)
            return {};
        if (t == QAccessible::Name)
            return m_radar->accessibleText(m_slot);
        if (t == QAccessible::Value && filled())
            return QString::number(m_radar->weightAt(m_slot));
        return {};
    }
    QRect rect() const override
    {
        if (!m_radar)
            return {};
        return globalRect(filled() ? QRectF(*m_radar->handleCenter(m_slot) - QPointF(9, 9), QSizeF(18, 18))
                                   : m_radar->labelRect(m_slot));
    }
    QAccessible::Role role() const override { return filled() ? QAccessible::Slider : QAccessible::Button; }
    QAccessible::State partState() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_radar && m_radar->hasFocus() && m_radar->keySlot() == m_slot;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && filled())
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // Value.
    QVariant currentValue() const override { return m_radar ? m_radar->weightAt(m_slot) : 0; }
    void setCurrentValue(const QVariant &value) override
    {
        if (m_radar && filled())
            m_radar->stepWeight(m_slot, value.toInt() - m_radar->weightAt(m_slot));
    }
    QVariant maximumValue() const override { return 5; }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

    // Actions.
    QStringList actionNames() const override
    {
        if (filled())
            return {increaseAction(), decreaseAction(), pressAction()};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!m_radar)
            return;
        if (name == increaseAction())
            m_radar->stepWeight(m_slot, 1);
        else if (name == decreaseAction())
            m_radar->stepWeight(m_slot, -1);
        else if (name == pressAction())
            m_radar->model().pick(m_slot);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<InterestRadar> m_radar;
    int m_slot;
};

class RadarAccessible final : public design::PaintedParts {
public:
    explicit RadarAccessible(InterestRadar *radar) : PaintedParts(radar, QAccessible::Grouping) {}
    InterestRadar *radar() const { return static_cast<InterestRadar *>(widget()); }
    int childCount() const override { return DomainsModel::kSlots; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return InterestRadar::tr("Tes domaines");
        // The domains and their weights, as the picture shows them.
        if (t == QAccessible::Description)
            return radar()->domainsText();
        return QAccessibleWidget::text(t);
    }
    // The slot in hand holds the keyboard while the radar does.
    QAccessibleInterface *focusChild() const override
    {
        return radar()->hasFocus() ? child(radar()->keySlot()) : nullptr;
    }

protected:
    QAccessibleInterface *makePart(int index) const override { return new RadarSlotAccessible(radar(), index); }
};

QAccessibleInterface *radarAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(InterestRadar::staticMetaObject.className()))
        if (auto *radar = qobject_cast<InterestRadar *>(object))
            return new RadarAccessible(radar);
    return nullptr;
}

} // namespace

QFont InterestRadar::weightFont()
{
    return Type::leadFigure.font();
}

InterestRadar::InterestRadar(const design::Environment &env, DomainsModel &model, QWidget *parent)
    : QWidget(parent), m_env(env), m_model(model)
{
    static const bool factory = [] {
        QAccessible::installFactory(radarAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Tes domaines"));
    m_move = new design::Tween(
        1.0,
        [this] {
            if (m_move->real() >= 1.0 && !m_move->running())
                endMove();
            update();
        },
        this);
    // The last step of a move comes while it still runs: it ends here.
    connect(m_move, &design::Tween::finished, this, [this] {
        endMove();
        update();
    });
    connect(&m_model, &DomainsModel::changed, this, [this] { relayout(); });
    connect(&m_model, &DomainsModel::selectedChanged, this, qOverload<>(&QWidget::update));
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    relayout(false);
}

InterestRadar::Look InterestRadar::targetOf(int slot) const
{
    const bool filled = domainAt(slot).has_value();
    return Look{filled ? weightAt(slot) / 5.0 : 0.0, filled ? 1.0 : 0.0, labelRect(slot), 1.0};
}

qreal InterestRadar::progress() const
{
    return m_move->real();
}

InterestRadar::Look InterestRadar::lookNow(int slot) const
{
    const Look target = m_last.value(slot);
    if (slot < 0 || slot >= m_from.size() || !m_from.at(slot))
        return target;
    const Look &from = *m_from.at(slot);
    const qreal t = progress();
    return Look{mix(from.value, target.value, t), mix(from.handle, target.handle, t), mix(from.label, target.label, t),
                mix(from.labelPresence, target.labelPresence, t)};
}

InterestRadar::Look InterestRadar::lookOf(int slot) const
{
    return lookNow(slot);
}

RadarGeometry InterestRadar::shownGeometry() const
{
    if (!m_fromGeometry)
        return m_lastGeometry;
    const qreal t = progress();
    RadarGeometry g = m_lastGeometry;
    g.center =
        QPointF(mix(m_fromGeometry->center.x(), g.center.x(), t), mix(m_fromGeometry->center.y(), g.center.y(), t));
    g.radius = mix(m_fromGeometry->radius, g.radius, t);
    g.label = mix(m_fromGeometry->label, g.label, t);
    return g;
}

bool InterestRadar::isMoving() const
{
    return !m_from.isEmpty() || m_fromGeometry || !m_leaving.isEmpty();
}

void InterestRadar::relayout(bool animate)
{
    const RadarGeometry target = geometry();
    QList<Look> targets;
    QList<int> weights;
    const QList<std::optional<QString>> domains = m_model.slotDomains();
    for (int slot = 0; slot < slotCount(); ++slot) {
        targets << targetOf(slot);
        weights << weightAt(slot);
    }
    // A change of weights alone (a drag, the keyboard, the card) redraws the polygon, the handles
    // and the digits at once; domains coming, going or swapped move. A dragged handle follows the
    // pointer; off screen there is nothing to watch.
    bool sameDomains = domains.size() == m_lastDomains.size();
    for (qsizetype slot = 0; sameDomains && slot < domains.size(); ++slot)
        sameDomains = sameContent(m_lastDomains.at(slot), domains.at(slot));
    // (A move under way goes on: a domain removed takes its weight away in a second change.)
    const bool moves =
        animate && (!sameDomains || isMoving()) && !m_last.isEmpty() && isVisible() && !(m_press && m_press->dragging);
    if (!moves) {
        endMove();
    } else {
        // Where everything stands now, mid-move included, is where the next move starts from.
        const qreal t = std::clamp(progress(), 0.0, 1.0);
        QList<Leaving> leaving;
        for (Leaving l : std::as_const(m_leaving)) {
            l.presence *= 1.0 - t;
            if (l.presence > 0.01)
                leaving << l;
        }
        const RadarGeometry shown = shownGeometry();
        QList<std::optional<Look>> from;
        bool anyFrom = false;
        for (int slot = 0; slot < slotCount(); ++slot) {
            const Look now = lookNow(slot);
            const Look &to = targets.at(slot);
            if (!sameContent(m_lastDomains.value(slot), domains.value(slot))) {
                // The label that was there fades where it stands; the new one fades in where it goes.
                if (now.labelPresence > 0.01)
                    leaving << Leaving{slot, m_lastDomains.value(slot), m_lastWeights.value(slot), now.label,
                                       std::min(now.labelPresence, 1.0)};
                Look start = now;
                start.label = to.label;
                start.labelPresence = 0;
                from << start;
                anyFrom = true;
            } else if (!(now == to)) {
                from << now;
                anyFrom = true;
            } else {
                from << std::nullopt;
            }
        }
        m_from = anyFrom ? from : QList<std::optional<Look>>{};
        m_leaving = leaving;
        if (shown.center != target.center || shown.radius != target.radius || shown.label != target.label)
            m_fromGeometry = shown;
        else
            m_fromGeometry.reset();
    }
    m_last = targets;
    m_lastGeometry = target;
    m_lastDomains = domains;
    m_lastWeights = weights;
    m_move->setNow(0.0);
    m_move->animateTo(1.0, moves ? m_env.motion.control() : platform::MotionCurve{});
    update();
}

void InterestRadar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A change often resizes the radar too (the editor below gains a line, or loses one): a move
    // under way goes on from where it stands to the new places, instead of jumping to its end.
    relayout(isMoving());
}

void InterestRadar::endMove()
{
    m_from.clear();
    m_fromGeometry.reset();
    m_leaving.clear();
}

int InterestRadar::slotCount() const
{
    return DomainsModel::kSlots;
}

std::optional<QString> InterestRadar::domainAt(int slot) const
{
    return m_model.slotDomains().value(slot);
}

int InterestRadar::weightAt(int slot) const
{
    const auto domain = domainAt(slot);
    return domain ? m_model.weightOf(*domain) : 0;
}

qreal InterestRadar::labelWidth() const
{
    const QFontMetricsF domain(Type::leadStrong.font());
    const QFontMetricsF add(Type::detailStrong.font());
    return RadarGeometry::labelWidth(m_model.slotDomains(), [&](const std::optional<QString> &slot) {
        return slot ? domain.horizontalAdvance(*slot) + 8 + 12 : add.horizontalAdvance(addText());
    });
}

RadarGeometry InterestRadar::geometry() const
{
    // The top and bottom labels stand 24 beyond their axes, which leaves them 10 from the edge:
    // a few pixels more keep their frames inside the widget, which clips what it draws.
    const QSizeF size = QWidget::size() - QSizeF(0, 2 * kEdgeRoom);
    RadarGeometry g = RadarGeometry::make(size, RadarGeometry::labelRoom(labelWidth(), size.width()), slotCount());
    g.center += QPointF(0, kEdgeRoom);
    return g;
}

std::optional<QPointF> InterestRadar::handleCenter(int slot) const
{
    if (!domainAt(slot))
        return std::nullopt;
    return geometry().point(slot, weightAt(slot) / 5.0);
}

QRectF InterestRadar::labelRect(int slot) const
{
    return labelRect(slot, geometry());
}

QRectF InterestRadar::labelRect(int slot, const RadarGeometry &g) const
{
    const int side = g.side(slot);
    const QSizeF text = layOut(domainAt(slot), weightAt(slot), side == 0 ? -1 : g.label - 2 * kLabelPadX, Qt::AlignLeft,
                               QColor(), QColor())
                            .size;
    const qreal width = side == 0 ? text.width() + 2 * kLabelPadX : g.label;
    const qreal height = std::max(text.height() + 2 * kLabelPadY, kLabelHeight);
    const QPointF c = g.labelCenter(slot);
    return {c.x() - width / 2, c.y() - height / 2, width, height};
}

QString InterestRadar::accessibleText(int slot) const
{
    if (const auto domain = domainAt(slot))
        return tr("%1, poids %2").arg(*domain).arg(weightAt(slot));
    // Each empty slot says which one it is: they would all read the same otherwise.
    return tr("Ajouter un domaine, place %1 sur %2").arg(slot + 1).arg(slotCount());
}

QString InterestRadar::domainsText() const
{
    QStringList domains;
    for (int slot = 0; slot < slotCount(); ++slot)
        if (domainAt(slot))
            domains << accessibleText(slot);
    return listText(domains);
}

void InterestRadar::setWeight(int slot, int weight)
{
    const auto domain = domainAt(slot);
    if (!domain)
        return;
    m_model.preferences().editInterestWeights([&](QMap<QString, int> &weights) { weights[*domain] = weight; });
}

void InterestRadar::stepWeight(int slot, int delta)
{
    if (!domainAt(slot))
        return;
    setWeight(slot, std::clamp(weightAt(slot) + delta, 1, 5));
}

std::optional<int> InterestRadar::handleAt(QPointF point) const
{
    // The last drawn handle is on top.
    for (int slot = slotCount() - 1; slot >= 0; --slot) {
        const auto c = handleCenter(slot);
        if (c && QLineF(*c, point).length() <= kHandle / 2 + 2)
            return slot;
    }
    return std::nullopt;
}

std::optional<int> InterestRadar::labelAt(QPointF point) const
{
    for (int slot = slotCount() - 1; slot >= 0; --slot)
        if (design::continuousRoundedRect(labelRect(slot), kLabelRadius).contains(point))
            return slot;
    return std::nullopt;
}

void InterestRadar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const RadarGeometry g = shownGeometry();
    const AccentPalette palette = AccentPalette::of(m_env.accent.value());
    const QColor accent = palette.accent.in(*this);
    QList<Look> looks;
    for (int slot = 0; slot < slotCount(); ++slot)
        looks << lookNow(slot);

    // Rings at each weight, then the axes.
    QPen hairline(Theme::line().in(*this), 1);
    painter.setPen(hairline);
    painter.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 5; ++k)
        painter.drawPath(g.outline(QList<qreal>(g.count, k / 5.0)));
    for (int i = 0; i < g.count; ++i)
        painter.drawLine(g.center, g.point(i, 1));

    // The weights.
    QList<qreal> values;
    for (const Look &look : std::as_const(looks))
        values << look.value;
    const QPainterPath shape = g.outline(values);
    QColor fill = accent;
    fill.setAlphaF(accent.alphaF() * 0.16);
    painter.fillPath(shape, fill);
    QPen outline(accent, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    painter.strokePath(shape, outline);

    // Labels on their way out, under the ones that take their place.
    const qreal t = std::clamp(progress(), 0.0, 1.0);
    for (const Leaving &leaving : std::as_const(m_leaving))
        paintLabel(painter, leaving.domain, leaving.weight, g.side(leaving.slot), leaving.box, false, false, false,
                   leaving.presence * (1.0 - t));

    // Each vertex: its handle, on its corner of the polygon, then its label.
    const QColor background = Theme::windowColor(design::schemeOf(*this));
    for (int slot = 0; slot < slotCount(); ++slot) {
        const Look &look = looks.at(slot);
        const qreal presence = std::clamp(look.handle, 0.0, 1.0);
        if (presence > 0.01) {
            const qreal size = kHandle * mix(kHandleHiddenScale, 1.0, presence);
            const QRectF disc(g.point(slot, look.value) - QPointF(size / 2, size / 2), QSizeF(size, size));
            painter.save();
            painter.setOpacity(presence);
            if (hasFocus() && slot == m_keySlot && domainAt(slot)) {
                QColor ring = accent;
                ring.setAlphaF(0.35);
                painter.setPen(Qt::NoPen);
                painter.setBrush(ring);
                painter.drawEllipse(disc.adjusted(-4, -4, 4, 4));
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(background);
            painter.drawEllipse(disc);
            painter.setPen(QPen(accent, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(design::insetForStroke(disc, 3));
            painter.restore();
        }
        const bool pressed = m_press && m_press->kind == Press::Kind::label && m_press->slot == slot;
        paintLabel(painter, domainAt(slot), weightAt(slot), g.side(slot), look.label, m_model.selected() == slot,
                   m_hoveredLabel == slot, pressed, look.labelPresence);
        // An empty slot in hand: the ring goes round its label, the one thing drawn there.
        if (slot == m_keySlot && !domainAt(slot))
            design::FocusRing::paint(painter, *this, m_env, look.label, kLabelRadius);
    }
}

void InterestRadar::paintLabel(QPainter &painter, const std::optional<QString> &domain, int weight, int side,
                               const QRectF &box, bool selected, bool hovered, bool pressed, qreal presence) const
{
    presence = std::clamp(presence, 0.0, 1.0);
    if (presence <= 0.01)
        return;
    const AccentPalette palette = AccentPalette::of(m_env.accent.value());
    const QColor accent = palette.accent.in(*this);

    painter.save();
    painter.setOpacity(presence * design::TextAction::labelOpacity(hovered, pressed));
    if (selected) {
        // A domain in hand, or the empty slot in hand where a domain added now lands: ringed.
        painter.setPen(QPen(accent, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(design::continuousRoundedRect(design::insetForStroke(box, 1.5), kLabelRadius));
    } else if (!domain) {
        QColor dash = accent;
        dash.setAlphaF(accent.alphaF() * 0.55);
        QPen pen(dash, 1.2);
        pen.setDashPattern({4 / 1.2, 3 / 1.2});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(design::continuousRoundedRect(design::insetForStroke(box, 1.2), kLabelRadius));
    }

    const LabelText text = layOutIn(domain, weight, side, box, Theme::ink().in(*this), palette.deep.in(*this));
    text.layout->draw(&painter, labelTextOrigin(side, box, text.size));
    painter.restore();
}

QRectF InterestRadar::labelTextRect(int slot) const
{
    const RadarGeometry g = geometry();
    const QRectF box = labelRect(slot, g);
    const int side = g.side(slot);
    const LabelText text = layOutIn(domainAt(slot), weightAt(slot), side, box, QColor(), QColor());
    QRectF ink;
    for (int i = 0; i < text.layout->lineCount(); ++i)
        ink = ink.united(text.layout->lineAt(i).naturalTextRect());
    return ink.translated(labelTextOrigin(side, box, text.size));
}

void InterestRadar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    if (const auto slot = handleAt(at)) {
        m_press = Press{Press::Kind::handle, *slot, at};
        m_keySlot = *slot;
    } else if (const auto label = labelAt(at)) {
        m_press = Press{Press::Kind::label, *label, at};
    } else {
        m_press.reset();
    }
    update();
    event->accept();
}

void InterestRadar::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (m_press && m_press->kind == Press::Kind::handle) {
        if (!m_press->dragging && QLineF(m_press->at, at).length() > kDragStart)
            m_press->dragging = true;
        if (m_press->dragging)
            setWeight(m_press->slot, geometry().weight(at, m_press->slot));
        event->accept();
        return;
    }
    const std::optional<int> hovered = m_press ? std::nullopt : labelAt(at);
    if (hovered != m_hoveredLabel) {
        m_hoveredLabel = hovered;
        update();
    }
    if (handleAt(at))
        setCursor(Qt::OpenHandCursor);
    else if (labelAt(at))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void InterestRadar::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_press && m_press->kind == Press::Kind::label && labelAt(event->position()) == m_press->slot)
        m_model.pick(m_press->slot);
    m_press.reset();
    update();
    event->accept();
}

void InterestRadar::leaveEvent(QEvent *event)
{
    m_hoveredLabel.reset();
    update();
    QWidget::leaveEvent(event);
}

void InterestRadar::moveKeySlot(int step)
{
    for (int slot = m_keySlot + step; slot >= 0 && slot < slotCount(); slot += step) {
        if (domainAt(slot)) {
            setKeySlot(slot);
            return;
        }
    }
}

void InterestRadar::setKeySlot(int slot)
{
    if (slot == m_keySlot)
        return;
    m_keySlot = slot;
    update();
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_keySlot);
        QAccessible::updateAccessibility(&focus);
    }
}

bool InterestRadar::focusNextPrevChild(bool next)
{
    // Tab goes round the slots, empty ones included, before it leaves the radar.
    const int slot = m_keySlot + (next ? 1 : -1);
    if (hasFocus() && slot >= 0 && slot < slotCount()) {
        setKeySlot(slot);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void InterestRadar::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Plus: stepWeight(m_keySlot, 1); break;
    case Qt::Key_Down:
    case Qt::Key_Minus: stepWeight(m_keySlot, -1); break;
    case Qt::Key_Right: {
        const int before = m_keySlot;
        moveKeySlot(1);
        if (before == m_keySlot) {
            event->ignore();
            return;
        }
        break;
    }
    case Qt::Key_Left: {
        const int before = m_keySlot;
        moveKeySlot(-1);
        if (before == m_keySlot) {
            event->ignore(); // the sidebar takes the keyboard back
            return;
        }
        break;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: m_model.pick(m_keySlot); break;
    default: event->ignore(); return;
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        changed.setChild(m_keySlot);
        QAccessible::updateAccessibility(&changed);
    }
    event->accept();
}

void InterestRadar::focusInEvent(QFocusEvent *event)
{
    // Tab comes in on the first slot, Shift+Tab on the last; other roads keep the slot in hand.
    if (event->reason() == Qt::TabFocusReason)
        m_keySlot = 0;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_keySlot = slotCount() - 1;
    update();
    QWidget::focusInEvent(event);
    // On the next turn: taking the keyboard, the radar is told as focused itself after its
    // focus-in, and a screen reader would stay on the whole picture rather than on the slot.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && QAccessible::isActive()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(m_keySlot);
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void InterestRadar::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace pelko::ui::territory

/*
 * Lets the user choose a search radius level and shows what it means: a drawn target with a knob
 * and three zone chips on the left, and the zone's heading, text and topic mix on the right. Every
 * input, whether drag, key, chip or assistive tool, ends in Preferences::setRadiusLevel. The
 * display then follows from radiusLevelChanged, which the card and the target each listen to, so
 * no input handler moves the knob itself. Levels count from 0 in the code and from 1 for the user.
 * The target is laid out in drawing units and converted to widget pixels by toWidget and
 * toDrawing.
 */
#include "ui/territory/RadiusCard.h"

#include "app/AppContext.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Fade.h"
#include "design/FocusRing.h"
#include "design/Metrics.h"
#include "design/RollingNumber.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "design/ValueAccessible.h"
#include "model/AccentTheme.h"
#include "model/LabelledText.h"
#include "model/Preferences.h"
#include "ui/territory/RadiusScale.h"
#include "ui/territory/TerritoryCard.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::ui::territory {

using design::AccentPalette;
using design::Theme;
using design::Type;

namespace {

// The dot of the discoveries row: one violet whatever the accent and the appearance.
QColor discoveriesColor()
{
    return QColor::fromRgbF(0.48f, 0.43f, 0.94f);
}

// Multiplies the colour's own alpha instead of replacing it: 0.45 on an opaque colour gives 0.45,
// on a half-transparent one 0.225.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

// The target as assistive tools see it: a slider of the levels 1 to 7.
design::AccessibleValue radiusValue(RadiusTarget *target)
{
    // Shifts by one in both directions: level 0 is reported as 1, and a request for 3 sets level
    // 2. Reading and writing must keep the same shift, as must the change event sent by
    // levelChanged.
    return {.role = QAccessible::Slider,
            .current = [target] { return target->level() + 1; },
            .set = [target](int value) { target->setLevel(value - 1); },
            .minimum = [] { return 1; },
            .maximum = [] { return RadiusScale::levels; },
            .spoken = [target] { return target->valueText(); }};
}

// A zone chip as assistive tools see it: one choice of three, a radio button checked while its zone
// is the current one, pressed to choose it. (Qt would call a checkable button a check box.)
class ZoneChipAccessible final : public QAccessibleWidget {
public:
    explicit ZoneChipAccessible(ZoneChip *chip) : QAccessibleWidget(chip, QAccessible::RadioButton) {}
    ZoneChip *chip() const { return static_cast<ZoneChip *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = chip()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    // A press goes through click() because the chip sets the level on its clicked signal; changing
    // the checked state alone would leave the preference as it was.
    void doAction(const QString &action) override
    {
        if (action == pressAction() && chip()->isEnabled())
            chip()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt asks the factories with the object's class name and then those of its base classes, so the
// name is compared before the cast. Returning nullptr leaves any other object to the remaining
// factories.
QAccessibleInterface *zoneChipAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ZoneChip::staticMetaObject.className()))
        if (auto *chip = qobject_cast<ZoneChip *>(object))
            return new ZoneChipAccessible(chip);
    return nullptr;
}

} // namespace

// ---- RadiusCard -------------------------------------------------------------------------------

RadiusCard::RadiusCard(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_env(context.design), m_preferences(context.preferences), m_accent(&context.design.accent)
{
    setObjectName(QStringLiteral("radiusCard"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(design::Space::group);
    m_target = new RadiusTarget(context.design, context.preferences, this);
    row->addWidget(m_target, 0, Qt::AlignLeft | Qt::AlignTop);

    // The column is centred by stretches rather than by an alignment, so it gets the card's whole
    // height and its wrapped lines get the room their width asks for.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, design::Space::columns, 0);
    column->setSpacing(design::Space::item);
    column->addStretch(1);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(design::Space::lines);
    titles->addWidget(
        new design::ElidedLabel(tr("Jusqu’où il fouille"), Type::cardTitle.font(), Theme::ink(), 1, this));
    m_heading = new ZoneHeading(context.design, this);
    titles->addWidget(m_heading);
    column->addLayout(titles);
    m_blurb = new design::ElidedLabel(QString(), Type::detail.font(), Theme::inkSecondary(), 0, this);
    column->addWidget(m_blurb);
    column->addSpacing(design::Space::lines);
    column->addWidget(new design::ElidedLabel(tr("Sur 10 sujets d’une fouille :"), Type::noteStrong.font(),
                                              Theme::inkSecondary(), 0, this));
    auto *mix = new QVBoxLayout;
    mix->setSpacing(design::Space::tight);
    // The order matters: refresh() fills these rows by index, with the stack at 0, the neighbours
    // at 1 and the discoveries at 2.
    for (const QString &label : {tr("sur ta stack"), tr("sur des outils voisins"), tr("des découvertes")}) {
        auto *mixRow = new MixRow(context.design, label, this);
        mix->addWidget(mixRow);
        m_rows << mixRow;
    }
    column->addLayout(mix);
    column->addStretch(1);
    row->addLayout(column, 1);

    connect(&context.preferences, &Preferences::radiusLevelChanged, this, &RadiusCard::refresh);
    connect(&context.design.accent, &AccentState::valueChanged, this, &RadiusCard::refresh);
    refresh();
}

QString RadiusCard::heading() const
{
    return m_heading->text();
}

QString RadiusCard::blurb() const
{
    return m_blurb->text();
}

QList<int> RadiusCard::counts() const
{
    QList<int> out;
    for (const MixRow *row : m_rows)
        out << row->value();
    return out;
}

void RadiusCard::refresh()
{
    // A palette change can call this through changeEvent while the constructor is still running.
    // The rows are added last, so once there are three of them the heading and the blurb exist
    // too.
    if (m_rows.size() < 3)
        return;
    // The first fill shows at once; later changes of the level move with the quick motion.
    const bool animate = !m_heading->text().isEmpty();
    const int level = m_preferences.radiusLevel();
    const Preferences::RadiusZone zone = Preferences::RadiusZone::ofLevel(level);
    const AccentPalette palette = AccentPalette::of(m_accent->value());
    m_heading->setText(zone.heading(), animate);
    m_heading->setColor(palette.deep);
    // Compared first, so that an accent or palette change, or a move between two levels of the
    // same zone, does not fade the same text in again.
    if (m_blurb->text() != zone.blurb()) {
        m_blurb->setText(zone.blurb());
        if (animate)
            design::fadeIn(m_blurb, m_env.motion.control());
    }
    const RadiusScale::Mix mix = RadiusScale::mix(level);
    const QColor accent = palette.accent.in(*this);
    m_rows[0]->setColor(accent);
    m_rows[0]->setValue(mix.stack, animate);
    m_rows[1]->setColor(withAlpha(accent, 0.45));
    m_rows[1]->setValue(mix.neighbours, animate);
    m_rows[2]->setColor(discoveriesColor());
    m_rows[2]->setValue(mix.discoveries, animate);
}

// The mix rows hold plain colours, already resolved for this widget's appearance by refresh(), so
// they have to be worked out again when the palette changes.
void RadiusCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

void RadiusCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TerritoryCard::paintSurface(painter, rect(), *this);
}

// ---- RadiusTarget -----------------------------------------------------------------------------

RadiusTarget::RadiusTarget(const design::Environment &env, Preferences &preferences, QWidget *parent)
    : QWidget(parent), m_env(env), m_preferences(preferences)
{
    design::installValueAccessible<RadiusTarget, radiusValue>();
    // A static local is initialised once, so the chip factory is installed a single time however
    // many targets are created.
    static const bool chipFactory = [] {
        QAccessible::installFactory(zoneChipAccessible);
        return true;
    }();
    Q_UNUSED(chipFactory);
    setObjectName(QStringLiteral("radiusTarget"));
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the hover part of
    // mouseMoveEvent would never run.
    setMouseTracking(true);
    setAccessibleName(tr("Rayon de fouille"));
    // The tween starts on the stop of the current level, so the first display shows the knob in
    // place rather than travelling there.
    m_radius = new design::Tween(
        RadiusScale::stops[std::size_t(level())], [this] { update(); }, this);
    m_zone = Preferences::RadiusZone::ofLevel(preferences.radiusLevel()).value;
    // One highlight per zone, 1 for the current zone and 0 for the others. The tweens update the
    // target, and the chips lying over it are repainted with it.
    for (int zone = 0; zone < 3; ++zone)
        m_chips << new design::Tween(
            zone == m_zone ? 1.0 : 0.0, [this] { update(); }, this);
    connect(&preferences, &Preferences::radiusLevelChanged, this, &RadiusTarget::levelChanged);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    setAccessibleDescription(valueText());
    // The chips follow the slider in the order of Tab.
    QWidget *previous = this;
    for (int zone = 0; zone < 3; ++zone) {
        auto *chip = new ZoneChip(env, *this, zone);
        // The chip keeps its exact rectangle in drawing units for painting, while its geometry is
        // the smallest whole-pixel rectangle around the scaled one. ZoneChip::paintEvent makes up
        // the difference.
        chip->setDrawingRect(chipRectInDrawing(zone));
        chip->setGeometry(chipRect(zone).toAlignedRect());
        // For the current zone this emits toggled, which turns that chip into the group's Tab
        // stop.
        chip->setChecked(zone == m_zone);
        m_chipButtons << chip;
        setTabOrder(previous, chip);
        previous = chip;
    }
}

// Entry point for the chips and for assistive tools. An out-of-range level is clamped, and the
// preference is written only when the result differs from the stored one.
void RadiusTarget::setLevel(int level)
{
    const int clamped = RadiusScale::clamp(level);
    if (clamped != m_preferences.radiusLevel())
        m_preferences.setRadiusLevel(clamped);
}

// Used as a mixing weight between two colours, so it is held within 0 and 1 even if the tween goes
// past its target; an unknown zone gives 0.
qreal RadiusTarget::chipHighlight(int zone) const
{
    return zone >= 0 && zone < int(m_chips.size()) ? std::clamp(m_chips[zone]->real(), 0.0, 1.0) : 0.0;
}

void RadiusTarget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The place of a chip depends on the widget's height, through the vertical centring in
    // toWidget, so each resize has to move them.
    for (ZoneChip *chip : std::as_const(m_chipButtons))
        chip->setGeometry(chipRect(chip->zone()).toAlignedRect());
}

QSize RadiusTarget::sizeHint() const
{
    // 156 wide; as high as the card, the drawing centred in it (its rings overflow the 180 of
    // the scaled drawing a little above and below).
    return {int(std::lround(drawing.width() * scale)), RadiusCard::height};
}

int RadiusTarget::level() const
{
    // Clamped on reading as well, because the result indexes RadiusScale::stops and the stored
    // value is not checked here.
    return RadiusScale::clamp(m_preferences.radiusLevel());
}

QString RadiusTarget::valueText() const
{
    return tr("%1 sur %2").arg(level() + 1).arg(RadiusScale::levels);
}

// Scales, then centres vertically: with a height of 200 and a scaled drawing of 180, y = 0 lands
// at 10. There is no horizontal offset, since the widget's fixed width is that of the scaled
// drawing. toDrawing is the exact inverse, and the two must change together.
QPointF RadiusTarget::toWidget(QPointF p) const
{
    const qreal top = (height() - drawing.height() * scale) / 2;
    return {p.x() * scale, top + p.y() * scale};
}

QPointF RadiusTarget::toDrawing(QPointF p) const
{
    const qreal top = (height() - drawing.height() * scale) / 2;
    return {p.x() / scale, (p.y() - top) / scale};
}

// The chip is its label plus 7 units on each side, 20 high and centred on the zone's chip centre:
// a label of 60 makes a chip of 74 that starts 37 left of the centre, unless an edge of the
// drawing pushes it. If a label were wider than the whole drawing, the outer maximum would keep
// its start at 0.
QRectF RadiusTarget::chipRectInDrawing(int zone) const
{
    const QString label = Preferences::RadiusZone{zone}.label();
    const QFontMetricsF metrics(Type::footnoteStrong.font());
    const qreal width = metrics.horizontalAdvance(label) + 2 * 7;
    const QPointF c = RadiusScale::chipCenter(zone);
    // A long name ("Tierras desconocidas") moves its chip in from the drawing's right edge rather
    // than past it, where the target would cut it.
    const qreal left = std::max(0.0, std::min(c.x() - width / 2, drawing.width() - width));
    return {left, c.y() - 10, width, 20};
}

QRectF RadiusTarget::chipRect(int zone) const
{
    const QRectF r = chipRectInDrawing(zone);
    return QRectF(toWidget(r.topLeft()), toWidget(r.bottomRight()));
}

int RadiusTarget::chipAt(QPointF widgetPoint) const
{
    // Goes from the last zone to the first so that, where two chips overlap, the higher zone wins.
    // That matches the stacking on screen, as Qt puts children created later above earlier ones.
    // The whole rectangle counts, including the corners outside the rounded shape.
    for (int zone = 2; zone >= 0; --zone) {
        if (chipRect(zone).contains(widgetPoint))
            return zone;
    }
    return -1;
}

void RadiusTarget::levelChanged()
{
    // Following the pointer, the knob moves on a quicker spring than a chip's or a key's change.
    static constexpr platform::Spring dragSpring{0.12, 0.85};
    // The quick spring is used only while dragging and with full motion; reduced motion falls back
    // to the control curve, even under the pointer.
    const platform::MotionCurve curve = m_dragging && !m_env.motion.reduceMotion()
        ? platform::MotionCurve{dragSpring.easing(), dragSpring.durationMs()}
        : m_env.motion.control();
    m_radius->animateTo(RadiusScale::stops[std::size_t(level())], curve);
    setAccessibleDescription(valueText());
    // Sends the one-based value, the same number that radiusValue reports when asked, so that
    // assistive tools hear one consistent scale.
    QAccessibleValueChangeEvent changed(this, level() + 1);
    QAccessible::updateAccessibility(&changed);
    zoneChanged();
    update();
}

void RadiusTarget::zoneChanged()
{
    const int zone = Preferences::RadiusZone::ofLevel(m_preferences.radiusLevel()).value;
    // Several levels can share a zone; a move inside it leaves the chips alone and starts no
    // animation.
    if (zone == m_zone)
        return;
    m_zone = zone;
    for (int i = 0; i < int(m_chips.size()); ++i)
        m_chips[i]->animateTo(i == zone ? 1.0 : 0.0, m_env.motion.control());
    // setChecked emits toggled but not clicked, so marking the new chip moves the Tab stop without
    // writing a level back to the preferences.
    for (ZoneChip *chip : std::as_const(m_chipButtons))
        chip->setChecked(chip->zone() == zone);
}

void RadiusTarget::dragTo(QPointF widgetPoint)
{
    // Only the horizontal distance from the centre counts, so the pointer may wander up or down
    // during a drag without changing the level.
    const qreal distance = toDrawing(widgetPoint).x() - RadiusScale::center.x();
    const int candidate = RadiusScale::nearest(distance);
    // The knob snaps from stop to stop: many moves give the same nearest level, and skipping those
    // avoids a write for each of them.
    if (candidate != m_preferences.radiusLevel())
        m_preferences.setRadiusLevel(candidate);
}

void RadiusTarget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press outside the chips starts a drag and moves the knob to the pointer at once. A press
    // on a chip changes nothing until the release.
    m_pressedChip = chipAt(event->position());
    if (m_pressedChip < 0) {
        m_dragging = true;
        dragTo(event->position());
    }
    update();
    event->accept();
}

void RadiusTarget::mouseMoveEvent(QMouseEvent *event)
{
    // Hover is not tracked during a drag, so passing over a chip neither highlights it nor changes
    // the cursor.
    if (m_dragging) {
        dragTo(event->position());
    } else {
        const int hovered = chipAt(event->position());
        if (hovered != m_hoveredChip) {
            m_hoveredChip = hovered;
            setCursor(hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
            update();
        }
    }
    event->accept();
}

void RadiusTarget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The chip is chosen only if the release falls on the one that was pressed; sliding off it
    // first cancels the choice. After a drag m_pressedChip is -1, so ending over a chip does not
    // select it.
    if (m_pressedChip >= 0 && chipAt(event->position()) == m_pressedChip)
        m_preferences.setRadiusLevel(RadiusScale::chipLevels[std::size_t(m_pressedChip)]);
    m_pressedChip = -1;
    m_dragging = false;
    update();
    event->accept();
}

void RadiusTarget::leaveEvent(QEvent *event)
{
    m_hoveredChip = -1;
    update();
    QWidget::leaveEvent(event);
}

void RadiusTarget::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: step = 1; break;
    case Qt::Key_Left:
    case Qt::Key_Down: step = -1; break;
    default: break;
    }
    // Other keys, and arrows with Ctrl, Alt or Meta, are ignored so that they go on to the parent
    // widget. Shift and the keypad flag do not stop a step.
    if (step == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    // At either end of the scale the clamp gives the same level again, and the key is still
    // accepted instead of passing to the parent.
    m_preferences.setRadiusLevel(RadiusScale::clamp(level() + step));
    event->accept();
}

void RadiusTarget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter works in drawing units, with the same offset and scale as toWidget;
    // the sizes below are therefore not pixels.
    painter.translate(toWidget({0, 0}));
    painter.scale(scale, scale);

    const AccentPalette palette = AccentPalette::of(m_env.accent.value());
    const QColor accent = palette.accent.in(*this);
    const QColor track = Theme::lineStrong().in(*this);
    const QColor window = Theme::canvas().in(*this);
    const QPointF c = RadiusScale::center;
    // Two sources on purpose: the ticks switch at once with the level, while the covered area, its
    // edge, the line and the knob follow the animated radius.
    const int lvl = level();
    const qreal r = m_radius->real();
    const auto circle = [&](qreal radius) { return QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius); };
    const auto stroke = [&](qreal radius, qreal width) { return design::insetForStroke(circle(radius), width); };

    // Zone rings.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(track, 1));
    for (qreal ring : RadiusScale::rings)
        painter.drawEllipse(stroke(ring, 1));
    // The area covered, and its dashed edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(accent, 0.10));
    painter.drawEllipse(circle(r));
    QPen dashed(accent, 2);
    dashed.setCapStyle(Qt::FlatCap);
    // Qt counts dash lengths in pen widths, so with a pen of 2 these give dashes of 5 units and
    // gaps of 4. Changing the width means changing both divisors. The flat cap keeps the dashes
    // from growing into the gaps.
    dashed.setDashPattern({5.0 / 2, 4.0 / 2});
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(stroke(r, 2));
    // The scale, the covered part, the ticks.
    painter.setPen(QPen(track, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(c, QPointF(c.x() + RadiusScale::stops.back(), c.y()));
    painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(c, QPointF(c.x() + r, c.y()));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < RadiusScale::levels; ++i) {
        const QRectF tick(c.x() + RadiusScale::stops[std::size_t(i)] - 1, c.y() - 5, 2, 10);
        // The current level's tick is included: at level 2, ticks 0, 1 and 2 take the accent.
        painter.fillPath(design::capsule(tick), i <= lvl ? accent : track);
    }
    // The centre and the knob.
    painter.setBrush(accent);
    painter.drawEllipse(circle(6));
    const QRectF knob(c.x() + r - 7.5, c.y() - 7.5, 15, 15);
    painter.setBrush(window);
    painter.setPen(QPen(accent, 2.5));
    painter.drawEllipse(design::insetForStroke(knob, 2.5));
    // The slider's focus: the design system's ring round the knob.
    const QRectF ring = knob.adjusted(-5, -5, 5, 5);
    // The ring is handed over in widget pixels, already converted by toWidget, so the drawing's
    // transform has to go first or it would be applied twice.
    painter.resetTransform();
    design::FocusRing::paint(painter, *this, m_env, QRectF(toWidget(ring.topLeft()), toWidget(ring.bottomRight())),
                             design::FocusRing::capsuleRadius);
    // The zone chips paint themselves (ZoneChip), over this drawing.
}

// ---- ZoneChip ---------------------------------------------------------------------------------

ZoneChip::ZoneChip(const design::Environment &env, RadiusTarget &target, int zone)
    : QAbstractButton(&target), m_env(env), m_target(target), m_zone(zone)
{
    setObjectName(QStringLiteral("zoneChip%1").arg(zone));
    setText(Preferences::RadiusZone{zone}.label());
    setAccessibleName(text());
    setCheckable(true);
    // The chips are one radio group, one Tab stop: the chosen zone's chip; the arrows walk the
    // others (keyPressEvent).
    setFocusPolicy(Qt::ClickFocus);
    // Keeps the Tab stop on the chosen chip as the choice moves. The others stay reachable by a
    // click or by the arrows.
    connect(this, &QAbstractButton::toggled, this,
            [this](bool chosen) { setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus); });
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the chip when the pointer enters or leaves, which the hover fill in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
    // Connected to clicked rather than toggled, because toggled also fires when the target marks a
    // chip after a level change from elsewhere.
    connect(this, &QAbstractButton::clicked, this,
            [this] { m_target.setLevel(RadiusScale::chipLevels[std::size_t(m_zone)]); });
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void ZoneChip::keyPressEvent(QKeyEvent *event)
{
    // An arrow moves to the chip beside, within the group, and chooses its zone.
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    // Keys other than the arrows keep the button's usual behaviour, such as Space to press.
    default: QAbstractButton::keyPressEvent(event); return;
    }
    // Accepted before the modifier test: an arrow left unaccepted would travel up to the target,
    // whose own key handler could move the level by one step. The keypad flag is let through
    // because macOS sets it on ordinary arrow keys.
    event->accept();
    if (event->modifiers() & ~Qt::KeypadModifier)
        return;
    // From zone 0 backwards this asks for -1, and from zone 2 onwards for 3; a null answer ends
    // the walk, and a disabled neighbour is not skipped over.
    ZoneChip *next = m_target.chip(m_zone + step);
    if (!next || !next->isEnabled())
        return;
    // The click comes first: it makes the neighbour the chosen chip, and so the Tab stop, before
    // it receives the focus.
    next->click();
    design::FocusRing::giveFocus(next);
}

void ZoneChip::paintEvent(QPaintEvent *)
{
    // Drawn in the drawing's own units, at the target's scale; the current zone's colours pass
    // from one chip to the other.
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(RadiusTarget::scale, RadiusTarget::scale);
    // The whole-pixel geometry starts at or before the exact position: a chip at 12.4 has its
    // widget at 12 and is drawn 0.4 further in. The offset is in pixels, hence the division by the
    // scale already set on the painter.
    const QPointF origin = m_target.toWidget(m_drawingRect.topLeft()) - QPointF(geometry().topLeft());
    painter.translate(origin / RadiusTarget::scale);
    const QRectF chip(QPointF(0, 0), m_drawingRect.size());
    const AccentPalette palette = AccentPalette::of(m_env.accent.value());
    const QColor accent = palette.accent.in(*this);
    const QPainterPath shape = design::capsule(chip);
    const qreal current = m_target.chipHighlight(m_zone);
    // The canvas colour goes down first, so the target's rings and lines do not show through the
    // chip; the hover colour is laid over it.
    painter.fillPath(shape, Theme::canvas().in(*this));
    if (underMouse() || isDown())
        painter.fillPath(shape, Theme::hover().in(*this));
    painter.setPen(QPen(design::mixed(Theme::line().in(*this), withAlpha(accent, 0.6), current), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(design::capsule(design::insetForStroke(chip, 1)));
    painter.setPen(design::mixed(Theme::inkSecondary().in(*this), palette.deep.in(*this), current));
    painter.setFont(design::Type::footnoteStrong.font());
    design::drawText(painter, chip, Qt::AlignCenter, text());
    design::FocusRing::paint(painter, *this, m_env, rect(), design::FocusRing::capsuleRadius);
}

// ---- ZoneHeading ------------------------------------------------------------------------------

namespace {

// Shared by the size hints and the painting, so that the measured width includes the same letter
// spacing as the drawn text.
QFont headingFont()
{
    QFont font = Type::eyebrow.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return font;
}

} // namespace

ZoneHeading::ZoneHeading(const design::Environment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_color(Theme::ink()), m_fade(new design::Tween(
                                                              1.0, [this] { update(); }, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The old text stays in m_previous after the fade, so the tween's running state decides whether it
// still counts as leaving.
QString ZoneHeading::leaving() const
{
    return m_fade->running() ? m_previous : QString();
}

void ZoneHeading::setText(const QString &text, bool animate)
{
    // Without this test, a refresh for a new accent would restart the fade with the same text on
    // both sides.
    if (text == m_text)
        return;
    m_previous = m_text;
    m_text = text;
    setAccessibleName(text);
    // Starting again from 0 also covers a change in the middle of a fade: the text that was
    // arriving becomes the leaving one, and the older one is dropped. Without animation the value
    // goes straight to 1, which hides the previous text.
    m_fade->setNow(animate ? 0.0 : 1.0);
    if (animate)
        m_fade->animateTo(1.0, m_env.motion.control());
    update();
}

void ZoneHeading::setColor(const design::DynamicColor &color)
{
    m_color = color;
    update();
}

QSize ZoneHeading::sizeHint() const
{
    const QFontMetrics metrics(headingFont());
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize ZoneHeading::minimumSizeHint() const
{
    // A minimum width of 0 lets the layout squeeze the heading below its text; paintEvent then
    // elides it.
    return {0, QFontMetrics(headingFont()).height()};
}

void ZoneHeading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont font = headingFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // One value drives both texts: at 0.25 the old one is drawn at 0.75 opacity and the new one at
    // 0.25. At 1 the old text is skipped altogether.
    const qreal shown = std::clamp(m_fade->real(), 0.0, 1.0);
    const QColor color = m_color.in(*this);
    const auto draw = [&](const QString &text, qreal opacity) {
        if (text.isEmpty() || opacity <= 0)
            return;
        painter.setPen(withAlpha(color, opacity));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, width()));
    };
    draw(m_previous, 1 - shown);
    draw(m_text, shown);
}

// ---- MixRow -----------------------------------------------------------------------------------

namespace {} // namespace

MixRow::MixRow(const design::Environment &env, const QString &label, QWidget *parent)
    : QWidget(parent), m_env(env), m_label(label), m_count(new design::RollingNumber(
                                                       0, [this] { update(); }, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MixRow::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void MixRow::setValue(int value, bool animate)
{
    const platform::MotionCurve curve = animate ? m_env.motion.control() : platform::MotionCurve{};
    // With less motion the digits only cross-fade.
    m_count->setValue(value, curve, !m_env.motion.reduceMotion());
    // The accessible name takes the final number immediately, without waiting for the digits to
    // finish rolling.
    setAccessibleName(labelledText(m_label, QString::number(value)));
    update();
}

int MixRow::value() const
{
    return m_count->value();
}

bool MixRow::rolling() const
{
    return m_count->rolling();
}

QSize MixRow::sizeHint() const
{
    const QFontMetrics label(Type::body.font());
    const QFontMetrics count(Type::rowFigure.font());
    // The dot (8), a gap of 10, the label, a gap of 6, then room for two digits. paintEvent uses
    // the same numbers, so a change here must be made there too.
    return {8 + 10 + label.horizontalAdvance(m_label) + 6 +
                int(std::ceil(design::RollingNumber::width(Type::rowFigure.font(), 2))),
            std::max(label.height(), count.height())};
}

void MixRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(QRectF(0, 5, 8, 8));

    const qreal countWidth = design::RollingNumber::width(Type::rowFigure.font(), 2);
    // The count always has the width of two digits at the right edge, so going from 9 to 10 does
    // not shift the label or change where it is elided.
    const QRectF countRect(width() - countWidth, 0, countWidth, height());

    painter.setPen(Theme::ink().in(*this));
    painter.setFont(Type::body.font());
    // 18 is the dot plus its gap. With a row of 200 and a count of 20, the label gets 180 - 6 - 18
    // = 156; in a very narrow row the width stops at 0 instead of turning negative.
    const QRectF labelRect(18, 0, std::max<qreal>(countRect.left() - 6 - 18, 0), height());
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignTop,
                     QFontMetrics(painter.font()).elidedText(m_label, Qt::ElideRight, int(labelRect.width())));
    m_count->paint(painter, countRect, Type::rowFigure.font(), Theme::ink().in(*this), Qt::AlignRight);
}

} // namespace pelko::ui::territory

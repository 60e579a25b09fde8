/*
 * Draws the card through which one agent is installed, signed in and picked, and a centred
 * sentence about the quota. On the card, a signal of AgentSetup leads to refresh(), where look()
 * turns phase, status and choice into an AgentTileLook and display() stores it in m_look, sets the
 * tweens going, shows the right buttons and asks for a repaint. The buttons act on AgentSetup
 * alone; what they change comes back through its signals. paintEvent() reads m_look, the look
 * before it and the tweens, so display() must have run first. The quota sentence wraps to its
 * width and holds the height its lines need.
 */
#include "ui/common/agent/AgentSetupTile.h"

#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/ElidedText.h"
#include "design/Fade.h"
#include "design/GalleryColors.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Spinner.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace pelko::ui::common {

using design::Theme;
using design::Type;
using Area = AgentTileLook::Area;

namespace {

// The state area is measured up from the bottom and the rest down from the top: it starts at 214 -
// 20 - 44 = 150, whatever the text above it takes.
constexpr qreal kHeight = 214;
constexpr qreal kTop = 22, kSide = 26, kBottom = 20;
constexpr qreal kStateHeight = 44;

} // namespace

// Builds the children and motions that display() needs, connects them, and calls refresh() last.
// The tile isn't visible yet at that point, so its first look is set without motion.
AgentSetupTile::AgentSetupTile(const design::Environment &env, AgentSetup &setup, EngineAgent agent, QWidget *parent)
    : QWidget(parent), m_env(env), m_setup(setup), m_agent(agent)
{
    setFixedHeight(int(kHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(agent.name());
    const QFont textFont = Type::label.font();
    // The text actions are given this colour as a value, so the accent handler below has to hand
    // them the new one; what the tile paints itself looks the accent up at each paint.
    const auto deep = design::AccentPalette::of(env.accent.value()).deep;
    m_install = new design::Button(env, design::ButtonStyle::framed(), tr("Installer"), this);
    m_authorize = new design::Button(env, design::ButtonStyle::framed(), tr("Autoriser pelko"), this);
    m_retry = new design::Button(env, design::ButtonStyle::framed(), tr("Réessayer"), this);
    m_reopen = new design::TextAction(env, tr("Rouvrir la page"), textFont, deep, this);
    m_cancel = new design::TextAction(env, tr("Annuler"), textFont, deep, this);
    m_copy = new design::TextAction(env, tr("Copier les commandes"), textFont, deep, this);
    connect(m_install, &QAbstractButton::clicked, this, [this] { m_setup.install(m_agent); });
    connect(m_authorize, &QAbstractButton::clicked, this, [this] { m_setup.signIn(m_agent); });
    connect(m_retry, &QAbstractButton::clicked, this, [this] { m_setup.retry(m_agent); });
    connect(m_reopen, &QAbstractButton::clicked, this, [this] { m_setup.openLoginPage(m_agent); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_setup.cancelSignIn(m_agent); });
    connect(m_copy, &QAbstractButton::clicked, this, [this] {
        if (auto *clipboard = QGuiApplication::clipboard())
            clipboard->setText(AgentTileLook::manualCommands(m_agent));
    });

    // The four tweens run from 0 to 1 and do nothing but ask for a repaint; the painting reads
    // their value. The choice and the change of look touch the whole card, while the progress and
    // the incoming state area repaint the bottom strip alone.
    m_choice = new design::Tween(
        0.0, [this] { update(); }, this);
    m_fraction = new design::Tween(
        0.0, [this] { update(stateArea().toAlignedRect()); }, this);
    m_area = new design::Tween(
        1.0, [this] { update(stateArea().toAlignedRect()); }, this);
    m_lookChange = new design::Tween(
        1.0, [this] { update(); }, this);
    // One turn in 900 ms, without end, so it has to be stopped explicitly: display() does so when
    // nothing spins, hideEvent() when the tile goes out of sight.
    m_spin = new QVariantAnimation(this);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(900);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_angle = v.toReal();
        update(stateArea().toAlignedRect());
    });

    // The sign-in page opens in the browser as soon as the tool prints it, once per page.
    connect(&setup, &AgentSetup::loginPagesChanged, this, [this] {
        const auto page = m_setup.loginPage(m_agent);
        // A page announced while no sign-in runs is not remembered either, so a later signal
        // during a sign-in can still open it.
        if (!page || *page == m_openedPage || !m_setup.isSigningIn(m_agent))
            return;
        // Noted before the page is opened, so that the same page announced again meanwhile stops
        // at the test above. The "Rouvrir la page" button does not pass through here and can open
        // it any number of times.
        m_openedPage = *page;
        m_setup.openLoginPage(m_agent);
    });
    connect(&setup, &AgentSetup::phasesChanged, this, &AgentSetupTile::refresh);
    connect(&setup, &AgentSetup::statusesChanged, this, &AgentSetupTile::refresh);
    connect(&env.accent, &AccentState::valueChanged, this, [this] {
        const auto accentDeep = design::AccentPalette::of(m_env.accent.value()).deep;
        for (auto *action : {m_reopen, m_cancel, m_copy})
            action->setColor(accentDeep);
        update();
    });
    // Needs the buttons, the tweens and m_spin in place, since display() touches them all.
    refresh();
}

// Works the look out afresh from the setup and the choice, without touching m_look. An agent that
// has no status yet is passed as nullopt, where value() alone would give a default status that
// looks like a real one.
AgentTileLook AgentSetupTile::look() const
{
    const auto statuses = m_setup.statuses();
    const auto status = statuses.contains(m_agent) ? std::optional(statuses.value(m_agent)) : std::nullopt;
    return AgentTileLook::of(m_agent, m_setup.phase(m_agent), status, m_chosen);
}

// Leaves early when nothing changes, so a repeated call does not restart a motion under way. The
// choice is also an input of look(), hence the refresh at the end, after m_chosen is set.
void AgentSetupTile::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    // The choice moves with the quick control motion; off screen it is simply there.
    if (isVisible())
        m_choice->animateTo(chosen ? 1.0 : 0.0, m_env.motion.control());
    else
        m_choice->setNow(chosen ? 1.0 : 0.0);
    refresh();
}

qreal AgentSetupTile::shownChoice() const
{
    return m_choice->real();
}

qreal AgentSetupTile::shownFraction() const
{
    return m_fraction->real();
}

// The monogram's share of its full size and opacity, between the look before and the present one.
// From a plain look to a detailed one with the change at 0.25, it is 1 + (0 - 1) * 0.25 = 0.75;
// between two plain looks it stays 1 throughout.
qreal AgentSetupTile::shownMonogram() const
{
    const qreal change = std::clamp(m_lookChange->real(), 0.0, 1.0);
    const qreal now = m_look.detailed ? 0.0 : 1.0;
    if (change >= 1.0)
        return now;
    const qreal before = m_before.detailed ? 0.0 : 1.0;
    return before + (now - before) * change;
}

qreal AgentSetupTile::shownArea() const
{
    return m_area->real();
}

// The spinner is left out: it runs for as long as the agent is busy and would keep the tile from
// ever counting as settled during that time.
bool AgentSetupTile::settling() const
{
    return m_choice->running() || m_fraction->running() || m_area->running() || m_lookChange->running();
}

void AgentSetupTile::refresh()
{
    display(look());
}

// Takes over a new look: compares it with the one before to choose which motions start, then sets
// buttons, spinner, cursor and accessible text. On a tile that is not visible, the tweens go
// straight to their end.
void AgentSetupTile::display(const AgentTileLook &shown)
{
    // Copied before m_look is replaced, as the tests below need both looks.
    const AgentTileLook before = m_look;
    m_look = shown;
    const Area area = m_look.area;
    // A new state area comes in (its buttons fade in with it); a progress report moves the bar.
    const bool animate = isVisible();
    const platform::MotionCurve curve = m_env.motion.control();
    // A new subtitle cross-fades in, the monogram with it when a long message comes or goes; a
    // change still running starts again from the look that shows most.
    if (animate && (before.subtitle != shown.subtitle || before.detailed != shown.detailed)) {
        // With A fading to B when C arrives: at 0.7 B shows most, so the fade restarts from B; at
        // 0.3 m_before stays A and the fade goes from A to C. At rest the tween is at 1, so the
        // look just replaced is taken.
        if (m_lookChange->real() >= 0.5)
            m_before = before;
        m_lookChange->setNow(0.0);
        m_lookChange->animateTo(1.0, curve);
    } else if (!animate) {
        m_lookChange->setNow(1.0);
    }
    // An unchanged area leaves this tween alone, so a refresh in the middle of its fade does not
    // start it over.
    if (area != before.area && animate) {
        m_area->setNow(0.0);
        m_area->animateTo(1.0, curve);
    } else if (!animate) {
        m_area->setNow(1.0);
    }
    // The bar glides only between two reports of a running installation. On entering that state it
    // is set at once: a first report of 0.3 shows 0.3 straight away, and the next one of 0.5 moves
    // it from there.
    const qreal fraction = std::clamp(m_look.fraction.value_or(0.0), 0.0, 1.0);
    if (animate && before.area == Area::installing && area == Area::installing)
        m_fraction->animateTo(fraction, curve);
    else
        m_fraction->setNow(fraction);
    m_install->setVisible(area == Area::install);
    m_authorize->setVisible(area == Area::authorize);
    m_retry->setVisible(area == Area::retry);
    m_reopen->setVisible(area == Area::signingIn);
    m_cancel->setVisible(area == Area::signingIn);
    m_copy->setVisible(area == Area::retry && m_look.detailed);
    // The unknown progress counts as spinning because its running segment takes its place from the
    // same angle. Starting an animation that already runs does nothing, so repeated refreshes
    // don't make it jump.
    const bool spinning = area == Area::probing || area == Area::signingIn || area == Area::installingUnknown;
    if (spinning && isVisible() && !m_env.motion.reduceMotion())
        m_spin->start();
    else
        m_spin->stop();
    setCursor(m_look.pickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleDescription(m_look.subtitle);
    // Comes after m_look is set, since the place of the retry button depends on its detailed flag,
    // and before the fade, so that the buttons come in where they belong.
    placeButtons();
    if (area != before.area && animate)
        for (QAbstractButton *button : visibleButtons())
            design::fadeIn(button, curve);
    update();
}

QList<QAbstractButton *> AgentSetupTile::visibleButtons() const
{
    QList<QAbstractButton *> shown;
    // isHidden() tells whether the button itself was hidden, whereas isVisible() would also be
    // false for all of them while the tile or its window is not shown.
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(m_install), static_cast<QAbstractButton *>(m_authorize),
          static_cast<QAbstractButton *>(m_retry), static_cast<QAbstractButton *>(m_reopen),
          static_cast<QAbstractButton *>(m_cancel), static_cast<QAbstractButton *>(m_copy)})
        if (!button->isHidden())
            shown << button;
    return shown;
}

// The strip shared by the painting, the button placement and the partial repaints. On a 300-wide
// tile it is 248 by 44 at (26, 150), its centre line at y = 172.
QRectF AgentSetupTile::stateArea() const
{
    return {kSide, height() - kBottom - kStateHeight, width() - 2 * kSide, kStateHeight};
}

void AgentSetupTile::placeButtons()
{
    const QRectF area = stateArea();
    // Centres in height only; `x` is the left edge. A 30-high button gets y = 172 - 15 = 157.
    const auto centre = [&](QWidget *w, qreal x) {
        const QSize s = w->sizeHint();
        w->setGeometry(QRect(int(x), int(area.center().y() - s.height() / 2.0), s.width(), s.height()));
    };
    // Both can have the same place, as the area has one value at a time and display() shows at
    // most one of them.
    for (design::Button *button : {m_install, m_authorize})
        centre(button, area.center().x() - button->sizeHint().width() / 2.0);
    // The copy action shows with a detailed look only, so it is placed in this branch alone, the
    // pair centred as one. With widths of 90 and 130, the total is 90 + 14 + 130 = 234 and the
    // copy action starts 104 after the retry button.
    if (m_look.detailed) {
        const qreal total = m_retry->sizeHint().width() + 14 + m_copy->sizeHint().width();
        const qreal x = area.center().x() - total / 2;
        centre(m_retry, x);
        centre(m_copy, x + m_retry->sizeHint().width() + 14);
    } else {
        centre(m_retry, area.center().x() - m_retry->sizeHint().width() / 2.0);
    }
    // The waiting row: spinner and "En attente…", then the two text buttons, 14 apart.
    const QFontMetrics metrics(Type::label.font());
    // paintStateArea() works out the same sums (12 for the spinner, 7 of gap, the text, then 14
    // before each button) to draw the spinner and the words. The two must change together, or the
    // painted part and the buttons drift apart.
    const qreal waiting = 12 + 7 + metrics.horizontalAdvance(tr("En attente…"));
    const qreal total = waiting + 14 + m_reopen->sizeHint().width() + 14 + m_cancel->sizeHint().width();
    const qreal x = area.center().x() - total / 2 + waiting + 14;
    centre(m_reopen, x);
    centre(m_cancel, x + m_reopen->sizeHint().width() + 14);
}

void AgentSetupTile::resizeEvent(QResizeEvent *)
{
    placeButtons();
}

// A look taken on while hidden leaves the spinner stopped, so it is started here. m_look is
// current, since the setup's signals refresh a hidden tile too.
void AgentSetupTile::showEvent(QShowEvent *)
{
    const bool spinning =
        m_look.area == Area::probing || m_look.area == Area::signingIn || m_look.area == Area::installingUnknown;
    if (spinning && !m_env.motion.reduceMotion())
        m_spin->start();
}

void AgentSetupTile::hideEvent(QHideEvent *)
{
    m_spin->stop();
}

// A press dragged off the card and released outside picks nothing. The tile only announces the
// pick; its own mark changes when setChosen() is called.
void AgentSetupTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // The status at the moment of the click decides.
    if (look().pickable)
        emit picked();
}

namespace {

// The busy indicator of a line, centred on `centre`, turned by the tile's own clock.
void paintSpinner(QPainter &p, const QPointF &centre, qreal angle, const QColor &colour)
{
    const design::SpinnerStyle style = design::SpinnerStyle::open();
    const QSizeF side(style.side, style.side);
    design::Spinner::paint(p, QRectF(centre - QPointF(side.width(), side.height()) / 2, side), style, colour, angle);
}

} // namespace

void AgentSetupTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto palette = design::AccentPalette::of(m_env.accent.value());
    const QRectF card = rect();

    // Card, fill and border drawn inside the edge, on their way to the chosen look or from it.
    const qreal chosen = std::clamp(m_choice->real(), 0.0, 1.0);
    const QColor fill = design::mixed(Theme::surface().in(*this), palette.soft.in(*this), chosen);
    p.fillPath(design::continuousRoundedRect(card, 16), fill);
    // The border grows from 1 to 1.5 with the choice. It is inset, and its radius reduced by half
    // its width (16 to 15.25 when chosen), so that its outer edge follows the rounding of the
    // fill.
    const qreal border = 1.0 + 0.5 * chosen;
    p.setPen(QPen(design::mixed(Theme::line().in(*this), palette.accent.in(*this), chosen), border));
    p.setBrush(Qt::NoBrush);
    p.drawPath(design::continuousRoundedRect(design::insetForStroke(card, border), 16 - border / 2));

    paintChoiceMark(p, chosen);

    const qreal cx = width() / 2.0;
    qreal y = kTop;
    // A long message to act on takes the monogram's room (it fades and gives its room back).
    const qreal change = std::clamp(m_lookChange->real(), 0.0, 1.0);
    const qreal monogram = shownMonogram();
    if (monogram > 0) {
        const QRectF square(cx - 24, y, 48, 48);
        p.save();
        p.setOpacity(monogram);
        p.setPen(Qt::NoPen);
        p.fillPath(design::continuousRoundedRect(square, design::Radius::large),
                   AgentTileLook::monogramFill(m_agent).in(*this));
        p.setFont(Type::monogramLarge.font());
        p.setPen(Theme::onAccent());
        p.drawText(square, Qt::AlignCenter, AgentTileLook::monogram(m_agent));
        p.restore();
    }
    // The room goes with the fade: at a share of 0.75 the name moves down by 45 instead of 60, so
    // it slides up steadily as the monogram leaves.
    y += (48 + 12) * monogram;
    const QFont nameFont = Type::readingBold.font();
    p.setFont(nameFont);
    p.setPen(Theme::ink().in(*this));
    const int nameHeight = QFontMetrics(nameFont).height();
    p.drawText(QRectF(kSide, y, width() - 2 * kSide, nameHeight), Qt::AlignCenter, m_agent.name());
    y += nameHeight + 6;

    // Subtitle: two lines at most in a 36-high box, or the whole message when it is one to act on;
    // a new one cross-fades with the one before.
    const qreal subWidth = std::min<qreal>(290, width() - 2 * kSide);
    // Reads `y` as it stands after the name, so the old and the new text move together. A detailed
    // message gets what is left down to 2 above the state area: under a name 20 high, without
    // monogram, y is 22 + 20 + 6 = 48 and the box is 150 - 48 - 2 = 100 high. The clip keeps
    // longer text out of the buttons.
    const auto subtitle = [&](const AgentTileLook &look, qreal opacity) {
        if (opacity <= 0)
            return;
        const QFont subFont = (look.detailed ? Type::note : Type::caption).font();
        p.save();
        p.setOpacity(opacity);
        p.setFont(subFont);
        p.setPen(look.amber ? design::GalleryColors::of(Gallery::list).foreground.in(*this)
                            : Theme::inkSecondary().in(*this));
        const qreal subHeight = look.detailed ? stateArea().top() - y - 2 : 36;
        const QRectF subBox(cx - subWidth / 2, y, subWidth, subHeight);
        p.setClipRect(subBox);
        p.drawText(subBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, look.subtitle);
        p.restore();
    };
    if (change < 1.0)
        subtitle(m_before, 1.0 - change);
    subtitle(m_look, change);

    // Stays last, because it changes the painter's opacity without putting it back.
    paintStateArea(p, cx);
}

// The choice mark, top-trailing, only for a ready agent: the empty ring gives way to the accent
// disc as the choice (0 to 1) comes in.
void AgentSetupTile::paintChoiceMark(QPainter &p, qreal chosen) const
{
    if (!m_look.mark)
        return;
    const auto palette = design::AccentPalette::of(m_env.accent.value());
    const QRectF mark(width() - 12 - 18, 12, 18, 18);
    p.save();
    // Ring and disc are both drawn at complementary opacities, so at 0 or 1 only one of them
    // shows. The ring is drawn in by half its 1.5 stroke to fill the same 18 by 18 as the disc.
    p.setOpacity(1 - chosen);
    p.setPen(QPen(Theme::lineStrong().in(*this), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
    p.setOpacity(chosen);
    p.setPen(Qt::NoPen);
    p.setBrush(palette.accent.in(*this));
    p.drawEllipse(mark);
    p.setBrush(Theme::onAccent());
    p.drawEllipse(QRectF(mark.center().x() - 3.5, mark.center().y() - 3.5, 7, 7));
    p.restore();
}

// The state area under the subtitle (progress, waiting, connected), coming in after a change;
// `cx` is the card's centre line.
void AgentSetupTile::paintStateArea(QPainter &p, qreal cx) const
{
    const auto palette = design::AccentPalette::of(m_env.accent.value());
    const QRectF area = stateArea();
    p.setOpacity(std::clamp(m_area->real(), 0.0, 1.0));
    switch (m_look.area) {
    case Area::installing:
    case Area::installingUnknown: {
        const QFont font = Type::noteStrong.font();
        const qreal textHeight = QFontMetrics(font).height();
        // Bar, gap and text are centred as one block. With text 15 high it is 26 high, so the bar
        // starts at 172 - 13 = 159 and the text at 170.
        const qreal top = area.center().y() - (4 + 7 + textHeight) / 2;
        const QRectF track(cx - 80, top, 160, 4);
        p.setPen(Qt::NoPen);
        p.fillPath(design::capsule(track), Theme::lineStrong().in(*this));
        QRectF bar = track;
        // A known fraction only chooses the kind of bar; the width comes from the tween, which may
        // still be on its way to it.
        if (m_look.fraction) {
            bar.setWidth(track.width() * std::clamp(m_fraction->real(), 0.0, 1.0));
        } else {
            // A segment that runs along the track.
            const qreal w = 48;
            // The sine swings the segment over the 160 - 48 = 112 it can travel: in the middle at
            // 0 degrees, at the right end at 90, at the left end at 270, so one turn of the angle
            // is one trip there and back.
            bar = QRectF(track.left() + (track.width() - w) * (0.5 + 0.5 * std::sin(m_angle * M_PI / 180)), top, w, 4);
        }
        if (bar.width() > 0)
            p.fillPath(design::capsule(bar), palette.accent.in(*this));
        p.setFont(font);
        p.setPen(Theme::inkSecondary().in(*this));
        p.drawText(QRectF(area.left(), top + 4 + 7, area.width(), textHeight), Qt::AlignHCenter, m_look.progressText);
        break;
    }
    case Area::signingIn: {
        const QFont font = Type::label.font();
        const QString waiting = tr("En attente…");
        const qreal waitingWidth = 12 + 7 + QFontMetrics(font).horizontalAdvance(waiting);
        const qreal total = waitingWidth + 14 + m_reopen->sizeHint().width() + 14 + m_cancel->sizeHint().width();
        const qreal x = cx - total / 2;
        // Half of the spinner's 12 puts its centre at x + 6; the words start at 12 + 7 = 19.
        paintSpinner(p, QPointF(x + 6, area.center().y()), m_angle, Theme::inkSecondary().in(*this));
        p.setFont(font);
        p.setPen(Theme::inkSecondary().in(*this));
        p.drawText(QRectF(x + 19, area.top(), waitingWidth, area.height()), Qt::AlignLeft | Qt::AlignVCenter, waiting);
        break;
    }
    case Area::probing: paintSpinner(p, area.center(), m_angle, Theme::inkTertiary().in(*this)); break;
    case Area::ready: {
        const auto green = design::GalleryColors::of(Gallery::stack);
        const QFont font = Type::label.font();
        const QString text = tr("Connecté");
        // A dot of 7 and a gap of 6 come before the word, which therefore starts at x + 13.
        const qreal total = 7 + 6 + QFontMetrics(font).horizontalAdvance(text);
        const qreal x = cx - total / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(green.dot.in(*this));
        p.drawEllipse(QRectF(x, area.center().y() - 3.5, 7, 7));
        p.setFont(font);
        p.setPen(green.foreground.in(*this));
        p.drawText(QRectF(x + 13, area.top(), total, area.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        break;
    }
    // These states consist of buttons alone, which are widgets of their own and which display()
    // fades in.
    case Area::retry:
    case Area::authorize:
    case Area::install: break;
    }
}

// ---- QuotaLine -------------------------------------------------------------------------------

namespace {

// The one source of the sentence for the layout, the size hint and the accessible name. A free
// function has no tr(), so the translation context is given by hand and has to stay the one the
// translations are filed under.
QString quotaText()
{
    return QCoreApplication::translate("QuotaLine",
                                       "Chaque fouille compte dans ton quota, comme une conversation. "
                                       "Par défaut, une par semaine, le lundi.");
}

} // namespace

QuotaLine::QuotaLine(const design::Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    // The height is fixed but depends on the width; without this flag a layout would not ask
    // heightForWidth().
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(quotaText());
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

namespace {

constexpr int kQuotaSymbol = 18; // the clock and its gap before the sentence

// Measuring and painting both break the lines here, so the height held matches the lines drawn.
// The text gets at least 40: at a width of 50, 50 - 18 = 32 is raised to 40.
QStringList quotaLines(int width)
{
    return design::ElidedText::layout(quotaText(), Type::caption.font(), std::max(40, width - kQuotaSymbol), 0).lines;
}

} // namespace

int QuotaLine::heightForWidth(int width) const
{
    // Rounded up so the last line is not cut: three lines with a spacing of 14.5 make 43.5, hence
    // 44.
    return int(std::ceil(quotaLines(width).size() * QFontMetricsF(Type::caption.font()).lineSpacing()));
}

QSize QuotaLine::sizeHint() const
{
    const QFontMetrics metrics(Type::caption.font());
    // Wide enough for the sentence on one line, with 2 to spare, but at most 640; past that it
    // wraps and the hinted height counts the lines.
    const int w = std::min(metrics.horizontalAdvance(quotaText()) + kQuotaSymbol + 2, 640);
    return {w, heightForWidth(w)};
}

QSize QuotaLine::minimumSizeHint() const
{
    // Narrow if it must: its height then follows its width (heightForWidth).
    return {40 + kQuotaSymbol, int(std::ceil(QFontMetricsF(Type::caption.font()).lineSpacing()))};
}

void QuotaLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Held at the height of its lines at the width it got, also in a layout that does not ask
    // heights for widths (a wrapping sentence kept to one line would lose its end).
    const int needed = heightForWidth(width());
    // The height needed depends on the width alone, so a resize set off by the new minimum comes
    // to the same number and ends here.
    if (minimumHeight() != needed)
        setMinimumHeight(needed);
}

void QuotaLine::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = Type::caption.font();
    const QFontMetricsF metrics(font);
    const QStringList lines = quotaLines(width());
    qreal block = 0;
    for (const QString &line : lines)
        block = std::max(block, metrics.horizontalAdvance(line));
    // Clock and widest line are centred together, and the lines share one left edge. At a width of
    // 400 with a widest line of 302, x is (400 - 302 - 18) / 2 = 40 and the text starts at 58.
    // When there is no room to spare, the block starts at 0.
    const qreal x = std::max<qreal>(0, (width() - block - kQuotaSymbol) / 2.0);
    // Centred on the height of the first line, not on the whole block, so the clock stays beside
    // the start of the sentence when it wraps.
    design::Icons::paint(p, QRectF(x, (metrics.height() - 11) / 2.0, 11, 11), QStringLiteral("clock"),
                         design::AccentPalette::of(m_env.accent.value()).deep.in(*this));
    p.setFont(font);
    p.setPen(Theme::inkSecondary().in(*this));
    qreal y = 0;
    for (const QString &line : lines) {
        design::drawText(p, QRectF(x + kQuotaSymbol, y, metrics.horizontalAdvance(line) + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, line);
        y += metrics.lineSpacing();
    }
}

} // namespace pelko::ui::common

/*
 * Turns one key press into the stored capture shortcut, with m_recording deciding how every press,
 * colour and label is treated. A click enters recording through setRecording, which grabs the
 * keyboard; keyPressEvent then hands each press to shortcutFor, and the first usable combination
 * goes to record. That step leaves recording, tries the combination through m_probe, and either
 * writes it to the preferences or emits a refusal. The button keeps no copy of the shortcut: its
 * text is read from the preferences each time, and their change signal redraws it.
 */
#include "ui/settings/ShortcutRecorder.h"

#include "design/AccentPalette.h"
#include "design/KeyText.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"

#include <QKeyEvent>
#include <QPainter>

namespace pelko::ui::settings {

using design::Theme;
using design::Type;

namespace {

// The label recorded with a key: the space bar's translated name (the default shortcut's own),
// else the key's text in the interface language.
QString labelOf(int key)
{
    if (key == Qt::Key_Space)
        return Shortcut::spaceLabel();
    return design::keyText(QKeyCombination(Qt::Key(key)));
}

bool isModifierKey(int key)
{
    // Pressing Ctrl on the way to Ctrl+K arrives as a key press of its own; it has to be passed
    // over so that recording lasts until the K.
    return key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Meta ||
        key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
        key == Qt::Key_NumLock;
}

} // namespace

ShortcutRecorder::ShortcutRecorder(const design::Environment &env, Preferences &preferences, QWidget *parent)
    : QAbstractButton(parent), m_env(env), m_preferences(preferences), m_probe(&ShortcutRecorder::probeOnDesktop)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] { setRecording(!m_recording); });
    connect(&preferences, &Preferences::captureShortcutChanged, this, [this] {
        refreshText();
        updateGeometry();
        update();
    });
    refreshText();
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

ShortcutRecorder::~ShortcutRecorder()
{
    // Going away while recording gives the global key back.
    if (m_recording) {
        // The flag is cleared before the signal, so a listener that asks isRecording() already
        // gets false. setRecording would also refresh the text and layout of a widget that is
        // going away.
        m_recording = false;
        releaseKeyboard();
        emit recordingChanged(false);
    }
}

platform::HotKey::Status ShortcutRecorder::probeOnDesktop(const Shortcut &shortcut)
{
    // Checked before a HotKey is made. An unavailable result is not a refusal: record then keeps
    // the shortcut untried.
    if (!platform::HotKey::sessionAllowsGrabs())
        return platform::HotKey::Status::unavailable;
    platform::HotKey probe;
    if (!probe.isAvailable())
        return platform::HotKey::Status::unavailable;
    const platform::HotKey::Status status = probe.setShortcut(shortcut);
    probe.clear();
    return status;
}

// Ctrl+Shift+K gives the keysym for K, the mask Control | Shift and the label from labelOf.
// Shift+K gives nothing, since Shift counts in the mask but is not enough by itself.
std::optional<Shortcut> ShortcutRecorder::shortcutFor(int key, Qt::KeyboardModifiers modifiers, quint32 nativeKeysym)
{
    if (isModifierKey(key) || key == 0 || key == Qt::Key_unknown)
        return std::nullopt;
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    // The keysym derived from the Qt key comes first; the one reported by the event only fills in
    // when there is none, and 0 there means no keysym at all.
    std::optional<quint32> keysym = design::keysymOf(key);
    if (!keysym && nativeKeysym != 0)
        keysym = nativeKeysym;
    if (!keysym)
        return std::nullopt;
    quint32 mask = 0;
    if (modifiers & Qt::ControlModifier)
        mask |= Shortcut::Control;
    if (modifiers & Qt::AltModifier)
        mask |= Shortcut::Alt;
    if (modifiers & Qt::ShiftModifier)
        mask |= Shortcut::Shift;
    if (modifiers & Qt::MetaModifier)
        mask |= Shortcut::Super;
    return Shortcut{*keysym, mask, labelOf(key)};
}

// Clicks, focus loss, Escape and record all come through here, so a call that changes nothing must
// return before it grabs, releases or signals again. The flag changes first because shownText and
// the listeners read it.
void ShortcutRecorder::setRecording(bool recording)
{
    if (m_recording == recording)
        return;
    m_recording = recording;
    if (recording) {
        setFocus(Qt::MouseFocusReason);
        grabKeyboard();
        // An empty message clears the refusal left by an earlier attempt.
        emit refusal(QString());
    } else {
        releaseKeyboard();
    }
    emit recordingChanged(recording);
    refreshText();
    updateGeometry();
    update();
}

void ShortcutRecorder::focusOutEvent(QFocusEvent *event)
{
    // Without this the keyboard grab would outlast the focus. It does nothing when recording is
    // already over.
    setRecording(false);
    QAbstractButton::focusOutEvent(event);
}

void ShortcutRecorder::keyPressEvent(QKeyEvent *event)
{
    if (!m_recording) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // Accepted even when the key is of no use, so that it does not travel on to the parent widget:
    // Escape here ends the recording and nothing more.
    event->accept();
    if (event->key() == Qt::Key_Escape) {
        setRecording(false);
        return;
    }
    // A press that makes no shortcut leaves recording on, waiting for the next one.
    if (const std::optional<Shortcut> shortcut =
            shortcutFor(event->key(), event->modifiers(), event->nativeVirtualKey()))
        record(*shortcut);
}

void ShortcutRecorder::record(const Shortcut &shortcut)
{
    // Recording ends before the probe, so the keyboard grab is already released when the
    // combination is tried. Recording the current shortcut again stops at the comparison, with
    // neither a probe nor a refusal.
    setRecording(false);
    if (shortcut == m_preferences.captureShortcut())
        return;
    const platform::HotKey::Status status = m_probe(shortcut);
    switch (status) {
    case platform::HotKey::Status::refused:
        emit refusal(tr("%1 est déjà pris par une autre app : ton raccourci reste %2.")
                         .arg(design::shortcutText(shortcut), design::shortcutText(m_preferences.captureShortcut())));
        return;
    case platform::HotKey::Status::unknownKey:
        emit refusal(tr("%1 n’existe pas sur ton clavier : ton raccourci reste %2.")
                         .arg(design::shortcutText(shortcut), design::shortcutText(m_preferences.captureShortcut())));
        return;
    case platform::HotKey::Status::none:
    case platform::HotKey::Status::registered:
    case platform::HotKey::Status::unavailable: break;
    }
    m_preferences.setCaptureShortcut(shortcut);
}

QString ShortcutRecorder::shownText() const
{
    return m_recording ? tr("Tape ton raccourci…") : design::shortcutText(m_preferences.captureShortcut());
}

void ShortcutRecorder::refreshText()
{
    // Assistive tools hear what the control acts on and the combination it holds (or that it
    // listens for one).
    const QString name = tr("Raccourci de capture : %1").arg(shownText());
    // The prompt shown while recording is not a key combination, so an empty text is marked in its
    // place.
    design::markKeyText(this, m_recording ? QString() : shownText());
    setAccessibleName(name);
}

namespace {

constexpr int kPadding = 12;
constexpr int kMinimumWidth = 120;
constexpr qreal kRecordingBorder = 1.5;

} // namespace

QSize ShortcutRecorder::sizeHint() const
{
    // A text 80 wide asks for 80 + 24 = 104 and is raised to 120; one 150 wide gets 174. The text
    // differs while recording, hence the updateGeometry calls wherever it changes.
    const int width = QFontMetrics(Type::bodyStrong.font()).horizontalAdvance(shownText()) + 2 * kPadding;
    return {std::max(width, kMinimumWidth), design::ControlHeight::regular};
}

QColor ShortcutRecorder::labelColor() const
{
    return m_recording ? design::AccentPalette::of(m_env.accent.value()).deep.in(*this) : Theme::ink().in(*this);
}

QColor ShortcutRecorder::borderColor() const
{
    return m_recording ? design::AccentPalette::of(m_env.accent.value()).accent.in(*this) : QColor(Qt::transparent);
}

void ShortcutRecorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF box = rect();
    painter.fillPath(design::continuousRoundedRect(box, design::Radius::small), Theme::fill().in(*this));
    if (m_recording) {
        // A stroke is centred on its path, so the path moves inwards to keep the whole 1.5 border
        // inside the widget, and its radius shrinks by 0.75 to stay parallel to the filled shape.
        const QRectF edge = design::insetForStroke(box, kRecordingBorder);
        painter.setPen(QPen(borderColor(), kRecordingBorder));
        painter.drawPath(design::continuousRoundedRect(edge, design::Radius::small - kRecordingBorder / 2));
    }
    painter.setFont(Type::bodyStrong.font());
    painter.setPen(labelColor());
    painter.drawText(box.adjusted(kPadding, 0, -kPadding, 0), Qt::AlignCenter, shownText());
}

} // namespace pelko::ui::settings

#include "ui/settings/ShortcutRecorder.h"

#include "design/AccentPalette.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>

namespace pelko::ui::settings {

using design::Theme;
using design::Type;

namespace {

// X11 keysyms of the keys Qt names apart from their text.
std::optional<quint32> keysymOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint32(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return quint32(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return quint32(0xffbe + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Insert: return 0xff63;
    default: return std::nullopt;
    }
}

QString labelOf(int key)
{
    if (key == Qt::Key_Space)
        return Shortcut::spaceLabel();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("↩");
    return QKeySequence(key).toString(QKeySequence::NativeText).toUpper();
}

bool isModifierKey(int key)
{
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
    setAccessibleName(tr("Raccourci de capture"));
    connect(this, &QAbstractButton::clicked, this, [this] { setRecording(!m_recording); });
    connect(&preferences, &Preferences::captureShortcutChanged, this, [this] {
        updateGeometry();
        update();
    });
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

ShortcutRecorder::~ShortcutRecorder()
{
    // Going away while recording gives the global key back.
    if (m_recording) {
        m_recording = false;
        releaseKeyboard();
        emit recordingChanged(false);
    }
}

platform::HotKey::Status ShortcutRecorder::probeOnDesktop(const Shortcut &shortcut)
{
    if (!platform::HotKey::sessionAllowsGrabs())
        return platform::HotKey::Status::unavailable;
    platform::HotKey probe;
    if (!probe.isAvailable())
        return platform::HotKey::Status::unavailable;
    const platform::HotKey::Status status = probe.setShortcut(shortcut);
    probe.clear();
    return status;
}

std::optional<Shortcut> ShortcutRecorder::shortcutFor(int key, Qt::KeyboardModifiers modifiers, quint32 nativeKeysym)
{
    if (isModifierKey(key) || key == 0 || key == Qt::Key_unknown)
        return std::nullopt;
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    std::optional<quint32> keysym = keysymOf(key);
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

void ShortcutRecorder::setRecording(bool recording)
{
    if (m_recording == recording)
        return;
    m_recording = recording;
    if (recording) {
        setFocus(Qt::MouseFocusReason);
        grabKeyboard();
        emit refusal(QString());
    } else {
        releaseKeyboard();
    }
    emit recordingChanged(recording);
    updateGeometry();
    update();
}

void ShortcutRecorder::focusOutEvent(QFocusEvent *event)
{
    setRecording(false);
    QAbstractButton::focusOutEvent(event);
}

void ShortcutRecorder::keyPressEvent(QKeyEvent *event)
{
    if (!m_recording) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->key() == Qt::Key_Escape) {
        setRecording(false);
        return;
    }
    if (const std::optional<Shortcut> shortcut =
            shortcutFor(event->key(), event->modifiers(), event->nativeVirtualKey()))
        record(*shortcut);
}

void ShortcutRecorder::record(const Shortcut &shortcut)
{
    setRecording(false);
    if (shortcut == m_preferences.captureShortcut())
        return;
    const platform::HotKey::Status status = m_probe(shortcut);
    switch (status) {
    case platform::HotKey::Status::refused:
        emit refusal(tr("%1 est déjà pris par une autre app : ton raccourci reste %2.")
                         .arg(shortcut.display(), m_preferences.captureShortcut().display()));
        return;
    case platform::HotKey::Status::unknownKey:
        emit refusal(tr("%1 n’existe pas sur ton clavier : ton raccourci reste %2.")
                         .arg(shortcut.display(), m_preferences.captureShortcut().display()));
        return;
    case platform::HotKey::Status::none:
    case platform::HotKey::Status::registered:
    case platform::HotKey::Status::unavailable: break;
    }
    m_preferences.setCaptureShortcut(shortcut);
}

QSize ShortcutRecorder::sizeHint() const
{
    const QString text = m_recording ? tr("Tape ton raccourci…") : m_preferences.captureShortcut().display();
    const int width = QFontMetrics(Type::detailMedium.font()).horizontalAdvance(text) + 24;
    return {std::max(width, 110), 26};
}

void ShortcutRecorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF box = design::insetForStroke(QRectF(rect()), m_recording ? 1.5 : 1);
    const QPainterPath shape = design::continuousRoundedRect(box, design::Radius::small);
    painter.fillPath(shape, Theme::fill().in(*this));
    const QColor accent = design::AccentPalette::of(m_env.accent.value()).accent.in(*this);
    painter.setPen(QPen(m_recording ? accent : Theme::line().in(*this), m_recording ? 1.5 : 1));
    painter.drawPath(shape);
    painter.setFont(Type::detailMedium.font());
    painter.setPen(m_recording ? Theme::inkSecondary().in(*this) : Theme::ink().in(*this));
    painter.drawText(box, Qt::AlignCenter,
                     m_recording ? tr("Tape ton raccourci…") : m_preferences.captureShortcut().display());
}

} // namespace pelko::ui::settings

/*
 * Builds the row that records the capture shortcut, with its restore action and refusal message,
 * and an informative row about copied links. The recorder reports back through signals: its
 * recording state is passed on to the shared UI state, and its refusals are shown under the row.
 * The restore action has no state of its own: showReset works out its visibility again whenever
 * recording starts or stops or the stored shortcut changes. Where key grabs are not allowed, the
 * recorder is disabled and the help text says why.
 */
#include "ui/settings/CapturePane.h"

#include "app/AppContext.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "platform/HotKey.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/ShortcutRecorder.h"

#include <QHBoxLayout>

namespace pelko::ui::settings {

using design::Theme;
using design::Type;

// Asks the platform once, at construction, and hands the answer on; the other constructor takes it
// as given, so both forms of the pane can be built in any session.
CapturePane::CapturePane(const app::AppContext &context, QWidget *parent)
    : CapturePane(context, platform::HotKey::sessionAllowsGrabs(), parent)
{}

CapturePane::CapturePane(const app::AppContext &context, bool grabsAllowed, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    Preferences &prefs = context.preferences;
    auto *form = SettingsForm::fill(this);

    SettingsSection *section = form->addSection();
    auto *control = new QWidget;
    auto *controlRow = new QHBoxLayout(control);
    controlRow->setContentsMargins(0, 0, 0, 0);
    controlRow->setSpacing(design::Space::item);
    m_reset =
        new design::TextAction(context.design, tr("Rétablir"), Type::label.font(), Theme::inkSecondary(), control);
    m_reset->setObjectName(QStringLiteral("resetShortcut"));
    m_recorder = new ShortcutRecorder(context.design, prefs, control);
    connect(m_recorder, &ShortcutRecorder::recordingChanged, this, [this](bool recording) {
        m_context.ui.setRecordingShortcut(recording);
        showReset();
    });
    // Has to come before the first showReset below, which reads whether the recorder is enabled.
    m_recorder->setEnabled(grabsAllowed);
    controlRow->addWidget(m_recorder);
    controlRow->addWidget(m_reset); // after the recorder, shown only for a shortcut of the person's own
    connect(m_reset, &QAbstractButton::clicked, this, [this] {
        // The text is cleared as well as hidden, because refusal() returns the label's text
        // whether or not it is visible.
        m_refusal->setText(QString());
        m_refusal->hide();
        m_context.preferences.setCaptureShortcut(Shortcut::defaultShortcut());
    });
    const QString help = grabsAllowed
        ? tr("Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit "
             "avec une autre app.")
        : tr("Indisponible sous Wayland : aucune app ne peut y écouter un raccourci sur tout "
             "le bureau. Ouvre la capture depuis l’icône de pelko.");
    section->addRow(new SettingsRow(tr("Raccourci de capture"), help, control));
    m_refusal = new design::ElidedLabel(QString(), Type::note.font(), Theme::danger(), 0);
    m_refusal->setObjectName(QStringLiteral("shortcutRefusal"));
    m_refusal->setContentsMargins(design::Space::row, 0, design::Space::row, design::Space::item);
    section->addRow(m_refusal);
    m_refusal->hide();
    // An empty message withdraws the previous refusal: the text is emptied and the row closes up.
    connect(m_recorder, &ShortcutRecorder::refusal, this, [this, section](const QString &message) {
        m_refusal->setText(message);
        section->setRowVisible(m_refusal, !message.isEmpty());
    });
    // Covers a new shortcut however it was set, including by the restore action, whose own handler
    // therefore does not touch its visibility.
    connect(&prefs, &Preferences::captureShortcutChanged, this, &CapturePane::showReset);
    // No signal has been emitted yet, so the starting state is set by hand.
    showReset();

    // No browser lets another program read its current tab here: what the capture offers without
    // typing is the link just copied, and the row says how to copy it.
    auto *copied =
        new SettingsRow(tr("Lien copié"),
                        tr("Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte "
                           "dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture."),
                        nullptr);
    copied->setObjectName(QStringLiteral("copiedLinkRow"));
    section->addRow(copied);
}

QString CapturePane::refusal() const
{
    return m_refusal->text();
}

// A disabled recorder hides the action even when a custom shortcut is stored, as there is nothing
// to record in its place.
void CapturePane::showReset()
{
    // Offered when the shortcut is not the default one, and not while a new one is being typed.
    m_reset->setVisible(m_recorder->isEnabled() && !m_recorder->isRecording() &&
                        !(m_context.preferences.captureShortcut() == Shortcut::defaultShortcut()));
}

} // namespace pelko::ui::settings

/*
 * Builds the form for appearance, accent and language, and stores a choice as soon as it is made.
 * Appearance and accent work as a loop: the control asks for the change, and the preference's
 * changed signal then updates the control, so a change made elsewhere shows here too. Language has
 * no such signal here: pickLanguage stores it, moves the menu and decides whether the restart
 * notice shows, by comparing the choice with the one found at construction. The restart itself
 * goes through a replaceable function whose result decides whether the notice turns into an error.
 */
#include "ui/settings/AppearancePane.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/InterfaceLanguage.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/SegmentedControl.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "judging/AppLanguage.h"
#include "model/Json.h"
#include "model/Preferences.h"
#include "platform/PlainToolTip.h"
#include "ui/settings/SettingsForm.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace pelko::ui::settings {

using design::Theme;
using design::Type;

AccentSwatch::AccentSwatch(AccentTheme theme, QWidget *parent) : QAbstractButton(parent), m_theme(theme)
{
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    // Its name shows as a tip under the pointer, and is said once by a screen reader: a tooltip
    // would be read again as the swatch's description ("Braise, radio button, Braise").
    setAccessibleName(accentLabel(theme));
    // The swatches are one choice: a screen reader hears radio buttons, the chosen one checked.
    setCheckable(true);
    // Qt applies this among buttons with the same parent, so the swatches have to share one parent
    // widget and nothing else auto-exclusive should be put in it.
    setAutoExclusive(true);
}

// The ring is drawn from m_selected, while the checked state serves screen readers. The two are
// kept apart because Qt refuses to uncheck the checked button of an exclusive group: it goes off
// only when another is checked. During showAccent's loop the old swatch may therefore stay checked
// for a moment, yet its ring is already right.
void AccentSwatch::setSelected(bool selected)
{
    m_selected = selected;
    setChecked(selected);
    update();
}

bool AccentSwatch::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // Passing rect() makes the tip go away once the pointer leaves the swatch.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), platform::plainToolTip(accentLabel(m_theme)),
                           this, rect());
        // Reported as handled, so that the base class does not go on to its own tooltip handling.
        return true;
    }
    return QAbstractButton::event(event);
}

void AccentSwatch::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void AccentSwatch::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void AccentSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed is tested before hovered, because a pressed swatch is normally under the pointer as
    // well and has to show the stronger dimming.
    painter.setOpacity(isDown() ? 0.5 : m_hovered ? 0.72 : 1.0);
    const QColor colour = design::AccentPalette::of(m_theme).accent.in(*this);
    const QRectF outer = QRectF(rect());
    // The widget is 28 points wide and the disc 22; the margin of 3 is kept even when no ring is
    // drawn, so selecting a swatch does not resize its disc.
    const QRectF disc = outer.adjusted(3, 3, -3, -3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    if (!m_selected)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Theme::onAccent(), 2.5));
    // A pen is centred on its path, so an inset of half its width, 1.25, keeps the whole 2.5
    // stroke inside the disc's edge.
    painter.drawEllipse(disc.adjusted(1.25, 1.25, -1.25, -1.25));
    painter.setPen(QPen(colour, 1));
    // The same half-width rule: this 1 point ring fills the outermost point of the widget and is
    // not clipped, which leaves a gap of 2 points before the disc.
    painter.drawEllipse(outer.adjusted(0.5, 0.5, -0.5, -0.5));
}

AppearancePane::AppearancePane(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_relaunch([this] {
          // The new instance opens on the pane the person is in.
          app::Relaunch how = app::currentProcessRelaunch();
          how.settingsPane = m_context.ui.settingsPane();
          return app::relaunch(how);
      })
{
    // Both start equal, so the notice begins hidden. m_launchedWith is not written again: it is
    // the reference that later picks are compared with.
    m_language = context.preferences.chosenLanguage();
    m_launchedWith = m_language;

    auto *form = SettingsForm::fill(this);

    // Section 1: appearance and accent.
    SettingsSection *looks = form->addSection();
    QStringList labels;
    // Positions in this list are the control's indices in both directions. The lambdas below keep
    // their own copy, as they run long after the constructor has returned.
    const QList<Preferences::Appearance> appearances = allValues<Preferences::Appearance>();
    for (Preferences::Appearance appearance : appearances)
        labels << Preferences::appearanceLabel(appearance);
    m_appearance = new design::SegmentedControl(context.design, labels);
    m_appearance->setAccessibleName(tr("Apparence"));
    m_appearance->setCurrent(int(appearances.indexOf(context.preferences.appearance())));
    connect(m_appearance, &design::SegmentedControl::chosen, this,
            [this, appearances](int index) { m_context.preferences.setAppearance(appearances.value(index)); });
    connect(&context.preferences, &Preferences::appearanceChanged, this, [this, appearances] {
        m_appearance->setCurrent(int(appearances.indexOf(m_context.preferences.appearance())));
    });
    looks->addRow(new SettingsRow(tr("Apparence"), QString(), m_appearance));

    auto *swatches = new QWidget;
    auto *swatchRow = new QHBoxLayout(swatches);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->setSpacing(design::Space::group -
                          design::Space::small); // the swatches' own rings take 3 points on each side
    for (AccentTheme theme : allValues<AccentTheme>()) {
        auto *swatch = new AccentSwatch(theme, swatches);
        // The click does not move the ring itself; that waits for accentChanged, which runs
        // showAccent.
        connect(swatch, &QAbstractButton::clicked, this, [this, theme] { m_context.commands.chooseAccent(theme); });
        swatchRow->addWidget(swatch);
        m_swatches.append(swatch);
    }
    looks->addRow(new SettingsRow(tr("Accent"),
                                  tr("La couleur des priorités et de l’action principale. Les galeries se "
                                     "recomposent pour ne jamais s’y confondre."),
                                  swatches));
    connect(&context.preferences, &Preferences::accentChanged, this, &AppearancePane::showAccent);
    showAccent();

    // Section 2: language, and the restart notice.
    m_languageSection = form->addSection();
    m_languages = new design::MenuButton(context.design);
    m_languages->addItem(tr("Langue du système"), QString());
    for (const AppLanguage::Option &option : AppLanguage::options())
        m_languages->addItem(option.name, option.code);
    // A stored code that the menu does not list gives -1 and shows as the first row, the system's
    // language. Only the display falls back: m_language and the preference keep the stored code.
    const int index = m_languages->findData(m_language.value_or(QString()));
    m_languages->setCurrentIndex(index < 0 ? 0 : index);
    m_languages->setAccessibleName(tr("Langue"));
    connect(m_languages, &design::MenuButton::activated, this,
            [this](int row) { pickLanguage(m_languages->itemData(row).toString()); });
    m_languageSection->addRow(new SettingsRow(tr("Langue"),
                                              tr("Celle de l’interface et des résumés que j’écris. Les sujets "
                                                 "gardent la langue de leur source."),
                                              m_languages));

    m_notice = new QWidget;
    m_notice->setObjectName(QStringLiteral("restartNotice"));
    auto *notice = new QHBoxLayout(m_notice);
    notice->setContentsMargins(design::Space::row, design::Space::group, design::Space::row, design::Space::group);
    m_noticeText = new design::ElidedLabel(tr("pelko doit redémarrer pour changer de langue."), Type::detail.font(),
                                           Theme::inkSecondary(), 0, m_notice);
    notice->addWidget(m_noticeText, 1);
    auto *restartButton =
        new design::TextAction(context.design, tr("Redémarrer"), Type::detailStrong.font(),
                               design::AccentPalette::of(context.design.accent.value()).deep, m_notice);
    restartButton->setObjectName(QStringLiteral("restart"));
    // The action was given a fixed colour when built, so it has to be recoloured when the accent
    // changes. With the button as context object, the connection ends when the button does.
    connect(&context.design.accent, &AccentState::valueChanged, restartButton,
            [restartButton](AccentTheme theme) { restartButton->setColor(design::AccentPalette::of(theme).deep); });
    connect(restartButton, &QAbstractButton::clicked, this, &AppearancePane::restart);
    notice->addWidget(restartButton);
    m_languageSection->addRow(m_notice);
    m_languageSection->setRowVisible(m_notice, noticeShown());
}

void AppearancePane::showAccent()
{
    for (AccentSwatch *swatch : std::as_const(m_swatches))
        swatch->setSelected(swatch->theme() == m_context.preferences.accent());
}

// Launched in French, picking English shows the notice and picking French again hides it, since
// nothing is left to restart for.
void AppearancePane::pickLanguage(const QString &code)
{
    m_language = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    m_context.preferences.setChosenLanguage(m_language);
    const int index = m_languages->findData(code);
    // A pick from the menu has already moved it; this is for callers that come in directly. A code
    // the menu lacks is still stored, and the menu stays where it was.
    if (index >= 0 && index != m_languages->currentIndex())
        m_languages->setCurrentIndex(index);
    // An earlier failed restart may have left its error here, so the wording and the colour are
    // both put back.
    m_noticeText->setText(tr("pelko doit redémarrer pour changer de langue."));
    m_noticeText->setColor(Theme::inkSecondary());
    m_languageSection->setRowVisible(m_notice, noticeShown());
}

void AppearancePane::restart()
{
    // The running instance quits only once the new one started; otherwise it stays and says so.
    if (m_relaunch())
        return;
    // The row is already visible, since the button that leads here sits in it. The error stays
    // until the next language pick.
    m_noticeText->setText(tr("pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue."));
    m_noticeText->setColor(Theme::danger());
}

} // namespace pelko::ui::settings

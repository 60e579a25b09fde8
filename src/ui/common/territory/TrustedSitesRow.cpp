#include "ui/common/territory/TrustedSitesRow.h"

#include "app/AppContext.h"
#include "design/Announcer.h"
#include "design/ElidedLabel.h"
#include "design/FlowLayout.h"
#include "design/FocusFirst.h"
#include "design/FocusRing.h"
#include "design/Metrics.h"
#include "design/Presence.h"
#include "design/RemoveButton.h"
#include "design/Shapes.h"
#include "design/Spinner.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "platform/PlainToolTip.h"
#include "search/SearchEngine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::common {

using design::Theme;
using design::Type;

namespace {

constexpr int kChipHeight = 28;

// A chip as assistive tools see it: a check box named by the site's address, checked while the
// site is on the person's own network, described by the menu's entry; toggling it or opening its
// menu does what the keys do.
class SiteChipAccessible final : public QAccessibleWidget {
public:
    explicit SiteChipAccessible(SiteChip *chip) : QAccessibleWidget(chip, QAccessible::CheckBox) {}
    SiteChip *chip() const { return static_cast<SiteChip *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return chip()->site().address;
        // What the chip shows of the site (where its look-up stands), then what its check means.
        if (t == QAccessible::Description) {
            // A state that trails off ("je regarde…") has ended its sentence already.
            const QString state = chip()->spokenState();
            const bool ended = state.endsWith(QChar(0x2026)) || state.endsWith(QLatin1Char('.'));
            return state + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + chip()->ownNetworkAction()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = chip()->site().ownNetwork;
        s.hasPopup = true;
        return s;
    }
    QStringList actionNames() const override { return {toggleAction(), showMenuAction()}; }
    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction())
            chip()->toggleOwnNetwork();
        else if (action == showMenuAction())
            chip()->openMenu();
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == toggleAction())
            return {QStringLiteral("Space")};
        if (action == showMenuAction())
            return {QStringLiteral("Shift+F10")};
        return {};
    }
};

QAccessibleInterface *siteChipAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(SiteChip::staticMetaObject.className()))
        if (auto *chip = qobject_cast<SiteChip *>(object))
            return new SiteChipAccessible(chip);
    return nullptr;
}

} // namespace

// ---- SiteChip ----------------------------------------------------------------------------------

SiteChip::SiteChip(const design::Environment &env, const PrioritySite &site, LookupState lookup, QWidget *parent)
    : QWidget(parent), m_env(env), m_site(site), m_lookup(lookup)
{
    static const bool factory = [] {
        QAccessible::installFactory(siteChipAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setFixedHeight(kChipHeight);
    setFocusPolicy(Qt::StrongFocus);
    m_ownNetwork = new QAction(tr("Sur mon réseau (chez moi, au bureau)"), this);
    m_ownNetwork->setCheckable(true);
    m_ownNetwork->setChecked(site.ownNetwork);
    connect(m_ownNetwork, &QAction::triggered, this,
            [this](bool checked) { emit ownNetworkRequested(m_site.address, checked); });
    addAction(m_ownNetwork);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    build();
}

void SiteChip::setSite(const PrioritySite &site, LookupState lookup)
{
    if (site == m_site && (site.checked || lookup == m_lookup))
        return;
    m_site = site;
    m_lookup = lookup;
    if (m_ownNetwork->isChecked() != site.ownNetwork && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    m_ownNetwork->setChecked(site.ownNetwork);
    delete layout();
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    build();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void SiteChip::build()
{
    const PrioritySite &site = m_site;
    auto *row = new QHBoxLayout(this);
    constexpr int roundEnd = 11; // the chip's round end before the address
    row->setContentsMargins(roundEnd, 0, design::Space::small, 0);
    row->setSpacing(design::Space::small);
    auto *address = new QLabel(site.address);
    address->setTextFormat(Qt::PlainText);
    address->setFont(Type::detailStrong.font());
    row->addWidget(address, 0, Qt::AlignVCenter);

    auto *state = new QHBoxLayout;
    state->setSpacing(design::Space::tight);
    if (!site.checked && m_lookup == LookupState::running) {
        auto *spinner = new design::Spinner(Theme::inkSecondary());
        spinner->setFixedSize(12, 12);
        state->addWidget(spinner, 0, Qt::AlignVCenter);
    }
    const design::DynamicColor tone = site.checked && site.feed ? Theme::rising() : Theme::inkSecondary();
    auto *text = new design::ElidedLabel(stateText(site, m_lookup), Type::note.font(), tone, 1);
    text->setObjectName(QStringLiteral("state"));
    state->addWidget(text, 0, Qt::AlignVCenter);
    if (site.ownNetwork) {
        auto *network =
            new design::ElidedLabel(tr("· sur ton réseau"), design::Type::note.font(), Theme::inkTertiary(), 1);
        network->setObjectName(QStringLiteral("network"));
        state->addWidget(network, 0, Qt::AlignVCenter);
    }
    row->addLayout(state);

    m_remove = new design::RemoveButton(m_env, design::RemoveStyle::chip(), tr("Retirer %1").arg(site.address));
    connect(m_remove, &QAbstractButton::clicked, this, [this] { emit removeRequested(m_site.address); });
    row->addWidget(m_remove, 0, Qt::AlignVCenter);
    setToolTip(platform::plainToolTip(toolTipOf(site, m_lookup)));
    updateGeometry();
}

QString SiteChip::stateText(const PrioritySite &site, LookupState lookup)
{
    if (!site.checked) {
        switch (lookup) {
        case LookupState::running: return tr("je regarde…");
        case LookupState::failed: return tr("· injoignable, je réessaie à la prochaine fouille");
        case LookupState::waiting: return tr("· je regarde à la prochaine fouille");
        }
    }
    if (site.feed)
        return tr("· je lis ses nouveautés");
    return tr("· je cherche dedans");
}

QString SiteChip::stateText() const
{
    return stateText(m_site, m_lookup);
}

QString SiteChip::spokenState() const
{
    // Without the dot that sets the state apart from the address on screen.
    QString state = stateText();
    if (state.startsWith(QStringLiteral("· ")))
        state.remove(0, 2);
    return state;
}

QString SiteChip::toolTipOf(const PrioritySite &site, LookupState lookup)
{
    QStringList lines;
    if (!site.checked && lookup == LookupState::failed)
        lines << tr("Je n’ai pas pu joindre ce site pour trouver ses nouveautés : je réessaie à la prochaine fouille.");
    if (site.feed)
        lines << tr("Ce site publie ses nouveautés : je les lis toutes à chaque fouille, sans passer par ton IA.");
    else if (site.checked)
        lines << tr("Ce site ne publie pas ses nouveautés : ton IA cherche dedans en premier.");
    // Pelko reads only sites on the internet; one at home or at work needs the person's word.
    if (site.ownNetwork)
        lines << tr("Sur ton réseau : je le lis même s’il n’est pas sur internet.");
    else if (site.checked && !site.feed)
        lines << tr("Il est chez toi ou au bureau ? Dis-le-moi d’un clic droit : « Sur mon réseau ».");
    return lines.join(QLatin1Char('\n'));
}

void SiteChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(design::continuousRoundedRect(rect(), design::Radius::medium), Theme::surface().in(*this));
    design::FocusRing::paint(painter, *this, m_env, rect(), design::Radius::medium);
}

void SiteChip::openMenu()
{
    const QPoint at(width() / 2, height());
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    QCoreApplication::sendEvent(this, &event);
}

void SiteChip::toggleOwnNetwork()
{
    m_ownNetwork->trigger();
}

void SiteChip::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        openMenu();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && mods == Qt::NoModifier) {
        toggleOwnNetwork();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SiteChip::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void SiteChip::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// ---- TrustedSitesRow ---------------------------------------------------------------------------

TrustedSitesRow::TrustedSitesRow(const design::Environment &env, Bound<QList<PrioritySite>> sites,
                                 SiteList::FeedLookup lookup, QWidget *parent)
    : QWidget(parent), m_env(env), m_list(new SiteList(std::move(sites), std::move(lookup), this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(design::Space::item);

    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(design::Space::item);
    auto *title = new QLabel(tr("Tes sites de référence"));
    title->setFont(Type::subheadBold.font());
    titleLine->addWidget(title, 0, Qt::AlignBottom);
    m_note = new design::ElidedLabel(tr("Je les regarde en premier à chaque fouille, puis j’élargis au reste du web."),
                                     Type::footnote.font(), Theme::inkTertiary(), 0);
    m_note->setAlignment(Qt::AlignRight);
    titleLine->addWidget(m_note, 1, Qt::AlignBottom);
    column->addLayout(titleLine);

    m_chips = new QWidget;
    m_flow = new design::FlowLayout(m_chips);
    m_flow->setContentsMargins(0, 0, 0, 0);
    m_flow->setSpacing(design::Space::item);
    m_field = new QLineEdit;
    m_field->setFrame(false);
    m_field->setFont(Type::body.font());
    m_field->setMinimumWidth(200);
    m_field->setFixedHeight(kChipHeight);
    m_field->setPlaceholderText(tr("Un site que tu lis souvent…"));
    m_field->setAccessibleName(tr("Un site que tu lis souvent"));
    design::tellFocusFirst(m_field);
    m_flow->addWidget(m_field); // after the chips
    column->addWidget(m_chips);

    // The field keeps its Return: a typed site becomes a chip and the keyboard stays for the next
    // one; Return in an empty field goes on to the host (its default button).
    m_field->installEventFilter(this);
    m_chips->installEventFilter(this); // its chips change size as they come and go
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        setInvalid(false);
        if (!text.isEmpty())
            m_field->setPlaceholderText(tr("Un site que tu lis souvent…"));
    });
    connect(m_list, &SiteList::changed, this, &TrustedSitesRow::refresh);
    // A look-up that failed changes no record, only what its chip says.
    connect(m_list, &SiteList::lookupEnded, this, &TrustedSitesRow::refresh);
    setInvalid(false);
    refresh();
}

TrustedSitesRow::TrustedSitesRow(const app::AppContext &context, QWidget *parent)
    : TrustedSitesRow(context.design, SiteList::of(context.preferences), SiteList::lookupOf(context.engine), parent)
{
    connect(&context.preferences, &Preferences::prioritySitesChanged, this, &TrustedSitesRow::refresh);
}

QList<SiteChip *> TrustedSitesRow::chips() const
{
    QList<SiteChip *> list;
    for (QWidget *view : design::keyedViews(*m_flow))
        if (auto *chip = qobject_cast<SiteChip *>(view))
            list << chip;
    return list;
}

void TrustedSitesRow::refresh()
{
    const QList<PrioritySite> sites = m_list->sites();
    // A chip whose look-up ended shows its new state in place; sites added or removed come and go.
    QStringList addresses;
    for (const PrioritySite &site : sites)
        addresses << site.address;
    const auto makeChip = [this](const PrioritySite &site) {
        auto *chip = new SiteChip(m_env, site, m_list->lookupState(site.address), m_chips);
        connect(chip, &SiteChip::removeRequested, m_list, &SiteList::remove, Qt::QueuedConnection);
        connect(chip, &SiteChip::ownNetworkRequested, m_list, &SiteList::setOwnNetwork, Qt::QueuedConnection);
        return chip;
    };
    for (SiteChip *chip : chips()) {
        const qsizetype at = addresses.indexOf(chip->site().address);
        if (at >= 0)
            chip->setSite(sites.at(at), m_list->lookupState(chip->site().address));
    }
    design::syncKeyedViews(
        *m_flow, addresses, [&](int index) { return makeChip(sites.at(index)); }, m_env.motion.control());
    orderKeys();
    fitChips();
}

void TrustedSitesRow::orderKeys()
{
    // A new chip joins the end of the window's focus chain: the keys reach the chips in their
    // order, each with its cross, just before the field, where they are seen.
    QWidget *previous = m_note;
    for (SiteChip *chip : chips()) {
        QWidget::setTabOrder(previous, chip);
        QWidget::setTabOrder(chip, chip->removeButton());
        previous = chip->removeButton();
    }
    QWidget::setTabOrder(previous, m_field);
}

void TrustedSitesRow::fitChips()
{
    // The chips wrap onto as many lines as they need at the row's width: the row asks for that
    // height, so that a layout short of room never squeezes the field under the chips.
    const int width = contentsRect().width();
    if (width > 0)
        m_chips->setMinimumHeight(m_flow->heightForWidth(width));
}

void TrustedSitesRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitChips();
}

void TrustedSitesRow::submit()
{
    const SiteList::Submitted result = m_list->submit(m_field->text());
    switch (result) {
    case SiteList::Submitted::invalid: setInvalid(true); break;
    case SiteList::Submitted::blank: setInvalid(false); break;
    case SiteList::Submitted::duplicate:
        // The field empties and says why nothing came: the site is listed already (its chip says
        // where its look-up stands), whatever scheme or form it was typed in this time.
        m_field->clear();
        m_field->setPlaceholderText(tr("Ce site est déjà dans ta liste"));
        design::Announcer::say(this, m_field->placeholderText());
        break;
    case SiteList::Submitted::added: {
        m_field->clear();
        // The new chip comes at the end of the row, away from the keyboard: said as it shows.
        const QList<PrioritySite> sites = m_list->sites();
        for (const SiteChip *chip : chips())
            if (!sites.isEmpty() && chip->site().address == sites.last().address)
                design::Announcer::say(this, tr("%1 ajouté : %2").arg(chip->site().address, chip->spokenState()));
        break;
    }
    }
}

bool TrustedSitesRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_chips && event->type() == QEvent::LayoutRequest)
        fitChips();
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !m_field->text().trimmed().isEmpty()) {
            submit();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TrustedSitesRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        setInvalid(m_invalid); // the field's colours follow the appearance
}

void TrustedSitesRow::setInvalid(bool invalid)
{
    m_invalid = invalid;
    QPalette palette = m_field->palette();
    const design::DynamicColor &tone = invalid ? Theme::caution() : Theme::ink();
    palette.setColor(QPalette::Text, tone.in(*this));
    palette.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(palette);
}

} // namespace pelko::ui::common

#include "ui/onboarding/GroundStep.h"

#include "base/Paths.h"
#include "design/AccentPalette.h"
#include "design/AccessibleHeading.h"
#include "design/AccessibleRegion.h"
#include "design/Announcer.h"
#include "design/Button.h"
#include "design/Fade.h"
#include "design/FlowLayout.h"
#include "design/FocusFirst.h"
#include "design/GalleryColors.h"
#include "design/Icons.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/PanelField.h"
#include "design/PictureFade.h"
#include "design/Presence.h"
#include "design/RemoveButton.h"
#include "design/Shapes.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "platform/PlainToolTip.h"
#include "ui/common/territory/AppsGrid.h"
#include "ui/common/territory/FilePicker.h"
#include "ui/common/territory/TrustedSitesRow.h"
#include "ui/common/topic/TrustLine.h"
#include "ui/onboarding/GroundModel.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace pelko::ui::onboarding {

using design::Theme;
using design::Type;

namespace {

// The folder symbol of a project row.
class FolderGlyph final : public QWidget {
public:
    FolderGlyph() { setFixedSize(22, 22); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        design::Icons::paint(p, QRectF(2, 3, 18, 16), QStringLiteral("folder"), Theme::inkSecondary().in(*this));
    }
};

// One interest or site: the text, an optional "· origin", and the remove button, on a card fill.
Card *chip(const design::Environment &env, const QString &text, const QString &origin,
           const std::function<void()> &remove)
{
    auto *card = new Card(Theme::surface(), 9);
    card->setFixedHeight(30);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(design::Space::row, 0, design::Space::snug, 0);
    row->setSpacing(design::Space::small);
    auto *topic = new ToneLabel(text, Type::bodyStrong.font(), Theme::ink());
    row->addWidget(topic);
    if (!origin.isEmpty())
        row->addWidget(new ToneLabel(QStringLiteral("· ") + origin, Type::note.font(), Theme::inkSecondary()));
    auto *button = new design::RemoveButton(env, design::RemoveStyle::chip(),
                                            QCoreApplication::translate("GroundStep", "Retirer %1").arg(text));
    QObject::connect(button, &QAbstractButton::clicked, card, remove);
    row->addWidget(button);
    return card;
}

QWidget *cardHeader(const QString &title, ToneLabel **count, ToneLabel **caption, const design::DynamicColor &deep)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(design::Space::item);
    row->addWidget(new ToneLabel(title, Type::bodyBold.font(), Theme::ink()));
    *count = new ToneLabel(QStringLiteral("0"), Type::inlineFigure.font(), deep);
    row->addWidget(*count);
    row->addStretch(1);
    *caption = new ToneLabel(QString(), Type::footnote.font(), Theme::inkTertiary(), Qt::AlignRight);
    row->addWidget(*caption);
    return header;
}

QScrollArea *scroller(QWidget *inside)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBar(new design::SlimScrollBar(area));
    // No Tab stop: it would show no focus. Tab reaches what it holds, which it scrolls into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setAutoFillBackground(false);
    inside->setAutoFillBackground(false);
    area->setWidget(inside);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    return area;
}

} // namespace

// ---- DropZone -------------------------------------------------------------------------------

DropZone::DropZone(const design::Environment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_light(new design::Tween(
                                       0.0, [this] { update(); }, this))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void DropZone::setTargeted(bool targeted)
{
    m_targeted = targeted;
    relight();
}

qreal DropZone::shownLight() const
{
    return m_light->real();
}

void DropZone::relight()
{
    m_light->animateTo(isLit() ? 1.0 : 0.0, m_env.motion.control());
}

void DropZone::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    relight();
}

void DropZone::leaveEvent(QEvent *)
{
    m_hovered = false;
    relight();
}

void DropZone::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void DropZone::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto palette = design::AccentPalette::of(m_env.accent.value());
    const qreal light = std::clamp(m_light->real(), 0.0, 1.0);
    QColor fill = palette.soft.in(*this);
    fill.setAlphaF(fill.alphaF() * light);
    p.fillPath(design::continuousRoundedRect(rect(), design::Radius::box), fill);
    QPen pen(design::mixed(Theme::lineStrong().in(*this), palette.accent.in(*this), light), 1.5);
    pen.setDashPattern({5 / 1.5, 4 / 1.5});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(design::continuousRoundedRect(design::insetForStroke(rect(), 1.5), 10 - 0.75));
}

// ---- GroundStep -----------------------------------------------------------------------------

GroundStep::GroundStep(const design::Environment &env, GroundModel &model, const AgentEngine &agent,
                       ui::common::SiteList::FeedLookup feedLookup, std::function<void()> back,
                       std::function<void()> launch, QWidget *parent)
    : QWidget(parent), m_env(env), m_model(model), m_back(std::move(back)), m_launchAction(std::move(launch))
{
    setAcceptDrops(true);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    m_column = column;
    column->setContentsMargins(0, design::Space::small, 0, underCards);
    // 12 between the parts (rather than 16): the trust line and the sites row then fit the
    // first-run window with two lines of interests.
    column->setSpacing(design::Space::row);

    column->addLayout(buildHeader(agent));
    column->addWidget(buildInterests(std::move(feedLookup)));
    // Projects and applications.
    auto *cards = new QHBoxLayout;
    cards->setSpacing(design::Space::block);
    cards->addWidget(buildProjects(), 1);
    cards->addWidget(buildApps(), 1);
    column->addLayout(cards);
    column->addStretch(1);

    const auto palette = design::AccentPalette::of(env.accent.value());
    auto *backButton = new design::TextAction(env, tr("Retour"), Type::bodyStrong.font(), palette.deep);
    connect(backButton, &QAbstractButton::clicked, this, [this] {
        if (m_back)
            m_back();
    });
    m_launch = new design::Button(env, design::ButtonStyle::primary(), tr("Lancer la première fouille"));
    connect(m_launch, &QAbstractButton::clicked, this, &GroundStep::launchFirstSearch);
    // Many interests and sites may outgrow the window: the step then scrolls (wheel, keyboard
    // focus) and says so with the "more below" hint rather than a scroll bar.
    auto *contentScroll = new QScrollArea;
    m_contentScroll = contentScroll;
    contentScroll->setObjectName(QStringLiteral("groundScroll"));
    contentScroll->setFrameShape(QFrame::NoFrame);
    contentScroll->setWidgetResizable(true);
    contentScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentScroll->setFocusPolicy(Qt::NoFocus); // Tab goes to what it holds, scrolled into view
    // Never shown; it names the area after the step for a screen reader, as every scroll area.
    contentScroll->setVerticalScrollBar(new design::SlimScrollBar(contentScroll));
    contentScroll->viewport()->setAutoFillBackground(false);
    contentScroll->setWidget(content);
    content->setAutoFillBackground(false); // after setWidget, which turns it on
    design::MoreBelowHint::attach(env, contentScroll);
    auto *frame = new StepFrame(true, contentScroll, backButton, m_launch, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    connect(&m_model, &GroundModel::changed, this, &GroundStep::rebuild);
    connect(&m_model, &GroundModel::scanned, this, &GroundStep::rebuild);
    m_draft->installEventFilter(this);                   // the interest field keeps its own Return
    contentScroll->viewport()->installEventFilter(this); // its height
    content->installEventFilter(this);                   // what it holds
    design::tellAsRegion(this);
    rebuild();
    QTimer::singleShot(0, this, [this] {
        if (m_job->text() != m_model.job())
            m_job->setText(m_model.job());
    });
}

// The mascot, the title and subtitle, and the line that says what stays on the machine.
QVBoxLayout *GroundStep::buildHeader(const AgentEngine &agent)
{
    const design::Environment &env = m_env;
    auto *header = new QVBoxLayout;
    header->setSpacing(0);
    m_mascot = new design::Mascot(env, design::Mascot::Mood::Bredouille, 104);
    m_mascot->setFixedHeight(mascotFrame);
    header->addWidget(m_mascot, 0, Qt::AlignHCenter);
    header->addSpacing(design::Space::tight);
    m_title = new ToneLabel(QString(), Type::stepTitle.font(), Theme::ink(), Qt::AlignHCenter);
    design::markHeading(m_title);
    header->addWidget(m_title);
    header->addSpacing(design::Space::inset);
    m_subtitle = new ToneLabel(QString(), Type::lead.font(), Theme::inkSecondary(), Qt::AlignHCenter, true);
    header->addWidget(m_subtitle);
    header->addSpacing(design::Space::small);
    m_trust = new ui::common::TrustLine(env, agent);
    // On one line when the step is wide enough for it (lock, its gap, the sentence).
    const int trustWidth = QFontMetrics(Type::caption.font()).horizontalAdvance(m_trust->text()) + 18 + 8;
    m_trust->setMinimumWidth(std::min(trustWidth, 720));
    header->addWidget(m_trust, 0, Qt::AlignHCenter);
    return header;
}

// The interests card: the job, the interests as chips with their field, and the trusted sites.
QWidget *GroundStep::buildInterests(ui::common::SiteList::FeedLookup feedLookup)
{
    const design::Environment &env = m_env;
    const auto palette = design::AccentPalette::of(env.accent.value());
    auto *interests = new Card(palette.soft, 16);
    interests->setBorder(palette.accent, 1, 0.25);
    auto *card = new QVBoxLayout(interests);
    card->setContentsMargins(design::around(design::Space::card));
    card->setSpacing(design::Space::group);
    auto *jobRow = new QHBoxLayout;
    jobRow->setSpacing(design::Space::item);
    jobRow->addWidget(new ToneLabel(tr("Je fouillerai pour un"), Type::subheadBold.font(), Theme::ink()));
    m_job = new design::PanelField(env);
    m_job->setPlaceholderText(tr("Ton métier"));
    m_job->setFixedWidth(200);
    m_job->setAccessibleName(tr("Ton métier"));
    connect(m_job, &QLineEdit::textEdited, this, [this](const QString &text) { m_model.setJob(text); });
    jobRow->addWidget(m_job);
    jobRow->addStretch(1);
    m_counter = new ToneLabel(QString(), Type::footnote.font(), Theme::inkTertiary(), Qt::AlignRight);
    jobRow->addWidget(m_counter);
    card->addLayout(jobRow);

    m_chips = new QWidget;
    m_chipFlow = new design::FlowLayout(m_chips);
    m_chipFlow->setSpacing(design::Space::item);
    m_chipFlow->setContentsMargins(0, 0, 0, 0);
    m_draft = new QLineEdit;
    m_draft->setFrame(false);
    m_draft->setFont(Type::body.font());
    m_draft->setMinimumWidth(200);
    m_draft->setFixedHeight(30);
    m_draft->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_draft->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    design::tellFocusFirst(m_draft);
    connect(m_draft, &QLineEdit::returnPressed, this, [this] {
        const qsizetype before = m_model.interests().size();
        m_model.addDraft(m_draft->text());
        m_draft->clear(); // emptied in every case
        // The chip comes where the keyboard is not: a screen reader is told what was added.
        if (m_model.interests().size() > before)
            design::Announcer::say(m_draft, tr("%1 ajouté à tes sujets").arg(m_model.interests().last().topic));
    });
    m_chipFlow->addWidget(m_draft); // after the chips
    card->addWidget(m_chips);
    QColor ruleLight = palette.accent.light(), ruleDark = palette.accent.dark();
    ruleLight.setAlphaF(0.2);
    ruleDark.setAlphaF(0.2);
    auto *rule = new Card(design::DynamicColor(ruleLight, ruleDark), 0);
    rule->setFixedHeight(1);
    auto *ruleBox = new QVBoxLayout;
    ruleBox->setContentsMargins(0, design::Space::lines, 0, design::Space::lines);
    ruleBox->addWidget(rule);
    card->addLayout(ruleBox);

    // The territory's sites row over the step's own list (written to the settings at launch).
    GroundModel *sites = &m_model;
    ui::common::Bound<QList<PrioritySite>> siteList{[sites] { return sites->sites(); },
                                                    [sites](const QList<PrioritySite> &v) { sites->setSites(v); }};
    m_sitesRow = new ui::common::TrustedSitesRow(env, std::move(siteList), std::move(feedLookup));
    card->addWidget(m_sitesRow);
    return interests;
}

// The projects card: the projects read so far over the zone a project folder is dropped on.
QWidget *GroundStep::buildProjects()
{
    const design::Environment &env = m_env;
    const auto palette = design::AccentPalette::of(env.accent.value());
    auto *projects = new Card(Theme::surface(), 18);
    projects->setFixedHeight(186);
    auto *projectColumn = new QVBoxLayout(projects);
    projectColumn->setContentsMargins(design::around(design::Space::card));
    projectColumn->setSpacing(design::Space::item);
    projectColumn->addWidget(cardHeader(tr("Tes projets"), &m_projectsCount, &m_projectsCaption, palette.deep));
    m_projectList = new QWidget;
    m_projectRows = new QVBoxLayout(m_projectList);
    m_projectRows->setContentsMargins(0, 0, 0, 0);
    m_projectRows->setSpacing(design::Space::small);
    auto *projectScroll = scroller(m_projectList);
    // The arrows scroll the list: a screen reader names it as its card does.
    projectScroll->setAccessibleName(tr("Tes projets"));
    design::MoreBelowHint::attach(env, projectScroll);
    projectColumn->addWidget(projectScroll, 1);
    m_projectList->setProperty("scroller", QVariant::fromValue<QObject *>(projectScroll));

    m_dropZone = new DropZone(env);
    connect(m_dropZone, &DropZone::clicked, this, &GroundStep::chooseFolders);
    auto *dropColumn = new QVBoxLayout(m_dropZone);
    dropColumn->setContentsMargins(design::around(design::Space::item));
    m_dropBig = new QWidget;
    auto *big = new QVBoxLayout(m_dropBig);
    big->setSpacing(design::Space::small);
    big->addStretch(1);
    big->addWidget(
        new ToneLabel(tr("Dépose le dossier d’un projet"), Type::bodyStrong.font(), Theme::ink(), Qt::AlignHCenter));
    auto *promise = new ToneLabel(tr("Je lis ses dépendances pour suivre ta stack, rien d’autre."), Type::note.font(),
                                  Theme::inkSecondary(), Qt::AlignHCenter, true);
    // The zone's column does not ask its wrapped lines for their height: room for two is kept.
    promise->setMinimumHeight(2 * QFontMetrics(Type::note.font()).lineSpacing() + 2);
    big->addWidget(promise);
    auto *choose = new design::Button(env, design::ButtonStyle::framedLarge(), tr("Choisir un dossier…"));
    connect(choose, &QAbstractButton::clicked, this, &GroundStep::chooseFolders);
    big->addSpacing(design::Space::tight);
    big->addWidget(choose, 0, Qt::AlignHCenter);
    big->addStretch(1);
    m_dropLine = new QWidget;
    m_dropLine->setFixedHeight(24);
    auto *line = new QHBoxLayout(m_dropLine);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(design::Space::tight);
    line->addStretch(1);
    line->addWidget(new ToneLabel(tr("Dépose un dossier ici, ou"), Type::caption.font(), Theme::inkSecondary()));
    auto *chooseText = new design::TextAction(env, tr("choisis-le"), Type::label.font(), palette.deep);
    connect(chooseText, &QAbstractButton::clicked, this, &GroundStep::chooseFolders);
    line->addWidget(chooseText);
    line->addStretch(1);
    dropColumn->addWidget(m_dropBig, 1);
    dropColumn->addWidget(m_dropLine);
    projectColumn->addWidget(m_dropZone, 1);
    return projects;
}

// The applications card.
QWidget *GroundStep::buildApps()
{
    const design::Environment &env = m_env;
    const auto palette = design::AccentPalette::of(env.accent.value());
    auto *apps = new Card(Theme::surface(), 18);
    apps->setFixedHeight(186);
    auto *appColumn = new QVBoxLayout(apps);
    appColumn->setContentsMargins(design::around(design::Space::card));
    appColumn->setSpacing(design::Space::group);
    ToneLabel *appsCaption = nullptr;
    appColumn->addWidget(cardHeader(tr("Tes apps"), &m_appsCount, &appsCaption, palette.deep));
    appsCaption->setText(tr("clique pour écarter"));
    // The territory's apps grid over this step's own values (written to the settings at launch).
    m_appsBox = new QWidget;
    m_appFlow = new QVBoxLayout(m_appsBox);
    // A row of tiles cut by a few pixels is as much "more below" as a whole row: the room under
    // the last row brings the hint as soon as any part of a row is hidden.
    m_appFlow->setContentsMargins(0, 0, 0, design::MoreBelowHint::threshold);
    auto *appsScroll = scroller(m_appsBox);
    appsScroll->setAccessibleName(tr("Tes apps"));
    design::MoreBelowHint::attach(env, appsScroll);
    appColumn->addWidget(appsScroll, 1);
    return apps;
}

QWidget *GroundStep::firstFocus() const
{
    return m_job;
}

bool GroundStep::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_contentScroll->viewport() && event->type() == QEvent::Resize) ||
        (watched == m_contentScroll->widget() && event->type() == QEvent::LayoutRequest))
        fitHeight();
    // Seen before the field: whether its Return will add what was typed. (The field's keys pass
    // the step's content on their way up: only the field's own are read.)
    if (event->type() == QEvent::KeyPress && watched == m_draft) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const auto *field = qobject_cast<QLineEdit *>(watched);
            m_fieldTookReturn = field && !field->text().trimmed().isEmpty();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GroundStep::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const bool taken = std::exchange(m_fieldTookReturn, false);
        if (!taken && m_model.canLaunch())
            launchFirstSearch();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GroundStep::fitHeight()
{
    QWidget *content = m_contentScroll->widget();
    const QWidget *viewport = m_contentScroll->viewport();
    const int room = viewport->height();
    if (room <= 0)
        return;
    const QMargins margins = m_column->contentsMargins();
    // The height the step needs with its mascot's whole frame and the room under the cards, which
    // keeps their rounded bottom clear of the footer's line.
    const int shown =
        content->hasHeightForWidth() ? content->heightForWidth(viewport->width()) : content->sizeHint().height();
    const int whole = shown - m_mascot->minimumHeight() + mascotFrame - margins.bottom() + underCards;
    const int mascot = std::clamp(mascotFrame - (whole - room), mascotFloor, mascotFrame);
    // Still too high with the mascot at its least: the step scrolls, and a few pixels hidden
    // are as plainly "more below" as many.
    const bool scrolls = whole - (mascotFrame - mascot) > room;
    const int bottom = scrolls ? std::max(underCards, design::MoreBelowHint::threshold + 1) : underCards;
    if (m_mascot->minimumHeight() != mascot)
        m_mascot->setFixedHeight(mascot);
    if (margins.bottom() != bottom)
        m_column->setContentsMargins(margins.left(), margins.top(), margins.right(), bottom);
}

QWidget *GroundStep::chipOf(const QString &topic) const
{
    for (QWidget *view : design::keyedViews(*m_chipFlow))
        if (view->property("topic").toString() == topic)
            return view;
    return nullptr;
}

QLineEdit *GroundStep::interestField() const
{
    return m_draft;
}

QLineEdit *GroundStep::siteField() const
{
    return m_sitesRow->field();
}

QLineEdit *GroundStep::jobField() const
{
    return m_job;
}

QString GroundStep::counterText() const
{
    return m_counter->text();
}

void GroundStep::rebuild()
{
    const bool none = m_model.projects().isEmpty();
    m_mascot->setMood(none ? design::Mascot::Mood::Bredouille : design::Mascot::Mood::Content);
    m_title->setText(none ? tr("Montre-moi tes projets") : tr("Voilà ce que j’ai trouvé"));
    // A region named by its title: a screen reader says it as the keyboard comes into the step,
    // and names so the area that scrolls it (whose arrows scroll the whole step).
    setAccessibleName(m_title->text());
    if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("groundScroll")))
        scroll->setAccessibleName(m_title->text());
    m_subtitle->setText(
        none ? tr("Dépose leurs dossiers : je lis leurs dépendances pour suivre ta stack, rien d’autre.")
             : tr("Lu sur ton ordi. Voilà où je chercherai : retire ce qui ne compte pas, ajoute ce qui manque."));
    // The job guessed comes into its field once the step is on screen, after the field took the
    // keyboard: a screen reader says the field, then the job in it. Filled before, the reader
    // works through the filling late, takes the field from it silently and says the job alone.
    if (m_job->text() != m_model.job() && isVisible())
        m_job->setText(m_model.job());
    const auto palette = design::AccentPalette::of(m_env.accent.value());
    const int count = int(m_model.interests().size());
    if (count == 0) {
        m_counter->setText(tr("Ajoute au moins un sujet ou un projet"));
        m_counter->setFont(Type::footnoteStrong.font());
        m_counter->setColor(palette.deep);
    } else {
        m_counter->setText(tr("%1 sur 6 · au-delà, la fouille se dilue").arg(count));
        m_counter->setFont(Type::footnote.font());
        m_counter->setColor(Theme::inkTertiary());
    }
    rebuildChips();
    rebuildProjects();
    rebuildApps();
    m_launch->setEnabled(m_model.canLaunch());
}

void GroundStep::rebuildChips()
{
    // The chips follow the interests' order: a new one comes in, one whose topic went leaves
    // where it stood, the others stay. A chip stands for its topic and origin.
    const QList<Interest> interests = m_model.interests();
    QStringList keys;
    for (const Interest &interest : interests)
        keys << interest.topic + QChar(0x1F) + interest.origin;
    design::syncKeyedViews(
        *m_chipFlow, keys,
        [&](int index) {
            const QString topic = interests.at(index).topic;
            // The person's own interests are marked by a fixed origin, said in the interface's
            // language; the others name a project or applications.
            const QString origin = interests.at(index).origin;
            QWidget *made = chip(m_env, topic, origin == GroundModel::ownOrigin() ? tr("ton envie") : origin,
                                 [this, topic] { m_model.removeTopic(topic); });
            made->setProperty("topic", topic);
            return made;
        },
        m_env.motion.control());
    const bool full = m_model.interests().size() >= GroundModel::kMaxInterests;
    m_draft->setEnabled(!full);
    m_draft->setPlaceholderText(full ? tr("Retire un sujet pour en ajouter un") : tr("Ajoute un sujet ou une envie…"));
    // A screen reader names the field by what it asks, also once it holds text.
    m_draft->setAccessibleName(m_draft->placeholderText());
    // The field is never narrower than what its placeholder says (plus the field's own margins).
    m_draft->setMinimumWidth(std::max(200, m_draft->fontMetrics().horizontalAdvance(m_draft->placeholderText()) + 40));

    m_sitesRow->refresh();
}

void GroundStep::rebuildProjects()
{
    // A folder that was not listed comes in with a fade; one no longer listed leaves with a fade
    // of its picture, where it stood.
    const bool animate = isVisible();
    QSet<QString> kept;
    for (const auto &project : m_model.projects())
        kept.insert(project.folder);
    while (QLayoutItem *item = m_projectRows->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            if (animate && !kept.contains(w->property("folder").toString()))
                design::PictureFade::out(w, w->parentWidget(), m_env.motion.control());
            w->hide();
            w->deleteLater(); // its remove button may be the one reporting the click
        }
        delete item;
    }
    QSet<QString> listed;
    for (const auto &project : m_model.projects()) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("projectRow"));
        row->setProperty("folder", project.folder);
        const bool fresh = !m_rowFolders.contains(project.folder);
        listed.insert(project.folder);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(design::Space::group);
        h->addWidget(new FolderGlyph);
        auto *name = new ToneLabel(project.name, Type::bodyStrong.font(), Theme::ink());
        name->setToolTip(platform::plainToolTip(project.folder));
        h->addWidget(name, 1);
        if (GroundModel::isFollowed(project)) {
            QFont digits = Type::footnote.font();
            digits.setStyleHint(QFont::Monospace);
            auto *count =
                new ToneLabel(QString::number(project.dependencyCount), digits, Theme::inkTertiary(), Qt::AlignRight);
            count->setToolTip(platform::plainToolTip(project.stack.join(QStringLiteral(", "))));
            h->addWidget(count);
        } else {
            h->addWidget(new ToneLabel(tr("aucun fichier de dépendances"), Type::footnote.font(),
                                       design::GalleryColors::of(Gallery::list).foreground, Qt::AlignRight));
        }
        const QString folder = project.folder;
        auto *remove = new design::RemoveButton(m_env, design::RemoveStyle::row(), tr("Retirer %1").arg(project.name));
        connect(remove, &QAbstractButton::clicked, this, [this, folder] { m_model.removeProject(folder); });
        h->addWidget(remove);
        m_projectRows->addWidget(row);
        if (fresh && animate)
            design::fadeIn(row, m_env.motion.control());
    }
    m_rowFolders = listed;
    m_projectRows->addStretch(1);
    const bool none = m_model.projects().isEmpty();
    if (auto *scroll = qobject_cast<QWidget *>(m_projectList->property("scroller").value<QObject *>()))
        scroll->setVisible(!none);
    m_dropBig->setVisible(none);
    m_dropLine->setVisible(!none);
    m_dropZone->setSizePolicy(QSizePolicy::Preferred, none ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    m_dropZone->setFixedHeight(none ? QWIDGETSIZE_MAX : 32);
    if (none)
        m_dropZone->setMinimumHeight(0);
    m_projectsCount->setText(QString::number(m_model.followedCount()));
    m_projectsCaption->setText(none ? QString() : tr("%n dépendances suivies", nullptr, int(m_model.dependencySum())));
}

void GroundStep::rebuildApps()
{
    // A grid is made for each new list of applications (read off the interface thread); edits of
    // the values only repaint it.
    if (!m_appsGrid || m_gridApps != m_model.apps()) {
        delete m_appsGrid;
        m_gridApps = m_model.apps();
        GroundModel &model = m_model;
        ui::common::AppsChoice::Values values{
            {[&model] { return model.excluded(); }, [&model](const QSet<QString> &v) { model.setExcluded(v); }},
            {[&model] { return model.kept(); }, [&model](const QSet<QString> &v) { model.setKept(v); }},
            {[&model] { return model.added(); }, [&model](const QStringList &v) { model.setAdded(v); }},
        };
        m_appsGrid =
            new ui::common::AppsGrid(m_env, m_gridApps, values, ui::common::AppsGrid::kDefaultColumns, {}, m_appsBox);
        m_appFlow->addWidget(m_appsGrid);
    } else {
        m_appsGrid->update();
    }
    m_appsCount->setText(QString::number(m_model.effectiveApps().size()));
}

void GroundStep::chooseFolders()
{
    // The picker opens in the home folder, where projects live, not in the folder pelko started from.
    QFileDialog dialog(this, tr("Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances."),
                       base::Paths::home());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, tr("Ajouter"));
    ui::common::dressFilePicker(dialog);
    if (dialog.exec() == QDialog::Accepted)
        m_model.addFolders(dialog.selectedFiles());
}

void GroundStep::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        m_dropZone->setTargeted(true);
    }
}

void GroundStep::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dropZone->setTargeted(false);
}

void GroundStep::dropEvent(QDropEvent *event)
{
    QStringList folders;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            folders << url.toLocalFile();
    m_dropZone->setTargeted(false);
    m_model.addFolders(folders);
    event->acceptProposedAction();
}

void GroundStep::launchFirstSearch()
{
    if (!m_model.canLaunch())
        return;
    m_model.launch();
    if (m_launchAction)
        m_launchAction();
}

} // namespace pelko::ui::onboarding

/*
 * Builds the feedback sheet, collects a message and images, and hands the result to the mail
 * composer as a draft. The constructor builds the parts top to bottom, then three refresh methods
 * bring the controls in line with the message, m_images and the saved route. Images come in
 * through attachSnapshot(), which writes at once, or addFile(), which queues a copy that
 * copyNext() runs on another thread; both end in m_images and refreshImages(). The button, Return
 * and Ctrl+Return lead to send(), which builds the draft from the current state and closes the
 * sheet.
 */
#include "ui/feedback/FeedbackForm.h"

#include "agent/AgentEngine.h"
#include "app/AppContext.h"
#include "app/AppVersion.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "base/Paths.h"
#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/CheckBox.h"
#include "design/ElidedLabel.h"
#include "design/Entrance.h"
#include "design/FlowLayout.h"
#include "design/Metrics.h"
#include "design/RemoveButton.h"
#include "design/SegmentedControl.h"
#include "design/Shapes.h"
#include "design/SheetCard.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "judging/AppLanguage.h"
#include "model/AccentTheme.h"
#include "platform/PlainToolTip.h"
#include "ui/common/territory/FilePicker.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHash>
#include <QImageReader>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSysInfo>
#include <QUuid>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace pelko::ui::feedback {

using design::Theme;
using design::Type;

namespace {

// The first `count` characters of a new random identifier, upper-case hexadecimal.
QString randomPrefix(int count)
{
    // The 36-character form has its first hyphen after 8 digits, so a count up to 8 gives
    // hexadecimal digits alone; the callers here ask for 6 and 8.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(count);
}

// A picture by its name (an image type the desktop knows) or by its content (a format Qt reads).
bool isImageFile(const QString &path)
{
    // MatchExtension looks at the name and does not open the file. A known extension settles the
    // answer: notes.txt is refused whatever it holds, while a name of no known type gives the
    // default type and falls through to the content check.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (type.isValid() && !type.isDefault())
        return type.name().startsWith(QLatin1String("image/"));
    return !QImageReader::imageFormat(path).isEmpty();
}

// One attached image: the picture filling 96 × 62 with rounded corners, its remove button.
class Thumbnail final : public QWidget {
public:
    Thumbnail(const design::Environment &env, const QString &path, QWidget *parent) : QWidget(parent), m_path(path)
    {
        setFixedSize(96, 62);
        setToolTip(platform::plainToolTip(QFileInfo(path).fileName()));
        QImageReader reader(path);
        // Applies the orientation stored in the picture, so a photo taken sideways shows upright.
        reader.setAutoTransform(true);
        // Knowing the size before reading lets the picture be scaled as it loads, so a large photo
        // is not kept at full size. The target is twice the 96 × 62 frame: 4000 × 3000 becomes 192
        // × 144, the smallest size that covers 192 × 124. A picture whose size cannot be told
        // beforehand is read unscaled.
        const QSize size = reader.size();
        if (size.isValid())
            reader.setScaledSize(size.scaled(QSize(192, 124), Qt::KeepAspectRatioByExpanding));
        m_image = reader.read(); // an unreadable file shows an empty frame
        m_remove =
            new design::RemoveButton(env, design::RemoveStyle::onPicture(), FeedbackForm::tr("Retirer l’image"), this);
        m_remove->move(width() - 3 - m_remove->width(), 3);
    }
    QString path() const { return m_path; }
    QAbstractButton *removeButton() const { return m_remove; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF frame(rect());
        const QPainterPath shape = design::continuousRoundedRect(frame, design::Radius::control);
        p.fillPath(shape, Theme::fill().in(*this));
        if (!m_image.isNull()) {
            p.save();
            p.setClipPath(shape);
            // Covers the frame and centres the picture, leaving the clip to cut the excess: 192 ×
            // 144 is drawn at 96 × 72, losing 5 at the top and 5 at the bottom.
            const QSizeF fitted = QSizeF(m_image.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
            p.drawImage(QRectF(frame.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), m_image);
            p.restore();
        }
        // The outline comes after restore(), free of the clip and on top of the picture.
        p.setPen(QPen(Theme::line().in(*this), 1));
        p.drawPath(design::continuousRoundedRect(design::insetForStroke(frame, 1), design::Radius::control));
    }

private:
    QString m_path;
    QImage m_image;
    design::RemoveButton *m_remove;
};

} // namespace

// The image zone: the thumbnails, the two buttons and the hint; it takes dropped files and shows
// the accent's soft colour while files hover over it.
class ImageZone final : public QWidget {
public:
    ImageZone(const design::Environment &env, std::function<void(const QStringList &)> dropped, QWidget *parent)
        : QWidget(parent), m_env(env), m_dropped(std::move(dropped))
    {
        setAcceptDrops(true);
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    }
    bool isTargeted() const { return m_targeted; }

protected:
    // Turns the local files of a drag into paths. Web links are skipped, and data without URLs
    // gives an empty list, which both the enter and the drop handler treat as nothing to take.
    static QStringList localFiles(const QMimeData *data)
    {
        QStringList files;
        if (!data || !data->hasUrls())
            return files;
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
        return files;
    }
    // The hover margins push the contents inwards so that the soft colour shows around them. The
    // early return spares a new layout when nothing changed. Needs the layout that buildImages()
    // installs on the zone.
    void setTargeted(bool targeted)
    {
        if (targeted == m_targeted)
            return;
        m_targeted = targeted;
        layout()->setContentsMargins(targeted ? design::around(design::Space::small) : QMargins());
        update();
    }
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // Leaving the event unaccepted refuses the drag, so Qt does not send its drop here.
        if (localFiles(event->mimeData()).isEmpty())
            return;
        event->acceptProposedAction();
        setTargeted(true);
    }
    void dragLeaveEvent(QDragLeaveEvent *) override { setTargeted(false); }
    void dropEvent(QDropEvent *event) override
    {
        // A drop is not followed by a leave event, so the hover look is cleared here, even when
        // the drop turns out to hold no file.
        setTargeted(false);
        const QStringList files = localFiles(event->mimeData());
        if (files.isEmpty())
            return;
        event->acceptProposedAction();
        m_dropped(files);
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!m_targeted)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(design::continuousRoundedRect(QRectF(rect()), 10),
                   design::AccentPalette::of(m_env.accent.value()).soft.in(*this));
    }

private:
    design::Environment m_env;
    std::function<void(const QStringList &)> m_dropped;
    bool m_targeted = false;
};

namespace {

// The message editor on the card fill, 160 high, with the kind's placeholder while it is empty.
class MessageBox final : public QWidget {
public:
    explicit MessageBox(QWidget *parent) : QWidget(parent) { setFixedHeight(160); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The editor on top has a transparent background, so this fill is what shows behind the
        // text.
        p.fillPath(design::continuousRoundedRect(QRectF(rect()), 10), Theme::surface().in(*this));
        p.setPen(QPen(Theme::line().in(*this), 1));
        p.drawPath(design::continuousRoundedRect(design::insetForStroke(QRectF(rect()), 1), 10));
    }
};

} // namespace

FeedbackForm::FeedbackForm(const app::AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("feedbackForm"));
    setAccessibleName(tr("Envoyer un retour"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(kWidth);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::sheet));
    column->setSpacing(design::Space::card);
    column->addLayout(buildHeader());
    column->addWidget(new design::ElidedLabel(
        tr("Ce qui marche, ce qui coince, ce qui manque : tout aide. Le message s’ouvre prêt, tu l’envoies toi-même."),
        Type::body.font(), Theme::inkSecondary(), 0, this));
    column->addWidget(buildKinds(), 0, Qt::AlignLeft);
    column->addWidget(buildMessage());
    column->addWidget(buildImages());
    column->addLayout(buildJoinInfo());
    column->addLayout(buildSendRow());

    // A snapshot that arrives or goes while the form is open changes whether the capture button
    // can be clicked.
    connect(&context.ui, &app::UiState::feedbackSnapshotChanged, this, &FeedbackForm::refreshImages);
    // The refreshes reach across the parts: the send button, built last, is used by both
    // refreshMessage() and refreshImages(). They must stay after the last build call, since the
    // control pointers have no value before it.
    refreshMessage();
    refreshImages();
    refreshRoute();
}

// The title and the button that closes the form.
QLayout *FeedbackForm::buildHeader()
{
    auto *header = new QHBoxLayout;
    header->addWidget(new design::ElidedLabel(tr("Envoyer un retour"), Type::sheetTitle.font(), Theme::ink(), 1, this),
                      1);
    auto *close = new design::TextAction(m_context.design, tr("Fermer"), Type::bodyStrong.font(), Theme::ink(), this);
    close->setObjectName(QStringLiteral("closeFeedback"));
    close->setPlate(design::TextAction::Plate{Theme::fill(), Theme::line(), 12, 28});
    connect(close, &QAbstractButton::clicked, this, &FeedbackForm::close);
    header->addWidget(close, 0, Qt::AlignVCenter);
    return header;
}

// The choice of what the feedback is about.
QWidget *FeedbackForm::buildKinds()
{
    QStringList kindTitles;
    for (FeedbackKind kind : FeedbackMail::kinds())
        kindTitles << FeedbackMail::title(kind);
    m_kinds = new design::SegmentedControl(m_context.design, kindTitles, this);
    m_kinds->setAccessibleName(tr("Sujet du retour"));
    // The control works with positions in FeedbackMail::kinds(), not with enum values, so both
    // directions go through that list. An index outside it falls back to idea.
    m_kinds->setCurrent(int(FeedbackMail::kinds().indexOf(m_kind)));
    connect(m_kinds, &design::SegmentedControl::chosen, this,
            [this](int index) { setKind(FeedbackMail::kinds().value(index, FeedbackKind::idea)); });
    return m_kinds;
}

// The message's box: the editor and the placeholder shown while it is empty.
QWidget *FeedbackForm::buildMessage()
{
    auto *box = new MessageBox(this);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(design::around(design::Space::item));
    m_editor = new QPlainTextEdit(box);
    m_editor->setObjectName(QStringLiteral("feedbackMessage"));
    m_editor->setAccessibleName(tr("Message"));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setFont(Type::lead.font());
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setVerticalScrollBar(new design::SlimScrollBar(m_editor));
    // Tab moves on to the next control instead of entering a tab character, so the keyboard can
    // leave the message.
    m_editor->setTabChangesFocus(true);
    // The editor handles Return itself, so Ctrl+Return has to be caught before the key reaches it;
    // see eventFilter().
    m_editor->installEventFilter(this);
    m_editor->document()->setDocumentMargin(4);
    boxLayout->addWidget(m_editor);
    m_placeholder =
        new design::ElidedLabel(FeedbackMail::placeholder(m_kind), Type::lead.font(), Theme::inkTertiary(), 2, box);
    // The placeholder lies over the editor and belongs to no layout, hence the fixed place below:
    // 12 from the top and 520 - 48 - 26 = 446 wide. These numbers do not follow the box's margins
    // or the font by themselves. Mouse events pass through, so a click on the placeholder still
    // reaches the editor.
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_placeholder->setGeometry(13, 8 + 4, kWidth - 48 - 26, 40);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &FeedbackForm::refreshMessage);
    return box;
}

// The images joined: their thumbnails, the buttons that add one, and the zone they are dropped on.
QWidget *FeedbackForm::buildImages()
{
    m_zone = new ImageZone(
        m_context.design, [this](const QStringList &files) { addFiles(files); }, this);
    m_zone->setObjectName(QStringLiteral("imageZone"));
    auto *zone = new QVBoxLayout(m_zone);
    zone->setContentsMargins(0, 0, 0, 0);
    zone->setSpacing(design::Space::small);
    m_thumbnails = new design::FlowLayout;
    m_thumbnails->setHorizontalSpacing(design::Space::item);
    m_thumbnails->setVerticalSpacing(design::Space::item);
    // Both buttons are created here but placed by refreshImages(), which puts them after the last
    // thumbnail in the same flow.
    m_snapshot =
        new design::Button(m_context.design, design::ButtonStyle::withSymbol(QStringLiteral("camera.viewfinder")),
                           tr("Capturer pelko"), m_zone);
    m_snapshot->setObjectName(QStringLiteral("captureWindow"));
    connect(m_snapshot, &QAbstractButton::clicked, this, [this] { attachSnapshot(); });
    m_pick = new design::Button(m_context.design, design::ButtonStyle::withSymbol(QStringLiteral("photo.on.rectangle")),
                                tr("Ajouter des images…"), m_zone);
    m_pick->setObjectName(QStringLiteral("pickImages"));
    connect(m_pick, &QAbstractButton::clicked, this, &FeedbackForm::pickImages);
    zone->addLayout(m_thumbnails);
    zone->addWidget(new design::ElidedLabel(
        tr("Ou glisse des images ici. « Capturer pelko » joint la fenêtre de pelko telle qu’elle était à "
           "l’ouverture de ce formulaire."),
        Type::note.font(), Theme::inkTertiary(), 0, m_zone));
    return m_zone;
}

// Whether the version of pelko, of the system and the agent used go with the message.
QLayout *FeedbackForm::buildJoinInfo()
{
    auto *info = new QVBoxLayout;
    info->setSpacing(design::Space::lines);
    m_join = new design::CheckBox(m_context.design, tr("Joindre la version de pelko, du système et l’IA utilisée"),
                                  design::CheckBoxStyle::regular(), this);
    m_join->setObjectName(QStringLiteral("joinInfo"));
    m_join->setChecked(true);
    info->addWidget(m_join);
    auto *captionRow = new QHBoxLayout;
    // The caption lines up with the check box's label.
    captionRow->addSpacing(int(m_join->boxRect().right() + m_join->style().gap));
    captionRow->addWidget(
        new design::ElidedLabel(tr("Aucun sujet, aucun fichier."), Type::note.font(), Theme::inkSecondary(), 1, this),
        1);
    info->addLayout(captionRow);
    return info;
}

// The road the message takes (hidden without a mail client) and the button that prepares it.
QLayout *FeedbackForm::buildSendRow()
{
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(design::Space::group);
    m_routeBox = new QWidget(this);
    auto *route = new QHBoxLayout(m_routeBox);
    route->setContentsMargins(0, 0, 0, 0);
    route->setSpacing(design::Space::item);
    auto *routeTitle =
        new design::ElidedLabel(tr("Envoyer avec"), Type::detail.font(), Theme::inkSecondary(), 1, m_routeBox);
    // Fixed to the width of the whole text plus 4, so that a tight row does not shorten the title.
    routeTitle->setFixedWidth(QFontMetrics(Type::detail.font()).horizontalAdvance(routeTitle->text()) + 4);
    route->addWidget(routeTitle, 0, Qt::AlignVCenter);
    // "Messagerie": the desktop's mail client, the only road that carries the images.
    m_routes = new design::SegmentedControl(m_context.design, {QStringLiteral("Gmail"), tr("Messagerie")}, m_routeBox);
    m_routes->setAccessibleName(tr("Envoyer avec"));
    // Position 1 is the mail client and position 0 Gmail; refreshRoute() relies on the same order.
    connect(m_routes, &design::SegmentedControl::chosen, this,
            [this](int index) { setRoute(index == 1 ? FeedbackRoute::mail : FeedbackRoute::gmail); });
    route->addWidget(m_routes, 0, Qt::AlignVCenter);
    bottom->addWidget(m_routeBox, 0, Qt::AlignVCenter);
    bottom->addStretch(1);
    m_send = new design::Button(m_context.design, design::ButtonStyle::filledLarge(), tr("Préparer l’e-mail"), this);
    m_send->setObjectName(QStringLiteral("sendFeedback"));
    connect(m_send, &QAbstractButton::clicked, this, [this] {
        if (canSend())
            send();
    });
    bottom->addWidget(m_send, 0, Qt::AlignVCenter);
    return bottom;
}

FeedbackForm::~FeedbackForm() = default;

std::optional<QByteArray> FeedbackForm::capture(QWidget &window)
{
    return app::UiState::grabPng(window);
}

void FeedbackForm::setMailComposer(platform::MailComposer composer)
{
    m_composer = std::move(composer);
    // The composer decides whether the route choice shows, so a new one needs a refresh.
    refreshRoute();
}

// Serves the user's choice and callers in code alike, which is why it also moves the control. Text
// already typed stays, and the subject is taken from m_kind when the e-mail is prepared.
void FeedbackForm::setKind(FeedbackKind kind)
{
    m_kind = kind;
    m_kinds->setCurrent(int(FeedbackMail::kinds().indexOf(kind)));
    m_placeholder->setText(FeedbackMail::placeholder(kind));
}

QString FeedbackForm::message() const
{
    return m_editor->toPlainText();
}
void FeedbackForm::setMessage(const QString &message)
{
    m_editor->setPlainText(message);
}
bool FeedbackForm::joinInfo() const
{
    return m_join->isChecked();
}
void FeedbackForm::setJoinInfo(bool join)
{
    m_join->setChecked(join);
}

// The route is not held in the form: it is read from the preferences at each call, and setRoute()
// writes it there at once, so a choice is saved even if no e-mail is prepared.
FeedbackRoute FeedbackForm::route() const
{
    return m_context.preferences.feedbackRoute();
}

void FeedbackForm::setRoute(FeedbackRoute route)
{
    m_context.preferences.setFeedbackRoute(route);
    refreshRoute();
}

// Put together at each call, so it names the agent that is current when the e-mail is prepared.
QString FeedbackForm::infoLine() const
{
    return FeedbackMail::infoLine(app::AppVersion::version(), app::AppVersion::build(), QSysInfo::prettyProductName(),
                                  m_context.agent.current().name(), AppLanguage::current());
}

bool FeedbackForm::routeShown() const
{
    return m_composer.hasMailClient();
}
bool FeedbackForm::canSend() const
{
    // Images alone are not enough: the message needs some text other than white space.
    return !message().trimmed().isEmpty();
}
QString FeedbackForm::sendTitle() const
{
    return m_send->text();
}
bool FeedbackForm::snapshotOffered() const
{
    return m_snapshot->isEnabled();
}

// Joins the picture held by UiState, not a fresh capture of the window. The write happens on the
// calling thread, and the random part of the name, as in pelko-3FA91C.png, lets the same snapshot
// be joined more than once as separate files.
bool FeedbackForm::attachSnapshot()
{
    const std::optional<QByteArray> png = m_context.ui.feedbackSnapshot();
    if (!png)
        return false;
    const std::optional<QString> file =
        m_folder.write(QStringLiteral("pelko-") + randomPrefix(6) + QStringLiteral(".png"), *png);
    if (!file)
        return false;
    m_images << *file;
    refreshImages();
    return true;
}

// Checks the type and queues the file; true means queued, not yet copied. The random prefix keeps
// apart two files of the same name from different folders, such as 1C9E04B7-photo.png and
// A2D85F30-photo.png.
bool FeedbackForm::addFile(const QString &path)
{
    if (!isImageFile(path))
        return false;
    m_toCopy.append({path, randomPrefix(8) + QLatin1Char('-') + QFileInfo(path).fileName()});
    copyNext();
    return true;
}

// Runs one copy at a time: m_copying turns away calls made while one is under way, and the
// finished handler calls back here for the next. This is what keeps queued files joining m_images
// in the order they were given.
void FeedbackForm::copyNext()
{
    if (m_copying || m_toCopy.isEmpty())
        return;
    m_copying = true;
    const auto [source, name] = m_toCopy.takeFirst();
    // The watcher is a child of the form, so if the form goes first the handler, which uses the
    // form, does not run. Its deleteLater() waits for the event loop, which leaves result()
    // readable in the rest of the handler.
    auto *watcher = new QFutureWatcher<std::optional<QString>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        // Cleared before refreshImages(), so a listener to imagesChanged finds isCopying() false
        // once the last queued copy has joined.
        m_copying = false;
        // A file that could not be copied is left out without a word.
        if (const std::optional<QString> copy = watcher->result()) {
            m_images << *copy;
            refreshImages();
        }
        copyNext();
    });
    // The future is set after the connection, so a copy that ends quickly is not missed. The task
    // holds its own copies of the folder and the two names and does not touch the form from the
    // other thread.
    watcher->setFuture(
        QtConcurrent::run([folder = m_folder, source = source, name = name] { return folder.copy(source, name); }));
}

void FeedbackForm::addFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        addFile(path);
}

void FeedbackForm::remove(const QString &image)
{
    // The file stays where it is: a mail client may still be reading it.
    if (m_images.removeAll(image) > 0)
        refreshImages();
}

void FeedbackForm::pickImages()
{
    // open() returns at once and the chosen paths arrive later through filesSelected, so the
    // dialog lives on the heap and deletes itself on closing. The name filter is a help to the
    // user; addFile() still checks each path.
    auto *dialog = new QFileDialog(window(), tr("Joindre des images"), base::Paths::home());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(tr("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)"));
    dialog->setLabelText(QFileDialog::Accept, tr("Joindre"));
    common::dressFilePicker(*dialog);
    connect(dialog, &QFileDialog::filesSelected, this, &FeedbackForm::addFiles);
    dialog->open();
}

// Does not test the message itself: the button and both key handlers ask canSend() first. The
// draft is complete before close(), and the road is held in a local, so nothing of the form is
// read after the sheet is asked to close. The form closes whichever road comes back.
FeedbackMail::Road FeedbackForm::send()
{
    platform::MailDraft draft;
    draft.to = app::AppVersion::feedbackAddress();
    draft.subject = FeedbackMail::subject(m_kind);
    draft.body = FeedbackMail::body(message(), joinInfo(), infoLine());
    draft.attachments = m_images;
    const FeedbackMail::Road road = FeedbackMail::send(m_composer, route(), draft);
    close();
    return road;
}

void FeedbackForm::close()
{
    m_context.commands.closeSheet(app::Sheet::feedback);
}

void FeedbackForm::refreshMessage()
{
    // White space counts as text for the placeholder, not for sending.
    m_placeholder->setVisible(m_editor->document()->isEmpty());
    // With two spaces typed, the placeholder is hidden and the button stays disabled.
    m_send->setEnabled(canSend());
}

void FeedbackForm::refreshImages()
{
    // Thumbnails already shown stay (one may be running its own remove click); the others go.
    QHash<QString, QWidget *> kept;
    // Empties the flow. takeAt() hands over the layout item, which is deleted here, while its
    // widget lives on. The two buttons are not thumbnails, so they pass through untouched and are
    // added again at the end.
    while (QLayoutItem *item = m_thumbnails->takeAt(0)) {
        auto *thumbnail = dynamic_cast<Thumbnail *>(item->widget());
        if (thumbnail && m_images.contains(thumbnail->path()) && !kept.contains(thumbnail->path())) {
            kept.insert(thumbnail->path(), thumbnail);
        } else if (thumbnail) {
            // Hidden at once, but deleted when control is back in the event loop, because the
            // click being handled may belong to this thumbnail's own button.
            thumbnail->hide();
            thumbnail->deleteLater();
        }
        delete item;
    }
    // Refills the flow in the order of m_images. With A, B and C attached, removing B puts back
    // the widgets of A and C and builds none; a D added later gets a new thumbnail with its
    // entrance.
    for (const QString &image : std::as_const(m_images)) {
        QWidget *thumbnail = kept.value(image);
        if (!thumbnail) {
            auto *made = new Thumbnail(m_context.design, image, m_zone);
            // The path is captured, not a position, so the button still removes the right image
            // after others have gone.
            connect(made->removeButton(), &QAbstractButton::clicked, this, [this, image] { remove(image); });
            design::Entrance::apply(made, m_context.design.motion);
            thumbnail = made;
        }
        m_thumbnails->addWidget(thumbnail);
        thumbnail->show();
    }
    m_thumbnails->addWidget(m_snapshot);
    m_thumbnails->addWidget(m_pick);
    m_snapshot->setEnabled(m_context.ui.feedbackSnapshot().has_value());
    m_send->setLabel(m_images.isEmpty() ? tr("Préparer l’e-mail") : tr("Préparer l’e-mail (%1)").arg(m_images.size()));
    // The thumbnails may now take more or fewer lines, so the parent layout is told to ask
    // sizeHint() again.
    updateGeometry();
    emit imagesChanged();
}

void FeedbackForm::refreshRoute()
{
    // Hiding the choice leaves the saved route as it is.
    m_routeBox->setVisible(routeShown());
    m_routes->setCurrent(route() == FeedbackRoute::mail ? 1 : 0);
}

QSize FeedbackForm::sizeHint() const
{
    // The wrapped texts and the flow of thumbnails take a height that depends on the width, so the
    // column is asked for its height at the fixed 520.
    QLayout *column = layout();
    return {kWidth, column->hasHeightForWidth() ? column->heightForWidth(kWidth) : column->sizeHint().height()};
}

bool FeedbackForm::eventFilter(QObject *watched, QEvent *event)
{
    // In the message, Return is a new line; Ctrl+Return prepares the e-mail.
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Key_Enter is the key of the numeric keypad, treated here like Return.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            if (canSend())
                send();
            // The key is swallowed even when there is nothing to send, so Ctrl+Return does not
            // reach the editor.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys that the focused child left alone; a plain Return typed in the message is used by
// the editor as a new line. Without a message to send, Return goes on to the base class.
void FeedbackForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    if (enter && canSend()) {
        send();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FeedbackForm::paintEvent(QPaintEvent *)
{
    design::paintSheetCard(*this);
}

} // namespace pelko::ui::feedback

/*
 * Builds the form that adds a project or edits an existing one: its name, a sentence about it, and
 * an optional folder with a preview of the dependency file found there. Edits stay in the widgets
 * and in m_folder until save() hands them to the preferences; cancel() only emits dismissed().
 * State changes end in refresh(), which enables the save button, has FolderBox pull what it shows
 * from the editor, then settles the layouts. The dependency file is read in the background, and
 * its answer comes back to the GUI thread through a watcher that stores it and refreshes again.
 */
#include "ui/territory/ProjectEditor.h"

#include "app/AppContext.h"
#include "base/Paths.h"
#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/ElidedLabel.h"
#include "design/Fade.h"
#include "design/GalleryColors.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/PanelField.h"
#include "design/Shapes.h"
#include "design/SlimScrollBar.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "platform/PlainToolTip.h"
#include "reading/AccessGate.h"
#include "ui/territory/TerritoryEdits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocument>
#include <QVariantAnimation>

#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QtConcurrent>
#include <algorithm>
#include <functional>

namespace pelko::ui::territory {

using design::AccentPalette;
using design::Theme;
using design::Type;

namespace {

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

// A path that ends in a slash, or the root itself, has no file name for QFileInfo; the whole path
// is returned then, so a title is not left blank. "/home/a/app" gives "app", while "/home/a/app/"
// comes back as it is.
QString lastComponent(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

} // namespace

// The sentence field: a plain text field that grows from two to four lines, then scrolls, in
// the look of the panel fields.
class DescriptionFrame final : public QWidget {
public:
    // Takes an edit made by the caller and dresses it: the edit loses its own frame and
    // background, and this widget paints the field around it. Its height follows the text through
    // fit().
    DescriptionFrame(const design::Environment &env, QPlainTextEdit *edit, QWidget *parent)
        : QWidget(parent), m_env(env), m_edit(edit)
    {
        auto *layout = new QVBoxLayout(this);
        // The edit's document keeps a margin of its own around the text, so the frame's padding is
        // reduced by a small step on each side.
        layout->setContentsMargins(design::PanelField::horizontalPadding - design::Space::tight,
                                   design::PanelField::verticalPadding - design::Space::tight,
                                   design::PanelField::horizontalPadding - design::Space::tight,
                                   design::PanelField::verticalPadding - design::Space::tight);
        layout->addWidget(edit);
        edit->setParent(this);
        edit->setFrameShape(QFrame::NoFrame);
        edit->setFont(Type::body.font());
        // Tab moves to the next control of the form instead of typing a tab character into the
        // sentence.
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBar(new design::SlimScrollBar(edit));
        edit->viewport()->setAutoFillBackground(false);
        edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
        // The keyboard focus belongs to the edit but the focus ring is drawn by this widget, so
        // the frame has to watch the edit's focus events to know when to repaint.
        edit->installEventFilter(this);
        // Refits at each change of the text; the direct call to fit() below sets the height for
        // the starting text, before any change is signalled.
        connect(edit->document(), &QTextDocument::contentsChanged, this, &DescriptionFrame::fit);
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
        fit();
    }

    void fit()
    {
        const QFontMetrics metrics(m_edit->font());
        // The plain text layout of a QPlainTextEdit gives its document height in lines, wrapped
        // ones included, not in pixels. One line is held up to 2, three stay 3, and nine are held
        // to 4 with the scroll bar taking over.
        const int lines = std::clamp(int(m_edit->document()->size().height()), 2, 4);
        const QMargins margins = layout()->contentsMargins();
        // The document margin applies above and below the text, hence twice: a margin of 4 adds 8
        // pixels. Without it the last line would be partly cut.
        const int doc = int(2 * m_edit->document()->documentMargin());
        setFixedHeight(lines * metrics.lineSpacing() + doc + margins.top() + margins.bottom());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only asks for a repaint; the event goes on to the edit, which still needs it for its
        // cursor.
        if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            update();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        design::PanelField::paintFrame(painter, rect(), m_edit->hasFocus() ? 1.0 : 0.0, m_env.accent.value(), *this);
    }

private:
    design::Environment m_env;
    QPlainTextEdit *m_edit;
};

// The folder of a project and, once read, what its dependency file says.
class FolderBox final : public QWidget {
    // This class has no Q_OBJECT, so its tr() calls are given the context of ProjectEditor and its
    // strings are translated together with the editor's.
    Q_DECLARE_TR_FUNCTIONS(ProjectEditor)

public:
    // Builds every row once, whatever the project holds; present() then shows, hides and fills
    // them. The buttons are connected straight to the editor's methods, so the box changes no
    // project state itself and keeps no pointer to the editor.
    FolderBox(const design::Environment &env, ProjectEditor *editor, QWidget *parent) : QWidget(parent), m_env(env)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(design::around(design::Space::row));
        column->setSpacing(design::Space::group);

        auto *row = new QHBoxLayout;
        row->setSpacing(design::Space::row);
        m_icon = new QWidget(this);
        m_icon->setFixedSize(34, 34);
        // The icon tile, the divider and the lock are bare widgets without a class of their own:
        // their painting is done in eventFilter(), which has to be installed on each.
        m_icon->installEventFilter(this);
        row->addWidget(m_icon);
        auto *lines = new QVBoxLayout;
        lines->setSpacing(design::Space::lines);
        m_title = new design::ElidedLabel(QString(), Type::bodyStrong.font(), Theme::ink(), 1, this);
        m_path = new QLabel(this);
        m_path->setFont(Type::caption.font());
        m_path->setTextFormat(Qt::PlainText);
        m_path->setMinimumWidth(40);
        // With an ignored width hint the layout alone decides the label's width. The text is cut
        // to that width in elidePath(), so a hint taken from the text would make the two depend on
        // each other.
        m_path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        lines->addWidget(m_title);
        lines->addWidget(m_path);
        row->addLayout(lines, 1);
        row->addSpacing(design::Space::item);
        m_remove = new design::TextAction(env, tr("Retirer"), Type::detailStrong.font(), Theme::inkSecondary(), this);
        connect(m_remove, &QAbstractButton::clicked, editor, &ProjectEditor::removeFolder);
        row->addWidget(m_remove);
        m_choose = new design::Button(env, design::ButtonStyle::capsule(), QString(), this);
        connect(m_choose, &QAbstractButton::clicked, editor, &ProjectEditor::chooseFolder);
        row->addWidget(m_choose);
        column->addLayout(row);

        m_preview = new QWidget(this);
        auto *preview = new QVBoxLayout(m_preview);
        preview->setContentsMargins(0, 0, 0, 0);
        preview->setSpacing(design::Space::group);
        m_divider = new QFrame(m_preview);
        m_divider->setFixedHeight(1);
        m_divider->installEventFilter(this);
        preview->addWidget(m_divider);
        m_note = new design::ElidedLabel(
            tr("Pas de fichier de dépendances ici : rien n’est lu, il fouille d’après la phrase."),
            Type::caption.font(), Theme::inkSecondary(), 0, m_preview);
        preview->addWidget(m_note);

        m_summary = new QWidget(m_preview);
        auto *summary = new QHBoxLayout(m_summary);
        summary->setContentsMargins(0, 0, 0, 0);
        summary->setSpacing(design::Space::group);
        m_lock = new QWidget(m_summary);
        m_lock->setFixedSize(12, 14);
        m_lock->installEventFilter(this);
        summary->addWidget(m_lock);
        auto *summaryLines = new QVBoxLayout;
        summaryLines->setSpacing(design::Space::hairline);
        m_fileLine = new QLabel(m_summary);
        m_fileLine->setFont(Type::detail.font());
        // Rich text lets one label hold the plain lead and the bold file name. Anything put in it
        // has to be escaped, as elideFile() does.
        m_fileLine->setTextFormat(Qt::RichText);
        m_fileLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Its figure is never cut: a longer language wraps it onto a second line.
        m_countLine = new design::ElidedLabel(QString(), Type::note.font(), Theme::inkTertiary(), 2, m_summary);
        summaryLines->addWidget(m_fileLine);
        summaryLines->addWidget(m_countLine);
        summary->addLayout(summaryLines, 1);
        summary->addSpacing(design::Space::item);
        m_toggle = new design::Button(env, design::ButtonStyle::tintedCapsule(), QString(), m_summary);
        connect(m_toggle, &QAbstractButton::clicked, editor, &ProjectEditor::toggleFile);
        summary->addWidget(m_toggle);
        preview->addWidget(m_summary);

        m_file = new QPlainTextEdit(m_preview);
        m_file->setReadOnly(true);
        m_file->setFrameShape(QFrame::NoFrame);
        m_file->setFixedHeight(ProjectEditor::fileHeight);
        // Lines keep their length, as a dependency file is laid out by its author, and the
        // horizontal scroll bar reaches the rest.
        m_file->setLineWrapMode(QPlainTextEdit::NoWrap);
        m_file->setVerticalScrollBar(new design::SlimScrollBar(m_file));
        m_file->setHorizontalScrollBar(new design::SlimScrollBar(m_file));
        m_file->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QFont mono = Type::footnote.font();
        mono.setFamilies({QStringLiteral("monospace")});
        mono.setStyleHint(QFont::Monospace);
        m_file->setFont(mono);
        m_file->document()->setDocumentMargin(10);
        m_file->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
        // The viewport must stay transparent, or it would cover the rounded plate that
        // eventFilter() paints underneath the text.
        m_file->viewport()->setAutoFillBackground(false);
        m_file->installEventFilter(this);
        design::MoreBelowHint::attach(env, m_file);
        preview->addWidget(m_file);
        column->addWidget(m_preview);
    }

    // Copies the editor's state into the widgets and can be called at any time, which refresh()
    // does even at each letter typed in the name. Three cases follow: no folder, or nothing read
    // yet, hides the preview; a folder read without a manifest shows the note; a manifest shows
    // the summary and, if asked for, the file.
    void present(const ProjectEditor &editor, const QString &home)
    {
        const bool hasFolder = editor.folder().has_value();
        m_hasFolder = hasFolder;
        m_title->setText(hasFolder ? lastComponent(*editor.folder()) : tr("Aucun dossier"));
        // The full text is kept aside because the label only holds the cut version: elidePath()
        // starts again from it at each width, and pathText() returns it whole.
        m_pathText =
            hasFolder ? TerritoryEdits::shortened(*editor.folder(), home) : tr("Fouillé d’après sa description");
        m_path->setToolTip(hasFolder ? platform::plainToolTip(m_pathText) : QString());
        elidePath();
        m_remove->setVisible(hasFolder);
        m_choose->setLabel(hasFolder ? tr("Changer…") : tr("Choisir…"));
        m_choose->setAccessibleName(hasFolder ? tr("Changer de dossier") : tr("Choisir un dossier"));

        const bool preview = hasFolder && editor.manifestLoaded();
        m_preview->setVisible(preview);
        const std::optional<Manifest> &manifest = editor.manifest();
        m_note->setVisible(preview && !manifest);
        m_summary->setVisible(preview && manifest);
        showFile(preview && manifest && editor.showingFile());
        // Cleared first, so that previewText() is empty whenever neither the summary nor the note
        // is on screen.
        m_previewText.clear();
        if (preview && manifest) {
            const QString file = lastComponent(manifest->name);
            m_fileName = file;
            const QString count =
                tr("%n dépendances · envoyé à chaque fouille", nullptr, int(manifest->dependencyCount()));
            m_countLine->setText(count);
            m_toggle->setLabel(editor.showingFile() ? tr("Masquer") : tr("Voir"));
            // Setting the text again would lose the reader's selection and scroll position, so an
            // unchanged file is left alone when the form refreshes for another reason.
            if (m_file->toPlainText() != manifest->content)
                m_file->setPlainText(manifest->content);
            m_previewText = tr("Seul fichier lu : ") + file + QLatin1Char('\n') + count;
            elideFile();
        } else if (preview) {
            m_previewText = m_note->text();
        }
        update();
    }

    QString title() const { return m_title->text(); }
    QWidget *fileView() const { return m_file; }
    // Lets the editor shorten the file when its window is too low for the whole form; see
    // refresh().
    void setFileHeight(int height) { m_file->setFixedHeight(height); }
    QString pathText() const { return m_pathText; }
    QString chooseText() const { return m_choose->text(); }
    QString previewText() const { return m_previewText; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        elidePath();
        elideFile();
    }

    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        // The path's palette and the colour written in the file line's markup are fixed values
        // taken from the theme, so both lines are rebuilt when the palette changes. elidePath()
        // sets the palette of the label, not of this box, so it does not bring the event back
        // here.
        if (event->type() == QEvent::PaletteChange) {
            elidePath();
            elideFile();
        }
    }

    // Paints the widgets that carry this filter. Returning true replaces a widget's own painting;
    // returning false lets it follow on top.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return QWidget::eventFilter(watched, event);
        auto *widget = static_cast<QWidget *>(watched);
        QPainter painter(widget);
        painter.setRenderHint(QPainter::Antialiasing);
        const AccentPalette palette = AccentPalette::of(m_env.accent.value());
        if (widget == m_icon) {
            const QRectF r = widget->rect();
            painter.fillPath(design::continuousRoundedRect(r, design::Radius::medium),
                             m_hasFolder ? withAlpha(palette.accent.in(*this), 0.14) : Theme::fill().in(*this));
            // Centres a 16 pixel icon in the tile: in a 34 by 34 widget the centre is 17, so the
            // icon starts at 9, 9.
            design::Icons::paint(painter, QRectF(r.center().x() - 8, r.center().y() - 8, 16, 16),
                                 m_hasFolder ? QStringLiteral("folder.fill") : QStringLiteral("text.alignleft"),
                                 m_hasFolder ? palette.deep.in(*this) : Theme::inkTertiary().in(*this));
        } else if (widget == m_divider) {
            painter.fillRect(widget->rect(), Theme::line().in(*this));
        } else if (widget == m_lock) {
            design::Icons::paint(painter, QRectF(0, 1, 11, 12), QStringLiteral("lock.fill"),
                                 design::GalleryColors::of(Gallery::stack).dot.in(*this));
        } else if (widget == m_file) {
            painter.fillPath(design::continuousRoundedRect(widget->rect(), design::Radius::control),
                             Theme::fill().in(*this));
            // The painter has to end before the filter returns, because the widget then runs its
            // own paint event and a paint device takes one active painter at a time.
            painter.end();
            return false; // the text paints itself over the plate
        }
        return true;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(design::continuousRoundedRect(rect(), design::Radius::large), Theme::surface().in(*this));
    }

private:
    // The unfolded file fades in and out; the box keeps its room until the fade-out ended.
    void showFile(bool shown)
    {
        // Nothing to animate when the wanted state is already the current one. The visibility is
        // set again all the same, which hides the file on the very first call, except during a
        // fade-out, when hiding it would cut the animation short and drop its room.
        if (shown == m_fileShown) {
            if (shown || !m_fileFade)
                m_file->setVisible(shown);
            return;
        }
        m_fileShown = shown;
        const platform::MotionCurve curve = m_env.motion.control();
        if (shown) {
            m_file->show();
            design::fadeIn(m_file, curve);
            return;
        }
        // A file that is not on screen, for instance because the editor itself is not shown yet,
        // has nothing to fade and is hidden at once below.
        QVariantAnimation *fading = m_file->isVisible() ? design::fadeOut(m_file, curve) : nullptr;
        m_fileFade = fading;
        if (!fading) {
            m_file->hide();
            return;
        }
        // The file may have been unfolded again while it faded, so m_fileShown is checked at the
        // end instead of hiding blindly. Using m_file as the context drops the connection if it is
        // destroyed first.
        connect(fading, &QVariantAnimation::finished, m_file, [this] {
            if (!m_fileShown)
                m_file->hide();
        });
    }

    // Cuts the path in its middle, which keeps both its start and the project's own folder
    // readable. The width is taken as at least 40 pixels, the label's minimum, for calls made
    // before the first layout.
    void elidePath()
    {
        QPalette p = m_path->palette();
        p.setColor(QPalette::WindowText, Theme::inkTertiary().in(*this));
        m_path->setPalette(p);
        m_path->setText(
            QFontMetrics(m_path->font()).elidedText(m_pathText, Qt::ElideMiddle, std::max(m_path->width(), 40)));
    }

    void elideFile()
    {
        // No manifest has been presented yet, so there is no name to write.
        if (m_fileName.isEmpty())
            return;
        const QString lead = tr("Seul fichier lu : ");
        QFont bold = m_fileLine->font();
        bold.setWeight(QFont::DemiBold);
        // The name gets what the lead leaves, and at least 30 pixels: in a label of 200 with a
        // lead of 110 it has 90, in a label of 120 it has 30 and not 10. It is measured in the
        // bold font it is drawn with, since bold letters are wider.
        const int room = std::max(m_fileLine->width() - QFontMetrics(m_fileLine->font()).horizontalAdvance(lead), 30);
        const QString name = QFontMetrics(bold).elidedText(m_fileName, Qt::ElideMiddle, room);
        // The three values go in through one arg() call, which replaces them in a single pass; a
        // file name that contains "%1" is therefore kept as text. Escaping keeps a "<" or "&" in
        // the name from being read as markup.
        m_fileLine->setText(QStringLiteral("<span style=\"color:%1\">%2<b>%3</b></span>")
                                .arg(Theme::ink().in(*this).name(), lead.toHtmlEscaped(), name.toHtmlEscaped()));
    }

    design::Environment m_env;
    bool m_hasFolder = false;
    bool m_fileShown = false;
    // Guarded because the animation can be destroyed while the box lives on; the pointer then
    // reads as null, which showFile() takes as no fade in progress.
    QPointer<QVariantAnimation> m_fileFade; // the file fading out
    QString m_pathText;
    QString m_fileName;
    QString m_previewText;
    QWidget *m_icon;
    design::ElidedLabel *m_title;
    QLabel *m_path;
    design::TextAction *m_remove;
    design::Button *m_choose;
    QWidget *m_preview;
    QFrame *m_divider;
    design::ElidedLabel *m_note;
    QWidget *m_summary;
    QWidget *m_lock;
    QLabel *m_fileLine;
    design::ElidedLabel *m_countLine;
    design::Button *m_toggle;
    QPlainTextEdit *m_file;
};

namespace {

// A titled block of the form: its title, its content and an optional hint.
QVBoxLayout *section(QVBoxLayout *form, const QString &title, QWidget *parent)
{
    // The block is handed to the form, which owns it; the caller gets it back to add the content
    // under the title.
    auto *block = new QVBoxLayout;
    block->setSpacing(design::Space::item);
    block->addWidget(new design::ElidedLabel(title, Type::subheadStrong.font(), Theme::inkSecondary(), 1, parent));
    form->addLayout(block);
    return block;
}

design::ElidedLabel *hint(const QString &text, QWidget *parent)
{
    return new design::ElidedLabel(text, Type::caption.font(), Theme::inkTertiary(), 0, parent);
}

} // namespace

// Creates all the widgets, fills them from the preferences when a name is given, then refreshes
// once. refresh() uses the buttons, the box and the folder hint without checking them, so it must
// not run before they all exist.
ProjectEditor::ProjectEditor(const app::AppContext &context, std::optional<QString> name, QWidget *parent)
    : QWidget(parent), m_context(context), m_preferences(context.preferences), m_name(std::move(name)),
      m_chooser(desktopFolderChooser()), m_home(base::Paths::home())
{
    setObjectName(QStringLiteral("projectEditor"));
    setFixedWidth(formWidth);
    const design::Environment &env = context.design;
    // The default reader runs on a thread pool so that a slow disk does not freeze the form. The
    // task holds its own copy of the folder and nothing of the editor, so it can outlive the
    // editor.
    m_reader = [gate = AccessGate::of(context.preferences)](const QString &folder) {
        return QtConcurrent::run([folder, gate] { return Manifest::read(folder, gate); });
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::editor));
    column->setSpacing(0);

    // Header.
    auto *header = new QVBoxLayout;
    header->setSpacing(design::Space::small);
    QFont kickerFont = Type::eyebrow.font();
    kickerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    auto *kickerLabel =
        new design::ElidedLabel(kicker(), kickerFont, AccentPalette::of(env.accent.value()).deep, 1, this);
    // The label is the context of the connection, which ends with it; the lambda can hold the bare
    // pointer for that reason.
    connect(&env.accent, &AccentState::valueChanged, kickerLabel,
            [kickerLabel](AccentTheme accent) { kickerLabel->setColor(AccentPalette::of(accent).deep); });
    header->addWidget(kickerLabel);
    header->addWidget(new design::ElidedLabel(title(), Type::sheetTitle.font(), Theme::ink(), 2, this));
    header->addWidget(new design::ElidedLabel(
        tr("Du code, une chaîne, un tableur, un lancement : le pelko fouille pour lui et juge ce qui le fait avancer."),
        Type::body.font(), Theme::inkSecondary(), 0, this));
    column->addLayout(header);
    column->addSpacing(design::Space::panel);

    // Fields.
    auto *form = new QVBoxLayout;
    form->setSpacing(design::Space::section);
    // The name can only be typed for a new project. For an existing one m_nameField and
    // m_takenHint are not created here, so other methods test them before use.
    if (isNew()) {
        QVBoxLayout *nameBlock = section(form, tr("Nom"), this);
        m_nameField = new design::PanelField(env, this);
        m_nameField->setPlaceholderText(tr("Kovalo, ma chaîne YouTube, mon PEA…"));
        m_nameField->setAccessibleName(tr("Nom"));
        connect(m_nameField, &QLineEdit::textChanged, this, &ProjectEditor::refresh);
        nameBlock->addWidget(m_nameField);
        m_takenHint = new design::ElidedLabel(
            tr("Ce nom est déjà celui d’un de tes projets : ouvre-le dans la liste pour le modifier."),
            Type::caption.font(), Theme::danger(), 0, this);
        nameBlock->addWidget(m_takenHint);
    }
    QVBoxLayout *sentence = section(form, tr("Ce que c’est, en une phrase"), this);
    m_description = new QPlainTextEdit;
    m_description->setPlaceholderText(tr("Une appli de budget pour les familles, en Kotlin et Compose."));
    m_description->setAccessibleName(tr("Ce que c’est, en une phrase"));
    m_descriptionFrame = new DescriptionFrame(env, m_description, this);
    sentence->addWidget(m_descriptionFrame);
    sentence->addWidget(
        hint(tr("Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de "
                "dossier."),
             this));
    QVBoxLayout *folderBlock = section(form, tr("Dossier"), this);
    m_box = new FolderBox(env, this, this);
    folderBlock->addWidget(m_box);
    m_folderHint = hint(tr("Facultatif. Il n’y lira que le fichier de dépendances."), this);
    folderBlock->addWidget(m_folderHint);
    column->addLayout(form);
    column->addSpacing(design::Space::editor);

    // Buttons.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(design::Space::group);
    buttons->addStretch(1);
    m_cancel = new design::Button(env, design::ButtonStyle::editorCancel(), tr("Annuler"), this);
    m_save = new design::Button(env, design::ButtonStyle::editorConfirm(), isNew() ? tr("Ajouter") : tr("Enregistrer"),
                                this);
    connect(m_cancel, &QAbstractButton::clicked, this, &ProjectEditor::cancel);
    connect(m_save, &QAbstractButton::clicked, this, &ProjectEditor::save);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    // Return and the keypad's Enter are two different keys for Qt, so each needs its shortcut. The
    // context limits them to when the focus is inside the editor. They bypass the button and its
    // disabled state, which is why save() checks canSave() itself.
    auto *saveKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this, this, &ProjectEditor::save);
    saveKeys->setContext(Qt::WidgetWithChildrenShortcut);
    auto *saveEnter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this, this, &ProjectEditor::save);
    saveEnter->setContext(Qt::WidgetWithChildrenShortcut);

    // An existing project starts from what the settings hold.
    if (m_name) {
        m_description->setPlainText(m_preferences.projectDescriptions().value(*m_name));
        const QUrl folder = m_preferences.projects().value(*m_name);
        if (!folder.isEmpty())
            m_folder = folder.isLocalFile() ? folder.toLocalFile() : folder.path();
    }
    refresh();
    // The reading starts once the host had the chance to give its own reader.
    QMetaObject::invokeMethod(
        this, [this] { readManifest(); }, Qt::QueuedConnection);
}

QString ProjectEditor::kicker() const
{
    return isNew() ? tr("NOUVEAU PROJET") : tr("PROJET");
}

QString ProjectEditor::title() const
{
    return m_name ? *m_name : tr("Ce que tu suis");
}

QString ProjectEditor::description() const
{
    return m_description->toPlainText();
}

// An existing project keeps the name it was opened with; a new one follows the field as it is
// typed. Both go through projectKey(), so the checks and the saving work on the same form of the
// name.
QString ProjectEditor::key() const
{
    return TerritoryEdits::projectKey(m_name ? *m_name : (m_nameField ? m_nameField->text() : QString()));
}

// Asked only for a new project: an existing one would always find itself in the preferences and
// could not be saved.
bool ProjectEditor::nameTaken() const
{
    return isNew() && TerritoryEdits::projectExists(m_preferences, key());
}

bool ProjectEditor::canSave() const
{
    return !key().isEmpty() && !nameTaken();
}

QAbstractButton *ProjectEditor::saveButton() const
{
    return m_save;
}

QAbstractButton *ProjectEditor::cancelButton() const
{
    return m_cancel;
}

// isHidden() tells whether the hint itself was hidden, while isVisible() would also be false as
// long as the window is not shown. The hint can thus be read before the editor appears.
QString ProjectEditor::takenHint() const
{
    return m_takenHint && !m_takenHint->isHidden() ? m_takenHint->text() : QString();
}

QString ProjectEditor::folderTitle() const
{
    return m_box->title();
}

QString ProjectEditor::folderPath() const
{
    return m_box->pathText();
}

QString ProjectEditor::chooseText() const
{
    return m_box->chooseText();
}

QWidget *ProjectEditor::fileView() const
{
    return m_box->fileView();
}

QString ProjectEditor::previewText() const
{
    return m_box->previewText();
}

QString ProjectEditor::folderHint() const
{
    return m_folderHint->isHidden() ? QString() : m_folderHint->text();
}

// Brings everything on screen in step with the state, then settles the sizes. The contents come
// first because the measuring below depends on which rows are visible and what they say.
void ProjectEditor::refresh()
{
    m_save->setEnabled(canSave());
    if (m_takenHint)
        m_takenHint->setVisible(nameTaken());
    m_folderHint->setVisible(!m_folder);
    m_box->present(*this, m_home);
    // The new content takes its room at once, from the deepest rows up to the popover that holds
    // the editor, each layout measuring its children as they now are and giving its wrapped texts
    // the height they need for their width (resizing the editor to its size hint would squeeze
    // them to a single line, or less, until a later pass).
    const auto layOut = [this] {
        // Layouts are activated from the deepest up, since a parent measures its children by the
        // hints they have at that moment. A direct child of the editor has depth 1 and its own
        // child depth 2, so the latter goes first.
        QList<QWidget *> inside = findChildren<QWidget *>();
        const auto depth = [this](const QWidget *widget) {
            int levels = 0;
            for (const QWidget *w = widget; w && w != this; w = w->parentWidget())
                ++levels;
            return levels;
        };
        std::stable_sort(inside.begin(), inside.end(),
                         [&depth](const QWidget *a, const QWidget *b) { return depth(a) > depth(b); });
        for (QWidget *widget : std::as_const(inside))
            if (QLayout *own = widget->layout())
                own->activate();
        layout()->activate();
    };
    // Back to the full height before measuring, otherwise a height reduced by an earlier refresh
    // would be kept even after the window grew or the form got shorter.
    m_box->setFileHeight(fileHeight);
    layOut();
    QWidget *host = parentWidget();
    // Inside a window too short for the whole form (a small screen), the unfolded file gives up
    // height so that the form stays whole in the window (a popover keeps 8 pixels from its edges).
    if (host && m_showingFile) {
        const int room = window()->height() - 16;
        // The overflow is measured at the form's fixed width, where wrapped texts have their real
        // height. In a window 600 high the room is 584; a form of 640 is 56 over, and the file
        // gives up those 56 pixels, though it never goes below minimumFileHeight.
        const int over = layout()->totalHeightForWidth(formWidth) - room;
        if (over > 0) {
            m_box->setFileHeight(std::max(fileHeight - over, minimumFileHeight));
            layOut();
        }
    }
    // Inside a host the parent's layout decides the editor's place and size. Without a parent the
    // editor is its own window and has to resize itself.
    if (host && host->layout())
        host->layout()->activate();
    else if (!host)
        adjustSize();
}

void ProjectEditor::chooseFolder()
{
    const std::optional<QString> chosen =
        m_chooser(this, {tr("Le dossier du projet. Je lis seulement son fichier de dépendances."), tr("Choisir")});
    if (!chosen)
        return;
    // The folder's name is only offered as the project's name when the field is empty; a name
    // already typed is kept. Choosing "/home/a/app" writes "app".
    if (m_nameField && m_nameField->text().isEmpty())
        m_nameField->setText(lastComponent(*chosen));
    setFolder(*chosen);
}

void ProjectEditor::setFolder(const std::optional<QString> &folder)
{
    // Picking the same folder again starts no second reading.
    if (folder == m_folder)
        return;
    m_folder = folder;
    // Comes before refresh() because removing the folder clears the manifest on the spot, and the
    // box must not present the old one. With a folder the reading ends later and triggers a
    // refresh of its own.
    readManifest();
    refresh();
}

void ProjectEditor::removeFolder()
{
    setFolder(std::nullopt);
}

void ProjectEditor::toggleFile()
{
    m_showingFile = !m_showingFile;
    refresh();
}

// Starts a reading of the chosen folder, or forgets the last result when there is none. Each call
// has its own watcher, so several readings can overlap and end in any order.
void ProjectEditor::readManifest()
{
    if (!m_folder) {
        m_manifest.reset();
        m_manifestLoaded = false;
        m_previewFolder.reset();
        return;
    }
    const QString folder = *m_folder;
    auto *watcher = new QFutureWatcher<std::optional<Manifest>>(this);
    // Connected before the future is set, so that a reading that ends very quickly is not missed.
    // The watcher is a child of the editor, so no answer is delivered once the editor is gone.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, folder] {
        // Deleted later and not at once, as this code runs inside a signal the watcher is
        // emitting.
        watcher->deleteLater();
        // A late answer for a folder that is no longer the chosen one describes nothing on screen.
        const bool current = m_folder == folder;
        if (current) {
            // A future can end without a result, and asking it for one would then be invalid; that
            // case counts as a folder without a dependency file.
            m_manifest = watcher->future().resultCount() > 0 ? watcher->result() : std::nullopt;
            m_manifestLoaded = true;
            m_previewFolder = folder;
            refresh();
        }
        // Sent for late answers too, with false: if A is chosen and then B, the end of A's reading
        // is announced but changes nothing in the form.
        emit manifestRead(folder, current);
    });
    watcher->setFuture(m_reader(folder));
}

void ProjectEditor::save()
{
    // The key is checked here and not only through the button, because the keyboard shortcuts come
    // straight to this method.
    if (!canSave())
        return;
    // The preferences are written before dismissed() goes out, so whoever reacts to the signal
    // already finds the saved project. The editor does not close itself.
    TerritoryEdits::saveProject(m_preferences, key(), description(), m_folder);
    emit dismissed();
}

void ProjectEditor::cancel()
{
    emit dismissed();
}

void ProjectEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The focus is placed on the first showing only; when the editor is hidden and shown again, it
    // does not take the focus back to the first field.
    if (m_focused)
        return;
    m_focused = true;
    if (m_nameField)
        m_nameField->setFocus();
    else
        m_description->setFocus();
}

void ProjectEditor::keyPressEvent(QKeyEvent *event)
{
    // Key presses that the focused field leaves unhandled climb to here. Escape is accepted so
    // that it does not climb further and act a second time on a parent.
    if (event->key() == Qt::Key_Escape) {
        cancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace pelko::ui::territory

/*
 * Draws and drives the search box, whose text mirrors the query held in the shared UI state.
 * Typing writes the query there, and queryChanged comes back to update the edit and to swap the
 * shortcut hint for the clear button, so a query cleared by the button, by Escape or from
 * elsewhere takes the same path. Focus requests arrive as a flag in that same state, which the
 * field lowers as it answers. Keys and focus changes are caught by an event filter on the inner
 * edit, since that child holds the keyboard and not this widget.
 */
#include "ui/main/SearchField.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/MenuKeys.h"
#include "app/UiState.h"
#include "design/FocusFirst.h"
#include "design/Icons.h"
#include "design/KeyText.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace pelko::ui::main {

using design::Theme;
using design::Type;

namespace {

constexpr int kGlass = 14; // the side of the magnifying glass, drawn in the left padding

// The hint of an empty field: the key that comes here ("Ctrl+K").
class Hint final : public QWidget {
public:
    explicit Hint(QWidget *parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        design::markKeyText(this, text());
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(Type::footnoteStrong.font());
        // Rounded up, since the fractional text width would otherwise be cut: 40.2 gives 41, and
        // the spare pixel makes it 42.
        return {int(std::ceil(metrics.horizontalAdvance(text()))) + 1, int(std::ceil(metrics.height()))};
    }
    static QString text() { return app::menuKeys().keyText(app::MenuKey::find); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(Type::footnoteStrong.font());
        p.setPen(Theme::inkTertiary().in(*this));
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

SearchField::SearchField(const app::AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("searchField"));
    setFixedSize(width, height);
    auto *row = new QHBoxLayout(this);
    // The left margin holds the glass that paintEvent() draws: its inset, its 14 pixels, then a
    // small gap before the text.
    row->setContentsMargins(design::Space::group + kGlass + design::Space::small, 0, design::Space::group, 0);
    row->setSpacing(design::Space::small);

    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(tr("Rechercher"));
    m_edit->setFont(Type::body.font());
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setAccessibleName(tr("Rechercher"));
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(palette);
    m_edit->setText(context.ui.query());
    m_edit->installEventFilter(this);
    design::tellFocusFirst(m_edit);
    row->addWidget(m_edit, 1);

    m_hint = new Hint(this);
    row->addWidget(m_hint);
    m_clear = new design::TextAction(context.design, QString(), Type::body.font(), Theme::inkTertiary(), this);
    m_clear->setTrailingSymbol(QStringLiteral("xmark.circle.fill"));
    m_clear->setAccessibleName(tr("Effacer la recherche"));
    row->addWidget(m_clear);

    // textEdited fires for the person's edits and not for setText(), so text copied back from the
    // state below doesn't write the query again.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) { m_context.ui.setQuery(text); });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { m_context.commands.submitSearch(); });
    connect(m_clear, &QAbstractButton::clicked, this, [this] { m_context.ui.setQuery(QString()); });
    connect(&context.ui, &app::UiState::queryChanged, this, [this] {
        // While the person types, both texts are already equal. Calling setText() then would throw
        // the cursor to the end and drop the undo history.
        if (m_edit->text() != m_context.ui.query())
            m_edit->setText(m_context.ui.query());
        refreshTrailing();
    });
    connect(&context.ui, &app::UiState::searchFocusedChanged, this, &SearchField::takeFocusRequest);
    refreshTrailing();
}

bool SearchField::showsHint() const
{
    // isHidden() tells the hint's own state, so the answer holds even while the window isn't on
    // screen.
    return !m_hint->isHidden();
}

void SearchField::refreshTrailing()
{
    const bool empty = m_edit->text().isEmpty();
    m_hint->setVisible(empty);
    m_clear->setVisible(!empty);
}

void SearchField::takeFocusRequest()
{
    if (!m_context.ui.searchFocused())
        return;
    // Lowered before the visibility check, so a request that finds the field hidden is used up and
    // doesn't wait for a later showing. If lowering it signals again, the test above ends that
    // call.
    m_context.ui.setSearchFocused(false);
    if (!isVisible())
        return;
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

bool SearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    if (watched == m_edit && event->type() == QEvent::FocusIn)
        emit entered();
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            // The edit is emptied through queryChanged, not here. Returning true below keeps the
            // key from the edit itself.
            m_context.ui.setQuery(QString());
            m_edit->clearFocus();
            emit left();
            return true;
        }
        // Down with a modifier, or with no query to walk the results of, stays with the edit.
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier &&
            app::UiState::hasQuery(m_context.ui.query())) {
            emit downPressed();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchField::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, because a one-pixel pen is centred on its path: the outline then fills
    // whole pixels and isn't clipped at the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillPath(design::capsule(area), Theme::fill().in(*this));
    if (m_edit->hasFocus()) {
        p.setPen(QPen(Theme::lineStrong().in(*this), 1));
        p.drawPath(design::capsule(area));
    }
    // (28 - 14) / 2 = 7 pixels above and below the glass centre it in the field's height.
    design::Icons::paint(p, QRectF(design::Space::group, (height - kGlass) / 2.0, kGlass, kGlass),
                         QStringLiteral("magnifyingglass"), Theme::inkSecondary().in(*this));
}

} // namespace pelko::ui::main

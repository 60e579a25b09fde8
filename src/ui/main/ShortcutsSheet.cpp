/*
 * Builds the shortcuts sheet from the key tables, then lets the keyboard walk its lines while the
 * sheet itself keeps the focus. The constructor lays the groups out in two columns and registers
 * each title and row through addLine(), whose call order is the walking order. From then on
 * m_current is the one shared position: the keys change it through moveTo(), the accessible items
 * compare themselves with it, and paintEvent() draws the plate behind the line it names.
 */
#include "ui/main/ShortcutsSheet.h"

#include "agent/AgentEngine.h"
#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/AccessibleList.h"
#include "design/ElidedLabel.h"
#include "design/KeyCap.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/SheetCard.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "ui/inbox/InboxKeys.h"
#include "ui/main/WindowKeys.h"
#include "ui/program/ProgramKeys.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko::ui::main {

using design::Theme;
using design::Type;

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(ShortcutsSheet)
};

// A plain-text label in a theme colour that follows the appearance.
class TextLine final : public QWidget {
public:
    // The accessible name holds the full text, so a reader still gets it when painting elides the
    // label.
    TextLine(const QString &text, const QFont &font, const design::DynamicColor &color, QWidget *parent)
        : QWidget(parent), m_text(text), m_color(color)
    {
        setFont(font);
        setAccessibleName(text);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // Rounding up and adding 2 pixels keeps fractional text widths from eliding a label that
        // was given its full hint.
        return {int(std::ceil(metrics.horizontalAdvance(m_text))) + 2, int(std::ceil(metrics.height()))};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        // The colour is resolved at each paint, so a repaint is enough to follow a change of
        // appearance.
        p.setPen(m_color.in(*this));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(font()).elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
    design::DynamicColor m_color;
};

} // namespace

// The order matters beyond the titles: the constructor puts groups 0 and 2 in the left column, 1
// and 3 in the right.
QList<ShortcutsSheet::Group> ShortcutsSheet::groups(const app::AppContext &context)
{
    const EngineAgent agent = context.agent.current();
    const QString tool = agent.name();
    // Codex is paired with ChatGPT, and every other agent falls to Claude; a new agent with
    // another chat needs its own case here.
    const QString chat =
        agent == EngineAgent(EngineAgent::Codex) ? QStringLiteral("ChatGPT") : QStringLiteral("Claude");
    return {
        {Strings::tr("Partout"), everywhereKeyLines(context)},
        {Strings::tr("À trier"), inbox::inboxKeyLines()},
        {Strings::tr("Programme"),
         program::programKeyLines(Strings::tr("Lancer dans %1 ou approfondir avec %2").arg(tool, chat))},
        {Strings::tr("Réserve et Bibliothèque"), program::shelfKeyLines()},
    };
}

// The groups are read once, here. A shortcut or agent changed later shows only in a newly built
// sheet.
ShortcutsSheet::ShortcutsSheet(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_groups(groups(context))
{
    setObjectName(QStringLiteral("shortcutsSheet"));
    setAccessibleName(tr("Raccourcis clavier"));
    // The sheet itself takes the focus, since the lines are plain widgets and the arrows are
    // handled in keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::around(design::Space::largeSheet));
    column->setSpacing(design::Space::section);

    auto *header = new QHBoxLayout;
    header->addWidget(new TextLine(tr("Raccourcis clavier"), Type::sheetTitle.font(), Theme::ink(), this));
    header->addStretch(1);
    auto *close = new design::TextAction(context.design, tr("Fermer"), Type::bodyStrong.font(), Theme::ink(), this);
    close->setPlate(design::TextAction::Plate{Theme::fill(), Theme::line(), 12, 28});
    connect(close, &QAbstractButton::clicked, this, [this] { m_context.commands.closeSheet(app::Sheet::shortcuts); });
    header->addWidget(close);
    column->addLayout(header);

    auto *lines = new QWidget(this);
    lines->setObjectName(QStringLiteral("shortcutsLines"));
    // The list is named after the sheet: a reader names the list as the keyboard comes onto its
    // first line, where the sheet itself, holding the keyboard for a moment only, would go unsaid.
    lines->setAccessibleName(tr("Raccourcis clavier"));
    // The function reads m_lines when it is called, so the list can be declared here, before
    // addLine() has filled it.
    design::tellAsItemList(lines, [this] { return m_lines; });
    auto *columns = new QHBoxLayout(lines);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(design::Space::spread);
    // The outer loop goes by column, not by group, so lines are registered for groups 0, 2, 1, 3.
    // That makes Down finish the left column before entering the right one.
    for (int side = 0; side < 2; ++side) {
        // The keys of a column stand as wide as its widest keys, so every description of the
        // column starts at the same place (the other column's long key names take none of its room).
        int keysWidth = 0;
        for (qsizetype index = side; index < m_groups.size(); index += 2)
            for (const Row &row : m_groups.at(index).rows)
                keysWidth = std::max(keysWidth, design::KeyCap(row.keys).sizeHint().width());
        auto *groupColumn = new QVBoxLayout;
        groupColumn->setSpacing(design::Space::section);
        for (qsizetype index = side; index < m_groups.size(); index += 2) {
            const Group &group = m_groups.at(index);
            auto *box = new QVBoxLayout;
            box->setSpacing(design::Space::item);
            QFont titleFont = Type::eyebrow.font();
            titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
            auto *title = new TextLine(group.title.toUpper(), titleFont, Theme::inkSecondary(), this);
            // Replaces the accessible name TextLine took from its capitals, so the title is read
            // as it was written.
            addLine(title, group.title);
            box->addWidget(title);
            for (const Row &row : group.rows) {
                auto *rowLine = new QWidget(this);
                addLine(rowLine, tr("%1 : %2").arg(row.keys, row.label));
                auto *line = new QHBoxLayout(rowLine);
                line->setContentsMargins(0, 0, 0, 0);
                line->setSpacing(design::Space::row);
                auto *keys = new QWidget(this);
                keys->setFixedWidth(keysWidth);
                auto *keysRow = new QHBoxLayout(keys);
                keysRow->setContentsMargins(0, 0, 0, 0);
                keysRow->addWidget(new design::KeyCap(row.keys, keys), 0, Qt::AlignLeft | Qt::AlignVCenter);
                keysRow->addStretch(1);
                line->addWidget(keys);
                // A description is a sentence: it takes the lines it needs (a long translation).
                auto *label = new design::ElidedLabel(row.label, Type::body.font(), Theme::ink(), 0, this);
                label->setObjectName(QStringLiteral("shortcutDescription"));
                line->addWidget(label, 1, Qt::AlignVCenter);
                box->addWidget(rowLine);
            }
            groupColumn->addLayout(box);
        }
        groupColumn->addStretch(1);
        auto *holder = new QWidget(lines);
        holder->setObjectName(QStringLiteral("shortcutsColumn"));
        holder->setFixedWidth(340);
        // Installing the layout moves the titles and rows, created as children of the sheet, under
        // the holder. They thus end up inside the list widget that presents them as its items.
        holder->setLayout(groupColumn);
        columns->addWidget(holder, 0, Qt::AlignTop);
    }
    column->addWidget(lines);
}

void ShortcutsSheet::addLine(QWidget *line, const QString &name)
{
    line->setAccessibleName(name);
    // The index is taken before the append, so it is the line's own place. The functions below
    // capture it for good, so lines must not be removed or reordered afterwards.
    const qsizetype index = m_lines.size();
    design::tellAsListItem(
        line, [this, index] { return m_current == index; }, [this] { return keyboardHere(); });
    m_lines.append(line);
}

bool ShortcutsSheet::keyboardHere() const
{
    // The focus must be on the sheet itself: while "Fermer" has it, no line counts as holding the
    // keyboard.
    return hasFocus() && window()->isActiveWindow();
}

void ShortcutsSheet::moveTo(qsizetype index)
{
    // Stops at both ends instead of wrapping: Up on the first line asks for -1 and stays at 0. The
    // clamp needs at least one line, which the four group titles provide.
    m_current = std::clamp<qsizetype>(index, 0, m_lines.size() - 1);
    m_walked = true;
    update();
    // Told after m_current has changed, because the line's item compares itself with it to say
    // whether it is current.
    design::tellCurrentItem(this, currentLine());
}

void ShortcutsSheet::keyPressEvent(QKeyEvent *event)
{
    // Tested before the modifiers, so Escape closes the sheet whichever of them are held.
    if (event->key() == Qt::Key_Escape) {
        m_context.commands.closeSheet(app::Sheet::shortcuts);
        event->accept();
        return;
    }
    // Combinations with these modifiers go to the base class, which leaves them unaccepted for the
    // parents. Shift is not in the mask, so Shift with an arrow still moves.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up: moveTo(m_current - 1); break;
    case Qt::Key_Down: moveTo(m_current + 1); break;
    case Qt::Key_Home: moveTo(0); break;
    case Qt::Key_End: moveTo(m_lines.size() - 1); break;
    // Returns before the accept below, so a key the sheet does not use can still travel on to its
    // parents.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void ShortcutsSheet::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Brings the plate back if the arrows were used before the focus left; m_walked and m_current
    // outlive the loss of focus.
    update();
    // The keyboard comes onto the sheet (it opens, or Tab comes back from "Fermer"): the line it
    // is on is told, as the arrows would.
    design::tellCurrentItem(this, currentLine());
}

void ShortcutsSheet::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The plate is drawn only with the focus, so it has to be repainted away here.
    update();
}

void ShortcutsSheet::paintEvent(QPaintEvent *)
{
    // The card goes first and the plate over it; child widgets paint after their parent, so the
    // line's text stays on top of both.
    design::paintSheetCard(*this);
    QWidget *line = currentLine();
    if (!m_walked || !line || !hasFocus())
        return;
    // The line sits several widgets deep, so its own coordinates must be mapped to the sheet's
    // before the plate can be placed.
    const QRect place(line->mapTo(this, QPoint(0, 0)), line->size());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(design::continuousRoundedRect(QRectF(place.adjusted(-design::Space::small, -design::Space::tight,
                                                                   design::Space::small, design::Space::tight)),
                                             design::Radius::tiny),
               design::Theme::hover().in(*this));
}

} // namespace pelko::ui::main

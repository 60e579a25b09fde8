#include "ui/main/ShortcutsSheet.h"

#include "agent/AgentEngine.h"
#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/UiState.h"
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
        return {int(std::ceil(metrics.horizontalAdvance(m_text))) + 2, int(std::ceil(metrics.height()))};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(m_color.in(*this));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(font()).elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
    design::DynamicColor m_color;
};

} // namespace

QList<ShortcutsSheet::Group> ShortcutsSheet::groups(const app::AppContext &context)
{
    const EngineAgent agent = context.agent.current();
    const QString tool = agent.name();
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

ShortcutsSheet::ShortcutsSheet(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_groups(groups(context))
{
    setObjectName(QStringLiteral("shortcutsSheet"));
    setAccessibleName(tr("Raccourcis clavier"));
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

    auto *columns = new QHBoxLayout;
    columns->setSpacing(design::Space::spread);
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
            box->addWidget(new TextLine(group.title.toUpper(), titleFont, Theme::inkSecondary(), this));
            for (const Row &row : group.rows) {
                auto *line = new QHBoxLayout;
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
                box->addLayout(line);
            }
            groupColumn->addLayout(box);
        }
        groupColumn->addStretch(1);
        auto *holder = new QWidget(this);
        holder->setObjectName(QStringLiteral("shortcutsColumn"));
        holder->setFixedWidth(340);
        holder->setLayout(groupColumn);
        columns->addWidget(holder, 0, Qt::AlignTop);
    }
    column->addLayout(columns);
}

void ShortcutsSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_context.commands.closeSheet(app::Sheet::shortcuts);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ShortcutsSheet::paintEvent(QPaintEvent *)
{
    design::paintSheetCard(*this);
}

} // namespace pelko::ui::main

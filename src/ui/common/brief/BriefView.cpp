/*
 * Turns a brief into a column of widgets: a header, then one block for each part that partsOf
 * finds. The constructor does all the building and records each block in m_parts under its part;
 * partWidget, parts and headings later answer from that table, so they describe what was built and
 * not the brief. The wide and narrow forms run through the same code and differ in the numbers and
 * text styles from measures. The raw names serve both as text keys for a part and as the object
 * names of the blocks.
 */
#include "ui/common/brief/BriefView.h"

#include "design/AccentPalette.h"
#include "design/InlineMarkdown.h"
#include "design/Metrics.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/DurationText.h"
#include "ui/common/brief/BriefParts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::common {

using namespace design;

namespace {

// Replaces the margins and spacing the style would give, so the numbers passed in are the exact
// distances. Without a margins argument the content touches the widget's edges.
QVBoxLayout *column(QWidget *widget, int spacing, QMargins margins = {})
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

MarkdownText *markdown(const Environment &env, const QString &text, const design::TextStyle &style,
                       const DynamicColor &color, QWidget *parent, qreal lineSpacing)
{
    auto *label = new MarkdownText(env, text, style, color, parent);
    label->setLineSpacing(lineSpacing);
    return label;
}

// The accent is read each time the tone is evaluated, so a later accent change shows at the next
// evaluation. The function keeps a reference to the accent state, which must therefore outlive the
// widgets that use the tone.
Tone deep(const Environment &env)
{
    return [&accent = env.accent](const QWidget &widget) { return AccentPalette::of(accent.value()).deep.in(widget); };
}

Tone soft(const Environment &env)
{
    return [&accent = env.accent](const QWidget &widget) { return AccentPalette::of(accent.value()).soft.in(widget); };
}

} // namespace

QString BriefView::raw(Part part)
{
    switch (part) {
    case Part::essentials: return QStringLiteral("essentials");
    case Part::details: return QStringLiteral("details");
    case Part::project: return QStringLiteral("project");
    case Part::unclear: return QStringLiteral("unclear");
    case Part::sources: return QStringLiteral("sources");
    }
    return {};
}

QList<BriefView::Part> BriefView::allParts()
{
    return {Part::essentials, Part::details, Part::project, Part::unclear, Part::sources};
}

// The match is exact and case-sensitive: "sources" gives Part::sources, while "Sources" or an
// empty text gives nothing.
std::optional<BriefView::Part> BriefView::partFromRaw(const QString &text)
{
    for (const Part part : allParts()) {
        if (raw(part) == text)
            return part;
    }
    return std::nullopt;
}

QList<BriefView::Part> BriefView::partsOf(const Brief &brief)
{
    // The parts are appended in the order of allParts, and the two must agree: the constructor
    // stacks the blocks in this order, while parts() reports them in that of allParts.
    QList<Part> parts{Part::essentials};
    if (!brief.details.isEmpty())
        parts << Part::details;
    // An optional that holds an empty text still counts as present and yields a block with just
    // its heading.
    if (brief.forProject)
        parts << Part::project;
    if (brief.unclear)
        parts << Part::unclear;
    if (!brief.sources.isEmpty())
        parts << Part::sources;
    return parts;
}

QString BriefView::title(Part part, const std::optional<QString> &project)
{
    switch (part) {
    case Part::essentials: return tr("L’essentiel");
    case Part::details: return tr("Le détail");
    // A missing and an empty project name are treated alike: both give "Pour toi", while "Atlas"
    // gives "Pour Atlas".
    case Part::project: return project && !project->isEmpty() ? tr("Pour %1").arg(*project) : tr("Pour toi");
    case Part::unclear: return tr("Ce qui reste flou");
    case Part::sources: return tr("Sources");
    }
    return {};
}

BriefView::Measures BriefView::measures(bool wide)
{
    // The values fill Measures by position, so reordering its fields changes their meaning here.
    // In the wide form 22 separates the blocks, 6 is the detail line spacing and 18 separates the
    // details.
    if (wide)
        return {22, design::Type::title, design::Type::heading, design::Type::partTitle, 6, 18, design::Type::reading};
    return {16, design::Type::sheetTitle, design::Type::lead, design::Type::readingBold, 4, 14, design::Type::body};
}

QString BriefView::headerLine(const Brief &brief)
{
    // The count is passed as a number beside the text so that the translation can choose between
    // singular and plural.
    return tr("Fiche de lecture · %1").arg(durationText(int(brief.minutes))) + QStringLiteral(" · ") +
        tr("%n sources relues", nullptr, int(brief.sources.size()));
}

BriefView::BriefView(const Environment &env, const Topic &topic, const Brief &brief, bool wide, QWidget *parent)
    : QWidget(parent), m_wide(wide)
{
    const Measures m = measures(wide);
    auto *view = column(this, m.blockSpacing);

    // Header: the title, then the reading time and the sources read.
    auto *header = new QWidget(this);
    auto *headerColumn = column(header, 6);
    headerColumn->addWidget(new PlainText(topic.title, m.title.font(), tone(Theme::ink()), header));
    headerColumn->addWidget(
        new PlainText(headerLine(brief), design::Type::detail.font(), tone(Theme::inkSecondary()), header));
    view->addWidget(header);

    // The holder must be the part's block itself, because headings() looks for a PartHeading among
    // the block's direct children.
    const auto heading = [&](Part part, QWidget *holder, Tone color = tone(Theme::inkSecondary())) {
        return new PartHeading(env, title(part, topic.project), std::move(color), holder);
    };

    for (const Part part : partsOf(brief)) {
        // Each case has to assign the block: the lines after the switch use it without a null
        // check, so a new part needs its own case here.
        QWidget *block = nullptr;
        switch (part) {
        case Part::essentials: {
            block = new FilledBox(env, soft(env), 14, this);
            auto *box = column(block, 8, QMargins(16, 14, 16, 14));
            box->addWidget(heading(part, block, deep(env)));
            for (const QString &entry : brief.essentials) {
                auto *row = new QHBoxLayout;
                row->setSpacing(design::Space::item);
                auto *bullet = new PlainText(QStringLiteral("•"), m.body.font(), deep(env), block);
                // The bullet keeps its natural width on one line, and the entry beside it, with
                // stretch 1, takes the rest and wraps there.
                bullet->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
                bullet->setWordWrap(false);
                // The bullet takes its ink from the accent, so its colour is refreshed when the
                // accent changes. With the bullet as receiver, the connection ends when the bullet
                // is destroyed.
                connect(&env.accent, &AccentState::valueChanged, bullet, &PlainText::refreshColor);
                row->addWidget(bullet, 0, Qt::AlignTop);
                row->addWidget(markdown(env, entry, m.body, Theme::ink(), block, 3), 1);
                box->addLayout(row);
            }
            break;
        }
        case Part::details: {
            block = new QWidget(this);
            auto *details = column(block, m.detailsSpacing);
            details->addWidget(heading(part, block));
            for (const Brief::Part &detail : brief.details) {
                auto *one = new QWidget(block);
                auto *oneColumn = column(one, 5);
                oneColumn->addWidget(new PlainText(detail.title, m.detailTitle.font(), tone(Theme::ink()), one));
                // The 6 and 4 are the numbers measures also lists as detailLineSpacing; this call
                // does not read that field, so a change there has to be repeated here.
                oneColumn->addWidget(markdown(env, detail.body, m.body, Theme::ink(), one, wide ? 6 : 4));
                details->addWidget(one);
            }
            // The code sample belongs to the details block, so it appears, and hasCode turns true,
            // only for a brief with at least one detail.
            if (brief.code) {
                m_hasCode = true;
                auto *codeBox = new FilledBox(env, tone(Theme::fill()), 10, block);
                auto *codeColumn = column(codeBox, 0, QMargins(12, 10, 12, 10));
                auto *code = new PlainText(*brief.code, design::Type::code.font(), tone(Theme::ink()), codeBox);
                code->setObjectName(QStringLiteral("briefCode"));
                codeColumn->addWidget(code);
                details->addWidget(codeBox);
            }
            break;
        }
        case Part::project: {
            block = new FilledBox(env, tone(Theme::fill()), 14, this);
            auto *box = column(block, 6, QMargins(16, 14, 16, 14));
            box->addWidget(heading(part, block));
            box->addWidget(markdown(env, brief.forProject.value_or(QString()), m.body, Theme::ink(), block, 4));
            break;
        }
        case Part::unclear: {
            block = new QWidget(this);
            auto *unclear = column(block, 4);
            unclear->addWidget(heading(part, block));
            unclear->addWidget(
                markdown(env, brief.unclear.value_or(QString()), m.unclear, Theme::inkSecondary(), block, 3));
            break;
        }
        case Part::sources: {
            block = new QWidget(this);
            auto *sources = column(block, 0);
            sources->addWidget(heading(part, block));
            sources->addSpacing(design::Space::item);
            int number = 0;
            for (const Brief::Source &source : brief.sources) {
                // The line comes before the row, so the first source is also set off from the
                // heading.
                sources->addWidget(new Hairline(block));
                // The number is raised before use: the first source is 1, and the numbers follow
                // the order of the brief.
                auto *row = new BriefSourceRow(env, ++number, source.title, source.url, source.adds, block);
                m_sources << row;
                sources->addWidget(row);
            }
            break;
        }
        }
        block->setObjectName(raw(part));
        // From here partWidget can find the block, which is how a link in the reading view gets
        // its scroll target.
        m_parts.insert(int(part), block);
        view->addWidget(block);
    }
}

QList<BriefView::Part> BriefView::parts() const
{
    QList<Part> shown;
    // The hash has no order of its own, so the fixed list is walked and the parts that were built
    // are picked out.
    for (const Part part : allParts()) {
        if (m_parts.contains(int(part)))
            shown << part;
    }
    return shown;
}

QStringList BriefView::headings() const
{
    QStringList titles;
    for (const Part part : parts()) {
        // The search stays at the block's own level and does not descend into the nested detail
        // widgets. The accessible name supplies the heading's text.
        if (const auto *heading =
                m_parts.value(int(part))->findChild<PartHeading *>(QString(), Qt::FindDirectChildrenOnly))
            titles << heading->accessibleName();
    }
    return titles;
}

} // namespace pelko::ui::common

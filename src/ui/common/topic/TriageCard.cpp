/*
 * Builds the card that shows one topic, in a smaller form for the inbox and a larger one for
 * reading. elementsFor decides from the topic and its texts which parts there are, and the
 * constructor builds them once, under a header: either the topic's brief, or a scrolling column of
 * texts. One of m_brief and m_body is set accordingly, and paging and background painting go
 * through whichever it is. The remaining methods turn pages, list section titles and paint the
 * card.
 */
#include "ui/common/topic/TriageCard.h"

#include "app/AppContext.h"
#include "design/ElidedLabel.h"
#include "design/InlineMarkdown.h"
#include "design/Inset.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/ParagraphTexts.h"
#include "design/ReadingScroll.h"
#include "design/SlimScrollBar.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "ui/common/brief/BriefReading.h"
#include "ui/common/judgment/CriteriaRow.h"
#include "ui/common/topic/CardBackground.h"
#include "ui/common/topic/ReadingSection.h"
#include "ui/common/topic/SourceList.h"
#include "ui/common/topic/TopicHeader.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pelko::ui::common {

using namespace design;

namespace {

// The room between the lines of the card's reading texts.
constexpr qreal kLeadSpacing = 6; // the tl;dr
constexpr qreal kTextSpacing = 5; // the summary, the insets and the reading sections

// Makes a text label in the style shared by the card's sections. It is aligned to the top so that
// a short text stays up when its neighbour in the row is taller, and the Minimum policy keeps it
// from being squeezed below the height it asks for.
InlineMarkdownLabel *markdown(const Environment &env, const QString &text, const TextStyle &style,
                              const DynamicColor &color, QWidget *parent)
{
    auto *label = new InlineMarkdownLabel(env, text, parent);
    label->setFont(style.font());
    label->setColor(color);
    label->setLineSpacing(kTextSpacing);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Set after word wrapping, a policy must keep its height-for-width flag, or the label takes
    // the height of a much narrower one.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}

} // namespace

TriageCard::Elements TriageCard::elementsFor(const Topic &topic, bool reading)
{
    // The constructor calls the other overload with texts it has already decoded, which saves
    // decoding them twice.
    return elementsFor(topic, topic.decodeTexts(), reading);
}

TriageCard::Elements TriageCard::elementsFor(const Topic &topic, const TopicTexts &texts, bool reading)
{
    Elements elements;
    // A brief replaces the column altogether, so no other part is marked. In the inbox form the
    // brief is passed over and the usual parts are chosen.
    if (reading && topic.brief) {
        elements.brief = true;
        return elements;
    }
    // A tl;dr that is present but empty counts as none; the summary then becomes the lead.
    elements.leadIsTldr = texts.tldr && !texts.tldr->isEmpty();
    elements.criteria = topic.criteria.has_value();
    // Needs a tl;dr as lead: otherwise the summary already stands at the top and would appear
    // twice.
    elements.inDetail = reading && elements.leadIsTldr && !texts.summary.isEmpty();
    // The constructor dereferences the changes, the risks and the criteria on the strength of
    // these flags, so a flag may be true only when its value is there.
    elements.changes = reading && texts.changes && !texts.changes->isEmpty();
    elements.risks = reading && texts.risks && !texts.risks->isEmpty();
    elements.sources = !topic.sources.isEmpty();
    return elements;
}

TriageCard::TriageCard(const app::AppContext &context, const Topic &topic, bool reading, QWidget *parent)
    : QWidget(parent), m_context(context), m_topic(topic), m_reading(reading)
{
    const Environment &env = context.design;
    const TopicTexts texts = topic.decodeTexts();
    const Elements elements = elementsFor(topic, texts, reading);
    setAccessibleName(topic.title);
    // Its texts are read as the person goes through the card, not with the section's name each
    // time the keyboard comes back to the list beside it.
    design::tellTextsAsParagraphs(this);
    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(0);
    m_header = new common::TopicHeader(env, context.pictures, topic, std::nullopt, false, this);
    // The header lies over the top of the card and has to follow its rounded corners.
    m_header->setTopCornerRadius(cornerRadius);
    card->addWidget(m_header);

    if (elements.brief) {
        // Safe to dereference, as the flag is set only for a topic that has a brief. The stretch
        // gives it all the height left under the header.
        m_brief = new BriefReading(env, topic, *topic.brief, this);
        card->addWidget(m_brief, 1);
    } else {
        // The card's text scrolls from the keyboard too (Tab, then the page keys): a screen reader
        // names it by the topic. The arrows stay the list's, even after a click on the text.
        auto *scroll = new ReadingScroll(this);
        scroll->setAccessibleName(topic.title);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBar(new SlimScrollBar(scroll));
        // The holder follows the viewport's width, so texts wrap to it; with the horizontal bar
        // off, anything wider could not be reached by a bar.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // In the reading form the bar stays whatever the length of the text; in the inbox form it
        // comes when the text is taller than the view.
        scroll->setVerticalScrollBarPolicy(reading ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        // Kept for two uses: paintBody fills it, and readingScroll gets back to the scroll area
        // through its parent.
        m_body = scroll->viewport();
        // Every text is made inside the card from the start: only there is it told to assistive
        // tools as a paragraph of the card (tellTextsAsParagraphs above), and a text a screen
        // reader met apart, as a label, would be read with the inbox's name as a label of it.
        auto *holder = new QWidget(this);
        holder->setAutoFillBackground(false);
        auto *centre = new QHBoxLayout(holder);
        const int side = reading ? 40 : 28;
        // The foot gets a little more room than the other three sides.
        centre->setContentsMargins(side, side, side, side + design::Space::row);
        centre->setSpacing(0);
        m_column = new QWidget(holder);
        m_column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        if (reading) {
            // At most 760 wide, centred across the card.
            m_column->setMaximumWidth(readingColumn);
            centre->addStretch(1);
            // With 920 to share, the column stops at 760 and each side gets 80. With 408 no limit
            // is met, and the shares of 1, 100 and 1 leave it 400, close to the full width.
            centre->addWidget(m_column, 100);
            centre->addStretch(1);
        } else {
            centre->addWidget(m_column, 1);
        }
        auto *column = new QVBoxLayout(m_column);
        column->setContentsMargins(0, 0, 0, 0);
        constexpr int readingGap = 30; // the sections of a topic in larger type
        column->setSpacing(reading ? readingGap : design::Space::sheet);

        column->addWidget(new ElidedLabel(topic.title, (reading ? Type::readingTitle : Type::stepTitle).font(),
                                          Theme::ink(), 0, m_column));
        if (elements.leadIsTldr) {
            auto *lead = new ElidedLabel(texts.tldr.value_or(QString()),
                                         (reading ? Type::tldrReading : Type::tldr).font(), Theme::ink(), 0, m_column);
            lead->setLineSpacing(kLeadSpacing);
            column->addWidget(lead);
        } else {
            // Reached when there is no tl;dr. The summary stands here in the secondary ink, while
            // under its own heading further down it takes the main one.
            auto *lead = markdown(env, texts.summary, Type::reading, Theme::inkSecondary(), m_column);
            column->addWidget(lead);
        }
        if (elements.criteria) {
            m_criteria = new CriteriaRow(context, topic, *topic.criteria, reading, m_column);
            column->addWidget(m_criteria);
        }
        // The two insets are made whatever their texts hold, unlike the parts around them, and
        // share the width equally.
        auto *insets = new QHBoxLayout;
        insets->setSpacing(design::Space::section);
        const TextStyle insetText = reading ? Type::heading : Type::subhead;
        auto *why =
            new Inset(tr("Pourquoi pour toi"), markdown(env, texts.why, insetText, Theme::ink(), m_column), m_column);
        auto *step =
            new Inset(tr("Premier pas"), markdown(env, texts.firstStep, insetText, Theme::ink(), m_column), m_column);
        insets->addWidget(why, 1);
        insets->addWidget(step, 1);
        column->addLayout(insets);
        if (elements.inDetail)
            column->addWidget(new ReadingSection(
                tr("En détail"), markdown(env, texts.summary, Type::heading, Theme::ink(), m_column), m_column));
        if (elements.changes) {
            // The changes get a widget of their own because a ReadingSection takes one widget as
            // its content.
            auto *list = new QWidget(m_column);
            auto *rows = new QVBoxLayout(list);
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(design::Space::small);
            for (const QString &change : *texts.changes) {
                auto *row = new QHBoxLayout;
                row->setSpacing(design::Space::item);
                auto *bullet =
                    new ElidedLabel(QStringLiteral("•"), design::Type::heading.font(), Theme::inkSecondary(), 1, list);
                // Fixed in both directions and aligned to the top, the bullet stays beside the
                // first line when its text wraps, and the text takes the rest of the width.
                bullet->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
                row->addWidget(bullet, 0, Qt::AlignTop);
                row->addWidget(markdown(env, change, Type::heading, Theme::ink(), list), 1);
                rows->addLayout(row);
            }
            column->addWidget(new ReadingSection(tr("Ce que ça change"), list, m_column));
        }
        if (elements.risks)
            column->addWidget(new ReadingSection(
                tr("Effort et risques"), markdown(env, *texts.risks, Type::heading, Theme::ink(), m_column), m_column));
        if (elements.sources)
            column->addWidget(new SourceList(env, topic.sources, m_column));
        // Takes up the height left when the texts are shorter than the view; without it the parts
        // would be spread apart.
        column->addStretch(1);

        // Set once the holder has its layout and contents, as QScrollArea expects; the scroll area
        // owns the holder from here on. The hint comes last because it follows the vertical bar,
        // which was replaced above.
        scroll->setWidget(holder);
        MoreBelowHint::attach(env, scroll);
        card->addWidget(scroll, 1);
        // A strip left free under the scrolling text. The brief gets none from here.
        card->addSpacing(reading ? readingStrip : inboxStrip);
    }

    // Has to come after the branches: before m_brief or m_body is set, paintBody finds nothing to
    // fill and returns.
    paintBody();
    common::CardBackground::attachShadow(this);
}

QAbstractScrollArea *TriageCard::readingScroll() const
{
    // The brief brings its own scroll area. Otherwise the viewport's parent is the ReadingScroll
    // made in the constructor; null when there is neither.
    if (m_brief)
        return m_brief->scrollArea();
    return m_body ? qobject_cast<QAbstractScrollArea *>(m_body->parentWidget()) : nullptr;
}

void TriageCard::turnPage(int direction)
{
    // Moves by the bar's own page step and stops at its ends. A direction of 0 counts as
    // backwards.
    if (QAbstractScrollArea *scroll = readingScroll())
        scroll->verticalScrollBar()->triggerAction(direction > 0 ? QAbstractSlider::SliderPageStepAdd
                                                                 : QAbstractSlider::SliderPageStepSub);
}

QStringList TriageCard::sectionTitles() const
{
    QStringList titles;
    // Collected from the widgets really built, so the list cannot drift from the card. The search
    // goes through children at any depth, the brief's included, and groups titles by kind: insets,
    // then sections, then sources.
    const auto insets = findChildren<Inset *>();
    for (const Inset *inset : insets)
        titles << inset->accessibleName();
    const auto sections = findChildren<ReadingSection *>();
    for (const ReadingSection *section : sections)
        titles << section->title();
    if (findChild<SourceList *>())
        titles << tr("Sources");
    return titles;
}

void TriageCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    common::CardBackground::paint(painter, *this);
}

void TriageCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The viewport's fill is set apart from paintEvent, so it has to be renewed when the colours
    // change.
    if (event->type() == QEvent::PaletteChange)
        paintBody();
}

void TriageCard::paintBody()
{
    // The column's viewport if there is one, else the brief's.
    QWidget *body = m_body ? m_body : (m_brief ? m_brief->bodyViewport() : nullptr);
    if (!body)
        return;
    common::CardBackground::fillViewport(body, *this);
}

} // namespace pelko::ui::common

/*
 * Writes the prompts of two agent steps that propose links, and passes them to runStep, which
 * gives back the decoded output and its cost. One step lets the agent search within a scope; the
 * other has it choose among feed items already at hand, and drops any answer that wasn't among
 * them. Both fill a Markdown template from the resources and share one output schema, so a change
 * to that schema touches both. Nothing here catches a failure: it reaches whoever awaits the step.
 */
#include "search/SearchSteps.h"

#include "agent/PipelineResource.h"
#include "agent/Placeholders.h"
#include "search/StepRunner.h"

#include <QLocale>
#include <QSet>

namespace pelko::Pipeline {

namespace {

// Merges several lambdas into one visitor for std::visit. The using line brings all their call
// operators into one overload set; without it the call would be ambiguous between the bases.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets the template arguments be deduced from the braces, as the types of lambdas have no name to
// write.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

QString bulletLines(const QStringList &topics)
{
    QStringList lines;
    for (const QString &topic : topics)
        lines << QStringLiteral("- ") + topic;
    return lines.join(QLatin1Char('\n'));
}

// Tests the number of parts, not their text: a list holding one empty string gives an empty
// string, not the fallback.
QString orWhenEmpty(const QStringList &parts, const QString &separator, const QString &fallback)
{
    return parts.isEmpty() ? fallback : parts.join(separator);
}

// The one written form of a link in the sites step, used both in the prompt and in the later
// comparison. Fully encoded, it has no raw spaces or accents that could be copied back
// differently.
QString linkText(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

// The visitor has one lambda for each kind of scope and no catch-all, so a new kind doesn't
// compile until it has its own text here.
QString scopeText(const Scope &scope)
{
    return std::visit(
        Overloaded{
            [](const Scope::Project &p) {
                QString text = QStringLiteral("Project watched: **") + p.name + QStringLiteral("**");
                if (p.description)
                    text += QStringLiteral(", ") + *p.description;
                text += QStringLiteral(". Its dependency file `") + p.manifest.name +
                    QStringLiteral("` is below. Work out which parts matter most, then look for news on those "
                                   "dependencies, their tooling, and the project's field.");
                // The manifest goes in whole and unchanged, between code fences that set it apart
                // from the instructions.
                text += QStringLiteral("\n\n```\n") + p.manifest.content + QStringLiteral("\n```");
                return text;
            },
            [](const Scope::Described &d) {
                return QStringLiteral("Project watched: **") + d.name + QStringLiteral("**, ") + d.description +
                    QStringLiteral(". It may not be code. Look for what would help it move forward: news in its "
                                   "field, tools, methods, examples of similar projects.");
            },
            [](const Scope::Interests &i) {
                // Each paragraph is there only when its list has entries, and three empty lists
                // give an empty text. No weight is added here: the topics must already bear
                // theirs, in the form weightedTopic() writes, for the "weight 1 to 5" of the
                // prompt to mean something.
                QStringList paragraphs;
                if (!i.topics.isEmpty())
                    paragraphs << QStringLiteral("Topics the person follows (weight 1 to 5, 5 matters most). Search "
                                                 "each one on its own and bring back at least one link for every "
                                                 "topic, more for the heavier ones. A topic far from their job counts "
                                                 "as much as the others: they chose it.\n") +
                            bulletLines(i.topics);
                if (!i.tools.isEmpty())
                    paragraphs << QStringLiteral("Tools they told me they use: ") + i.tools.join(QStringLiteral(", ")) +
                            QStringLiteral(". Look for what is new in them: features, versions, ways of using them.");
                if (!i.apps.isEmpty())
                    paragraphs << QStringLiteral("Apps on their computer, as context on how they work, not topics to "
                                                 "search for their own sake: ") +
                            i.apps.join(QStringLiteral(", ")) + QStringLiteral(".");
                return paragraphs.join(QStringLiteral("\n\n"));
            },
            [](const Scope::EmptyTopics &e) {
                return QStringLiteral("Topics the person follows that a first search came back empty on. There is "
                                      "always news on a living topic: look where its community talks, not only in "
                                      "the press. Community sites and forums, Reddit, Discord or forum recaps, "
                                      "YouTube videos, patch notes and official blogs, newsletters, case studies, "
                                      "practitioners' posts. Search in English and in the language the topic is "
                                      "written in. Bring at least two links for every topic below.\n") +
                    bulletLines(e.topics);
            },
        },
        scope.value);
}

QString promptDate(const QDateTime &date)
{
    // The locale is fixed because the prompts are in English, whatever the system's language. The
    // day is the local one: 23:30 UTC on March 4 reads as March 5 on a computer one hour ahead of
    // UTC.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date.toLocalTime().date(), QStringLiteral("MMMM d, yyyy"));
}

QString knownText(const QStringList &known)
{
    // An empty list becomes "none", so the prompt never shows a heading with nothing after it.
    return orWhenEmpty(known, QStringLiteral(" ; "), QStringLiteral("none"));
}

// `count` is only a request written in the prompt: the list comes back as the agent gave it,
// neither cut to that number nor compared with `known`. The parameters are taken by value so that
// the coroutine owns them while it is suspended; references could outlive the caller's objects.
QCoro::Task<std::pair<QList<Candidate>, double>> candidates(Services services, Scope scope, QDateTime since,
                                                            QStringList known, QString radius, int count)
{
    const QString prompt = fillPlaceholders(resource(QStringLiteral("candidates-prompt"), QStringLiteral("md")),
                                            {
                                                {QStringLiteral("@TODAY"), promptDate(services.now())},
                                                {QStringLiteral("@SINCE"), promptDate(since)},
                                                {QStringLiteral("@SCOPE"), scopeText(scope)},
                                                {QStringLiteral("@COUNT"), QString::number(count)},
                                                {QStringLiteral("@RADIUS"), radius},
                                                {QStringLiteral("@KNOWN"), knownText(known)},
                                            });
    auto [output, cost] =
        co_await runStep<CandidatesOutput>(services, prompt, QStringLiteral("candidates-schema"), true);
    co_return std::pair<QList<Candidate>, double>(std::move(output.candidates), cost);
}

QCoro::Task<std::pair<QList<Candidate>, double>> sites(Services services, QList<SiteItem> items, BenchProfile profile,
                                                       QStringList known, int count)
{
    QStringList lines;
    // The exact texts of the links shown to the agent, against which its answer is checked below.
    QSet<QString> offered;
    for (const auto &[site, item] : items) {
        const QString link = linkText(item.url);
        lines << QStringLiteral("- [") + site + QStringLiteral("] ") + item.title + QStringLiteral(" — ") + link;
        offered.insert(link);
    }
    QStringList projects;
    for (const BenchProfile::Project &project : profile.projects)
        projects << project.name + QStringLiteral(" (") + project.description + QStringLiteral(")");
    QStringList interests;
    for (const BenchProfile::Interest &interest : profile.interests)
        interests << interest.topic;
    // Tools that were never set and an empty list both end up as "none declared".
    const QStringList tools = profile.tools.value_or(QStringList());

    const QString prompt = fillPlaceholders(
        resource(QStringLiteral("sites-prompt"), QStringLiteral("md")),
        {
            {QStringLiteral("@TODAY"), promptDate(services.now())},
            {QStringLiteral("@JOB"), profile.job},
            {QStringLiteral("@PROJECTS"),
             orWhenEmpty(projects, QStringLiteral("; "), QStringLiteral("nothing declared"))},
            {QStringLiteral("@INTERESTS"),
             orWhenEmpty(interests, QStringLiteral(", "), QStringLiteral("none declared"))},
            {QStringLiteral("@TOOLS"), orWhenEmpty(tools, QStringLiteral(", "), QStringLiteral("none declared"))},
            {QStringLiteral("@COUNT"), QString::number(count)},
            {QStringLiteral("@KNOWN"), knownText(known)},
            {QStringLiteral("@ITEMS"), lines.join(QLatin1Char('\n'))},
        });
    auto [output, cost] =
        co_await runStep<CandidatesOutput>(services, prompt, QStringLiteral("candidates-schema"), false);
    QList<Candidate> kept;
    // A link is kept only if it matches an offered one character for character: of five answers,
    // one of them with an added final slash, four remain. The order is the agent's, and a link
    // given twice stays twice. The loop takes a non-const reference so that kept candidates can be
    // moved out.
    for (Candidate &candidate : output.candidates) {
        if (offered.contains(candidate.url))
            kept.append(std::move(candidate));
    }
    // The cost is that of the whole call, even when no candidate was kept.
    co_return std::pair<QList<Candidate>, double>(std::move(kept), cost);
}

} // namespace pelko::Pipeline

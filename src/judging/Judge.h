#pragma once

#include "model/Bench.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace pelko::Judge {

// One past decision of the person, shown to the judge as a worked example. Only the item's
// kind and title and the label's score, tags and text reach the prompt.
struct Example {
    BenchItem item;
    BenchLabel label;
};

// The judge prompt: the template with its nine placeholders (@TODAY, @JOB, @PROJECTS,
// @INTERESTS, @REFLEXES, @TOOLS, @EXAMPLES, @LANGUAGE, @ITEMS) replaced by the texts composed
// from the arguments. Placeholders are replaced in a single pass over the template: a value that
// happens to contain a placeholder word is inserted as it stands and never expanded in its turn.
// Every occurrence of a placeholder is replaced; one the template lacks is skipped.
// `now` is read as a UTC calendar date; `contentLimit` caps each item's content, in
// user-perceived characters (negative counts as 0).
QString prompt(const QString &templateText, const BenchProfile &profile, const QList<BenchItem> &items,
               const QList<Example> &examples, const QDateTime &now, int contentLimit);

// The block of one item: its id, title, link, guessed kind, read level, note and content.
QString itemBlock(const BenchItem &item, int contentLimit);

// The line of one example: "  - [kind] title: they scored it N (tags; text)".
QString exampleLine(const Example &example);

// The English name of a language code ("fr" gives "French", "pt-BR" "Portuguese"); the code
// itself when no language is known by that code.
QString languageName(const QString &code);

// The first `limit` user-perceived characters (extended grapheme clusters) of a text.
QString firstGraphemes(const QString &text, int limit);

} // namespace pelko::Judge

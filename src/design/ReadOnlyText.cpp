/*
 * Answers a screen reader's text queries from shownText(), asked anew each time, with an empty
 * selection and no attributes.
 */
#include "design/ReadOnlyText.h"

#include <algorithm>

namespace pelko::design {

void ReadOnlyText::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString ReadOnlyText::text(int startOffset, int endOffset) const
{
    const QString all = shownText();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    // A negative end means the end of the text: for "08:00", 3 and -1 give "00".
    const int end = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
    return all.mid(start, end - start);
}

int ReadOnlyText::characterCount() const
{
    return int(shownText().size());
}

QString ReadOnlyText::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace pelko::design

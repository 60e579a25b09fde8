/*
 * Converts inline Markdown to the HTML subset a rich-text QLabel shows, and keeps such a label up
 * to date. Converter walks the text once from the left; each helper handles one kind of mark,
 * appends its HTML and returns the index to go on from, calling convert again for nested text. A
 * mark that doesn't complete is written out literally. The label stores the Markdown source and
 * rebuilds its whole HTML in render, because the colours and line height are written into it.
 * Links pass isWebLink twice: when the tag is made and when it is activated.
 */
#include "design/InlineMarkdown.h"

#include "design/AccentPalette.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "model/WebLink.h"

#include <QDesktopServices>
#include <QFontMetricsF>

#include <QEvent>
#include <QUrl>
#include <cmath>

namespace pelko::design {

namespace {

// The four stretches of ASCII around the digits and letters. Only these can be escaped: "\*" gives
// "*", while "\a" keeps its backslash.
bool isAsciiPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '!' && u <= '/') || (u >= ':' && u <= '@') || (u >= '[' && u <= '`') || (u >= '{' && u <= '~');
}

// Both ends of the text count as space, so a mark can open at the first character and close at the
// last.
bool isSpaceAt(QStringView s, qsizetype i)
{
    return i < 0 || i >= s.size() || s[i].isSpace();
}

// Unicode classes "$", "+" and "^" among others as symbols, not punctuation, hence the ASCII test
// beside isPunct.
bool isPunctuationAt(QStringView s, qsizetype i)
{
    return i >= 0 && i < s.size() && (isAsciiPunctuation(s[i]) || s[i].isPunct());
}

// One pass over the text, producing HTML. Works on [begin, end) of the whole text so nested
// spans are converted by the same code.
class Converter {
public:
    // Keeps a view, not a copy: the text must outlive the converter.
    explicit Converter(QStringView text) : m_text(text) {}

    // `end` must not exceed the text's size. Each helper returns an index past the one it was
    // given, which is what makes the loop finish. Escapes are tested first, so an escaped mark
    // never reaches the helper that would read it as syntax.
    QString convert(qsizetype begin, qsizetype end) const
    {
        QString out;
        qsizetype i = begin;
        while (i < end) {
            const QChar c = m_text[i];
            if (c == u'\\' && i + 1 < end && isAsciiPunctuation(m_text[i + 1])) {
                appendText(out, m_text.mid(i + 1, 1));
                i += 2;
            } else if (c == u'`') {
                i = codeSpan(out, i, end);
            } else if (c == u'<') {
                i = autolink(out, i, end);
            } else if (c == u'[' || (c == u'!' && i + 1 < end && m_text[i + 1] == u'[')) {
                i = link(out, i, end);
            } else if (c == u'*' || c == u'_' || c == u'~') {
                i = emphasis(out, i, end);
            } else {
                appendText(out, m_text.mid(i, 1));
                ++i;
            }
        }
        return out;
    }

private:
    // Text to be shown enters the HTML through here, so nothing the author typed can become a tag.
    // render also relies on this when it looks for link tags.
    static void appendText(QString &out, QStringView piece)
    {
        for (const QChar c : piece) {
            if (c == u'\n')
                out += QStringLiteral("<br/>");
            else if (c == u'<')
                out += QStringLiteral("&lt;");
            else if (c == u'>')
                out += QStringLiteral("&gt;");
            else if (c == u'&')
                out += QStringLiteral("&amp;");
            else if (c == u'"')
                out += QStringLiteral("&quot;");
            else
                out += c;
        }
    }

    qsizetype runLength(qsizetype i, qsizetype end, QChar c) const
    {
        qsizetype n = 0;
        while (i + n < end && m_text[i + n] == c)
            ++n;
        return n;
    }

    // `code`: a run of backticks closed by a run of the same length; the content is literal.
    qsizetype codeSpan(QString &out, qsizetype i, qsizetype end) const
    {
        // Runs are compared whole: in "``a`b``" the opening run is 2, the single backtick has
        // length 1 and is stepped over, and the last run closes the span around "a`b".
        const qsizetype n = runLength(i, end, u'`');
        for (qsizetype j = i + n; j < end;) {
            if (m_text[j] != u'`') {
                ++j;
                continue;
            }
            const qsizetype m = runLength(j, end, u'`');
            if (m == n) {
                QString content = m_text.mid(i + n, j - i - n).toString();
                // Done before appendText, which would turn a newline into a line break.
                content.replace(u'\n', u' ');
                // One space on each side is dropped, so code can begin or end with a backtick: "``
                // `a` ``" shows `a`. Content made only of spaces is kept.
                if (content.size() >= 2 && content.startsWith(u' ') && content.endsWith(u' ') &&
                    !content.trimmed().isEmpty())
                    content = content.mid(1, content.size() - 2);
                out += QStringLiteral("<code>");
                appendText(out, content);
                out += QStringLiteral("</code>");
                return j + m;
            }
            j += m;
        }
        // With no closing run, only the opening backticks are literal; the text after them is
        // still read for other marks.
        appendText(out, m_text.mid(i, n));
        return i + n;
    }

    // <https://example.org>: a link when it is a web link, else the text as typed.
    qsizetype autolink(QString &out, qsizetype i, qsizetype end) const
    {
        // The search runs over the whole text, so a bracket found past `end` belongs to the
        // surrounding text and doesn't count.
        const qsizetype close = m_text.indexOf(u'>', i + 1);
        if (close < 0 || close >= end) {
            appendText(out, m_text.mid(i, 1));
            return i + 1;
        }
        const QStringView inside = m_text.mid(i + 1, close - i - 1);
        // Keeps comparisons as text: in "a < b > c" the part between the brackets has spaces and
        // no colon, so "<" is escaped and reading goes on after it.
        const bool plausible = !inside.isEmpty() && inside.contains(u':') &&
            std::none_of(inside.begin(), inside.end(), [](QChar c) { return c.isSpace() || c == u'<'; });
        if (!plausible) {
            appendText(out, m_text.mid(i, 1));
            return i + 1;
        }
        // The address is shown through appendText, not convert, so its underscores aren't taken
        // for emphasis.
        appendLink(out, inside.toString(), [&](QString &o) { appendText(o, inside); });
        return close + 1;
    }

    template <typename Inner>
    static void appendLink(QString &out, const QString &target, Inner inner)
    {
        // StrictMode leaves a malformed address invalid instead of correcting it. The href is
        // percent-encoded first and HTML-escaped after, so an "&" in a query is written "&amp;"
        // and no quote can end the attribute early.
        const QUrl url(target, QUrl::StrictMode);
        if (isWebLink(url)) {
            out += QStringLiteral("<a href=\"%1\">").arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped());
            inner(out);
            out += QStringLiteral("</a>");
        } else {
            inner(out); // not a web link: its text only
        }
    }

    // The closing bracket matching the one at i, skipping escapes and code spans.
    qsizetype matchingBracket(qsizetype i, qsizetype end) const
    {
        // `i` must be on a "[", which brings the depth to 1. In "[a [b] c]" the depth goes 1, 2,
        // 1, 0 and index 8 is returned. The result is -1 when the brackets never balance.
        int depth = 0;
        for (qsizetype j = i; j < end; ++j) {
            const QChar c = m_text[j];
            // With the loop's own step, this passes over the escaped character too.
            if (c == u'\\') {
                ++j;
            } else if (c == u'`') {
                const qsizetype n = runLength(j, end, u'`');
                j += n - 1;
            } else if (c == u'[') {
                ++depth;
            } else if (c == u']' && --depth == 0) {
                return j;
            }
        }
        return -1;
    }

    // [text](destination "title") and ![alt](destination): the text keeps its own inline styles.
    qsizetype link(QString &out, qsizetype i, qsizetype end) const
    {
        // For an image, `open` is the bracket after the "!". Every failure below writes the
        // characters from `i` to `open` and resumes just after, so the label's own marks are still
        // converted.
        const bool image = m_text[i] == u'!';
        const qsizetype open = image ? i + 1 : i;
        const qsizetype close = matchingBracket(open, end);
        // The parenthesis must touch the bracket: "[a] (b)" stays text.
        if (close < 0 || close + 1 >= end || m_text[close + 1] != u'(') {
            appendText(out, m_text.mid(i, open - i + 1));
            return open + 1;
        }
        qsizetype j = close + 2;
        while (j < end && m_text[j].isSpace() && m_text[j] != u'\n')
            ++j;
        const qsizetype destinationStart = j;
        // Balanced parentheses belong to the destination. In "a_(b))" the first ")" brings the
        // count from 1 back to 0, the second finds 0 and ends it, leaving "a_(b)".
        int parens = 0;
        while (j < end && !m_text[j].isSpace()) {
            if (m_text[j] == u'(')
                ++parens;
            else if (m_text[j] == u')' && parens-- == 0)
                break;
            ++j;
        }
        QString destination = m_text.mid(destinationStart, j - destinationStart).toString();
        if (destination.startsWith(u'<') && destination.endsWith(u'>'))
            destination = destination.mid(1, destination.size() - 2);
        while (j < end && m_text[j].isSpace())
            ++j;
        // A title has to be closed by the same quote before `end`. It is stepped over and not
        // shown.
        if (j < end && (m_text[j] == u'"' || m_text[j] == u'\'')) {
            const qsizetype titleEnd = m_text.indexOf(m_text[j], j + 1);
            if (titleEnd < 0 || titleEnd >= end) {
                appendText(out, m_text.mid(i, open - i + 1));
                return open + 1;
            }
            j = titleEnd + 1;
            while (j < end && m_text[j].isSpace())
                ++j;
        }
        if (j >= end || m_text[j] != u')') {
            appendText(out, m_text.mid(i, open - i + 1));
            return open + 1;
        }
        // Converts the label by recursion. The range lies strictly inside the brackets, so it
        // shrinks at each level.
        const auto inner = [&](QString &o) { o += convert(open + 1, close); };
        if (image)
            inner(out); // a picture shows its description
        else
            appendLink(out, destination, inner);
        return j + 1;
    }

    // Tells whether the run of `n` marks at `i` can start a span. In "a * b" a space follows, so
    // it can't. Before punctuation, it needs a space or punctuation ahead of it too. The
    // neighbours are read from the whole text, even outside the range being converted.
    bool canOpen(qsizetype i, qsizetype n, QChar c) const
    {
        const qsizetype after = i + n;
        if (isSpaceAt(m_text, after))
            return false;
        const bool leftFlanking =
            !isPunctuationAt(m_text, after) || isSpaceAt(m_text, i - 1) || isPunctuationAt(m_text, i - 1);
        if (!leftFlanking)
            return false;
        // An underscore inside a word is a letter, not emphasis.
        return c != u'_' || i == 0 || !m_text[i - 1].isLetterOrNumber();
    }

    // The mirror of canOpen, with the sides swapped: in "_a_b" the second underscore is followed
    // by a letter, so it can't close and both stay literal.
    bool canClose(qsizetype j, qsizetype m, QChar c) const
    {
        if (isSpaceAt(m_text, j - 1))
            return false;
        const bool rightFlanking =
            !isPunctuationAt(m_text, j - 1) || isSpaceAt(m_text, j + m) || isPunctuationAt(m_text, j + m);
        if (!rightFlanking)
            return false;
        return c != u'_' || j + m >= m_text.size() || !m_text[j + m].isLetterOrNumber();
    }

    // *em*, **strong**, ***both***, the same with underscores, ~strike~ and ~~strike~~.
    qsizetype emphasis(QString &out, qsizetype i, qsizetype end) const
    {
        // The first later run of the same mark that can close ends the span. The pair uses the
        // shorter of the two runs, up to 3, or 2 for tildes: "***a**" uses 2 and gives a literal
        // "*" followed by a bold "a".
        const QChar c = m_text[i];
        const qsizetype n = runLength(i, end, c);
        if (canOpen(i, n, c)) {
            for (qsizetype j = i + n; j < end;) {
                const QChar d = m_text[j];
                // This can step past `end` when the backslash is last; the loop condition then
                // ends the search.
                if (d == u'\\') {
                    j += 2;
                    continue;
                }
                if (d == u'`') {
                    j += std::max<qsizetype>(runLength(j, end, u'`'), 1);
                    continue;
                }
                if (d != c) {
                    ++j;
                    continue;
                }
                const qsizetype m = runLength(j, end, c);
                const qsizetype used = std::min<qsizetype>({n, m, c == u'~' ? 2 : 3});
                // Tildes must also match in length, so "~~a~" is left as typed.
                if (canClose(j, m, c) && (c != u'~' || n == m)) {
                    // Delimiters beyond what the pair uses stay literal on the outside.
                    appendText(out, m_text.mid(i, n - used));
                    const QString inner = convert(i + n, j);
                    if (c == u'~')
                        out += QStringLiteral("<s>") + inner + QStringLiteral("</s>");
                    else if (used == 1)
                        out += QStringLiteral("<i>") + inner + QStringLiteral("</i>");
                    else if (used == 2)
                        out += QStringLiteral("<b>") + inner + QStringLiteral("</b>");
                    else
                        out += QStringLiteral("<b><i>") + inner + QStringLiteral("</i></b>");
                    appendText(out, m_text.mid(j + used, m - used));
                    return j + m;
                }
                j += m;
            }
        }
        // The whole run is written and passed at once, so it isn't tried again as a shorter one.
        appendText(out, m_text.mid(i, n));
        return i + n;
    }

    // The full text, even during nested calls, so indices mean the same at every level.
    QStringView m_text;
};

} // namespace

QString inlineMarkdownToHtml(const QString &text)
{
    return Converter(text).convert(0, text.size());
}

InlineMarkdownLabel::InlineMarkdownLabel(const Environment &env, const QString &markdown, QWidget *parent)
    : QLabel(parent), m_env(env), m_markdown(markdown), m_color(Theme::ink())
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Its links are reached by Tab; a click on the text, a link's included, leaves the keyboard
    // where it was (in a card, with the list the arrows walk).
    setFocusPolicy(Qt::TabFocus);
    // If QLabel opened links itself, it would not emit linkActivated, and activate could neither
    // check the link nor honour m_openLinks.
    setOpenExternalLinks(false);
    connect(this, &QLabel::linkActivated, this, &InlineMarkdownLabel::activate);
    // The accent's colour is written into the HTML, so a new accent needs a new text.
    connect(&m_env.accent, &AccentState::valueChanged, this, &InlineMarkdownLabel::render);
    render();
}

void InlineMarkdownLabel::setMarkdown(const QString &markdown)
{
    m_markdown = markdown;
    render();
}

void InlineMarkdownLabel::setColor(const DynamicColor &color)
{
    m_color = color;
    render();
}

void InlineMarkdownLabel::setLineSpacing(qreal spacing)
{
    if (spacing == m_lineSpacing)
        return;
    m_lineSpacing = spacing;
    render();
}

void InlineMarkdownLabel::changeEvent(QEvent *event)
{
    // The colours follow the appearance; the room between lines is a proportion of the font's line.
    if ((event->type() == QEvent::PaletteChange || (event->type() == QEvent::FontChange && m_lineSpacing > 0)) &&
        !m_rendering)
        render();
    // Passed on in every case, including during a render, when only the nested rebuild is skipped.
    QLabel::changeEvent(event);
}

// Rebuilds everything from m_markdown. m_rendering is held throughout so that a change event
// raised meanwhile doesn't start a second render inside this one.
void InlineMarkdownLabel::render()
{
    m_rendering = true;
    const QString ink = m_color.in(*this).name(QColor::HexArgb);
    const QString link = AccentPalette::of(m_env.accent.value()).deep.in(*this).name(QColor::HexArgb);
    QString html = inlineMarkdownToHtml(m_markdown);
    // A "<" typed in the text has been escaped, so this matches only the tags appendLink wrote.
    html.replace(QStringLiteral("<a href="),
                 QStringLiteral("<a style=\"color:%1; text-decoration:none\" href=").arg(link));
    // Both values go in with one call: a "%1" typed in the text is then left alone, where a second
    // arg would replace it.
    const QString span = QStringLiteral("<span style=\"white-space:pre-wrap; color:%1\">%2</span>").arg(ink, html);
    // The room between lines is the block's own: each line as high as the font's line and the
    // room, as a proportion of the font's line.
    const qreal line = QFontMetricsF(font()).lineSpacing();
    // With a font line of 20 and 5 of added room this is 125. The floor of 1 avoids dividing by
    // zero.
    const int percent = int(std::lround(100.0 * (line + m_lineSpacing) / std::max<qreal>(line, 1)));
    // The text goes in last, so no later arg can touch percent signs in it.
    setText(m_lineSpacing > 0
                ? QStringLiteral("<div style=\"margin:0; line-height:%1%\">%2</div>").arg(percent).arg(span)
                : span);
    setAccessibleName(m_markdown);
    m_rendering = false;
}

// The signal is sent whether or not the browser is then opened.
void InlineMarkdownLabel::activate(const QString &link)
{
    const QUrl url(link);
    if (!isWebLink(url))
        return;
    emit webLinkActivated(url);
    if (m_openLinks)
        QDesktopServices::openUrl(url);
}

} // namespace pelko::design

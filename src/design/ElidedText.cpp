#include "design/ElidedText.h"

#include "design/LineBreaks.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace pelko::design {

namespace {

// The same texts are laid out again at every paint of a list or a card: the recent layouts are
// kept (per thread, as fonts are).
struct LayoutKey {
    QString text;
    QFont font;
    qreal width;
    int maxLines;
    bool operator==(const LayoutKey &other) const
    {
        return width == other.width && maxLines == other.maxLines && text == other.text && font == other.font;
    }
};

size_t qHash(const LayoutKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.width, key.maxLines);
}

constexpr int kKeptLayouts = 2000;

ElidedText computeLayout(const QString &text, const QFont &font, qreal width, int maxLines);

// Characters whose shaped width stays close to the sum of their own advances (kerning and
// ligatures of Latin text): no marks, controls, breaks, soft hyphens or other scripts.
bool plainCharacter(char16_t c)
{
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0x24F && c != 0xAD) || (c >= 0x2010 && c <= 0x2027) ||
        c == 0x20AC;
}

// How far the shaped width of a plain text may stand from the sum of its advances: a share of it
// and a few pixels; a text nearer the width than that is laid out.
constexpr qreal kShapingShare = 0.08;
constexpr qreal kShapingSlack = 2;

// The sum of the characters' own advances, when they are all plain and the font adds no spacing.
std::optional<qreal> plainWidth(QStringView text, const QFont &font)
{
    if (font.letterSpacing() != 0 || font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase)
        return std::nullopt;
    struct Advances {
        QFontMetricsF metrics;
        QHash<char16_t, qreal> known;
    };
    thread_local QHash<QFont, std::shared_ptr<Advances>> fonts;
    std::shared_ptr<Advances> &advances = fonts[font];
    if (!advances) {
        if (fonts.size() > 32) {
            fonts.clear();
            return plainWidth(text, font);
        }
        advances = std::make_shared<Advances>(Advances{QFontMetricsF(font), {}});
    }
    qreal sum = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!plainCharacter(c))
            return std::nullopt;
        auto found = advances->known.constFind(c);
        if (found == advances->known.cend())
            found = advances->known.insert(c, advances->metrics.horizontalAdvance(ch));
        sum += *found;
    }
    return sum;
}

} // namespace

int ElidedText::lineCount(const QString &text, const QFont &font, qreal width, int maxLines)
{
    if (text.isEmpty())
        return 0;
    if (maxLines == 1)
        return 1;
    // Spaces at the end of a line do not count against its width.
    QStringView shown(text);
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    if (shown.size() >= 2) {
        if (const std::optional<qreal> sum = plainWidth(shown, font)) {
            const qreal lineWidth = std::max<qreal>(width, 1);
            if (*sum * (1 + kShapingShare) + kShapingSlack <= lineWidth)
                return 1;
            if (maxLines == 2 && *sum * (1 - kShapingShare) - kShapingSlack > lineWidth)
                return 2;
        }
    }
    return int(layout(text, font, width, maxLines).lines.size());
}

ElidedText ElidedText::layout(const QString &text, const QFont &font, qreal width, int maxLines)
{
    thread_local QCache<LayoutKey, ElidedText> kept(kKeptLayouts);
    LayoutKey key{text, font, width, maxLines};
    if (const ElidedText *found = kept.object(key))
        return *found;
    ElidedText result = computeLayout(text, font, width, maxLines);
    kept.insert(key, new ElidedText(result));
    return result;
}

namespace {

// Whether a line that ends before `at` cuts a word of a script that wants a hyphen there.
bool cutsAWord(const QString &text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    const QChar before = text.at(at - 1);
    const QChar after = text.at(at);
    return before.isLetterOrNumber() && after.isLetterOrNumber() && !breaksAnywhere(before) && !breaksAnywhere(after);
}

constexpr QChar kSoftHyphen(0x00AD);

ElidedText computeLayout(const QString &text, const QFont &font, qreal width, int maxLines)
{
    ElidedText result;
    if (text.isEmpty())
        return result;
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    const qreal lineWidth = std::max<qreal>(width, 1);

    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<std::pair<int, int>> spans; // start and length of each line
    QList<bool> hyphens;              // whether the line cuts a word, which then takes a hyphen
    const qreal hyphenWidth = QFontMetricsF(font).horizontalAdvance(QLatin1Char('-'));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // A word longer than the line is cut where the line ends: laid out again a hyphen
        // shorter, so that the hyphen has its room.
        bool hyphen = false;
        if (line.textLength() > 1 && cutsAWord(shown, line.textStart() + line.textLength())) {
            line.setLineWidth(std::max<qreal>(lineWidth - hyphenWidth, 1));
            hyphen = line.textLength() > 0 && cutsAWord(shown, line.textStart() + line.textLength());
        }
        spans.append({line.textStart(), line.textLength()});
        hyphens.append(hyphen);
        // One line past the last one shown says the text is cut: the lines after it change nothing.
        if (maxLines > 0 && spans.size() > maxLines)
            break;
    }
    layout.endLayout();

    const bool cut = maxLines > 0 && spans.size() > maxLines;
    const qsizetype kept = cut ? maxLines : spans.size();
    for (qsizetype i = 0; i < kept; ++i) {
        const bool last = cut && i == kept - 1;
        QString piece = last ? shown.mid(spans[i].first) : shown.mid(spans[i].first, spans[i].second);
        piece.replace(QChar::LineSeparator, u' ');
        // A soft hyphen shows only where a line breaks at it, as a hyphen.
        const bool softBreak = !last && piece.endsWith(kSoftHyphen);
        piece.remove(kSoftHyphen);
        if (last)
            piece = QFontMetricsF(font).elidedText(piece, Qt::ElideRight, lineWidth);
        else if (hyphens[i] || softBreak)
            piece += QLatin1Char('-');
        while (piece.endsWith(u' '))
            piece.chop(1);
        result.lines << piece;
    }
    result.elided = cut;
    return result;
}

} // namespace

} // namespace pelko::design

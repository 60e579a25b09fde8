#include "design/ElidedText.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QTextLayout>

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

} // namespace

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
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        spans.append({line.textStart(), line.textLength()});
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
        if (last)
            piece = QFontMetricsF(font).elidedText(piece, Qt::ElideRight, lineWidth);
        while (piece.endsWith(u' '))
            piece.chop(1);
        result.lines << piece;
    }
    result.elided = cut;
    return result;
}

} // namespace

} // namespace pelko::design

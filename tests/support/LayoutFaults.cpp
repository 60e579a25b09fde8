#include "support/LayoutFaults.h"
#include "support/StringTables.h"

#include "design/ElidedLabel.h"
#include "design/LineBreaks.h"
#include "design/PaintedText.h"
#include "design/Popover.h"
#include "design/ShadowHalo.h"
#include "design/SlimScrollBar.h"
#include "ui/main/OverlayLayer.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace pelko::test {

namespace {

bool holdsFigure(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether a scroll area's viewport lies between the widget and its window (its content is
// clipped there, and may lie outside the window while scrolled away).
bool insideScrolledContent(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()); area && area->viewport() == w)
            return true;
    return false;
}

// Whether the widget or one of its parents is faded out (an opacity effect near zero).
bool fadedOut(const QWidget *widget)
{
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(w->graphicsEffect());
            effect && effect->isEnabled() && effect->opacity() < 0.05)
            return true;
    return false;
}

// What of the widget shows in the window: its rectangle cut by each parent's.
QRect visiblePart(const QWidget *widget, const QWidget *window)
{
    QRect part(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        part &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return part & window->rect();
}

// Where the glyphs of a laid-out `layout` reach from top to bottom, moved down by `shift`, each
// measured in the font that really drew it. None when nothing is inked.
std::optional<std::pair<qreal, qreal>> glyphInk(const QTextLayout &layout, qreal shift)
{
    std::optional<std::pair<qreal, qreal>> ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = raw.boundingRect(glyphs[i]).translated(positions[i]);
            if (glyph.isEmpty())
                continue; // a space
            const qreal top = shift + glyph.top();
            const qreal bottom = shift + glyph.bottom();
            ink = ink ? std::pair{std::min(ink->first, top), std::max(ink->second, bottom)} : std::pair{top, bottom};
        }
    }
    return ink;
}

// Where the ink of `text` drawn in `box` with `flags` reaches from top to bottom: the lines laid
// out as QPainter::drawText lays them, each glyph measured in the font that really drew it (a
// Japanese or Korean fallback face has a taller line box than its glyphs fill). None when nothing
// is inked.
std::optional<std::pair<qreal, qreal>> inkTopAndBottom(const QFont &font, const QRectF &box, int flags, QString text)
{
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWordWrap           ? QTextOption::WordWrap
                           : flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                                                          : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // (Setting the width lays the line out: its height is known from here on.)
        line.setLineWidth(wraps ? std::max<qreal>(box.width(), 1) : 1e6);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const qreal offset = flags & Qt::AlignVCenter ? (box.height() - height) / 2
        : flags & Qt::AlignBottom                 ? box.height() - height
                                                  : 0;
    return glyphInk(layout, box.top() + offset);
}

// Where the ink of one line of `text` drawn from `baseline` reaches from top to bottom, each glyph
// measured in the font that really drew it. None when nothing is inked.
std::optional<std::pair<qreal, qreal>> inkFromBaseline(const QFont &font, const QPointF &baseline, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    if (!line.isValid())
        return std::nullopt;
    // The run's positions stand on the line's own baseline, at its ascent.
    return glyphInk(layout, baseline.y() - line.ascent());
}

// The first place where the lines of `text`, shown one under the other, cut a word with no
// hyphen: the line that ends there and the one that goes on, or nothing.
std::optional<QString> wordCutWithoutHyphen(const QString &text, const QStringList &lines)
{
    qsizetype from = 0;
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        const QString &line = lines[k];
        const qsizetype at = line.isEmpty() ? -1 : text.indexOf(line, from);
        if (at < 0)
            return std::nullopt; // a line not taken as it stands (elided, rewritten): not read
        const qsizetype end = at + line.size();
        from = end;
        if (end >= text.size())
            return std::nullopt;
        const QChar before = text.at(end - 1);
        const QChar after = text.at(end);
        if (before.isLetterOrNumber() && after.isLetterOrNumber() && !design::breaksAnywhere(before) &&
            !design::breaksAnywhere(after))
            return line + QStringLiteral(" / ") + lines[k + 1];
    }
    return std::nullopt;
}

struct Found {
    ShownText shown;
    QRect inWidget; // the glyphs in the widget's own coordinates, before any clipping
    // From top to bottom, the glyphs' own ink in the widget's coordinates (none: not measured).
    std::optional<std::pair<qreal, qreal>> ink;
};

// The glyphs of a label's text in the label (a rich text counted as its plain text), and their ink.
Found labelText(const QLabel *label)
{
    const QString plain = Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText
        ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
        : label->text();
    const int margin = label->margin() + std::max(label->indent(), 0);
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return {{label->text(), {}, label, false},
            label->fontMetrics().boundingRect(room, flags, plain),
            inkTopAndBottom(label->font(), room, flags, plain)};
}

QList<Found> textsOf(QWidget &window)
{
    QList<Found> found;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(&window) || fadedOut(widget))
            continue;
        const QRect part = visiblePart(widget, &window);
        if (part.isEmpty())
            continue;
        const QPoint origin = widget->mapTo(&window, QPoint(0, 0));
        auto add = [&](const QString &text, const QRect &glyphs, bool elided,
                       std::optional<std::pair<qreal, qreal>> ink) {
            const QRect at = glyphs.translated(origin) & part;
            if (!at.isEmpty() && !text.trimmed().isEmpty())
                found.append({{text, at, widget, elided}, glyphs, ink});
        };
        if (auto *record = dynamic_cast<const design::PaintedTexts *>(widget)) {
            for (const design::PaintedText &painted : record->paintedTexts()) {
                auto ink = inkFromBaseline(painted.font, painted.baseline, painted.shown);
                if (ink) { // through the painter's transform (a shift, or a scale while something moves)
                    const QRectF mapped = painted.transform.mapRect(
                        QRectF(painted.baseline.x(), ink->first, 1, ink->second - ink->first));
                    ink = std::pair{mapped.top(), mapped.bottom()};
                }
                add(painted.text, painted.rect.toAlignedRect(), painted.elided(), ink);
            }
        } else if (auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty()) {
            const Found text = labelText(label);
            add(text.shown.text, text.inWidget, false, text.ink);
        } else if (auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty()) {
            add(button->text(), button->fontMetrics().boundingRect(button->rect(), Qt::AlignCenter, button->text()),
                false, inkTopAndBottom(button->font(), button->rect(), Qt::AlignCenter, button->text()));
        }
    }

    // What lies under a panel or sheet of the overlay layer, or under a popover, is hidden by it.
    QList<const QWidget *> covers;
    for (auto *layer : window.findChildren<ui::main::OverlayLayer *>())
        if (layer->isVisibleTo(&window) && layer->content())
            covers << layer->content();
    for (auto *popover : window.findChildren<design::Popover *>())
        if (popover->isVisibleTo(&window) && popover->content())
            covers << popover->content();
    for (const QWidget *content : covers) {
        const QRect cover(content->mapTo(&window, QPoint(0, 0)), content->size());
        found.removeIf([&](const Found &f) {
            return f.shown.widget != content && !content->isAncestorOf(f.shown.widget) &&
                cover.intersects(f.shown.rect);
        });
    }
    return found;
}

// The text a widget holds, when it shows one (a label's, a button's, a line edit's or its
// placeholder, a painted label's); empty otherwise.
QString heldText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (auto *painted = qobject_cast<const design::ElidedLabel *>(widget))
        return painted->text();
    if (auto *tone = qobject_cast<const ui::onboarding::ToneLabel *>(widget))
        return tone->text();
    return {};
}

} // namespace

QString widgetPath(const QWidget *widget)
{
    QStringList parts;
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        parts.prepend(QString::fromLatin1(w->metaObject()->className()) +
                      (w->objectName().isEmpty() ? QString() : u'#' + w->objectName()));
    return parts.join(QStringLiteral(" > "));
}

QList<ShownText> shownTexts(QWidget &window)
{
    (void)window.grab(); // every visible widget paints once, so painted records are current
    QList<ShownText> texts;
    for (const Found &f : textsOf(window))
        texts.append(f.shown);
    return texts;
}

InterfaceTexts InterfaceTexts::of(const QString &code)
{
    InterfaceTexts texts;
    static const QRegularExpression placeholder(QStringLiteral("%(L?[1-9]|n)"));
    const auto add = [&texts](const QString &text) {
        // A text that is little more than its placeholders ("%1", "%1 · %2") says nothing of its
        // own: any text would match it.
        QString words = text;
        words.remove(placeholder);
        if (std::count_if(words.cbegin(), words.cend(), [](QChar c) { return c.isLetter(); }) < 4)
            return;
        if (!text.contains(placeholder)) {
            texts.m_plain.insert(text);
            return;
        }
        // Any text stands where a placeholder stood (a count, a name, a date).
        QString pattern;
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            pattern += QRegularExpression::escape(text.mid(from, match.capturedStart() - from)) + QStringLiteral(".+");
            from = match.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(from));
        texts.m_patterns.append(QRegularExpression(QStringLiteral("^(?:%1)$").arg(pattern),
                                                   QRegularExpression::DotMatchesEverythingOption));
    };
    const StringTableFile table =
        readStringTable(sourceStringTable(code == QStringLiteral("fr") ? QStringLiteral("en") : code));
    for (const TableMessage &message : table.messages) {
        add(message.source);
        if (code != QStringLiteral("fr"))
            for (const QString &translation : message.translations)
                add(translation);
    }
    return texts;
}

bool InterfaceTexts::contains(const QString &text) const
{
    if (m_plain.contains(text))
        return true;
    return std::any_of(m_patterns.cbegin(), m_patterns.cend(),
                       [&text](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
}

QStringList layoutFaults(QWidget &window, const InterfaceTexts *interface)
{
    (void)window.grab();
    QStringList faults;
    const QList<Found> texts = textsOf(window);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ShownText &a = texts[i].shown;
        if (a.elided && holdsFigure(a.text))
            faults << QStringLiteral("figure elided \"%1\": %2").arg(a.text, widgetPath(a.widget));
        else if (a.elided && interface && interface->contains(a.text))
            faults << QStringLiteral("interface text elided \"%1\": %2").arg(a.text, widgetPath(a.widget));
        // Glyphs its parents do not show at their left or right: cut without an ellipsis (the
        // widget's own edge is told below). Checked with the interface's texts.
        const QRect whole = texts[i].inWidget.translated(a.widget->mapTo(&window, QPoint(0, 0)));
        if (interface && whole.top() <= a.rect.bottom() && whole.bottom() >= a.rect.top() &&
            (whole.left() < a.rect.left() - 1 || whole.right() > a.rect.right() + 1) &&
            whole.left() >= a.widget->mapTo(&window, QPoint(0, 0)).x() - 1 &&
            whole.right() <= a.widget->mapTo(&window, QPoint(a.widget->width(), 0)).x())
            faults << QStringLiteral("text cut by a parent \"%1\" (text %2, shown %3): %4")
                          .arg(a.text, rectText(whole), rectText(a.rect), widgetPath(a.widget));
        // A glyph past the widget's left or right edge is cut there (a pixel of slack for
        // rounding).
        const QRect glyphs = texts[i].inWidget;
        if (glyphs.left() < -1 || glyphs.right() > a.widget->width())
            faults << QStringLiteral("text cut at its widget's edge \"%1\" (text %2 in %3×%4): %5")
                          .arg(a.text, rectText(glyphs))
                          .arg(a.widget->width())
                          .arg(a.widget->height())
                          .arg(widgetPath(a.widget));
        // Ink its parents cut at their top or bottom (an accent over a capital, a descender): the
        // text is partly shown. A scroll area's content is cut there as it scrolls: not counted.
        if (const auto ink = texts[i].ink;
            ink && ink->first >= -1 && ink->second <= a.widget->height() + 1 && !insideScrolledContent(a.widget)) {
            const QRect part = visiblePart(a.widget, &window);
            const qreal top = a.widget->mapTo(&window, QPoint(0, 0)).y() + ink->first;
            const qreal bottom = a.widget->mapTo(&window, QPoint(0, 0)).y() + ink->second;
            const bool cutAbove = top < part.top() - 1 && bottom > part.top();
            const bool cutBelow = bottom > part.bottom() + 2 && top < part.bottom();
            if (cutAbove || cutBelow)
                faults << QStringLiteral(
                              "text cut by a parent at its %1 \"%2\" (ink from %3 to %4, shown from %5 to %6): %7")
                              .arg(cutAbove ? QStringLiteral("top") : QStringLiteral("bottom"), a.text)
                              .arg(top, 0, 'f', 1)
                              .arg(bottom, 0, 'f', 1)
                              .arg(part.top())
                              .arg(part.bottom() + 1)
                              .arg(widgetPath(a.widget));
        }
        // So is ink past its top or bottom edge. The glyphs' own ink counts, not the line box: a
        // fallback font's (Japanese, Korean, Chinese) is taller than the glyphs it holds.
        if (const auto ink = texts[i].ink; ink && (ink->first < -1 || ink->second > a.widget->height() + 1))
            faults << QStringLiteral("text cut at its widget's %1 edge \"%2\" (ink from %3 to %4 in %5×%6): %7")
                          .arg(ink->first < -1 ? QStringLiteral("top") : QStringLiteral("bottom"), a.text)
                          .arg(ink->first, 0, 'f', 1)
                          .arg(ink->second, 0, 'f', 1)
                          .arg(a.widget->width())
                          .arg(a.widget->height())
                          .arg(widgetPath(a.widget));
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const ShownText &b = texts[j].shown;
            // Line boxes hold leading above and below the glyphs: a fifth of each is left out.
            const auto core = [](const QRect &r) { return r.adjusted(0, r.height() / 5, 0, -r.height() / 5); };
            const QRect both = core(a.rect) & core(b.rect);
            if (both.width() >= 3 && both.height() >= 3)
                faults << QStringLiteral("texts overlap \"%1\" (%2) and \"%3\" (%4): %5 and %6")
                              .arg(a.text, rectText(a.rect), b.text, rectText(b.rect), widgetPath(a.widget),
                                   widgetPath(b.widget));
        }
    }

    const QRect bounds = window.rect();
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(&window))
            continue;
        QRect at(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (qobject_cast<design::Popover *>(
                widget)) // its margin holds only its shadow, which the window's edge may cut
            at = at.adjusted(design::Popover::shadowMargin, design::Popover::shadowMargin,
                             -design::Popover::shadowMargin, -design::Popover::shadowMargin);
        if (!at.isEmpty() && !bounds.contains(at) && !insideScrolledContent(widget))
            faults << QStringLiteral("outside the window (%1): %2").arg(rectText(at), widgetPath(widget));
        if (auto *bar = qobject_cast<QScrollBar *>(widget);
            bar && !qobject_cast<design::SlimScrollBar *>(bar) && bar->maximum() > bar->minimum())
            faults << QStringLiteral("platform scroll bar: %1").arg(widgetPath(widget));
        // A shadow cut square by a parent smaller than its reach (the window's edge may cut it;
        // a scroll area's viewport does as its content moves).
        if (qobject_cast<design::ShadowHalo *>(widget) && !insideScrolledContent(widget)) {
            const QRect whole = at & bounds;
            const QRect shown = visiblePart(widget, &window);
            if (shown != whole)
                faults << QStringLiteral("shadow cut by its parent (%1 of %2): %3")
                              .arg(rectText(shown), rectText(whole), widgetPath(widget));
        }
        // QScrollArea::setWidget() turns the content's background filling on: over a see-through
        // viewport that paints an opaque block of the window colour.
        if (auto *area = qobject_cast<QScrollArea *>(widget);
            area && area->widget() && !area->viewport()->autoFillBackground() && area->widget()->autoFillBackground())
            faults << QStringLiteral("opaque content in a see-through scroll area: %1").arg(widgetPath(area->widget()));
        // A text squeezed below one line of its font shows none of it or a sliver (its glyphs
        // are clipped away, so no measure of its ink sees it).
        if (const QString text = heldText(widget); !text.trimmed().isEmpty() && !fadedOut(widget)) {
            const int line = QFontMetrics(widget->font()).height();
            if (widget->height() < line)
                faults << QStringLiteral("text squeezed below one line \"%1\" (%2 px high, its line %3 px): %4")
                              .arg(text)
                              .arg(widget->height())
                              .arg(line)
                              .arg(widgetPath(widget));
        }
        // A word cut at a line's end keeps a hyphen there.
        std::optional<QString> cut;
        if (auto *label = qobject_cast<const design::ElidedLabel *>(widget); label && !fadedOut(widget))
            cut = wordCutWithoutHyphen(label->text(), label->visibleLines());
        if (auto *record = dynamic_cast<const design::PaintedTexts *>(widget); record && !fadedOut(widget)) {
            // The lines of one wrapped text are recorded one after another with the whole text.
            const QList<design::PaintedText> &painted = record->paintedTexts();
            for (qsizetype k = 0; k < painted.size() && !cut;) {
                QStringList lines{painted[k].shown};
                qsizetype next = k + 1;
                while (next < painted.size() && painted[next].text == painted[k].text)
                    lines << painted[next++].shown;
                if (lines.size() > 1)
                    cut = wordCutWithoutHyphen(painted[k].text, lines);
                k = next;
            }
        }
        if (cut)
            faults << QStringLiteral("word broken without a hyphen \"%1\": %2").arg(*cut, widgetPath(widget));
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
            qobject_cast<QCheckBox *>(widget))
            faults << QStringLiteral("platform control %1: %2")
                          .arg(QString::fromLatin1(widget->metaObject()->className()), widgetPath(widget));
    }
    return faults;
}

} // namespace pelko::test

#include "support/LayoutFaults.h"

#include "design/PaintedText.h"
#include "design/ShadowHalo.h"
#include "design/SlimScrollBar.h"
#include "ui/main/OverlayLayer.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>

#include <algorithm>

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

// The glyphs of a label's text in the label (a rich text counted as its plain text).
QRect labelGlyphs(const QLabel *label)
{
    const QString plain = Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText
        ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
        : label->text();
    const int margin = label->margin() + std::max(label->indent(), 0);
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(room, flags, plain);
}

struct Found {
    ShownText shown;
    QRect inWidget; // the glyphs in the widget's own coordinates, before any clipping
};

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
        auto add = [&](const QString &text, const QRect &glyphs, bool elided) {
            const QRect at = glyphs.translated(origin) & part;
            if (!at.isEmpty() && !text.trimmed().isEmpty())
                found.append({{text, at, widget, elided}, glyphs});
        };
        if (auto *record = dynamic_cast<const design::PaintedTexts *>(widget)) {
            for (const design::PaintedText &painted : record->paintedTexts())
                add(painted.text, painted.rect.toAlignedRect(), painted.elided());
        } else if (auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty()) {
            add(label->text(), labelGlyphs(label), false);
        } else if (auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty()) {
            add(button->text(), button->fontMetrics().boundingRect(button->rect(), Qt::AlignCenter, button->text()),
                false);
        }
    }

    // What lies under a panel or sheet of the overlay layer is hidden by it.
    for (auto *layer : window.findChildren<ui::main::OverlayLayer *>()) {
        if (!layer->isVisibleTo(&window) || !layer->content())
            continue;
        const QWidget *content = layer->content();
        const QRect cover(content->mapTo(&window, QPoint(0, 0)), content->size());
        found.removeIf([&](const Found &f) {
            return f.shown.widget != content && !content->isAncestorOf(f.shown.widget) &&
                cover.intersects(f.shown.rect);
        });
    }
    return found;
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

QStringList layoutFaults(QWidget &window)
{
    (void)window.grab();
    QStringList faults;
    const QList<Found> texts = textsOf(window);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ShownText &a = texts[i].shown;
        if (a.elided && holdsFigure(a.text))
            faults << QStringLiteral("figure elided \"%1\": %2").arg(a.text, widgetPath(a.widget));
        // A glyph past the widget's left or right edge is cut there (a pixel of slack for
        // rounding). Heights are left alone: the line box of a fallback font (Japanese, Korean,
        // Chinese) is taller than the glyphs it holds.
        const QRect glyphs = texts[i].inWidget;
        if (glyphs.left() < -1 || glyphs.right() > a.widget->width())
            faults << QStringLiteral("text cut at its widget's edge \"%1\" (text %2 in %3×%4): %5")
                          .arg(a.text, rectText(glyphs))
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
        const QRect at(widget->mapTo(&window, QPoint(0, 0)), widget->size());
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
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
            qobject_cast<QCheckBox *>(widget))
            faults << QStringLiteral("platform control %1: %2")
                          .arg(QString::fromLatin1(widget->metaObject()->className()), widgetPath(widget));
    }
    return faults;
}

} // namespace pelko::test

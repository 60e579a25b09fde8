#pragma once

#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace pelko::test {

// A text a person sees in a window: what it says (the whole text, when it was cut), where its
// glyphs sit in the window (clipped to what its scroll areas and parents show), the widget
// that draws it, and whether it was cut with an ellipsis.
struct ShownText {
    QString text;
    QRect rect;
    const QWidget *widget = nullptr;
    bool elided = false;
};

// The texts of the window as it is on screen: labels, buttons, and the texts widgets paint
// themselves (those that keep a painted-text record). The window is painted once first, so the
// records are those of what shows now. Texts under a panel or sheet of the window's overlay
// layer, or under a popover, are hidden by it and left out.
QList<ShownText> shownTexts(QWidget &window);

// The interface's own texts in one language: the translations of its string table and their
// French sources, each a pattern where a placeholder (%1, %L1, %n) stands for any text. A text
// of the interface cut with an ellipsis is a fault (a sentence wraps, a label gets its room);
// a text from outside (a topic's title, a name) may be cut.
class InterfaceTexts {
public:
    // The texts of the language `code` ("de", "pt-BR"; "fr": the French sources alone).
    static InterfaceTexts of(const QString &code);
    bool contains(const QString &text) const;

private:
    QSet<QString> m_plain;
    QList<QRegularExpression> m_patterns;
};

// The layout faults of the window as it is on screen, one line each with the widget's path:
//   - a text holding a figure cut with an ellipsis;
//   - when `interface` is given: a text of the interface cut with an ellipsis, and a text its
//     parents cut at their left or right edge without one (a scroll area's content scrolls up
//     and down: its sides count too);
//   - two visible texts running into each other;
//   - a text drawn past its own widget's edge, left, right, top or bottom (cut where the widget
//     stops; up and down, the glyphs' ink counts, measured in the font that drew them);
//   - a widget holding a text, squeezed below one line of its font (of a text squeezed to
//     nothing, nothing shows: no ink to measure);
//   - a widget reaching outside the window (a scroll area's content is clipped, not outside);
//   - a shadow cut square by a parent smaller than its reach;
//   - a scroll area's content filling its background over a see-through viewport;
//   - a platform control where the design system has its own (scroll bar, combo box, spin
//     box, check box, message box).
QStringList layoutFaults(QWidget &window, const InterfaceTexts *interface = nullptr);

// The path of a widget from its window: class and object name of each level.
QString widgetPath(const QWidget *widget);

} // namespace pelko::test

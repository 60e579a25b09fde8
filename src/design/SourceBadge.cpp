/*
 * Paints a fixed square badge whose kind settles its colours, its glyph and its accessible name.
 * setBadge stores the kind and label and asks for a repaint; paintEvent then looks the colours up
 * again for the widget's current appearance. Until setBadge is called, the badge is a web one with
 * no letter.
 */
#include "design/SourceBadge.h"

#include "design/GalleryColors.h"
#include "design/Icons.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>

namespace pelko::design {

SourceBadge::SourceBadge(QWidget *parent) : QWidget(parent)
{
    setFixedSize(34, 34);
}

void SourceBadge::setBadge(Kind kind, const QString &label)
{
    m_kind = kind;
    m_label = label;
    // Idea and file show a symbol, so they are named by a translated word; the other kinds are
    // named by the label they draw.
    setAccessibleName(kind == Kind::idea ? tr("Idée") : kind == Kind::file ? tr("Fichier") : label);
    update();
}

// Goes with backdrop: idea, web and file take both colours from the same gallery entry, so a
// change to one function needs the other.
DynamicColor SourceBadge::glyphColor(Kind kind)
{
    switch (kind) {
    case Kind::idea: return GalleryColors::of(Gallery::list).foreground;
    case Kind::web:
    case Kind::file: return GalleryColors::of(Gallery::surface).foreground;
    case Kind::video:
    case Kind::photo:
    case Kind::code:
    case Kind::pdf: break;
    }
    // The kinds that break out of the switch have a fixed backdrop, so their glyph is fixed too.
    return DynamicColor::fixed(Theme::onAccent());
}

DynamicColor SourceBadge::backdrop(Kind kind)
{
    switch (kind) {
    case Kind::idea: return GalleryColors::of(Gallery::list).background;
    case Kind::web:
    case Kind::file: return GalleryColors::of(Gallery::surface).background;
    case Kind::video: return DynamicColor::fixed(parseColor(u"#FF0033"));
    case Kind::photo: return DynamicColor::fixed(parseColor(u"#C13584"));
    case Kind::code: return DynamicColor::fixed(parseColor(u"#24292F"));
    case Kind::pdf: return DynamicColor::fixed(parseColor(u"#E5322D"));
    }
    return {};
}

const DynamicColor &SourceBadge::warningText()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const DynamicColor color = DynamicColor::of(u"#8A5A08", u"#F7CC7E");
    return color;
}

const DynamicColor &SourceBadge::warningFill()
{
    static const DynamicColor color = DynamicColor::of(u"#FCF1DE", u"rgba(245,190,91,0.14)");
    return color;
}

void SourceBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, 34, 34);
    painter.fillPath(continuousRoundedRect(box, 10), backdrop(m_kind).in(*this));
    const QColor glyph = glyphColor(m_kind).in(*this);
    if (m_kind == Kind::idea || m_kind == Kind::file) {
        // A symbol of 14 centred in 34: (34 - 14) / 2 = 10.
        Icons::paint(painter, QRectF(10, 10, 14, 14),
                     m_kind == Kind::idea ? QStringLiteral("lightbulb.fill") : QStringLiteral("doc"), glyph);
        return;
    }
    painter.setPen(glyph);
    // One or two characters are set at 13; three or more, such as "PDF", at 10.5 to fit the
    // square.
    painter.setFont(Theme::systemFont(m_label.size() < 3 ? 13 : 10.5, QFont::Black));
    painter.drawText(box, Qt::AlignCenter, m_label);
}

} // namespace pelko::design

#include "design/ParagraphTexts.h"

#include "design/ReadOnlyText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QVariant>

namespace pelko::design {

namespace {

constexpr char kParagraphs[] = "pelkoTextsAsParagraphs";

// A label inside a piece marked by tellTextsAsParagraphs(): a paragraph reading its text.
class ParagraphAccessible final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ParagraphAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Paragraph) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (QString named = widget()->accessibleName(); !named.isEmpty())
            return named;
        // What the label shows, without its markup.
        const auto *label = static_cast<const QLabel *>(widget());
        const bool rich = label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QString shownText() const override { return text(QAccessible::Name); }
};

bool insideParagraphs(const QWidget *widget)
{
    for (const QWidget *at = widget->parentWidget(); at; at = at->parentWidget())
        if (at->property(kParagraphs).toBool())
            return true;
    return false;
}

// Asked first with the label's own class: a label inside a marked piece is a paragraph.
QAccessibleInterface *paragraphAccessible(const QString &className, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (!label || className != QLatin1String(object->metaObject()->className()) || !insideParagraphs(label))
        return nullptr;
    return new ParagraphAccessible(label);
}

// The labels of a piece told as labels so far (made apart, then put in it): the next interface
// asked for each is a paragraph's.
void forgetLabels(QWidget *piece)
{
    const auto labels = piece->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label);
            made && made->role() != QAccessible::Paragraph)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// Looks again at a piece's labels each time it shows.
class ParagraphWatch final : public QObject {
public:
    explicit ParagraphWatch(QWidget *piece) : QObject(piece), m_piece(piece)
    {
        setObjectName(QLatin1String(kParagraphs));
        piece->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && QAccessible::isActive())
            forgetLabels(m_piece);
        return false;
    }

private:
    QWidget *m_piece;
};

} // namespace

void tellTextsAsParagraphs(QWidget *piece)
{
    static const bool factory = [] {
        QAccessible::installFactory(paragraphAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    if (!piece->property(kParagraphs).toBool()) {
        piece->setProperty(kParagraphs, true);
        new ParagraphWatch(piece);
    }
    if (QAccessible::isActive())
        forgetLabels(piece);
}

} // namespace pelko::design

#pragma once

#include "design/ActionButton.h"
#include "design/Color.h"
#include "design/Environment.h"
#include "design/InlineMarkdown.h"
#include "design/MeasuredLabel.h"
#include "design/RoundedSurface.h"
#include "design/Type.h"

#include <QLabel>
#include <QUrl>
#include <QWidget>

#include <functional>

// Small pieces the reading views of a topic share: plain selectable text in a theme colour, the
// upper-case part heading, a rounded filled box, and the numbered row of a brief's source.

namespace pelko::ui::common {

// A colour worked out where it is drawn (a theme colour, or one of the accent's).
using Tone = std::function<QColor(const QWidget &)>;
Tone tone(const design::DynamicColor &color);

// Outside text shown as it is (never as markup), word-wrapped at its full height and selectable.
class PlainText : public design::MeasuredLabel<QLabel> {
    Q_OBJECT
public:
    PlainText(const QString &text, const QFont &font, Tone color, QWidget *parent = nullptr);

    // Works the colour out again (after an accent change).
    void refreshColor();

protected:
    void changeEvent(QEvent *event) override;

private:
    Tone m_color;
    bool m_applying = false;
};

// Agent prose (inline Markdown), selectable, at the height its width needs.
class MarkdownText : public design::MeasuredLabel<design::InlineMarkdownLabel> {
    Q_OBJECT
public:
    MarkdownText(const design::Environment &env, const QString &markdown, const design::TextStyle &text,
                 const design::DynamicColor &color, QWidget *parent = nullptr);
};

// One line of small capitals (the eyebrow role, tracking 1.1): the heading of a part.
class PartHeading : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal tracking = 1.1;

    PartHeading(const design::Environment &env, const QString &title, Tone color, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Tone m_color;
};

// A one-pixel divider in the hairline colour, as wide as it is laid out.
class Hairline : public QWidget {
    Q_OBJECT
public:
    explicit Hairline(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A rounded box of a colour behind its children, painted again when the accent changes (its
// colour may be one of the accent's).
class FilledBox : public design::RoundedSurface {
    Q_OBJECT
public:
    FilledBox(const design::Environment &env, Tone fill, qreal radius, QWidget *parent = nullptr);
};

// One source of a brief: its number in a small square, the title on one line followed by
// "  ·  <host> ↗" in the faint ink, and under it what the source adds (wrapped). A click opens
// the page in the browser (web links only); the tooltip shows the whole address.
class BriefSourceRow : public design::ActionButton {
    Q_OBJECT
public:
    static constexpr qreal padding = 10;
    static constexpr qreal spacing = 10;
    static constexpr qreal badgeSide = 20;
    static constexpr design::TextStyle titleStyle = design::Type::bodyStrong;
    static constexpr design::TextStyle addsStyle = design::Type::detail;

    BriefSourceRow(const design::Environment &env, int number, QString title, QUrl url, QString adds,
                   QWidget *parent = nullptr);

    int number() const { return m_number; }
    QUrl url() const { return m_url; }
    // "  ·  <host> ↗" for a web link; an address that is no web link cannot be opened and shows
    // no arrow ("  ·  <host>", or nothing without a host). Such a row is plain text (inert).
    static QString suffix(const QUrl &url);
    void setOpensLinks(bool open) { m_opensLinks = open; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void opened(const QUrl &url);

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    qreal textLeft() const { return badgeSide + spacing; }
    QRectF addsRect(qreal width) const;

    int m_number;
    QString m_title;
    QUrl m_url;
    QString m_adds;
    bool m_opensLinks = true;
};

} // namespace pelko::ui::common

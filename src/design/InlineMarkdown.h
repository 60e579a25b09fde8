#pragma once

#include "design/Color.h"
#include "design/Environment.h"

#include <QLabel>
#include <QString>

namespace pelko::design {

// Turns a short text written by the agent into rich text for a label: inline Markdown only
// (emphasis, strong emphasis, inline code, strikethrough, links); block syntax (headings, list
// markers, quotes) stays literal, spaces and line breaks stay as written, and everything else is
// escaped. Only http and https links become clickable; any other link keeps its text alone.
QString inlineMarkdownToHtml(const QString &text);

// A word-wrapped label showing inline Markdown in a colour of the theme; its links take the
// current accent's deep colour and open in the browser (web links only).
class InlineMarkdownLabel : public QLabel {
    Q_OBJECT
public:
    explicit InlineMarkdownLabel(const Environment &env, const QString &markdown = QString(),
                                 QWidget *parent = nullptr);

    void setMarkdown(const QString &markdown);
    QString markdown() const { return m_markdown; }
    void setColor(const DynamicColor &color);
    // Room added between two lines of the text (none by default): a reading text's leading.
    void setLineSpacing(qreal spacing);

signals:
    // A web link was clicked (it is opened in the browser unless openLinks is off).
    void webLinkActivated(const QUrl &url);

public:
    void setOpenLinks(bool open) { m_openLinks = open; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    void activate(const QString &link);

    Environment m_env;
    QString m_markdown;
    DynamicColor m_color;
    bool m_openLinks = true;
    bool m_rendering = false;
    qreal m_lineSpacing = 0;
};

} // namespace pelko::design

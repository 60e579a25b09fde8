#pragma once

#include "app/AppSection.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::main {

// What the header of the content area says: a kicker beside the accent's dot, the large title,
// and a subtitle line that may carry the report's two links and a small progress bar.
struct HeaderContent {
    QString kicker;
    QString title;
    QString subtitle;
    std::optional<QString> back;    // "‹ <previous period>": one period further back
    std::optional<QString> forward; // "suivant ›": one period forward
    std::optional<double> progress;

    // The header of a search: "Recherche", « text », "<n> sujets" or "Aucun sujet".
    static HeaderContent forSearch(const QString &text, qsizetype count);
    // The header of a section, from the live state of the context.
    static HeaderContent forSection(app::AppSection section, const app::AppContext &context);
    // The inbox's kicker: the running search, else the date of the last one, else the first to come.
    static QString searchKicker(const app::AppContext &context);
    // "Fouille du lundi 3 novembre".
    static QString lastSearchKicker(const QDateTime &date);

    bool operator==(const HeaderContent &) const = default;
};

// The header block of every section: built from a HeaderContent, redrawn when it changes.
class SectionHeader final : public QWidget {
    Q_OBJECT

public:
    explicit SectionHeader(const app::AppContext &context, QWidget *parent = nullptr);

    void setContent(const HeaderContent &content);
    const HeaderContent &content() const { return m_content; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    const app::AppContext &m_context;
    HeaderContent m_content;
    design::TextAction *m_back;
    design::TextAction *m_forward;
};

} // namespace pelko::ui::main

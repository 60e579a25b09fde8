#pragma once

#include "app/AppSection.h"
#include "design/PaintedText.h"
#include "design/RollingNumber.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class TextAction;
class Tween;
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

    // The header of a search: "Recherche", « text », "<n> sujets" or "Aucun sujet"; no count yet
    // while the search waits for its texts to be folded.
    static HeaderContent forSearch(const QString &text, std::optional<qsizetype> count);
    // The header of a section, from the live state of the context.
    static HeaderContent forSection(app::AppSection section, const app::AppContext &context);
    // The inbox's kicker: the running search, else the date of the last one, else the first to come.
    static QString searchKicker(const app::AppContext &context);
    // "Fouille du lundi 3 novembre".
    static QString lastSearchKicker(const QDateTime &date);

    bool operator==(const HeaderContent &) const = default;
};

// The header block of every section: built from a HeaderContent, redrawn when it changes. On
// screen, a new title and, on its own, a new subtitle line change with the quick animation: the
// old text rises away fading while the new one rises into place (with less motion they only
// cross-fade where they stand). The first line may run beside the window's toolbar: the kicker
// stops where the toolbar begins (the main window makes the toolbar give way first). It keeps a
// record of the texts it painted.
class SectionHeader final : public QWidget, public design::PaintedTexts {
    Q_OBJECT

public:
    // How far a changing line travels, as a fraction of its height.
    static constexpr qreal travel = 0.35;

    explicit SectionHeader(const app::AppContext &context, QWidget *parent = nullptr);

    // `animated` false puts the new lines in place at once (a header replaced under a fade).
    void setContent(const HeaderContent &content, bool animated = true);
    const HeaderContent &content() const { return m_content; }
    QSize sizeHint() const override;

    // The kicker's line: its height, and the width the dot and the whole kicker take.
    static qreal kickerLineHeight();
    qreal kickerWidth() const;
    // Where the kicker must stop, in the header's coordinates (something stands beyond it on that
    // line); none: the header's own width.
    void setKickerEnd(std::optional<qreal> end);

    // The changes of the title and of the subtitle line: 0 the text before, 1 the new one.
    design::Tween *titleChange() const { return m_titleChange; }
    design::Tween *subtitleChange() const { return m_subtitleChange; }
    // One line's look at `progress` of its change: the old text's and the new text's opacity and
    // vertical shift (as a fraction of the line height, negative = up).
    struct LineFrame {
        qreal oldOpacity, oldShift, newOpacity, newShift;
    };
    static LineFrame lineFrame(qreal progress, bool slide);
    // Whether the subtitle line goes from `from` to `to` by its numbers (and its bar) alone: its
    // digits then count rather than the whole line moving.
    static bool countsOnly(const HeaderContent &from, const HeaderContent &to);

signals:
    // The kicker says something else: the room it needs may have changed.
    void kickerChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    QFont titleFontFor(const QString &text) const;
    void paintTitle(QPainter &p, const QString &text, qreal top, qreal opacity, qreal shift);
    void paintTitleRuns(QPainter &p, const design::RollingNumber::Runs &runs, qreal top, qreal progress);
    // The subtitle line going from `from` to `content` (`progress` 0 to 1): only counts change, or
    // `from` is `content`.
    void paintSubtitle(QPainter &p, const HeaderContent &from, const HeaderContent &content, qreal top, qreal opacity,
                       qreal shift, qreal progress);

    const app::AppContext &m_context;
    HeaderContent m_content;
    HeaderContent m_before; // what the lines changing now said
    bool m_slides = false;  // the running changes move their lines (motion not reduced when they began)
    std::optional<qreal> m_kickerEnd;
    design::TextAction *m_back;
    design::TextAction *m_forward;
    design::Tween *m_titleChange;
    design::Tween *m_subtitleChange;
};

} // namespace pelko::ui::main

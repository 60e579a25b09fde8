#pragma once

#include "design/Environment.h"
#include "design/Type.h"
#include "model/Topic.h"

#include <QHash>
#include <QWidget>

#include <optional>

namespace pelko::ui::common {

class BriefSourceRow;

// A topic's reading brief: the title with the reading time and the number of sources read, then
// its parts in a fixed order: the essentials (always, on the accent's soft tint), the details
// with the code sample, what it means for the project, what stays unclear, and the numbered
// sources. A part that the brief does not hold is left out. The narrow form sits in the topic
// inspector, the wide one in the card's reading mode; only the measures differ. Every text can
// be selected.
class BriefView : public QWidget {
    Q_OBJECT
public:
    enum class Part { essentials, details, project, unclear, sources };

    // "essentials", "details", "project", "unclear", "sources".
    static QString raw(Part part);
    static std::optional<Part> partFromRaw(const QString &raw);
    static QList<Part> allParts();
    // The parts a brief holds, in order: the essentials always; the details when there are
    // some; the project, the unclear and the sources parts when present (presence decides, not
    // content).
    static QList<Part> partsOf(const Brief &brief);
    // "L’essentiel", "Le détail", "Pour toi" / "Pour <projet>", "Ce qui reste flou", "Sources".
    static QString title(Part part, const std::optional<QString> &project);

    struct Measures {
        int blockSpacing;
        design::TextStyle title;
        design::TextStyle body; // essentials, detail bodies, project text
        design::TextStyle detailTitle;
        int detailLineSpacing;
        int detailsSpacing;
        design::TextStyle unclear;
    };
    static Measures measures(bool wide);
    // "Fiche de lecture · <durée> · <n> sources relues".
    static QString headerLine(const Brief &brief);

    BriefView(const design::Environment &env, const Topic &topic, const Brief &brief, bool wide,
              QWidget *parent = nullptr);

    bool isWide() const { return m_wide; }
    // The widget of a part (a scroll area scrolls it into view), or null when absent.
    QWidget *partWidget(Part part) const { return m_parts.value(int(part)); }
    QList<Part> parts() const;
    QList<BriefSourceRow *> sourceRows() const { return m_sources; }
    // The part headings shown, in order, as written (not upper-cased).
    QStringList headings() const;
    bool hasCode() const { return m_hasCode; }

private:
    QHash<int, QWidget *> m_parts;
    QList<BriefSourceRow *> m_sources;
    bool m_wide;
    bool m_hasCode = false;
};

} // namespace pelko::ui::common

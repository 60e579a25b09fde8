#pragma once

#include "model/Topic.h"

#include <QWidget>

class QAbstractScrollArea;

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::common {
class TopicHeader;
}

namespace pelko::ui::common {

class BriefReading;
class CriteriaRow;

// One topic as a large card: the header, then the title, the lead text, the criteria panel, why
// and the first step, and the sources (inbox mode); in reading mode the longer sections in larger
// type ("En détail", "Ce que ça change", "Effort et risques") or, when the topic has a reading
// brief, the brief alone. Reading mode keeps a free strip of 104 pixels at the bottom for the
// screen's action bar. The card shows one topic in one mode: screens make a new card for another
// topic or mode.
class TriageCard : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 24;
    static constexpr int readingStrip = 104;
    static constexpr int inboxStrip = 16;
    static constexpr int readingColumn = 760;

    // Which elements a topic shows in a mode, top to bottom.
    struct Elements {
        bool leadIsTldr = false;
        bool criteria = false;
        bool inDetail = false;
        bool changes = false;
        bool risks = false;
        bool sources = false;
        bool brief = false; // reading mode with a brief: the header and the brief only
        bool operator==(const Elements &) const = default;
    };
    static Elements elementsFor(const Topic &topic, bool reading);
    static Elements elementsFor(const Topic &topic, const TopicTexts &texts, bool reading);

    TriageCard(const app::AppContext &context, const Topic &topic, bool reading, QWidget *parent = nullptr);

    const Topic &topic() const { return m_topic; }
    bool isReading() const { return m_reading; }
    CriteriaRow *criteriaRow() const { return m_criteria; }
    BriefReading *briefReading() const { return m_brief; }
    QWidget *column() const { return m_column; }
    // The area the card's text scrolls in (the brief's, for a card that reads a brief).
    QAbstractScrollArea *readingScroll() const;
    // Scrolls the text a page further (1) or back (-1), as Page Down and Page Up do in it.
    void turnPage(int direction);
    // The titles of the sections and insets shown, in order (what a person reads).
    QStringList sectionTitles() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const app::AppContext &m_context;
    Topic m_topic;
    bool m_reading;
    common::TopicHeader *m_header = nullptr;
    CriteriaRow *m_criteria = nullptr;
    BriefReading *m_brief = nullptr;
    QWidget *m_column = nullptr;
    QWidget *m_body = nullptr;

    void paintBody();
};

} // namespace pelko::ui::common

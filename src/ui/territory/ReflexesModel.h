#pragma once

#include "app/LatestResult.h"
#include "judging/Reflex.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>

namespace pelko {
class Clock;
class Preferences;
class TopicList;
} // namespace pelko

namespace pelko::ui::territory {

// What the reflexes card and sheet show and change: the reflexes learned from the topics'
// decisions (derived again at every change of the topics or of the learning start: in place for a
// small list, on another thread for a larger one, the last ones readable meanwhile), the number of
// decisions that count, and the switches, kept in the settings. Paused (a hidden screen's), a
// change only marks the reflexes behind; followed again, they catch up on a turn of their own.
class ReflexesModel final : public QObject {
    Q_OBJECT
public:
    // Decisions needed before triage teaches anything; also the number of progress marks.
    static constexpr int kThreshold = 10;
    // Lists of at most this many topics are read in place.
    static constexpr qsizetype kInPlaceLimit = 4000;
    // The sheet's filter: every reflex, those switched on, those switched off.
    enum class Filter { all = 0, active = 1, off = 2 };
    // The colour family of an arrow: green going up, red going down, quiet otherwise.
    enum class Tone { up, down, neutral };

    // One example row: shown while nothing is learned.
    struct Example {
        Reflex::Group group;
        QString arrow;
        QString title;
        QString condition;
    };

    ReflexesModel(const TopicList &topics, Preferences &preferences, const Clock &clock, QObject *parent = nullptr);

    const QList<Reflex> &reflexes() const { return m_reflexes; }
    int decisions() const { return m_decisions; }
    // Reflexes were derived at least once (a large list's first ones come from another thread).
    bool isReady() const { return m_ready; }
    // The reflexes of the present list are on their way.
    bool isDeriving() const { return m_work.isRunning(); }
    // Derives nothing from now on: a change only leaves the reflexes behind.
    void pause();
    // Follows the changes again, catching up on a turn of its own when they were left behind.
    void follow();
    // Whether changes wait to be derived.
    bool isBehind() const { return m_behind; }
    // How many topics a list may hold to be read in place; derives again with the new limit
    // (tests set it to run both ways).
    void setInPlaceLimit(qsizetype limit);
    int activeCount() const;
    bool isOn(const QString &id) const;
    // Switches one reflex on or off; it stays learned either way.
    void setOn(const QString &id, bool on);
    // Starts learning again from now: the switches are emptied, the topics stay as they are.
    void forgetAll();

    // ---- Pure rules ----------------------------------------------------------------------------
    // Topics decided (program, done, reserve, dismissed) after `since`; without `since`, all of
    // them. A topic without a triage date counts only when there is no `since`.
    static int decisionCount(const QList<Topic> &topics, const std::optional<QDateTime> &since);
    // "↑ +2", "↓ −1", or the effect itself when it starts with "→".
    static QString arrow(const Reflex &reflex);
    static QString arrow(const QString &effect);
    static Tone tone(const QString &arrow);
    // The reflexes of one group that match the query (in their titles, ignoring case) and the
    // filter, in their order.
    static QList<Reflex> filtered(const QList<Reflex> &reflexes, Reflex::Group group, const QString &query,
                                  Filter filter, const QSet<QString> &disabled);

    // ---- Texts ---------------------------------------------------------------------------------
    static QString seeAllText(int count);                      // "Voir les 5 ›" / "Voir ›"
    static QString progressText(int decisions, bool examples); // the card's empty state
    static QString sheetCountText(int learned, int active);    // "5 appris tout seul… · 4 actifs"
    static QString sheetEmptyText(int decisions);
    static QString forgetMessage(int learned);
    static QString sectionTitle(Reflex::Group group, std::optional<int> count);
    // The five example rows of the sheet, and the card's two.
    static QList<Example> sheetExamples();
    static QList<Example> cardExamples();

signals:
    // The list, the count or a switch changed.
    void changed();

private:
    // The reflexes and the count of decisions of one state of the list.
    struct Learned {
        QList<Reflex> reflexes;
        int decisions = 0;
    };
    static Learned learn(const QList<Topic> &topics, const std::optional<QDateTime> &since, const QDateTime &now);
    void refresh();
    // A change of what the reflexes are learned from: derived now, unless paused.
    void changedSource();
    void take(Learned learned);

    const TopicList &m_topics;
    Preferences &m_preferences;
    const Clock &m_clock;
    QList<Reflex> m_reflexes;
    int m_decisions = 0;
    bool m_ready = false;
    qsizetype m_inPlaceLimit = kInPlaceLimit;
    bool m_paused = false;
    bool m_behind = false;
    QTimer m_catchUp;
    app::LatestResult<Learned> m_work{this};
};

} // namespace pelko::ui::territory

/*
 * Learns reflexes and a decision count from the topic list and keeps their switches in the
 * preferences. A change of the topics or of the learning start goes through changedSource, which
 * marks the model behind while paused and otherwise calls refresh. There learn runs in place or
 * through m_work, and both ways end in take, which stores the result and emits changed. A switch
 * change derives nothing and only passes changed on. The static functions hold the rules and
 * wording and read no model state.
 */
#include "ui/territory/ReflexesModel.h"

#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"

#include <algorithm>

namespace pelko::ui::territory {

namespace {

const QChar kUp(0x2191);
const QChar kDown(0x2193);
const QChar kRight(0x2192);

} // namespace

ReflexesModel::ReflexesModel(const TopicList &topics, Preferences &preferences, const Clock &clock, QObject *parent)
    : QObject(parent), m_topics(topics), m_preferences(preferences), m_clock(clock)
{
    connect(&m_topics, &TopicList::topicsChanged, this, &ReflexesModel::changedSource);
    // Learned from what is in, and again from every topic once they are.
    WholeListWait::onArrival(m_topics, WholeListWait::everyTopic, this, [this] { changedSource(); });
    connect(&m_preferences, &Preferences::reflexesSinceChanged, this, &ReflexesModel::changedSource);
    // A zero interval lets the catch-up run from the event loop, once follow() has returned;
    // calling follow() again before that restarts the same timer, so one derivation serves them
    // all.
    m_catchUp.setSingleShot(true);
    m_catchUp.setInterval(0);
    connect(&m_catchUp, &QTimer::timeout, this, [this] {
        // Both flags are read again here, as pause() may have come since the timer started, or
        // another refresh may already have cleared m_behind.
        if (!m_paused && m_behind)
            refresh();
    });
    // Switches don't alter what is learned, so this skips changedSource and is passed on even
    // while paused.
    connect(&m_preferences, &Preferences::disabledReflexesChanged, this, &ReflexesModel::changed);
    refresh();
}

// Static and fed only by its arguments, so it can run on another thread without touching the
// model; the reflexes and the count come from the same topics and start, and so agree.
ReflexesModel::Learned ReflexesModel::learn(const QList<Topic> &topics, const std::optional<QDateTime> &since,
                                            const QDateTime &now)
{
    return {Reflex::derive(topics, since, now), decisionCount(topics, since)};
}

void ReflexesModel::setInPlaceLimit(qsizetype limit)
{
    m_inPlaceLimit = limit;
    refresh();
}

void ReflexesModel::pause()
{
    m_paused = true;
}

void ReflexesModel::follow()
{
    m_paused = false;
    if (m_behind)
        m_catchUp.start();
}

void ReflexesModel::changedSource()
{
    if (m_paused) {
        m_behind = true;
        return;
    }
    refresh();
}

void ReflexesModel::refresh()
{
    // Cleared before reading, since the values read below already hold the changes that set it.
    m_behind = false;
    const std::optional<QDateTime> since = m_preferences.reflexesSince();
    const QList<Topic> topics = m_topics.topics();
    const QDateTime now = m_clock.now();
    if (topics.size() <= m_inPlaceLimit) {
        // Earlier work is dropped first: a late result for an older list would otherwise replace
        // this one through take.
        m_work.drop();
        take(learn(topics, since, now));
        return;
    }
    // The lambda holds its own copies of topics, start and time, so the work never reads the list
    // or the settings from the other thread.
    m_work.start([topics, since, now] { return learn(topics, since, now); },
                 [this](Learned learned) { take(std::move(learned)); });
}

void ReflexesModel::take(Learned learned)
{
    m_reflexes = std::move(learned.reflexes);
    m_decisions = learned.decisions;
    // Set before the signal because listeners ask isReady() first; it stays true afterwards, so
    // older reflexes remain readable during a new derivation.
    m_ready = true;
    emit changed();
}

int ReflexesModel::activeCount() const
{
    return int(std::count_if(m_reflexes.cbegin(), m_reflexes.cend(), [&](const Reflex &r) { return isOn(r.id); }));
}

// On means absent from the disabled set, so a newly learned reflex starts switched on.
bool ReflexesModel::isOn(const QString &id) const
{
    return !m_preferences.disabledReflexes().contains(id);
}

// Emits nothing itself: changed comes back through the preferences' disabledReflexesChanged.
void ReflexesModel::setOn(const QString &id, bool on)
{
    if (isOn(id) == on)
        return;
    m_preferences.editDisabledReflexes([&](QSet<QString> &ids) {
        if (on)
            ids.remove(id);
        else
            ids.insert(id);
    });
}

// Moving the start to now leaves earlier decisions out of the count, and emptying the switches
// means a reflex learned again under the same id starts switched on.
void ReflexesModel::forgetAll()
{
    m_preferences.setReflexesSince(m_clock.now());
    m_preferences.setDisabledReflexes({});
}

int ReflexesModel::decisionCount(const QList<Topic> &topics, const std::optional<QDateTime> &since)
{
    return int(std::count_if(topics.cbegin(), topics.cend(), [&](const Topic &topic) {
        switch (topic.status) {
        case TopicStatus::program:
        case TopicStatus::done:
        case TopicStatus::reserve:
        case TopicStatus::dismissed: break;
        case TopicStatus::pending:
        case TopicStatus::inbox: return false;
        }
        if (!since)
            return true;
        // Strictly later: with a start of 10:00, a done topic triaged at 10:00 adds nothing and
        // one triaged at 10:01 adds one.
        return topic.triagedAt && *topic.triagedAt > *since;
    }));
}

QString ReflexesModel::arrow(const Reflex &reflex)
{
    return arrow(reflex.effect);
}

// "+2" becomes "↑ +2" and "→ réserve" is returned as it is; whatever remains, an empty effect
// included, gets the down arrow, so "−1" becomes "↓ −1".
QString ReflexesModel::arrow(const QString &effect)
{
    if (effect.startsWith(QLatin1Char('+')))
        return QString(kUp) + QLatin1Char(' ') + effect;
    if (effect.startsWith(kRight))
        return effect;
    return QString(kDown) + QLatin1Char(' ') + effect;
}

// Expects text made by arrow(): a bare "+2" starts with neither arrow and would come out neutral.
ReflexesModel::Tone ReflexesModel::tone(const QString &arrow)
{
    if (arrow.startsWith(kUp))
        return Tone::up;
    if (arrow.startsWith(kDown))
        return Tone::down;
    return Tone::neutral;
}

QList<Reflex> ReflexesModel::filtered(const QList<Reflex> &reflexes, Reflex::Group group, const QString &query,
                                      Filter filter, const QSet<QString> &disabled)
{
    QList<Reflex> result;
    for (const Reflex &reflex : reflexes) {
        if (reflex.group() != group)
            continue;
        if (!query.isEmpty() && !reflex.title.contains(query, Qt::CaseInsensitive))
            continue;
        const bool off = disabled.contains(reflex.id);
        // Filter::all meets neither condition, so it lets both states through.
        if ((filter == Filter::active && off) || (filter == Filter::off && !off))
            continue;
        result << reflex;
    }
    return result;
}

QString ReflexesModel::seeAllText(int count)
{
    if (count == 0)
        return tr("Voir ›");
    return tr("Voir les %n ›", nullptr, count);
}

QString ReflexesModel::progressText(int decisions, bool examples)
{
    // This text is for enough decisions but no reflex: 9 decisions still read as 9 out of 10,
    // while 10 or more land here whatever `examples` says.
    if (decisions >= kThreshold)
        return tr("Rien de net pour l’instant : tes choix ne dessinent pas encore de règle.");
    if (examples)
        return tr("J’apprends de tes tris : %n décisions sur %1. Ils ressembleront à ça :", nullptr, decisions)
            .arg(kThreshold);
    return tr("J’apprends de tes tris : %n décisions sur %1.", nullptr, decisions).arg(kThreshold);
}

QString ReflexesModel::sheetCountText(int learned, int active)
{
    return tr("%n appris tout seul de tes choix", nullptr, learned) + QStringLiteral(" · ") +
        tr("%n actifs", nullptr, active);
}

QString ReflexesModel::sheetEmptyText(int decisions)
{
    // Here %n is the threshold and %1 the decisions made, capped so that 14 decisions read as 10
    // and not as more than needed.
    return tr("Rien d’appris pour l’instant : il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que "
              "tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu "
              "pourras couper ceux qui se trompent. Par exemple :",
              nullptr, kThreshold)
        .arg(std::min(decisions, kThreshold));
}

QString ReflexesModel::forgetMessage(int learned)
{
    return tr("Je repars de zéro : les %n réflexes appris disparaissent et je réapprends à partir de tes prochains "
              "tris. On ne peut pas revenir en arrière.",
              nullptr, learned);
}

QString ReflexesModel::sectionTitle(Reflex::Group group, std::optional<int> count)
{
    QString title = Reflex::groupTitle(group).toUpper();
    // No count leaves the bare title, while a count of 0 is still written out as " · 0".
    if (!count)
        return title;
    return title + QStringLiteral(" · ") + QString::number(*count);
}

QList<ReflexesModel::Example> ReflexesModel::sheetExamples()
{
    // The arrows are written as arrow() would build them, so tone() can read them too; the sheet
    // picks its rows by group and keeps this order within each.
    return {
        {Reflex::Group::up, QStringLiteral("↑ +2"), tr("Les mises à jour de ta stack passent avant les nouveautés."),
         tr("si tu gardes souvent les sujets de tes dépendances")},
        {Reflex::Group::up, QStringLiteral("↑ +1"), tr("Les blogs d’éditeurs plutôt que les agrégateurs."),
         tr("si tu ouvres surtout les sources officielles")},
        {Reflex::Group::down, QStringLiteral("↓ −2"), tr("Les outils de pur confort sont écartés."),
         tr("si tu les marques souvent « Pas pour moi »")},
        {Reflex::Group::down, QStringLiteral("↓ −1"), tr("Les tutoriels pour débutants."),
         tr("si tu les écartes comme déjà connus")},
        {Reflex::Group::waits, tr("→ réserve"), tr("Les sujets longs attendent un créneau libre."),
         tr("si tu reportes souvent ce qui prend plus d’une heure")},
    };
}

QList<ReflexesModel::Example> ReflexesModel::cardExamples()
{
    return {
        {Reflex::Group::up, QStringLiteral("↑ +2"), tr("Les mises à jour de ta stack passent avant les nouveautés."),
         tr("par exemple")},
        {Reflex::Group::down, QStringLiteral("↓ −2"), tr("Les outils de pur confort sont écartés."), tr("par exemple")},
    };
}

} // namespace pelko::ui::territory

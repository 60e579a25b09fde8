#pragma once

#include "model/Topic.h"
#include "support/TempHome.h"

#include <QUrl>
#include <QUuid>

#include <optional>
#include <span>

namespace pelko::test {

// A complete topic for fixtures: found on 20 October 2026, one web source, ten minutes.
inline Topic topic(const QString &title, qint64 score = 5, TopicStatus status = TopicStatus::inbox)
{
    Topic t;
    t.id = QUuid::createUuid();
    t.title = title;
    t.score = score;
    t.status = status;
    t.gallery = Gallery::stack;
    t.setSummary(title + QStringLiteral(" en bref"));
    t.setWhy(QStringLiteral("Parce que ton projet s’en sert."));
    t.setFirstStep(QStringLiteral("Lire l’annonce"));
    t.minutes = 10;
    t.foundAt = utc("2026-10-20T10:00:00Z");
    t.sources = {TopicSource{title, QUrl(QStringLiteral("https://example.org/") + QString::number(qHash(title)))}};
    return t;
}

// A topic as a search delivers it: a page, a judge's criteria, a one-line summary.
inline Topic judged(const QString &title, qint64 score, const QString &host = QStringLiteral("lwn.net"))
{
    Topic t = topic(title, score);
    t.setTldr(title + QStringLiteral(" : ce qui change pour toi, en une ligne."));
    t.setSummary(QStringLiteral("Le projet publie une version **majeure** ; l’API `connect()` change de signature."));
    t.setWhy(QStringLiteral("Ton service de paiement s’appuie dessus depuis 2024."));
    t.setFirstStep(QStringLiteral("Lire la note de version et lancer les tests sur une branche."));
    t.criteria = Judgment::Criteria{4, 3, 5, 4, 30};
    t.readLevel = ReadLevel::full;
    t.minutes = 15;
    t.project = QStringLiteral("kovalo");
    t.publishedOn = QStringLiteral("2026-10-26");
    t.sources = {TopicSource{QStringLiteral("Notes de version ") + title,
                             QUrl(QStringLiteral("https://") + host + QStringLiteral("/notes"))},
                 TopicSource{QStringLiteral("Discussion"), QUrl(QStringLiteral("https://news.example.org/item"))}};
    return t;
}

// Five topics in five places of the sorted inbox: 9, 8, 7, 6, 5.
inline QList<Topic> fiveTopics()
{
    Topic urgent = judged(QStringLiteral("Faille dans OpenSSL 3.4"), 9);
    urgent.kind = QStringLiteral("faille");
    return {urgent, judged(QStringLiteral("Qt 6.8 : nouveau moteur QML"), 8),
            judged(QStringLiteral("PostgreSQL 17 et le JSON"), 7), judged(QStringLiteral("Rust 2024 stabilisé"), 6),
            judged(QStringLiteral("Un nouveau format d’images"), 5)};
}

// A judged topic of a project as its inspector and brief show it: a PostgreSQL release of kind
// "package", twenty minutes, two sources.
inline Topic judgedTopic(const QString &title, qint64 score, TopicStatus status = TopicStatus::inbox)
{
    Topic t = topic(title, score, status);
    t.setSummary(QStringLiteral("La version 17 ajoute **JSON_TABLE** et accélère les requêtes `jsonb`."));
    t.setWhy(QStringLiteral("Tes rapports mensuels convertissent encore le JSON à la main."));
    t.setFirstStep(QStringLiteral("Essayer JSON_TABLE sur la requête du rapport de mars."));
    t.readLevel = ReadLevel::full;
    t.minutes = 20;
    t.project = QStringLiteral("kovalo");
    t.kind = QStringLiteral("package");
    t.publishedOn = QStringLiteral("2026-10-26");
    t.sources = {TopicSource{QStringLiteral("Notes de version de PostgreSQL 17"),
                             QUrl(QStringLiteral("https://www.postgresql.org/docs/17/release-17.html"))},
                 TopicSource{QStringLiteral("Discussion"), QUrl(QStringLiteral("https://news.example.org/item?id=4"))}};
    return t;
}

// One line of a few weeks of use: a topic's title, score, place, age in days and length.
struct UsedTopic {
    const char *title;
    qint64 score;
    TopicStatus status;
    int daysAgo;
    qint64 minutes;
};

// The topics of a person with a few weeks of use, one a line of `used`, found that many days
// before `now`: each judged (the same criteria, a one-line summary, read in full), of the project
// "Atlas" when its score is odd and of the interest "Rust" when it is even; sorted a day after it
// was found (kept when it went to the program or was done) and done two days after that, with a
// verdict that follows its age.
inline QList<Topic> aFewWeeks(const QDateTime &now, std::span<const UsedTopic> used)
{
    QList<Topic> topics;
    for (const UsedTopic &line : used) {
        Topic t = topic(QString::fromUtf8(line.title), line.score, line.status);
        t.foundAt = now.addDays(-line.daysAgo);
        t.minutes = line.minutes;
        t.setTldr(QStringLiteral("Ce qui change pour toi, en une ligne."));
        t.criteria = Judgment::Criteria{4, 4, 3, 5, line.minutes};
        t.readLevel = ReadLevel::full;
        t.project = line.score % 2 ? std::optional<QString>(QStringLiteral("Atlas")) : std::nullopt;
        t.interest = line.score % 2 ? std::nullopt : std::optional<QString>(QStringLiteral("Rust"));
        if (line.status != TopicStatus::inbox) {
            t.triagedAt = t.foundAt.addDays(1);
            if (line.status == TopicStatus::program || line.status == TopicStatus::done)
                t.keptAt = t.triagedAt;
        }
        if (line.status == TopicStatus::done) {
            t.doneAt = t.triagedAt->addDays(2);
            t.worth = Worth(line.daysAgo % 3);
        }
        topics << t;
    }
    return topics;
}

// A short brief: two essentials, one detail, one source.
inline Brief sampleBrief()
{
    Brief brief;
    brief.essentials = {QStringLiteral("La version 17 ajoute `JSON_TABLE`."),
                        QStringLiteral("Les requêtes JSON vont jusqu’à **2×** plus vite.")};
    brief.details = {
        Brief::Part{QStringLiteral("Ce qui arrive"), QStringLiteral("Le standard SQL/JSON est enfin complet.")}};
    brief.forProject = QStringLiteral("Tes rapports mensuels peuvent perdre leur code de conversion.");
    brief.unclear = QStringLiteral("La date de sortie sur Debian.");
    brief.sources = {Brief::Source{QStringLiteral("Notes de version"),
                                   QUrl(QStringLiteral("https://www.postgresql.org/docs/17/release-17.html")),
                                   QStringLiteral("La liste complète des changements.")}};
    brief.minutes = 12;
    return brief;
}

// A brief with every part filled: three essentials, two details, code, two sources.
inline Brief fullBrief()
{
    Brief brief;
    brief.essentials = {QStringLiteral("La version 17 ajoute `JSON_TABLE`, qui lit du JSON comme une table."),
                        QStringLiteral("Les requêtes sur `jsonb` vont jusqu’à **2×** plus vite."),
                        QStringLiteral("La mise à jour demande un `pg_upgrade`.")};
    brief.details = {
        Brief::Part{
            QStringLiteral("Ce qui arrive"),
            QStringLiteral("Le standard SQL/JSON est enfin complet : `JSON_TABLE`, `JSON_EXISTS`, `JSON_QUERY`.")},
        Brief::Part{QStringLiteral("Ce qui casse"),
                    QStringLiteral("Rien d’annoncé, mais les extensions doivent être recompilées.")}};
    brief.code = QStringLiteral(
        "SELECT * FROM JSON_TABLE(rapport, '$.lignes[*]'\n  COLUMNS (montant numeric PATH '$.montant'));");
    brief.forProject = QStringLiteral("Tes rapports mensuels peuvent perdre leur code de conversion.");
    brief.unclear = QStringLiteral("La date de sortie du paquet Debian.");
    brief.sources = {Brief::Source{QStringLiteral("Notes de version de PostgreSQL 17, la liste complète et commentée"),
                                   QUrl(QStringLiteral("https://www.postgresql.org/docs/17/release-17.html")),
                                   QStringLiteral("La liste complète des changements, avec les incompatibilités.")},
                     Brief::Source{QStringLiteral("JSON_TABLE en pratique"),
                                   QUrl(QStringLiteral("https://blog.example.org/json-table")),
                                   QStringLiteral("Des exemples de requêtes pas à pas.")}};
    brief.minutes = 12;
    return brief;
}

} // namespace pelko::test

/*
 * Shared helpers and sample data for the topic widget tests. One part controls the surroundings:
 * waiting on a condition while events run, and cutting a test context off from the network. The
 * other part builds a filled-in topic and a filled-in brief, which tests take as a base and then
 * change field by field.
 */
#pragma once

#include "model/Topic.h"
#include "support/TestContext.h"
#include "support/Topics.h"

#include <QNetworkProxy>
#include <QTest>

#include <functional>

namespace pelko::test {

// Runs the event loop while it polls, so queued signals and network replies are handled meanwhile.
// Returns false if the condition still fails after 5 seconds, which the caller has to check.
inline bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 5000);
}

// Keeps page pictures from leaving the machine: every request goes to a closed loopback port.
inline void offline(TestContext &context)
{
    // The setting belongs to this context's network manager, so call it before building widgets
    // that load pictures. Loopback addresses served by a test are for contexts without it.
    context.network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
}

// A judged topic of a project, with two sources.
inline Topic judgedTopic(const QString &title, qint64 score, TopicStatus status = TopicStatus::inbox)
{
    // Tests compare against several of the values below: the tag tests expect "kovalo" and "20
    // min" from the project and the minutes. Changing one here changes what they must expect.
    Topic t = topic(title, score, status);
    t.summary = QStringLiteral("La version 17 ajoute **JSON_TABLE** et accélère les requêtes `jsonb`.");
    t.why = QStringLiteral("Tes rapports mensuels convertissent encore le JSON à la main.");
    t.firstStep = QStringLiteral("Essayer JSON_TABLE sur la requête du rapport de mars.");
    t.readLevel = ReadLevel::full;
    t.minutes = 20;
    t.project = QStringLiteral("kovalo");
    t.kind = QStringLiteral("package");
    t.publishedOn = QStringLiteral("2026-10-26");
    // The order counts, since widgets take the page picture from the first source.
    t.sources = {TopicSource{QStringLiteral("Notes de version de PostgreSQL 17"),
                             QUrl(QStringLiteral("https://www.postgresql.org/docs/17/release-17.html"))},
                 TopicSource{QStringLiteral("Discussion"), QUrl(QStringLiteral("https://news.example.org/item?id=4"))}};
    return t;
}

// Fills the text sections, the code and the sources, so a view given this brief has content for
// each of them. The texts contain backquoted code and bold marks as well as plain words.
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
    // The line break and the indent are part of the value, so the code spans two lines.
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
    // Differs from the 20 minutes of judgedTopic, so the two durations can be told apart.
    brief.minutes = 12;
    return brief;
}

} // namespace pelko::test

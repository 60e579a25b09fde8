#pragma once

#include "model/Topic.h"
#include "support/TestContext.h"
#include "support/Topics.h"

#include <QNetworkProxy>
#include <QTest>

#include <functional>

namespace pelko::test {

// Lets events run until the condition holds (true) or a generous deadline passes (false).
inline bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 5000);
}

// Keeps page pictures from leaving the machine: every request goes to a closed loopback port.
inline void offline(TestContext &context)
{
    context.network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
}

// A topic as a search delivers it: a page, a judge's criteria, a one-line summary.
inline Topic judged(const QString &title, qint64 score, const QString &host = QStringLiteral("lwn.net"))
{
    Topic t = topic(title, score);
    t.tldr = title + QStringLiteral(" : ce qui change pour toi, en une ligne.");
    t.summary = QStringLiteral("Le projet publie une version **majeure** ; l’API `connect()` change de signature.");
    t.why = QStringLiteral("Ton service de paiement s’appuie dessus depuis 2024.");
    t.firstStep = QStringLiteral("Lire la note de version et lancer les tests sur une branche.");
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

} // namespace pelko::test

#pragma once

#include "BenchText.h"
#include "model/Topic.h"

namespace pelko::bench {

// `count` words of the corpus' descriptions.
inline QString corpusWords(int count, int seed)
{
    return CorpusText::instance().words(count, seed);
}

// A person's store of `total` topics, found an hour apart up to now: a few dozen to sort, a dozen
// in the program, hundreds in the reserve, the rest done (with their reading briefs) or set aside;
// titles of 40 to 110 characters, summaries, reasons and briefs made of the corpora's real text.
inline QList<Topic> personStore(int total)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<Topic> topics;
    topics.reserve(total);
    for (int i = 0; i < total; ++i) {
        Topic t;
        // Titles of 40 to 110 characters.
        t.title = QStringLiteral("Sujet %1 : %2").arg(i).arg(corpusWords(4 + (i * 7) % 11, i)).left(110);
        t.score = i % 11;
        t.gallery = Gallery(i % 4);
        if (i % 3 == 0)
            t.project = QStringLiteral("Atlas");
        else
            t.interest = QStringLiteral("Rust");
        t.minutes = 5 + i % 40;
        t.kind = QStringLiteral("article");
        t.setSummary(corpusWords(60, i));
        t.setWhy(corpusWords(25, i + 1));
        t.setFirstStep(corpusWords(12, i + 2));
        t.setChanges(QStringList{corpusWords(10, i + 3), corpusWords(10, i + 4)});
        t.setTldr(corpusWords(14, i + 5));
        t.readLevel = ReadLevel::full;
        t.criteria = Judgment::Criteria{4, 3, 2, 5, 20};
        t.publishedOn = QStringLiteral("2025-03-14");
        t.sources = {TopicSource{QStringLiteral("Annonce"), QUrl(CorpusText::instance().link(i))},
                     TopicSource{QStringLiteral("Discussion"), QUrl(CorpusText::instance().link(i + 17))}};
        t.foundAt = now.addSecs(-qint64(total - i) * 3600);
        // A few dozen to sort, a dozen in the program, hundreds in the reserve; of the rest, a
        // third done (with the brief written when it was kept), two thirds set aside.
        const int fromEnd = total - 1 - i;
        if (fromEnd < 40)
            t.status = TopicStatus::inbox;
        else if (fromEnd < 52)
            t.status = TopicStatus::program;
        else if (fromEnd < 452)
            t.status = TopicStatus::reserve;
        else
            t.status = i % 3 == 0 ? TopicStatus::done : TopicStatus::dismissed;
        if (t.status != TopicStatus::inbox)
            t.triagedAt = t.foundAt.addDays(2);
        if (t.status == TopicStatus::done || t.status == TopicStatus::program) {
            t.keptAt = t.triagedAt;
            Brief brief;
            brief.essentials = {corpusWords(20, i), corpusWords(20, i + 1), corpusWords(20, i + 2)};
            brief.details = {Brief::Part{QStringLiteral("Ce qui change"), corpusWords(80, i)},
                             Brief::Part{QStringLiteral("Comment s’y prendre"), corpusWords(80, i + 9)}};
            brief.sources = {Brief::Source{QStringLiteral("Annonce"), t.sources[0].url, corpusWords(10, i)}};
            brief.minutes = t.minutes;
            brief.writtenAt = *t.triagedAt;
            t.brief = brief;
        }
        if (t.status == TopicStatus::done) {
            t.doneAt = t.triagedAt->addDays(3);
            t.worth = Worth(i % 3);
        }
        if (i % 20 == 0)
            t.correction = Correction{(t.score + 3) % 11, {QStringLiteral("déjà vu")}, std::nullopt, *t.triagedAt};
        topics << t;
    }
    return topics;
}

} // namespace pelko::bench

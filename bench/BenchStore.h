#pragma once

#include "BenchText.h"
#include "model/Topic.h"
#include "model/file/TopicFile.h"

#include <QByteArray>
#include <QFile>

#include <map>
#include <utility>

namespace pelko::bench {

// `count` words of the corpus' descriptions.
inline QString corpusWords(int count, int seed)
{
    return CorpusText::instance().words(count, seed);
}

// A person's topic list of `total` topics, found an hour apart up to now: `toSort` to sort (a few dozen
// by default), a dozen in the program, hundreds in the reserve, the rest done (with their reading
// briefs) or set aside; titles of 40 to 110 characters, summaries, reasons and briefs made of the
// corpora's real text, their sources, kinds, reading levels, publication dates and urgencies varied.
inline QList<Topic> personStore(int total, int toSort = 40)
{
    static const QStringList kinds{QStringLiteral("article"), QStringLiteral("faille"),     QStringLiteral("version"),
                                   QStringLiteral("outil"),   QStringLiteral("discussion"), QStringLiteral("casse")};
    static const QStringList sourceNames{QStringLiteral("Annonce"), QStringLiteral("Discussion"),
                                         QStringLiteral("Notes de version"), QStringLiteral("Billet"),
                                         QStringLiteral("Dépôt")};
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
        t.kind = kinds[(static_cast<qsizetype>(i) * 5) % kinds.size()];
        t.setSummary(corpusWords(60, i));
        t.setWhy(corpusWords(25, i + 1));
        t.setFirstStep(corpusWords(12, i + 2));
        t.setChanges(QStringList{corpusWords(10, i + 3), corpusWords(10, i + 4)});
        t.setTldr(corpusWords(14, i + 5));
        t.readLevel = i % 17 == 0 ? ReadLevel::none : i % 5 == 0 ? ReadLevel::meta : ReadLevel::full;
        if (i % 29 == 0)
            t.urgency =
                Judgment::Urgency{i % 58 == 0 ? Judgment::Urgency::Level::now : Judgment::Urgency::Level::before,
                                  QStringLiteral("2026-02-01"), corpusWords(8, i + 6)};
        t.criteria = Judgment::Criteria{4, 3, 2, 5, 20};
        t.foundAt = now.addSecs(-qint64(total - i) * 3600);
        t.publishedOn = t.foundAt.addDays(-(i % 9)).date().toString(Qt::ISODate);
        t.sources = {TopicSource{sourceNames[i % sourceNames.size()], QUrl(CorpusText::instance().link(i))}};
        for (int s = 1; s < 1 + i % 3; ++s)
            t.sources << TopicSource{sourceNames[(i + s) % sourceNames.size()],
                                     QUrl(CorpusText::instance().link(i + 17 * s))};
        // `toSort` to sort, a dozen in the program, hundreds in the reserve; of the rest, a third
        // done (with the brief written when it was kept), two thirds set aside.
        const int fromEnd = total - 1 - i;
        if (fromEnd < toSort)
            t.status = TopicStatus::inbox;
        else if (fromEnd < toSort + 12)
            t.status = TopicStatus::program;
        else if (fromEnd < toSort + 412)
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

// The topic file of personStore(total, toSort) as Pelko encodes it, made once in the process: every
// repetition of every case starts from the same bytes (making them takes seconds at 50,000 topics,
// more than the case measures).
inline const QByteArray &personStoreFile(int total, int toSort = 40)
{
    static std::map<std::pair<int, int>, QByteArray> made;
    QByteArray &bytes = made[{total, toSort}];
    if (bytes.isEmpty())
        bytes = TopicFile::encode(personStore(total, toSort));
    return bytes;
}

// Writes `topics` as the topic file at `path`, as Pelko encodes it; false when it could not.
inline bool writeStoreFile(const QString &path, const QList<Topic> &topics)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(TopicFile::encode(topics)) >= 0;
}

} // namespace pelko::bench

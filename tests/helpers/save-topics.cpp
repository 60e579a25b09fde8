// A process that saves a topic file again and again, as Pelko does after each decision, for
// tests that kill a save on its way: arguments are the file and the number of topics. It prints
// "saved" once the first whole file is in, then changes a topic and saves, until it is killed.
#include "model/Clock.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"

#include <QCoreApplication>

#include <cstdio>

using namespace pelko;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s <topic file> <topics>\n", argv[0]);
        return 2;
    }
    const Clock &clock = SystemClock::instance();
    TopicList list(clock);
    TopicFileSync file(list, arguments.at(1), clock);
    QList<Topic> topics;
    const int count = arguments.at(2).toInt();
    for (int i = 0; i < count; ++i) {
        Topic topic;
        topic.title = QStringLiteral("Sujet %1").arg(i);
        topic.setSummary(QStringLiteral("Un résumé assez long pour que le fichier pèse son poids. ").repeated(8));
        topic.score = i % 10;
        topic.minutes = 10;
        topics.append(topic);
    }
    list.add(topics);
    if (!file.flush())
        return 1;
    std::printf("saved\n");
    std::fflush(stdout);
    const QList<Topic> all = list.topicsIn(TopicStatus::inbox);
    for (quint64 turn = 0;; ++turn) {
        list.move(all.at(qsizetype(turn % quint64(all.size()))).id,
                  turn % 2 ? TopicStatus::program : TopicStatus::reserve);
        file.flush();
    }
}

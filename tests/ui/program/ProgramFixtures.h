#pragma once

#include "model/Topic.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/Await.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "ui/program/ProgramScreen.h"

#include <gtest/gtest.h>

#include <memory>

namespace pelko::test {

inline Topic kept(const QString &title, qint64 score, qint64 minutes, TopicStatus status = TopicStatus::program)
{
    Topic t = topic(title, score, status);
    t.minutes = minutes;
    t.setTldr(title + QStringLiteral(" : ce qui change pour toi, en une ligne."));
    t.setSummary(QStringLiteral("La version **majeure** change l’API `connect()`."));
    t.criteria = Judgment::Criteria{4, 3, 5, 4, 30};
    t.readLevel = ReadLevel::full;
    t.project = QStringLiteral("kovalo");
    t.triagedAt = utc("2026-10-26T08:00:00Z");
    return t;
}

// Four kept topics against the default budget of 180 minutes, in program order: an urgent one of
// 60 minutes, 90 minutes, 45 minutes (does not fit: next week) and 30 minutes (fits the rest).
// This week: 0, 1, 3; next week: 2.
inline QList<Topic> fourKept()
{
    Topic urgent = kept(QStringLiteral("Faille dans OpenSSL 3.4"), 9, 60);
    urgent.kind = QStringLiteral("faille");
    Topic qt = kept(QStringLiteral("Qt 6.8 : nouveau moteur QML"), 8, 90);
    qt.gallery = Gallery::suggestion;
    Topic pg = kept(QStringLiteral("PostgreSQL 17 et le JSON"), 7, 45);
    pg.gallery = Gallery::list;
    Topic rust = kept(QStringLiteral("Rust 2024 stabilisé"), 6, 30);
    rust.gallery = Gallery::surface;
    rust.project.reset();
    return {urgent, qt, pg, rust};
}

// A screen shown off the screen at the content area's size, with the keyboard.
template <typename Screen, typename... Args>
std::unique_ptr<Screen> shownScreen(Args &&...args)
{
    auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
    showAtContentSize(*screen);
    return screen;
}

// The four kept topics of `fourKept()` on a test context, and the program screen over them.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        offline(ctx);
        topics = fourKept();
        ctx.addTopics(topics);
    }

    std::unique_ptr<ui::program::ProgramScreen> shown() { return shownScreen<ui::program::ProgramScreen>(ctx); }
    Topic stored(int i) const { return *ctx.topics.topic(topics[i].id); }
    QUuid id(int i) const { return topics[i].id; }

    TestContext ctx;
    QList<Topic> topics;
};

} // namespace pelko::test

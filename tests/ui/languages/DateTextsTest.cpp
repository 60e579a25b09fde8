// Texts built around a date read as the language writes them: Japanese and Chinese put no space
// between a date and the word that follows it.

#include "support/InterfaceLanguage.h"
#include "support/TempHome.h"
#include "ui/main/SectionHeader.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(DateTexts, TheLastSearchKickerJoinsTheDateAsTheLanguageWrites)
{
    // A Tuesday, at noon in Paris.
    const QDateTime date = test::utc("2026-12-15T11:00:00Z");
    const struct {
        const char *code;
        const char *kicker;
    } cases[] = {
        {"fr", "Fouille du mardi 15 décembre"},
        {"ja", "12月15日火曜日の探索"},
        {"zh-Hans", "12月15日星期二的搜索"},
    };
    for (const auto &c : cases) {
        const test::InterfaceLanguage language(QString::fromUtf8(c.code));
        ASSERT_TRUE(language.loaded()) << c.code;
        EXPECT_EQ(ui::main::HeaderContent::lastSearchKicker(date), QString::fromUtf8(c.kicker)) << c.code;
    }
}

} // namespace
} // namespace pelko

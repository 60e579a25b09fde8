/*
 * Checks the list of interface languages, how one is picked, where its translation table lies and
 * how its weekdays are named. The functions are called directly with plain values. Only the
 * current language is state: it belongs to the whole process, so the test that changes it puts it
 * back. The weekday test walks the offered list, so a language added there needs a row in its
 * table too.
 */
#include "judging/AppLanguage.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace pelko {
namespace {

TEST(AppLanguage, OffersTheTenLanguagesInOrderWithTheirOwnNames)
{
    // List equality covers order, codes and names at once, so moving a language fails as surely as
    // renaming one.
    const QList<AppLanguage::Option> expected{
        {"fr", "Français"},   {"en", "English"},  {"es", "Español"},
        {"de", "Deutsch"},    {"it", "Italiano"}, {"pt-BR", "Português (Brasil)"},
        {"nl", "Nederlands"}, {"ja", "日本語"},   {"zh-Hans", "简体中文"},
        {"ko", "한국어"},
    };
    EXPECT_EQ(AppLanguage::options(), expected);
}

TEST(AppLanguage, CurrentIsFrenchUntilSetAndFollowsWhatStartLoaded)
{
    const QString saved = AppLanguage::current();
    // An empty code stands for "not set", which reads back as French.
    AppLanguage::setCurrent(QString());
    EXPECT_EQ(AppLanguage::current(), "fr");
    AppLanguage::setCurrent("de");
    EXPECT_EQ(AppLanguage::current(), "de");
    AppLanguage::setCurrent(saved);
}

// One row of the table below: no value in chosen means that the person made no choice, and name is
// printed when the row fails.
struct ResolveCase {
    const char *name;
    std::optional<QString> chosen;
    QStringList system;
    QStringList shipped;
    QString expected;
};

TEST(AppLanguage, ResolveTakesTheChoiceThenTheSystemsLanguagesThenFrench)
{
    const QStringList shipped{"fr", "en", "de", "pt-BR", "zh-Hans"};
    // With "ja-JP", "ko", "de-AT", "en" the first two match nothing shipped, then "de-AT" falls
    // back to "de" before "en" is looked at.
    const ResolveCase cases[] = {
        {"choice shipped", QString("en"), {"de-DE", "de"}, shipped, "en"},
        {"choice French", QString("fr"), {"en-US"}, shipped, "fr"},
        {"choice not shipped falls to the system", QString("ja"), {"de-DE", "de"}, shipped, "de"},
        {"no choice, system exact", std::nullopt, {"pt-BR"}, shipped, "pt-BR"},
        {"no choice, system by language", std::nullopt, {"en-GB"}, shipped, "en"},
        {"underscore form", std::nullopt, {"pt_BR"}, shipped, "pt-BR"},
        {"simplified Chinese from the region", std::nullopt, {"zh-CN"}, shipped, "zh-Hans"},
        {"first shipped of the system's list", std::nullopt, {"ja-JP", "ko", "de-AT", "en"}, shipped, "de"},
        {"French in the system list", std::nullopt, {"fr-CA", "en"}, shipped, "fr"},
        {"nothing shipped matches", std::nullopt, {"ja-JP", "ko-KR"}, shipped, "fr"},
        {"empty system list", std::nullopt, {}, shipped, "fr"},
        {"only French shipped", QString("en"), {"en-US"}, {"fr"}, "fr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppLanguage::resolve(c.chosen, c.system, c.shipped), c.expected) << c.name;
}

TEST(AppLanguage, TablePathNamesTheCompiledResource)
{
    EXPECT_EQ(AppLanguage::tablePath("en"), ":/i18n/pelko_en.qm");
    // The hyphen of a code becomes an underscore in the file name.
    EXPECT_EQ(AppLanguage::tablePath("pt-BR"), ":/i18n/pelko_pt_BR.qm");
    EXPECT_EQ(AppLanguage::tablePath("zh-Hans"), ":/i18n/pelko_zh_Hans.qm");
}

TEST(AppLanguage, WeekdaysAreMondayFirstWithVeryShortNamesInEveryOfferedLanguage)
{
    const QHash<QString, QStringList> symbols{
        {"fr", {"L", "M", "M", "J", "V", "S", "D"}},
        {"en", {"M", "T", "W", "T", "F", "S", "S"}},
        {"de", {"M", "D", "M", "D", "F", "S", "S"}},
        {"es", {"L", "M", "X", "J", "V", "S", "D"}},
        {"it", {"L", "M", "M", "G", "V", "S", "D"}},
        {"pt-BR", {"S", "T", "Q", "Q", "S", "S", "D"}},
        {"nl", {"M", "D", "W", "D", "V", "Z", "Z"}},
        {"ja", {"月", "火", "水", "木", "金", "土", "日"}},
        {"zh-Hans", {"一", "二", "三", "四", "五", "六", "日"}},
        {"ko", {"월", "화", "수", "목", "금", "토", "일"}},
    };
    // Sunday is 1 and Monday 2, so a week that begins on Monday ends with 1.
    const QList<int> numbers{2, 3, 4, 5, 6, 7, 1};
    for (const auto &option : AppLanguage::options()) {
        const auto days = AppLanguage::weekdays(option.code);
        // Stops here on a short list, since the loop below indexes seven days.
        ASSERT_EQ(days.size(), 7) << option.code.toStdString();
        QStringList names;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(days[i].first, numbers[i]) << option.code.toStdString();
            names << days[i].second;
        }
        // A language without a row yields an empty list here and fails.
        EXPECT_EQ(names, symbols.value(option.code)) << option.code.toStdString();
    }
    // Whatever the code, seven pairs in the same order.
    const auto unknown = AppLanguage::weekdays("xx");
    ASSERT_EQ(unknown.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(unknown[i].first, numbers[i]);
}

} // namespace
} // namespace pelko

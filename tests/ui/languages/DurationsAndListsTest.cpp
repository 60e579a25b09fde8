// Durations and lists in the ten languages: an hours-and-minutes duration says its minutes' unit
// in every language but French (where "1 h 5" is the written form), the one the language's
// minutes alone take; items in a line are joined with the language's own separator.

#include "model/DurationText.h"
#include "model/ListText.h"
#include "support/InterfaceLanguage.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct Language {
    const char *code;
    const char *separator;
};

const Language kLanguages[] = {{"fr", ", "},    {"en", ", "}, {"es", ", "}, {"de", ", "},      {"it", ", "},
                               {"pt-BR", ", "}, {"nl", ", "}, {"ja", "、"}, {"zh-Hans", "、"}, {"ko", ", "}};

class DurationsAndLists : public testing::TestWithParam<Language> {};

TEST_P(DurationsAndLists, DurationsSayTheirMinutesAndListsTheLanguagesSeparator)
{
    test::InterfaceLanguage language(QString::fromLatin1(GetParam().code));
    ASSERT_TRUE(language.loaded());
    // The minutes' unit, as the language writes 45 minutes alone ("45 Min." → "Min.").
    const QString minutes = durationText(45);
    ASSERT_TRUE(minutes.contains(QStringLiteral("45")));
    const QString unit = QString(minutes).remove(QStringLiteral("45")).trimmed();
    ASSERT_FALSE(unit.isEmpty());
    const QString both = durationText(6 * 60 + 45);
    EXPECT_TRUE(both.contains(QStringLiteral("6")) && both.contains(QStringLiteral("45"))) << both.toStdString();
    if (QLatin1String(GetParam().code) == QLatin1String("fr"))
        EXPECT_EQ(both, QStringLiteral("6 h 45"));
    else
        EXPECT_TRUE(both.trimmed().endsWith(unit)) << both.toStdString() << " lacks " << unit.toStdString();

    EXPECT_EQ(listText({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
              QStringLiteral("A%1B%1C").arg(QString::fromUtf8(GetParam().separator)));
}

INSTANTIATE_TEST_SUITE_P(Languages, DurationsAndLists, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language> &tested) {
                             QString name = QString::fromLatin1(tested.param.code);
                             name.remove(QLatin1Char('-'));
                             return name.toStdString();
                         });

} // namespace
} // namespace pelko

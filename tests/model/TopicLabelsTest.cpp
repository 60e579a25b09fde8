/*
 * Pins the French texts that topics, tiers, galleries, shortcuts and dates show, mostly by running
 * tables of cases through one call and comparing the result. With no translator installed the
 * labels come out in French, and the date expectations also need a French default QLocale when
 * each test starts. The default locale and the installed translators are shared by the whole
 * process, so a test that changes one collects its strings, puts the old state back, and only then
 * compares. In the tables a null pointer means an absent value, which is kept distinct from an
 * empty string.
 */
#include "model/DateText.h"
#include "model/Shortcut.h"
#include "model/Topic.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace pelko;
using Level = Judgment::Urgency::Level;

namespace {

Topic topic(qint64 score, std::optional<QString> kind = std::nullopt, std::optional<Level> level = std::nullopt,
            std::optional<ReadLevel> readLevel = std::nullopt)
{
    Topic t;
    t.score = score;
    t.kind = std::move(kind);
    // Without a level the urgency stays unset, which is a different input from an urgency whose
    // level is Level::none; the table below uses both.
    if (level)
        t.urgency = Judgment::Urgency{*level, std::nullopt, std::nullopt};
    t.readLevel = readLevel;
    return t;
}

// Null becomes nullopt while "" becomes a present but empty string. Used on both inputs and
// expectations, it lets a table tell "no label" from "empty label".
std::optional<QString> text(const char *utf8)
{
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(TopicLabels, UrgencyAndTier)
{
    struct Case {
        const char *what;
        Topic topic;
        // Kept apart from the tier because the two can differ: an urgent topic with
        // ReadLevel::none is still urgent but is placed in Tier::toDig.
        bool urgent;
        Tier tier;
    };
    // Two routes lead to urgency: Level::now at whatever score (here 2), or a kind that is exactly
    // "faille" or "casse" with a score of 9. At 8, with a capital, or inside a longer phrase,
    // "faille" does not count, and Level::none does not cancel it. Otherwise the score decides: 8
    // and up is veryRelevant, 6 and 7 are relevant, 5 and below worthKnowing. Scores such as -1
    // and 12 fall into the end tiers instead of being refused.
    const Case cases[] = {
        {"security kind alone", topic(10, "security", std::nullopt, ReadLevel::full), false, Tier::veryRelevant},
        {"faille at 9", topic(9, "faille"), true, Tier::urgent},
        {"faille unread", topic(9, "faille", std::nullopt, ReadLevel::none), true, Tier::toDig},
        {"casse at 9", topic(9, "casse", std::nullopt, ReadLevel::meta), true, Tier::urgent},
        {"faille among words", topic(9, "une faille critique"), false, Tier::veryRelevant},
        {"capitalised Faille", topic(10, "Faille"), false, Tier::veryRelevant},
        {"faille below 9", topic(8, "faille"), false, Tier::veryRelevant},
        {"faille with level none", topic(9, "faille", Level::none), true, Tier::urgent},
        {"now at 2", topic(2, std::nullopt, Level::now), true, Tier::urgent},
        {"now unread", topic(2, std::nullopt, Level::now, ReadLevel::none), true, Tier::toDig},
        {"before at 9", topic(9, std::nullopt, Level::before), false, Tier::veryRelevant},
        {"no kind at 10", topic(10), false, Tier::veryRelevant},
        {"8", topic(8), false, Tier::veryRelevant},
        {"7", topic(7), false, Tier::relevant},
        {"6", topic(6), false, Tier::relevant},
        {"5", topic(5), false, Tier::worthKnowing},
        {"-1", topic(-1), false, Tier::worthKnowing},
        {"12", topic(12), false, Tier::veryRelevant},
        {"seen text", topic(3, std::nullopt, std::nullopt, ReadLevel::seen), false, Tier::worthKnowing},
    };
    for (const Case &c : cases) {
        // Every case fails on the same source line, so the trace is what tells which row broke.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.topic.isUrgent(), c.urgent);
        EXPECT_EQ(c.topic.tier(), c.tier);
    }
}

TEST(TopicLabels, TiersInOrderWithLabels)
{
    struct Case {
        // The integer behind each tier is fixed here in both directions, so inserting or
        // reordering enumerators breaks this table even when the labels stay right.
        int number;
        Tier tier;
        const char *singular;
        const char *plural;
    };
    const Case cases[] = {
        {0, Tier::urgent, "Urgent", "Urgent"},          {1, Tier::veryRelevant, "Très pertinent", "Très pertinents"},
        {2, Tier::relevant, "Pertinent", "Pertinents"}, {3, Tier::worthKnowing, "À connaître", "À connaître"},
        {4, Tier::toDig, "À creuser", "À creuser"},
    };
    // Collected from the table so that allTiers() must return exactly these tiers, in the order of
    // their numbers.
    QList<Tier> order;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(tierFromInt(c.number), c.tier);
        EXPECT_EQ(static_cast<int>(c.tier), c.number);
        EXPECT_EQ(tierLabel(c.tier), QString::fromUtf8(c.singular));
        EXPECT_EQ(tierPluralLabel(c.tier), QString::fromUtf8(c.plural));
        order.append(c.tier);
    }
    EXPECT_EQ(allTiers(), order);
    EXPECT_LT(Tier::urgent, Tier::toDig);
    // -1 and 5 sit just outside the valid range 0 to 4; they must give no tier, not the nearest
    // one.
    for (int outside : {-1, 5, 100})
        EXPECT_EQ(tierFromInt(outside), std::nullopt);
}

TEST(TopicLabels, UrgencyLabel)
{
    struct Case {
        std::optional<Level> level;
        const char *date;
        const char *reason;
        const char *label; // nullptr: no label
    };
    // For Level::before a complete date wins over the reason; "2026-11" or "bientôt" names no day,
    // so the reason is used with its first letter capitalised, and "Urgent" is the last resort.
    // Level::now ignores the date and goes straight to the reason. An empty reason counts as
    // present, so it gives an empty label and not "Urgent". Level::none gives no label even when
    // date and reason are filled in.
    const Case cases[] = {
        {std::nullopt, nullptr, nullptr, nullptr},
        {Level::none, "2026-11-02", "raison", nullptr},
        {Level::before, "2026-11-02", "fin du support", "Avant le 2 nov."},
        {Level::before, "2026-10-26", nullptr, "Avant le 26 oct."},
        {Level::before, "2026-11", "fin du support", "Fin du support"},
        {Level::before, "bientôt", "fin du support", "Fin du support"},
        {Level::before, "bientôt", nullptr, "Urgent"},
        {Level::before, nullptr, nullptr, "Urgent"},
        {Level::now, "2026-11-02", "écrasement possible", "Écrasement possible"},
        {Level::now, nullptr, "", ""},
        {Level::now, nullptr, nullptr, "Urgent"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label ? c.label : "none");
        Topic t;
        if (c.level)
            t.urgency = Judgment::Urgency{*c.level, text(c.date), text(c.reason)};
        // Compares optionals, so a null expected label demands nullopt and would not accept an
        // empty string.
        EXPECT_EQ(t.urgencyLabel(), text(c.label));
    }
}

TEST(TopicLabels, PublishedLabel)
{
    // Only a full year-month-day date gives a label; a month alone or a day-first date gives none.
    // The day is written without a leading zero: "2026-05-01" becomes "1 mai".
    const std::pair<const char *, const char *> cases[] = {
        {"2026-10-25", "Publié le 25 octobre"},
        {"2026-05-01", "Publié le 1 mai"},
        {"25/10/2026", nullptr},
        {"2026-10", nullptr},
        {nullptr, nullptr},
    };
    for (const auto &[published, label] : cases) {
        SCOPED_TRACE(published ? published : "absent");
        Topic t;
        t.publishedOn = text(published);
        EXPECT_EQ(t.publishedLabel(), text(label));
    }
}

TEST(TopicLabels, SourceLabel)
{
    const std::pair<const char *, const char *> cases[] = {
        {"https://www.qt.io/blog/qt-6-8", "qt.io"},
        {"https://blog.www.example.com/a", "blog.example.com"},
        {"https://github.com/qt/qtbase", "GitHub · qt/qtbase"},
        {"https://github.com/qt/qtbase/releases/tag/v6.8.0", "GitHub · qt/qtbase"},
        {"https://www.github.com/qt/qtbase/", "GitHub · qt/qtbase"},
        {"https://raw.githubusercontent.com/qt/qtbase/dev/README.md", "GitHub · qt/qtbase"},
        {"https://github.com/", "GitHub"},
        {"https://github.com/qt", "GitHub"},
        {"https://notgithub.com/qt/qtbase", "notgithub.com"},
        {"mailto:someone@example.org", "Source"},
    };
    for (const auto &[url, label] : cases) {
        SCOPED_TRACE(url);
        Topic t;
        // The second source is there to show that the first one decides; were it used, each row
        // would read "other.org".
        t.sources = {{QStringLiteral("page"), QUrl(QString::fromUtf8(url))},
                     {QStringLiteral("autre"), QUrl(QStringLiteral("https://other.org/"))}};
        EXPECT_EQ(t.sourceLabel(), QString::fromUtf8(label));
    }
    EXPECT_EQ(Topic().sourceLabel(), QStringLiteral("Source"));
}

TEST(TopicLabels, KindLabel)
{
    // Matching is exact, so "Video" finds nothing while "video" does, and unknown or empty kinds
    // give no label. "faille" and "security" share one label but not one behaviour: in the urgency
    // table only "faille" makes a topic urgent.
    const std::pair<const char *, const char *> cases[] = {
        {"faille", "Sécurité"},
        {"casse", "Changement cassant"},
        {"dépréciation", "À migrer"},
        {"gain", "Amélioration"},
        {"nouvelle API", "Nouvelle API"},
        {"outillage", "Outillage"},
        {"article", "Article"},
        {"video", "Vidéo"},
        {"tool", "Outil"},
        {"package", "Package"},
        {"product", "Produit"},
        {"discussion", "Discussion"},
        {"announcement", "Annonce"},
        {"security", "Sécurité"},
        {"Video", nullptr},
        {"tutorial", nullptr},
        {"", nullptr},
    };
    for (const auto &[kind, label] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Topic::kindLabel(text(kind)), text(label));
    }
    EXPECT_EQ(Topic::kindLabel(std::nullopt), std::nullopt);
}

TEST(TopicLabels, ContextLine)
{
    struct Case {
        Gallery gallery;
        const char *project;
        const char *interest;
        const char *line;
    };
    // The project takes precedence over the interest. For a stack topic it stands alone, while
    // suggestions and lists put the gallery title before it. A suggestion without a project shows
    // its interest bare, and a surface topic ignores the interest.
    const Case cases[] = {
        {Gallery::stack, "Kovalo", "Rust", "Kovalo"},
        {Gallery::stack, nullptr, "Rust", "Ta stack"},
        {Gallery::suggestion, nullptr, "Rust", "Rust"},
        {Gallery::suggestion, "Kovalo", "Rust", "Suggestion · Kovalo"},
        {Gallery::suggestion, nullptr, nullptr, "Suggestion"},
        {Gallery::list, "Kovalo", nullptr, "Ta liste · Kovalo"},
        {Gallery::surface, nullptr, "Rust", "En surface"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Topic t;
        t.gallery = c.gallery;
        t.project = text(c.project);
        t.interest = text(c.interest);
        EXPECT_EQ(t.contextLine(), QString::fromUtf8(c.line));
    }
}

TEST(TopicLabels, WorthAndReasonTags)
{
    EXPECT_EQ(worthLabel(Worth::meh), QStringLiteral("Bof"));
    EXPECT_EQ(worthLabel(Worth::useful), QStringLiteral("Utile"));
    EXPECT_EQ(worthLabel(Worth::gem), QStringLiteral("Pépite"));
    const QStringList tags = Correction::reasonTags();
    EXPECT_EQ(
        tags,
        (QStringList{QStringLiteral("trop général"), QStringLiteral("déjà vu"), QStringLiteral("hors de mon domaine"),
                     QStringLiteral("plus important que ça"), QStringLiteral("pas fiable")}));
    // In French each tag is its own label, because the tag is also the text that gets translated;
    // the English test at the end shows one of them changing.
    for (const QString &tag : tags)
        EXPECT_EQ(Correction::tagLabel(tag), tag);
    // Text that only resembles a known tag is returned untouched: neither case nor punctuation is
    // normalised to find "trop général".
    EXPECT_EQ(Correction::tagLabel(QStringLiteral("Trop Général !")), QStringLiteral("Trop Général !"));
}

TEST(Gallery, TextsTitlesAndOrder)
{
    EXPECT_EQ(allValues<Gallery>(),
              (QList<Gallery>{Gallery::stack, Gallery::suggestion, Gallery::list, Gallery::surface}));
    // The JSON text is an identifier separate from the title on screen: suggestion is stored in
    // lower case, and decoding refuses "Suggestion" as well as a number. Changing a title must
    // therefore leave the stored text alone.
    EXPECT_EQ(encodeJson(Gallery::suggestion), QJsonValue(QStringLiteral("suggestion")));
    EXPECT_EQ(*decodeJson<Gallery>(QStringLiteral("surface")), Gallery::surface);
    EXPECT_FALSE(decodeJson<Gallery>(QStringLiteral("Suggestion")).ok());
    EXPECT_FALSE(decodeJson<Gallery>(QJsonValue(1)).ok());
    EXPECT_EQ(galleryTitle(Gallery::stack), QStringLiteral("Ta stack"));
    EXPECT_EQ(galleryTitle(Gallery::suggestion), QStringLiteral("Suggestion"));
    EXPECT_EQ(galleryTitle(Gallery::list), QStringLiteral("Ta liste"));
    EXPECT_EQ(galleryTitle(Gallery::surface), QStringLiteral("En surface"));
}

TEST(Shortcut, DefaultJsonAndDisplay)
{
    const Shortcut &fallback = Shortcut::defaultShortcut();
    EXPECT_EQ(fallback.keyCode, 0x20u);
    EXPECT_EQ(fallback.modifiers, Shortcut::Control | Shortcut::Alt);
    EXPECT_EQ(fallback.key, QStringLiteral("Espace"));

    // The same shortcut as the default in stored form: 32 is 0x20 and 6144 is the value of Control
    // | Alt.
    const QJsonObject json = QJsonDocument::fromJson(R"({"keyCode": 32, "modifiers": 6144, "key": "Espace"})").object();
    const Decoded<Shortcut> decoded = Shortcut::fromJson(json);
    // Stops the test on failure, since the next line dereferences the decoded value.
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(*decoded, fallback);
    // Object equality covers all members, so writing an extra field or dropping one fails here.
    EXPECT_EQ(fallback.toJson(), json);

    // One defect per row: a missing key, a key code given as text, a negative modifier mask, and
    // 4294967296, which is 2^32 and so one more than 32 unsigned bits can hold. Each must be
    // refused, not defaulted or wrapped around.
    for (const char *bad :
         {R"({"keyCode": 32, "modifiers": 6144})", R"({"keyCode": "32", "modifiers": 6144, "key": "Espace"})",
          R"({"keyCode": 32, "modifiers": -1, "key": "Espace"})",
          R"({"keyCode": 4294967296, "modifiers": 6144, "key": "Espace"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Shortcut::fromJson(QJsonDocument::fromJson(bad).object()).ok());
    }
    const Shortcut other{0x6b, Shortcut::Super | Shortcut::Shift | Shortcut::Control, QStringLiteral("K")};
    EXPECT_NE(other, fallback);
    // Equality includes the displayed key name, so two shortcuts with the same code and modifiers
    // still differ when only that text does.
    Shortcut relabelled = fallback;
    relabelled.key = QStringLiteral("Space");
    EXPECT_NE(relabelled, fallback);
}

TEST(DateText, TimeOfDay)
{
    const QDateTime morning = test::utc("2026-10-26T07:05:00Z"); // 8:05 in Paris (winter time)
    const QDateTime evening = test::utc("2026-07-01T15:30:00Z"); // 17:30 in Paris (summer time)
    EXPECT_EQ(dateText::timeLabel(morning), QStringLiteral("8:05"));
    EXPECT_EQ(dateText::timeLabel(evening), QStringLiteral("17:30"));
    // An explicit zone replaces the Paris time expected from the one-argument calls: the same
    // instant reads 7:05 instead of 8:05. The hour has no leading zero in either case.
    EXPECT_EQ(dateText::timeLabel(morning, QTimeZone("UTC")), QStringLiteral("7:05"));
    EXPECT_EQ(dateText::dayMonthShort(morning), QStringLiteral("26 oct."));
    EXPECT_EQ(dateText::dayMonthLong(morning), QStringLiteral("26 octobre"));

    // A default-constructed QLocale copies the current default, so this must come before
    // setDefault to have something to restore.
    const QLocale french;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString twelveHour = dateText::timeLabel(evening);
    const QString shortDay = dateText::dayMonthShort(morning);
    QLocale::setDefault(french);
    // Only the two ends are checked, because the space character before PM depends on the version
    // of the locale data.
    EXPECT_TRUE(twelveHour.startsWith(QStringLiteral("5:30"))) << twelveHour.toStdString();
    EXPECT_TRUE(twelveHour.endsWith(QStringLiteral("PM"))) << twelveHour.toStdString();
    EXPECT_EQ(shortDay, QStringLiteral("Oct 26"));
}

// Day and month as each interface language writes them: French exactly as ever, the others in
// their own order, punctuation and characters (never French's "26 Oktober" or "26 10月").
TEST(DateText, DayAndMonthInTheInterfaceLanguage)
{
    struct Case {
        const char *code;
        const char *shortDay;
        const char *longDay;
        // Not derivable by putting the weekday in front of longDay: German adds a comma, and
        // Japanese, Korean and Chinese put the weekday last.
        const char *withWeekday;
    };
    const Case cases[] = {
        {"fr", "26 oct.", "26 octobre", "lundi 26 octobre"},
        {"fr-CA", "26 oct.", "26 octobre", "lundi 26 octobre"},
        {"de", "26. Okt.", "26. Oktober", "Montag, 26. Oktober"},
        {"ja", "10月26日", "10月26日", "10月26日月曜日"},
        {"ko", "10월 26일", "10월 26일", "10월 26일 월요일"},
        {"zh-Hans", "10月26日", "10月26日", "10月26日星期一"},
        {"en", "Oct 26", "October 26", "Monday, October 26"},
        {"en-GB", "26 Oct", "26 October", "Monday, 26 October"},
        {"es", "26 de oct", "26 de octubre", "lunes, 26 de octubre"},
        {"pt-BR", "26 de out.", "26 de outubro", "segunda-feira, 26 de outubro"},
        {"nl", "26 okt.", "26 oktober", "maandag 26 oktober"},
    };
    const QDateTime morning = test::utc("2026-10-26T07:05:00Z");
    const QLocale before;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const QLocale locale(QString::fromLatin1(c.code));
        QLocale::setDefault(locale);
        // Both calls take no locale and read the default, so they must run between the two
        // setDefault calls. The default is restored before the checks, so later tests do not
        // inherit the row's language.
        const QString shortDay = dateText::dayMonthShort(morning);
        const QString longDay = dateText::dayMonthLong(morning);
        QLocale::setDefault(before);
        EXPECT_EQ(shortDay, QString::fromUtf8(c.shortDay));
        EXPECT_EQ(longDay, QString::fromUtf8(c.longDay));
        // This call names its locale, so it works after the default is restored. The pattern is
        // built for the locale and then formatted by the same one; mixing two would combine one
        // language's order with another's words. The date is the 26th in both UTC and Paris.
        EXPECT_EQ(locale.toString(morning.date(), dateText::dayMonthPattern(locale, true, false)),
                  QString::fromUtf8(c.withWeekday));
    }
}

TEST(TopicLabels, EnglishStringTableCoversTheLabels)
{
    QTranslator english;
    // Without the table there is nothing to install, so the test ends here, before any shared
    // state has changed.
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/pelko_en.qm")));
    QCoreApplication::installTranslator(&english);
    Topic t;
    t.urgency = Judgment::Urgency{Level::now, std::nullopt, std::nullopt};
    // All labels are fetched while the translator is installed, since the lookup happens at call
    // time. The two dereferences rely on "faille" having a label and on Level::now giving one even
    // without a reason.
    const QStringList shown{tierLabel(Tier::veryRelevant),
                            tierPluralLabel(Tier::veryRelevant),
                            tierPluralLabel(Tier::urgent),
                            *Topic::kindLabel(QStringLiteral("faille")),
                            *t.urgencyLabel(),
                            worthLabel(Worth::gem),
                            Correction::tagLabel(QStringLiteral("déjà vu")),
                            galleryTitle(Gallery::list),
                            Shortcut::spaceLabel()};
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Very relevant"), QStringLiteral("Very relevant"), QStringLiteral("Urgent"),
                           QStringLiteral("Security"), QStringLiteral("Urgent"), QStringLiteral("Gem"),
                           QStringLiteral("already seen"), QStringLiteral("Your list"), QStringLiteral("Space")}));
    // Back to French once the translator is gone, so the label must not have been cached in
    // English.
    EXPECT_EQ(tierLabel(Tier::veryRelevant), QStringLiteral("Très pertinent"));
}

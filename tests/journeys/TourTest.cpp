// The tour: every section of the main window as a person with a few weeks of use sees it, the
// next-search panel, the capture window, the share sheet and both widgets, then the first run's
// steps, from the real programs on the test desktop (1280×800, a panel along the top, French), in
// light and dark, written under build/screenshots/tour-live/.
// PELKO_TOUR_SCREEN ("1180x740") and PELKO_TOUR_LANGUAGE ("de", "pt-BR") take the tour on another
// screen or in another interface language; its pictures then go to a folder of their own
// (tour-live/de-1280x800/).

#include "Hearing.h"
#include "Journey.h"

#include "model/PrioritySite.h"
#include "support/AccessibilityEvents.h"
#include "support/AccessibilityRegistry.h"
#include "support/FakeAgentTool.h"
#include "support/Pictures.h"
#include "support/ProcessSignals.h"
#include "support/StringTables.h"
#include "support/Topics.h"
#include "support/XWindows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcessEnvironment>
#include <QRegion>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace pelko;
using namespace pelko::journeys;

namespace {

// A few weeks of use: topics to sort, a program, a reserve, things done and set aside.
QList<Topic> aFewWeeks()
{
    using S = TopicStatus;
    static const test::UsedTopic used[] = {
        {"Vite 6 change la résolution des modules", 9, S::inbox, 1, 20},
        {"Rust 1.90 : les closures asynchrones stabilisées", 8, S::inbox, 1, 25},
        {"Une faille dans un paquet de compression très utilisé", 9, S::inbox, 2, 10},
        {"Profiler une application Qt avec perf et hotspot", 7, S::inbox, 2, 30},
        {"Le vélo cargo électrique, retour après un an", 5, S::inbox, 3, 8},
        {"React 19 : ce qui casse dans les formulaires", 6, S::inbox, 3, 15},
        {"Migrer un projet CMake vers les presets", 8, S::program, 5, 40},
        {"Tokio 2 : le nouveau planificateur", 7, S::program, 6, 30},
        {"Écrire des tests de bout en bout sous Xvfb", 8, S::program, 6, 45},
        {"Les nouveautés de GCC 15 pour C++26", 6, S::reserve, 9, 20},
        {"Un éditeur de texte écrit en Zig", 5, S::reserve, 10, 10},
        {"Bien choisir sa base de données embarquée", 6, S::reserve, 12, 25},
        {"Qt 6.8 : les nouveautés de Qt Quick", 7, S::done, 14, 20},
        {"Comprendre les coroutines de C++20", 9, S::done, 15, 35},
        {"Cargo : les espaces de travail en pratique", 8, S::done, 17, 25},
        {"Mesurer la mémoire d’un processus Linux", 7, S::done, 19, 15},
        {"La sécurité des chaînes d’approvisionnement npm", 8, S::done, 21, 30},
        {"Un guide du format JSON Lines", 4, S::done, 22, 10},
        {"Vélotaf : aménager un garage", 3, S::dismissed, 8, 5},
        {"Un comparatif de claviers mécaniques", 2, S::dismissed, 9, 5},
    };
    return test::aFewWeeks(QDateTime::currentDateTimeUtc(), used);
}

struct Section {
    QString title;
    QString file;
};

const Section kSections[] = {{QStringLiteral("À trier"), QStringLiteral("inbox")},
                             {QStringLiteral("Programme"), QStringLiteral("program")},
                             {QStringLiteral("Réserve"), QStringLiteral("reserve")},
                             {QStringLiteral("Bibliothèque"), QStringLiteral("library")},
                             {QStringLiteral("Ton territoire"), QStringLiteral("territory")},
                             {QStringLiteral("Bilan"), QStringLiteral("report")}};

// The title each section's header shows, as its French text (a count comes before some, "%n").
const QString kSectionHeadings[] = {QStringLiteral("%n sujets à trier"), QStringLiteral("%n sujets au programme"),
                                    QStringLiteral("Réserve"),           QStringLiteral("Bibliothèque"),
                                    QStringLiteral("Ton territoire"),    QStringLiteral("Bilan")};

// The tour's screen and interface language: 1280×800 in French, unless the environment asks for
// others.
struct TourPlace {
    QSize screen{1280, 800};
    QString language = QStringLiteral("fr");

    static const TourPlace &current()
    {
        static const TourPlace place = [] {
            TourPlace p;
            const QStringList size = qEnvironmentVariable("PELKO_TOUR_SCREEN").split(u'x');
            if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
                p.screen = QSize(size[0].toInt(), size[1].toInt());
            if (const QString code = qEnvironmentVariable("PELKO_TOUR_LANGUAGE"); !code.isEmpty())
                p.language = code;
            return p;
        }();
        return place;
    }

    bool usual() const { return screen == QSize(1280, 800) && language == QLatin1String("fr"); }

    QString folder() const
    {
        const QString root = QStringLiteral(PELKO_BINARY_DIR "/screenshots/tour-live");
        return usual() ? root
                       : QStringLiteral("%1/%2-%3x%4").arg(root, language).arg(screen.width()).arg(screen.height());
    }

    // The desktop's locale for the language: its own country's region ("de" is German in Germany).
    test::DesktopOptions desktop() const
    {
        static const QHash<QString, QString> regions{
            {QStringLiteral("fr"), QStringLiteral("fr_FR")},      {QStringLiteral("en"), QStringLiteral("en_US")},
            {QStringLiteral("es"), QStringLiteral("es_ES")},      {QStringLiteral("de"), QStringLiteral("de_DE")},
            {QStringLiteral("it"), QStringLiteral("it_IT")},      {QStringLiteral("pt-BR"), QStringLiteral("pt_BR")},
            {QStringLiteral("nl"), QStringLiteral("nl_NL")},      {QStringLiteral("ja"), QStringLiteral("ja_JP")},
            {QStringLiteral("zh-Hans"), QStringLiteral("zh_CN")}, {QStringLiteral("ko"), QStringLiteral("ko_KR")}};
        test::DesktopOptions options;
        options.screen = screen;
        options.locale = regions.value(language, QStringLiteral("fr_FR")) + QStringLiteral(".UTF-8");
        return options;
    }

    // A French text of the interface as the tour's language has it (the plural form of a text
    // with a count); the French text itself in French or where the table has no finished
    // translation for it.
    QString say(const QString &french) const
    {
        if (language == QLatin1String("fr"))
            return french;
        static const test::StringTableFile table = test::readStringTable(test::sourceStringTable(language));
        for (const test::TableMessage &message : table.messages)
            if (message.source == french && message.type.isEmpty() && !message.translations.isEmpty())
                return message.translations.last();
        return french;
    }

    // A title as the tour's language has it, as a pattern its whole accessible name matches from
    // its start (a count "%n" any number, what follows a middle dot left free: "Bilan · décembre").
    QString titlePattern(const QString &french) const
    {
        QString pattern = QRegularExpression::escape(say(french));
        pattern.replace(QStringLiteral("\\%n"), QStringLiteral("\\d+"));
        return u'^' + pattern + QStringLiteral("( · .*)?$");
    }
};

// Whether two pictures of the screen differ by more than a blinking text cursor.
bool moved(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return true;
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (left[x] != right[x] && ++changed > 64)
                return true;
    }
    return false;
}

// The screen once it has not changed for most of a second (entrances and cross-fades over; a
// text cursor may blink), or after ten seconds of a screen that keeps moving (a mascot alive).
QImage settled(const Journey &journey)
{
    QImage picture = journey.desktop.grabScreen();
    QElapsedTimer still;
    still.start();
    (void)QTest::qWaitFor( // either way the picture is what shows now
        [&] {
            const QImage next = journey.desktop.grabScreen();
            if (moved(next, picture)) {
                picture = next;
                still.restart();
            }
            return still.elapsed() >= 800;
        },
        10'000);
    return picture;
}

void save(const Journey &journey, const QString &name, bool dark)
{
    const QImage picture = settled(journey);
    ASSERT_EQ(picture.size(), TourPlace::current().screen) << name.toStdString();
    // A screen with windows on it, not a blank or failed one.
    EXPECT_TRUE(test::showsDetail(picture)) << name.toStdString();
    const QString folder = TourPlace::current().folder();
    QDir().mkpath(folder);
    EXPECT_TRUE(
        picture.save(folder + u'/' + name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"))));
}

// The first shown object whose name starts with `prefix`.
std::optional<test::AccessibleNode> startingWith(test::AccessibleTree &tree, const QString &prefix)
{
    std::optional<test::AccessibleNode> found;
    (void)QTest::qWaitFor( // none found after the wait: nothing
        [&] {
            for (const test::AccessibleNode &node : tree.shown())
                if (node.name.startsWith(prefix)) {
                    found = node;
                    return true;
                }
            return false;
        },
        kWaitMs);
    return found;
}

} // namespace

class Tour : public ::testing::TestWithParam<bool> {};

TEST_P(Tour, EverySectionOfTheMainWindow)
{
    const bool dark = GetParam();
    const TourPlace &place = TourPlace::current();
    Journey journey(place.desktop());
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.home.write(QStringLiteral("code/atlas/package.json"),
                       R"({"dependencies": {"react": "^19.0.0", "vite": "^6.0.0"}})");
    journey.seedSettings([&](Preferences &preferences) {
        preferences.setOnboarded(true);
        preferences.setCalibrated(true);
        preferences.setAppearance(dark ? Preferences::Appearance::dark : Preferences::Appearance::light);
        preferences.setJob(QStringLiteral("développeuse"));
        preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Vélo cargo"), QStringLiteral("Qt")});
        preferences.setProjects(
            {{QStringLiteral("Atlas"), QUrl::fromLocalFile(journey.home.filePath(QStringLiteral("code/atlas")))}});
        preferences.setWeeklyMinutes(180);
    });
    journey.seedTopics(aFewWeeks());

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    ASSERT_TRUE(screen.waitFor(place.say(QStringLiteral("Rubriques")), {}, kWaitMs)) << screen.describe().toStdString();
    for (const Section &section : kSections) {
        SCOPED_TRACE(section.file.toStdString());
        const qsizetype mark = pelko->log().size();
        ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), place.say(section.title), {}, kWaitMs))
            << screen.describe().toStdString();
        if (section.file != QLatin1String("inbox")) { // the inbox shows from the start
            ASSERT_TRUE(pelko->waitForLog(("main window shows " + section.title).toUtf8(), kWaitMs, mark))
                << pelko->log().toStdString();
        }
        save(journey, section.file, dark);
    }

    // The next-search panel, from the sidebar's tile.
    const auto next = startingWith(screen, place.say(QStringLiteral("Prochaine fouille")));
    ASSERT_TRUE(next) << screen.describe().toStdString();
    ASSERT_TRUE(journey.desktop.click(next->centre()));
    ASSERT_TRUE(screen.waitFor(place.say(QStringLiteral("Fouiller maintenant")), {}, kWaitMs))
        << screen.describe().toStdString();
    save(journey, QStringLiteral("next-search"), dark);
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Escape")));

    // The capture window, from its key: an idea typed, its why still empty.
    // (The key may be pressed again: under load the first press can come before the key is
    // taken.)
    bool captureShown = false;
    for (int attempt = 0; attempt < 3 && !captureShown; ++attempt) {
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+alt+space")));
        captureShown =
            screen.waitFor(place.say(QStringLiteral("Colle, glisse ou tape une idée…")), {}, pelko::test::waitMs())
                .has_value();
    }
    ASSERT_TRUE(captureShown) << screen.describe().toStdString() << pelko->log().toStdString();
    ASSERT_TRUE(journey.desktop.type(QStringLiteral("Essayer Zig pour les scripts")));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(screen.waitFor(place.say(QStringLiteral("Pourquoi ?")), {}, kWaitMs))
        << screen.describe().toStdString();
    save(journey, QStringLiteral("capture"), dark);
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Escape")));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Escape")));

    // Both widgets on the desktop (the main window put away), then the share sheet over them.
    const auto main = journey.desktop.xdotool({"search", "--sync", "--onlyvisible", "--name", "^pelko$"});
    ASSERT_TRUE(main && !main->isEmpty());
    ASSERT_TRUE(journey.desktop.xdotool({"windowminimize", "--sync", main->split(u'\n').first()}));
    journey.site.serve(QStringLiteral("/partage"), test::readablePage("Un article partagé"));
    auto small = journey.start(widgetProgram(), {QStringLiteral("--family"), QStringLiteral("small")});
    auto medium = journey.start(widgetProgram(), {QStringLiteral("--family"), QStringLiteral("medium")});
    test::AccessibleTree mediumScreen = journey.desktop.accessible(medium->pid());
    ASSERT_TRUE(mediumScreen.waitFor(place.say(QStringLiteral("%1 à trier")).arg(6), {}, kWaitMs))
        << mediumScreen.describe().toStdString();
    save(journey, QStringLiteral("widgets"), dark);
    auto share = journey.start(shareProgram(), {journey.site.url(QStringLiteral("/partage")).toString()});
    test::AccessibleTree sheet = journey.desktop.accessible(share->pid());
    ASSERT_TRUE(sheet.waitFor(QStringLiteral("Un article partagé"), {}, kWaitMs)) << sheet.describe().toStdString();
    save(journey, QStringLiteral("share"), dark);
}

// The first run's steps: the agent, the ground with two interests, the first search under way
// (the agent held until its picture is taken), then ready.
TEST_P(Tour, TheFirstRun)
{
    const bool dark = GetParam();
    const TourPlace &place = TourPlace::current();
    Journey journey(place.desktop());
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.home.write(QStringLiteral("code/atlas/package.json"),
                       R"({"dependencies": {"react": "^19.0.0", "vite": "^6.0.0"}})");
    journey.site.serve(QStringLiteral("/p/rust"), test::readablePage("Rust 2.0 en approche"));
    journey.site.serve(QStringLiteral("/p/velo"), test::readablePage("Un vélo cargo pour la ville"));
    journey.home.write(QStringLiteral("agent/subjects.json"),
                       test::candidateAnswer(
                           {{QStringLiteral("Rust 2.0 en approche"),
                             journey.site.url(QStringLiteral("/p/rust")).toString(), QStringLiteral("Rust")},
                            {QStringLiteral("Un vélo cargo pour la ville"),
                             journey.site.url(QStringLiteral("/p/velo")).toString(), QStringLiteral("Velo cargo")}}));
    journey.seedSettings([&](Preferences &preferences) {
        preferences.setAppearance(dark ? Preferences::Appearance::dark : Preferences::Appearance::light);
    });
    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    ASSERT_TRUE(
        screen.waitFor(place.say(QStringLiteral("Continuer avec %1")).arg(QStringLiteral("Claude Code")), {}, kWaitMs))
        << screen.describe().toStdString();
    save(journey, QStringLiteral("first-run-agent"), dark);
    ASSERT_TRUE(journey.desktop.clickOn(
        pelko->pid(), place.say(QStringLiteral("Continuer avec %1")).arg(QStringLiteral("Claude Code"))));
    ASSERT_TRUE(
        journey.desktop.clickOn(pelko->pid(), place.say(QStringLiteral("Ajoute un sujet ou une envie…")), {}, kWaitMs))
        << screen.describe().toStdString();
    for (const QString &interest : {QStringLiteral("Rust"), QStringLiteral("Velo cargo")}) {
        ASSERT_TRUE(journey.desktop.type(interest));
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
        ASSERT_TRUE(screen.waitFor(interest, {}, kWaitMs)) << screen.describe().toStdString();
    }
    save(journey, QStringLiteral("first-run-ground"), dark);

    const QString pause = journey.home.write(QStringLiteral("agent/pause"), {});
    ASSERT_TRUE(
        journey.desktop.clickOn(pelko->pid(), place.say(QStringLiteral("Lancer la première fouille")), {}, kWaitMs));
    ASSERT_TRUE(screen.waitFor(place.say(QStringLiteral("Ensuite, je fouille seul chaque lundi à 8:00.")), {}, kWaitMs))
        << screen.describe().toStdString();
    save(journey, QStringLiteral("first-run-searching"), dark);
    ASSERT_TRUE(QFile::remove(pause));
    ASSERT_TRUE(
        startingWith(screen, place.say(QStringLiteral("Voir les %n sujets")).section(QStringLiteral("%n"), 0, 0)))
        << screen.describe().toStdString() << pelko->log().toStdString();
    save(journey, QStringLiteral("first-run-ready"), dark);
}

INSTANTIATE_TEST_SUITE_P(Appearances, Tour, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &tested) { return tested.param ? "dark" : "light"; });

namespace {

// A few weeks of use and a long library, to page through.
QList<Topic> aFewWeeksAndALongLibrary()
{
    QList<Topic> topics = aFewWeeks();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 40; ++i) {
        Topic t = test::topic(
            QStringLiteral("Lu il y a %1 jours : une version majeure change la façon de déployer").arg(i + 30),
            4 + i % 5, TopicStatus::done);
        t.triagedAt = now.addDays(-(i + 30));
        t.keptAt = t.triagedAt;
        t.doneAt = t.triagedAt;
        topics << t;
    }
    return topics;
}

// The pixels of two pictures of one size that differ, and where.
struct Difference {
    std::vector<bool> at;
    QRect area;
    qint64 count = 0;
};

// Two colours a person tells apart: more than two levels apart in a channel. (The backdrop drawn
// in place and drawn from the picture it keeps during a fade round a level apart here and there.)
bool plainlyApart(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 || std::abs(qBlue(a) - qBlue(b)) > 2;
}

Difference differenceOf(const QImage &a, const QImage &b)
{
    Difference d;
    d.at.assign(size_t(a.width()) * size_t(a.height()), false);
    if (a.size() != b.size()) {
        d.area = a.rect();
        d.count = qint64(a.width()) * a.height();
        return d;
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (plainlyApart(left[x], right[x])) {
                d.at[size_t(y) * size_t(a.width()) + size_t(x)] = true;
                d.area |= QRect(x, y, 1, 1);
                ++d.count;
            }
    }
    return d;
}

// What differs between a window's picture and the same window painted again whole, but the
// pixels of an animation (`alive`, one flag a pixel; empty: none), or nothing. A text cursor that
// blinked between the two pictures (a stroke at most 3 pixels wide), or one glyph drawn a shade
// apart (at most 12×18), is not a difference; a part a paint left out is, from a few pixels
// square up.
QRect staleArea(const QImage &shown, const QImage &whole, const std::vector<bool> &alive)
{
    const Difference d = differenceOf(shown, whole);
    if (d.at.size() != alive.size())
        return d.area;
    QRect area;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const size_t i = size_t(y) * size_t(shown.width()) + size_t(x);
            if (d.at[i] && !alive[i])
                area |= QRect(x, y, 1, 1);
        }
    const bool glyph = area.width() <= 12 && area.height() <= 18;
    const bool caret = area.width() <= 3 && area.height() <= 40;
    return caret || glyph ? QRect() : area;
}

// Pelko's main window on the test's desktop: its picture as the X server shows it, and a whole
// repaint asked of the program.
class WindowPictures {
public:
    WindowPictures(const Journey &journey, test::Program &pelko) : m_journey(journey), m_pelko(pelko) {}

    // The window compared from now on, by its title (the main window's "pelko" at first).
    void follow(const QByteArray &title) { m_title = title; }

    // The window's rectangle on the screen.
    QRect place() const
    {
        const auto window = m_journey.desktop.windows().shown(m_title);
        for (const auto &[id, rect] : m_journey.desktop.windows().mapped())
            if (id == window)
                return rect;
        return {};
    }

    // The window once its motion ended: grabbed until it stays the same for most of a second,
    // but for a small animation that keeps going (the mascot alive), whose pixels are noted and
    // left out of comparisons. Null after half a minute of a window that keeps moving.
    QImage still()
    {
        const QRect rect = place();
        QImage picture = m_journey.desktop.grabScreen().copy(rect);
        // An animation seen once is left out from then on (the mascot's slow breath may not
        // move during the wait of a step).
        if (m_alive.size() != size_t(picture.width()) * size_t(picture.height()))
            m_alive.assign(size_t(picture.width()) * size_t(picture.height()), false);
        QElapsedTimer quiet;
        quiet.start();
        QElapsedTimer overall;
        overall.start();
        while (quiet.elapsed() < 800) {
            if (overall.elapsed() > 30'000)
                return {};
            QTest::qWait(60);
            const QImage next = m_journey.desktop.grabScreen().copy(rect);
            const Difference d = differenceOf(picture, next);
            if (next.size() != picture.size()) {
                m_alive.assign(size_t(next.width()) * size_t(next.height()), false);
                quiet.restart();
            } else if (d.area.width() * d.area.height() > 80 * 80 && d.count > 2000) {
                // Something larger moves: wait again. (Two small animations far apart, the
                // sidebar's mascot and a panel's, span a large area with few pixels.)
                quiet.restart();
            } else {
                for (size_t i = 0; i < d.at.size(); ++i)
                    m_alive[i] = m_alive[i] || d.at[i];
            }
            picture = next;
        }
        return picture;
    }

    // The window painted again whole by the program, once it reached the screen.
    QImage repaintedWhole()
    {
        const int before = m_pelko.count("pelko: repaint: whole");
        if (!test::signalProcess(m_pelko.pid(), SIGUSR1))
            return {};
        if (!QTest::qWaitFor([&] { return m_pelko.count("pelko: repaint: whole") > before; }, kWaitMs))
            return {};
        return still();
    }

    // The pixels of the animations that keep going while nothing else moves (the sidebar's
    // mascot asleep, its "z" floating up): watched for two of the mascot's loops of four seconds
    // at least, and on until a few seconds bring no new one (at most twelve), so that every pixel
    // its loop moves is known before the first comparison, not only those a step's wait
    // happened to see move.
    void learnAnimations()
    {
        const QRect rect = place();
        QImage picture = m_journey.desktop.grabScreen().copy(rect);
        m_alive.assign(size_t(picture.width()) * size_t(picture.height()), false);
        QElapsedTimer quiet;
        quiet.start();
        QElapsedTimer overall;
        overall.start();
        while ((quiet.elapsed() < 3000 || overall.elapsed() < 8000) && overall.elapsed() < 12'000) {
            QTest::qWait(60);
            const QImage next = m_journey.desktop.grabScreen().copy(rect);
            const Difference d = differenceOf(picture, next);
            if (next.size() != picture.size() || d.area.width() * d.area.height() > 80 * 80) {
                m_alive.assign(size_t(next.width()) * size_t(next.height()), false);
                quiet.restart();
            } else {
                for (size_t i = 0; i < d.at.size(); ++i)
                    if (d.at[i] && !m_alive[i]) {
                        m_alive[i] = true;
                        quiet.restart();
                    }
            }
            picture = next;
        }
    }

    // What differs between the two pictures but where an animation still goes: near a pixel seen
    // moving, as the mascot's "z" drifts between the places a wait happened to catch it.
    QRect staleArea(const QImage &shown, const QImage &whole) const
    {
        constexpr int reach = 12;
        QRegion near;
        const int width = shown.width();
        for (size_t i = 0; i < m_alive.size(); ++i)
            if (m_alive[i])
                near +=
                    QRect(int(i % size_t(width)) - reach, int(i / size_t(width)) - reach, 2 * reach + 1, 2 * reach + 1);
        std::vector<bool> alive = m_alive;
        for (const QRect &r : near)
            for (int y = std::max(0, r.top()); y <= std::min(shown.height() - 1, r.bottom()); ++y)
                for (int x = std::max(0, r.left()); x <= std::min(width - 1, r.right()); ++x)
                    alive[size_t(y) * size_t(width) + size_t(x)] = true;
        return ::staleArea(shown, whole, alive);
    }

private:
    const Journey &m_journey;
    test::Program &m_pelko;
    QByteArray m_title = "pelko";
    std::vector<bool> m_alive;
};

} // namespace

// After each key of a walk through the sections (the inbox's arrows and its enlarged card, the
// shelves' arrows and paging keys), once the motion ended, the main window shows what it shows
// painted again whole: no part a paint left out (a shadow's box behind a card, a sliver under a
// row), with and without a compositor. Each step's picture goes to tour-live/repaint/<step>.png
// (repaint-bare/ without the compositor), and for a step that fails the whole repaint's beside it
// (<step>-whole.png).
class TourRepaint : public ::testing::TestWithParam<bool> {};

TEST_P(TourRepaint, EveryKeyLeavesTheWindowAsAWholeRepaintPaintsIt)
{
    const bool compositor = GetParam();
    const TourPlace &place = TourPlace::current();
    test::DesktopOptions options = place.desktop();
    options.compositor = compositor;
    Journey journey(options);
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedSettings([&](Preferences &preferences) {
        preferences.setOnboarded(true);
        preferences.setCalibrated(true);
        preferences.setAppearance(Preferences::Appearance::light);
        preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Qt")});
    });
    journey.seedTopics(aFewWeeksAndALongLibrary());
    // The motion a person has by default, and the repaint the check asks for.
    QProcessEnvironment env = journey.environment();
    env.insert(QStringLiteral("PELKO_REDUCE_MOTION"), QStringLiteral("0"));
    env.insert(QStringLiteral("PELKO_TRACE_REPAINT"), QStringLiteral("1"));
    test::Program pelko(pelkoProgram(), {}, env);
    ASSERT_TRUE(pelko.waitForLog("ready", kWaitMs)) << pelko.log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko.pid());
    ASSERT_TRUE(screen.waitFor(place.say(QStringLiteral("Rubriques")), {}, kWaitMs)) << screen.describe().toStdString();
    const QString folder = place.folder() + (compositor ? QStringLiteral("/repaint") : QStringLiteral("/repaint-bare"));
    QDir().mkpath(folder);

    struct Step {
        const char *keys;
        const char *name;
    };
    const Step steps[] = {
        {"Down", "inbox-down"},
        {"Down", "inbox-down-again"},
        {"Up", "inbox-up"},
        {"space", "inbox-enlarged"},
        {"Escape", "inbox-shrunk"},
        {"ctrl+2", "program"},
        {"Down", "program-down"},
        {"ctrl+3", "reserve"},
        {"Down", "reserve-down"},
        {"ctrl+4", "library"},
        {"Next", "library-page-down"},
        {"Next", "library-page-down-again"},
        {"Prior", "library-page-up"},
        {"Down", "library-down"},
        {"Prior", "library-page-up-again"},
        {"ctrl+5", "territory"},
        {"ctrl+6", "report"},
        {"ctrl+1", "inbox-again"},
        {"Down", "inbox-down-once-more"},
    };
    WindowPictures window(journey, pelko);
    window.learnAnimations();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(journey.desktop.key(QString::fromLatin1(step.keys)));
        const QImage shown = window.still();
        ASSERT_FALSE(shown.isNull()) << "the window kept moving";
        const QImage whole = window.repaintedWhole();
        ASSERT_FALSE(whole.isNull()) << pelko.log().toStdString();
        const QRect stale = window.staleArea(shown, whole);
        shown.save(folder + u'/' + QLatin1String(step.name) + QStringLiteral(".png"));
        if (!stale.isEmpty())
            whole.save(folder + u'/' + QLatin1String(step.name) + QStringLiteral("-whole.png"));
        EXPECT_TRUE(stale.isEmpty()) << "stale at " << stale.x() << "," << stale.y() << " " << stale.width() << "×"
                                     << stale.height() << " of the window";
    }
}

// The comparison the check makes, on pictures made here: a part left unpainted after a fade (the
// card's corner still half-way through its fade-in, small or large) is stale; a text cursor
// blinking, one glyph drawn a shade apart, or an animation's pixels, are not.
TEST(TourRepaintComparison, APartLeftUnpaintedAfterAFadeIsStaleACaretOrAGlyphIsNot)
{
    // A window's picture: its backdrop, a card with a title over it.
    const auto window = [](qreal cardOpacity) {
        QImage picture(600, 400, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient backdrop(0, 0, 600, 400);
        backdrop.setColorAt(0, QColor(250, 226, 214));
        backdrop.setColorAt(1, QColor(226, 224, 250));
        painter.fillRect(picture.rect(), backdrop);
        painter.setOpacity(cardOpacity);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 255, 255));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(120, 80, 360, 240), 18, 18);
        painter.setPen(QColor(30, 22, 34));
        QFont font;
        font.setPixelSize(22);
        painter.setFont(font);
        painter.drawText(QPointF(150, 130), QStringLiteral("Vite 6 change la résolution"));
        return picture;
    };
    const QImage whole = window(1.0);
    const QImage halfWay = window(0.5);
    const std::vector<bool> none(size_t(whole.width()) * size_t(whole.height()), false);
    // Parts of the card left as they were half-way through its fade-in.
    for (const QRect &left : {QRect(120, 80, 14, 14), QRect(118, 78, 20, 24), QRect(116, 76, 180, 110)}) {
        SCOPED_TRACE(left.width());
        QImage shown = whole;
        QPainter(&shown).drawImage(left.topLeft(), halfWay.copy(left));
        EXPECT_FALSE(staleArea(shown, whole, none).isEmpty());
    }
    // A caret drawn in one picture only.
    QImage caret = whole;
    QPainter(&caret).fillRect(QRect(460, 112, 2, 22), QColor(30, 22, 34));
    EXPECT_TRUE(staleArea(caret, whole, none).isEmpty());
    // One glyph's ink drawn a shade apart (its edges rounded otherwise).
    QImage glyph = whole;
    for (int y = 112; y < 130; ++y)
        for (int x = 150; x < 162; ++x)
            if (const QColor c = glyph.pixelColor(x, y); c.lightness() < 200)
                glyph.setPixelColor(x, y, QColor(c.red() + 6, c.green() + 6, c.blue() + 6));
    ASSERT_FALSE(differenceOf(glyph, whole).area.isEmpty());
    EXPECT_TRUE(staleArea(glyph, whole, none).isEmpty());
    // An animation's pixels, seen moving.
    QImage breathing = whole;
    QPainter(&breathing).fillRect(QRect(20, 330, 40, 40), QColor(240, 140, 60));
    std::vector<bool> alive = none;
    for (int y = 330; y < 370; ++y)
        for (int x = 20; x < 60; ++x)
            alive[size_t(y) * size_t(whole.width()) + size_t(x)] = true;
    EXPECT_TRUE(staleArea(breathing, whole, alive).isEmpty());
    EXPECT_FALSE(staleArea(breathing, whole, none).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Desktops, TourRepaint, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &tested) {
                             return tested.param ? "composited" : "bare";
                         });

namespace {

// Roles of the objects a person acts on.
bool actionable(const test::AccessibleNode &node)
{
    static const QStringList roles{
        QStringLiteral("push button"),  QStringLiteral("toggle button"), QStringLiteral("check box"),
        QStringLiteral("radio button"), QStringLiteral("slider"),        QStringLiteral("spin button"),
        QStringLiteral("combo box"),    QStringLiteral("link"),          QStringLiteral("page tab"),
        QStringLiteral("entry"),        QStringLiteral("password text")};
    if (!node.sensitive || node.extents.isEmpty())
        return false;
    return roles.contains(node.role) || (node.role == QLatin1String("text") && node.editable);
}

// "window "pelko" / panel / push button "Retirer"": where a node stands, for a fault's message.
QString placeOf(const test::AccessibleNode &node, const QHash<QString, test::AccessibleNode> &byPath)
{
    QStringList steps;
    for (const test::AccessibleNode *at = &node; at;) {
        steps.prepend(at->name.isEmpty() ? at->role : QStringLiteral("%1 \"%2\"").arg(at->role, at->name));
        const auto parent = byPath.constFind(at->parentPath);
        at = parent == byPath.constEnd() ? nullptr : &parent.value();
    }
    return steps.join(QStringLiteral(" / "));
}

// The scope of a walk over the window in front, whatever its name.
const QString kWindowInFront = QStringLiteral("<the window in front>");

bool isWindow(const test::AccessibleNode &node)
{
    return node.role == QLatin1String("frame") || node.role == QLatin1String("window") ||
        node.role == QLatin1String("dialog");
}

} // namespace

// The walk a screen reader's user makes: on each screen, each object a person acts on has a role
// and a name, no two objects side by side share a name, sliders tell their value, and Tab reaches
// each one (or it answers a key of its own, said in its description; in a group of radio buttons,
// Tab reaches the checked one). Every fault is printed with its screen and place; there is none.
class Walk : public ::testing::Test {
protected:
    // A person with a few weeks of use, their program in front.
    void start(bool calibrated = true)
    {
        m_journey.home.write(QStringLiteral("code/atlas/package.json"),
                             R"({"dependencies": {"react": "^19.0.0", "vite": "^6.0.0"}})");
        m_journey.seedSettings([this, calibrated](Preferences &preferences) {
            preferences.setOnboarded(true);
            preferences.setCalibrated(calibrated);
            preferences.setJob(QStringLiteral("développeuse"));
            preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Vélo cargo"), QStringLiteral("Qt")});
            preferences.setProjects({{QStringLiteral("Atlas"),
                                      QUrl::fromLocalFile(m_journey.home.filePath(QStringLiteral("code/atlas")))}});
            preferences.setExclusions(
                {m_journey.home.filePath(QStringLiteral("code/secret")), QStringLiteral("example.com")});
            preferences.setWeeklyMinutes(180);
        });
        m_journey.seedTopics(aFewWeeks());
        listenToEvents();
        if (IsSkipped())
            return;
        m_pelko = m_journey.startPelko();
        ASSERT_TRUE(m_pelko->waitForLog("ready")) << m_pelko->log().toStdString();
        m_screen.emplace(m_journey.desktop.accessible(m_pelko->pid()));
        ASSERT_TRUE(m_screen->waitFor(say(QStringLiteral("Rubriques")), {}, kWaitMs))
            << m_screen->describe().toStdString();
    }

    // The desktop's accessibility registry, and every event the programs send recorded as a
    // screen reader receives them: after each Tab, the last focus event must name the object
    // that holds the keyboard. Before the program starts, which registers as it starts.
    void listenToEvents()
    {
        m_registry.emplace(m_journey.desktop, m_journey.home);
        if (const QString why = m_registry->unavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        m_events.emplace(m_journey.desktop.bus().connect(QStringLiteral("events")));
        ASSERT_TRUE(m_events->askForEveryEvent()) << "the registry takes the recorder's request";
    }

    QString say(const QString &french) const { return TourPlace::current().say(french); }
    QString title(const QString &french) const { return TourPlace::current().titlePattern(french); }

    // One screen's walk, `where` naming it in the faults; `scope`, when given, names the panel
    // walked (what stands behind it is covered) or is kWindowInFront. A window that never takes
    // the keyboard (a desktop widget) is walked `byTab` false: names and roles only.
    void walkScreen(const QString &where, const QString &scope, bool byTab = true, const QStringList &titles = {})
    {
        ++m_walked;
        // Settled: the screen has not changed for most of a second (a text cursor may blink), or
        // has kept moving for ten (a mascot alive).
        (void)settled(m_journey);
        const QList<test::AccessibleNode> nodes = m_screen->shown();
        QHash<QString, test::AccessibleNode> byPath;
        for (const test::AccessibleNode &node : nodes)
            byPath.insert(node.path, node);
        // Inside the panel walked, when there is one: what stands behind it is covered. Of the
        // objects with the panel's name, the largest (a piece of the sidebar may share it).
        QString scopePath;
        qint64 scopeArea = -1;
        for (const test::AccessibleNode &node : nodes) {
            const bool match = scope == kWindowInFront
                ? node.active && !byPath.contains(node.parentPath)
                : !scope.isEmpty() && node.name == scope && node.role != QLatin1String("push button");
            const qint64 area = qint64(node.extents.width()) * node.extents.height();
            if (match && area > scopeArea) {
                scopePath = node.path;
                scopeArea = area;
            }
        }
        ASSERT_TRUE(scope.isEmpty() || !scopePath.isEmpty())
            << where.toStdString() << m_screen->describe().toStdString();
        // What a screen reader hears there, hidden parts included; the titles given are headings.
        QStringList sections;
        for (const Section &section : kSections)
            sections << say(section.title);
        const Hearing heard =
            hear(m_screen->everything(), scopePath, say(QStringLiteral("Rubriques")), sections, titles);
        for (const QString &fault : heard.all())
            m_faults << QStringLiteral("%1: %2").arg(where, fault);
        m_heard << QStringLiteral("%1: %2 outside the screen, %3 unnamed focus stops, %4 without their selection, "
                                  "%5 titles not headings, %6 items focused away from the keyboard")
                       .arg(where)
                       .arg(heard.outside.size())
                       .arg(heard.unnamed.size())
                       .arg(heard.unselectable.size())
                       .arg(heard.untitled.size())
                       .arg(heard.misfocused.size());
        const auto inside = [&](const test::AccessibleNode &node) {
            for (const test::AccessibleNode *at = &node; at;) {
                if (at->path == scopePath)
                    return true;
                const auto parent = byPath.constFind(at->parentPath);
                at = parent == byPath.constEnd() ? nullptr : &parent.value();
            }
            return scopePath.isEmpty();
        };
        QList<test::AccessibleNode> controls;
        int everywhere = 0;
        for (const test::AccessibleNode &node : nodes) {
            if (!actionable(node))
                continue;
            ++everywhere;
            if (inside(node))
                controls << node;
        }
        m_checked += int(controls.size());
        const auto fault = [&](const test::AccessibleNode &node, const QString &why) {
            m_faults << QStringLiteral("%1: %2: %3").arg(where, placeOf(node, byPath), why);
        };
        // Each window tells it is one, and which.
        for (const test::AccessibleNode &node : nodes) {
            if (byPath.contains(node.parentPath) || !inside(node))
                continue;
            if (!isWindow(node))
                fault(node, QStringLiteral("a window told as a %1").arg(node.role));
            else if (node.name.trimmed().isEmpty())
                fault(node, QStringLiteral("a window without a name"));
        }
        QHash<QString, QList<test::AccessibleNode>> siblings;
        for (const test::AccessibleNode &node : controls) {
            if (node.name.trimmed().isEmpty())
                fault(node, QStringLiteral("no name"));
            if ((node.role == QLatin1String("slider") || node.role == QLatin1String("spin button")) && !node.value)
                fault(node, QStringLiteral("no value"));
            siblings[node.parentPath] << node;
        }
        for (const auto &group : std::as_const(siblings)) {
            for (int i = 0; i < group.size(); ++i) {
                for (int j = i + 1; j < group.size(); ++j) {
                    if (!group[i].name.isEmpty() && group[i].name == group[j].name)
                        fault(group[j], QStringLiteral("same name as a control beside it"));
                }
            }
        }
        if (!byTab)
            return;
        // Tab round the window: what holds the keyboard after each press, until it comes back.
        // The innermost object that holds the keyboard (depth first, it comes last): a widget's
        // painted part rather than the widget. An item of a list says it is focused whenever it is
        // the list's current one, also while the keyboard is elsewhere: it counts only inside a
        // list that holds the keyboard. A scroll area's viewport (a text area's, a panel's) says it
        // is focused with its area: the area counts.
        const auto holderNow = [&] {
            QString holder;
            QSet<QString> focused;
            for (const test::AccessibleNode &node : m_screen->shown()) {
                if (!node.focused)
                    continue;
                focused.insert(node.path);
                const bool item = node.role == QLatin1String("list item") || node.role == QLatin1String("table cell") ||
                    node.role == QLatin1String("tree item");
                const bool viewport =
                    node.role == QLatin1String("filler") && node.name.isEmpty() && focused.contains(node.parentPath);
                if ((!item || focused.contains(node.parentPath)) && !viewport)
                    holder = node.path;
            }
            return holder;
        };
        // A window whose one stop already holds the keyboard: Tab leaves it there, and no focus
        // event is owed (its arrival told it).
        const QString before = holderNow();
        QSet<QString> reached;
        QString first;
        QString previous;
        for (int press = 0; press < 3 * everywhere + 40; ++press) {
            const int eventsBefore = m_events->mark();
            ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Tab")));
            QString now;
            const bool moved = QTest::qWaitFor(
                [&] {
                    now = holderNow();
                    return !now.isEmpty() && now != previous && (press > 0 || now != before);
                },
                3000);
            if (press == 0 && !moved && !before.isEmpty() && now == before) {
                reached.insert(now);
                break;
            }
            if (now.isEmpty() || now == previous)
                continue;
            tellsTheKeyboard(where, now, eventsBefore);
            if (now == first)
                break;
            if (first.isEmpty())
                first = now;
            reached.insert(now);
            previous = now;
        }
        // In a group of radio buttons Tab reaches the checked one and the arrows the others; in a
        // list of page tabs (the sidebar's sections), the selected one.
        const auto grouped = [](const test::AccessibleNode &node) {
            return node.role == QLatin1String("radio button") || node.role == QLatin1String("page tab");
        };
        QSet<QString> groupsReached;
        for (const test::AccessibleNode &node : controls) {
            if (grouped(node) && reached.contains(node.path))
                groupsReached.insert(node.parentPath);
        }
        // "Touche %1" in the walk's language.
        const QRegularExpression keyOfItsOwn(u'^' +
                                             QRegularExpression::escape(say(QStringLiteral("Touche %1")))
                                                 .replace(QStringLiteral("\\%1"), QStringLiteral(".+")) +
                                             u'$');
        // The week tile's halves stand in the sidebar's list: its arrows reach them past the last
        // section, once Tab reached the list.
        const auto inReachedList = [&](const test::AccessibleNode &node) {
            for (auto at = byPath.constFind(node.parentPath); at != byPath.constEnd();
                 at = byPath.constFind(at->parentPath)) {
                if (at->role == QLatin1String("page tab list"))
                    return groupsReached.contains(at->path);
            }
            return false;
        };
        for (const test::AccessibleNode &node : controls) {
            const bool ownKey = keyOfItsOwn.match(node.description).hasMatch();
            const bool inGroup = (grouped(node) && groupsReached.contains(node.parentPath)) || inReachedList(node);
            if (!reached.contains(node.path) && !ownKey && !inGroup)
                fault(node,
                      node.focusable ? QStringLiteral("Tab never reaches it")
                                     : QStringLiteral("cannot take the keyboard, and has no key of its own"));
        }
    }

    // The last focus event since `mark` names the object at `holder` (which holds the keyboard
    // and says it is focused): a screen reader acts on that event, not on the tree.
    void tellsTheKeyboard(const QString &where, const QString &holder, int mark)
    {
        ++m_told;
        const QList<test::AccessibleNode> nodes = m_screen->everything();
        // A screen that walks rows of its own with its arrows holds the keyboard above their
        // list: its current row, told as focused, is what a reader hears holding it.
        const auto rowUnderHolder = [&](const QString &path) {
            QHash<QString, const test::AccessibleNode *> byPath;
            for (const test::AccessibleNode &node : nodes)
                byPath.insert(node.path, &node);
            const test::AccessibleNode *row = byPath.value(path);
            if (!row || row->role != QLatin1String("list item"))
                return false;
            for (const test::AccessibleNode *at = byPath.value(row->parentPath); at; at = byPath.value(at->parentPath))
                if (at->path == holder)
                    return true;
            return false;
        };
        std::optional<test::AccessibilityEvent> told;
        (void)QTest::qWaitFor( // the last one by then is the one a reader acted on
            [&] {
                told = m_events->lastFocus(mark);
                return told && (told->path == holder || rowUnderHolder(told->path));
            },
            3000);
        QString place = holder;
        QString toldPlace = told ? told->path : QString();
        for (const test::AccessibleNode &node : nodes) {
            if (node.path == holder)
                place = QStringLiteral("%1 \"%2\"").arg(node.role, node.name);
            if (told && node.path == told->path)
                toldPlace = QStringLiteral("%1 \"%2\"").arg(node.role, node.name);
        }
        if (!told)
            m_faults << QStringLiteral("%1: Tab onto %2 sends no focus event").arg(where, place);
        else if (told->path != holder && !rowUnderHolder(told->path))
            m_faults
                << QStringLiteral("%1: the keyboard on %2, the last focus event names %3").arg(where, place, toldPlace);
    }

    void report()
    {
        std::printf("accessibility walk: %d controls over %d screens, %d focus events checked, %d faults\n", m_checked,
                    m_walked, m_told, int(m_faults.size()));
        for (const QString &line : std::as_const(m_heard))
            std::printf("  heard on %s\n", qPrintable(line));
        EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n" << m_faults.join(u'\n').toStdString();
    }

    Journey m_journey{TourPlace::current().desktop()};
    std::optional<test::AccessibilityRegistry> m_registry;
    std::optional<test::AccessibilityEvents> m_events;
    decltype(m_journey.startPelko()) m_pelko;
    std::optional<test::AccessibleTree> m_screen;
    QStringList m_faults;
    QStringList m_heard; // per screen, what a screen reader hears that it should not, or misses
    int m_checked = 0;
    int m_walked = 0;
    int m_told = 0; // Tab stops whose focus event was checked
};

TEST_F(Walk, EverySectionsControlsAreNamedAndReachedByTab)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start();
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFatalFailure());
    for (int index = 0; index < int(std::size(kSections)); ++index) {
        const Section &section = kSections[index];
        const qsizetype mark = m_pelko->log().size();
        ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+%1").arg(index + 1)));
        if (index > 0) {
            ASSERT_TRUE(m_pelko->waitForLog(("main window shows " + section.title).toUtf8(), kWaitMs, mark))
                << m_pelko->log().toStdString();
        }
        walkScreen(section.title, {}, true, {title(kSectionHeadings[index])});
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GE(m_checked, 40) << "the walk found the controls it is about";
    report();
}

TEST_F(Walk, EveryPanelsControlsAreNamedAndReachedByTab)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start();
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFatalFailure());
    // The settings, pane by pane.
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+comma")));
    ASSERT_TRUE(m_screen->waitFor(say(QStringLiteral("Apparence")), QStringLiteral("page tab"), kWaitMs))
        << m_screen->describe().toStdString();
    for (const QString &pane : {QStringLiteral("Apparence"), QStringLiteral("Veille"), QStringLiteral("Lancement"),
                                QStringLiteral("Capture"), QStringLiteral("Notifications")}) {
        ASSERT_TRUE(m_journey.desktop.clickOn(m_pelko->pid(), say(pane), QStringLiteral("page tab"), kWaitMs));
        walkScreen(QStringLiteral("Réglages, ") + pane, say(QStringLiteral("Réglages")), true,
                   {title(QStringLiteral("Réglages")), title(pane)});
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));

    // The next search's panel, from the sidebar's tile.
    const auto next = startingWith(*m_screen, say(QStringLiteral("Prochaine fouille")));
    ASSERT_TRUE(next) << m_screen->describe().toStdString();
    ASSERT_TRUE(m_journey.desktop.click(next->centre()));
    ASSERT_TRUE(m_screen->waitFor(say(QStringLiteral("Fouiller maintenant")), {}, kWaitMs))
        << m_screen->describe().toStdString();
    walkScreen(QStringLiteral("Prochaine fouille"), say(QStringLiteral("Prochaine fouille")), true,
               {title(QStringLiteral("PROCHAINE FOUILLE"))});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(m_checked, 40) << "the walk found the controls it is about";
    report();
}

TEST_F(Walk, EveryOtherWindowsControlsAreNamedAndReachedByTab)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start();
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFatalFailure());
    const QString idea = say(QStringLiteral("Colle, glisse ou tape une idée…"));
    const auto gone = [this](const QString &name) {
        return QTest::qWaitFor(
            [&] {
                const auto nodes = m_screen->shown();
                return std::none_of(nodes.begin(), nodes.end(),
                                    [&](const test::AccessibleNode &n) { return n.name == name; });
            },
            kWaitMs);
    };

    // The capture window, from its key (pressed again if the first press came before the key was
    // taken), asking why for an idea; the tray panel below shows the same form empty.
    bool captureShown = false;
    for (int attempt = 0; attempt < 3 && !captureShown; ++attempt) {
        ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+alt+space")));
        captureShown = m_screen->waitFor(idea, {}, 20'000).has_value();
    }
    ASSERT_TRUE(captureShown) << m_screen->describe().toStdString();
    ASSERT_TRUE(m_journey.desktop.type(QStringLiteral("Essayer Zig pour les scripts")));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(m_screen->waitFor(say(QStringLiteral("Pourquoi ?")), {}, kWaitMs))
        << m_screen->describe().toStdString();
    walkScreen(QStringLiteral("Capture, pourquoi"), kWindowInFront);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
    ASSERT_TRUE(gone(idea)) << m_screen->describe().toStdString();

    // The tray panel, from the tray icon.
    ASSERT_TRUE(m_journey.desktop.activateTrayIcon());
    ASSERT_TRUE(m_screen->waitFor(idea, {}, kWaitMs)) << m_screen->describe().toStdString();
    walkScreen(QStringLiteral("Panneau de la barre"), kWindowInFront);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
    ASSERT_TRUE(gone(idea)) << m_screen->describe().toStdString();

    // The share sheet another program opens with a page.
    m_journey.site.serve(QStringLiteral("/partage"), test::readablePage("Un article partagé"));
    auto share = m_journey.start(shareProgram(), {m_journey.site.url(QStringLiteral("/partage")).toString()});
    m_screen.emplace(m_journey.desktop.accessible(share->pid()));
    ASSERT_TRUE(m_screen->waitFor(QStringLiteral("Un article partagé"), {}, kWaitMs))
        << m_screen->describe().toStdString();
    const auto sheet = m_journey.desktop.xdotool({"search", "--sync", "--onlyvisible", "--name", "^pelko "});
    ASSERT_TRUE(sheet && !sheet->isEmpty());
    ASSERT_TRUE(m_journey.desktop.xdotool({"windowfocus", "--sync", sheet->section(u'\n', 0, 0)}));
    walkScreen(QStringLiteral("Partage"), {});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
    ASSERT_TRUE(share->waitForExit(kWaitMs));

    // The two widgets: they never take the keyboard (a click opens Pelko), so names and roles.
    for (const QString &family : {QStringLiteral("small"), QStringLiteral("medium")}) {
        auto widget = m_journey.start(widgetProgram(), {QStringLiteral("--family"), family});
        m_screen.emplace(m_journey.desktop.accessible(widget->pid()));
        // The medium one lists the topics to sort, each a link to its topic.
        const bool medium = family == QLatin1String("medium");
        ASSERT_TRUE(medium ? m_screen->waitFor(QStringLiteral("Vite 6 change la résolution des modules"),
                                               QStringLiteral("link"), kWaitMs)
                           : m_screen->waitFor(say(QStringLiteral("Ta semaine")), {}, kWaitMs))
            << m_screen->describe().toStdString();
        walkScreen(QStringLiteral("Widget ") + family, {}, false);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GE(m_checked, 15) << "the walk found the controls it is about";
    report();
}

TEST_F(Walk, EveryFirstRunStepsControlsAreNamedAndReachedByTab)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    m_journey.home.write(QStringLiteral("code/atlas/package.json"),
                         R"({"dependencies": {"react": "^19.0.0", "vite": "^6.0.0"}})");
    m_journey.site.serve(QStringLiteral("/p/0"), test::readablePage("Atlas et Vite 6"));
    m_journey.home.write(
        QStringLiteral("agent/subjects.json"),
        test::candidateAnswer({{QStringLiteral("Atlas et Vite 6"),
                                m_journey.site.url(QStringLiteral("/p/0")).toString(), QStringLiteral("Rust")}}));
    listenToEvents();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_pelko = m_journey.startPelko();
    ASSERT_TRUE(m_pelko->waitForLog("ready")) << m_pelko->log().toStdString();
    m_screen.emplace(m_journey.desktop.accessible(m_pelko->pid()));

    // The agent.
    const QString agent = say(QStringLiteral("Continuer avec %1")).arg(QStringLiteral("Claude Code"));
    ASSERT_TRUE(m_screen->waitFor(agent, {}, kWaitMs)) << m_screen->describe().toStdString();
    walkScreen(QStringLiteral("Premier lancement, l’IA"), {}, true,
               {title(QStringLiteral("Je fouille le web pour toi."))});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_journey.desktop.clickOn(m_pelko->pid(), agent));

    // The ground, with an interest.
    ASSERT_TRUE(
        m_journey.desktop.clickOn(m_pelko->pid(), say(QStringLiteral("Ajoute un sujet ou une envie…")), {}, kWaitMs))
        << m_screen->describe().toStdString();
    ASSERT_TRUE(m_journey.desktop.type(QStringLiteral("Rust")));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(m_screen->waitFor(QStringLiteral("Rust"), {}, kWaitMs)) << m_screen->describe().toStdString();
    walkScreen(
        QStringLiteral("Premier lancement, le terrain"), {}, true,
        {title(QStringLiteral("Voilà ce que j’ai trouvé")) + u'|' + title(QStringLiteral("Montre-moi tes projets"))});
    ASSERT_FALSE(HasFatalFailure());

    // The first search, then its end.
    ASSERT_TRUE(
        m_journey.desktop.clickOn(m_pelko->pid(), say(QStringLiteral("Lancer la première fouille")), {}, kWaitMs))
        << m_screen->describe().toStdString();
    const auto ready = startingWith(*m_screen, say(QStringLiteral("C’est prêt.")));
    ASSERT_TRUE(ready) << m_screen->describe().toStdString() << m_pelko->log().toStdString();
    walkScreen(QStringLiteral("Premier lancement, prêt"), {}, true, {title(QStringLiteral("C’est prêt."))});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(m_checked, 10) << "the walk found the controls it is about";
    report();
}

// The sheet after the first sort: its title and its question are headings, its answers a group
// with one chosen.
TEST_F(Walk, TheCalibrationSheetsControlsAreNamedAndReachedByTab)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start(false);
    if (IsSkipped())
        return;
    ASSERT_FALSE(HasFatalFailure());
    // Every topic to sort set aside by its key: the sheet comes once the inbox is empty.
    const QString sheet = say(QStringLiteral("Ton premier tri est fait"));
    for (int left = 6; left > 0 && !m_screen->waitFor(sheet, {}, 1500); --left)
        ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("x")));
    ASSERT_TRUE(m_screen->waitFor(sheet, {}, kWaitMs)) << m_screen->describe().toStdString();
    walkScreen(QStringLiteral("Premier tri"), sheet, true,
               {title(QStringLiteral("Ton premier tri est fait")), title(QStringLiteral("Ces sujets étaient…"))});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(m_checked, 4) << "the walk found the controls it is about";
    report();
}

namespace {

// The title of a result row or a shelf's row among the topics the steps search ("Sentry 8.12"),
// or nothing.
QString sentryIn(const QString &name)
{
    static const QRegularExpression title(QStringLiteral("Sentry 8\\.\\d+"));
    return title.match(name).captured();
}

// The shown object of `role` whose extents hold `at`, the smallest of them (a row rather than its
// list).
std::optional<test::AccessibleNode> at(test::AccessibleTree &tree, const QString &role, const QPoint &point)
{
    std::optional<test::AccessibleNode> found;
    for (const test::AccessibleNode &node : tree.shown()) {
        const qint64 area = qint64(node.extents.width()) * node.extents.height();
        if (node.role == role && node.extents.contains(point) &&
            (!found || area < qint64(found->extents.width()) * found->extents.height()))
            found = node;
    }
    return found;
}

// The list row the keyboard is on in the list named `list`, or nothing.
std::optional<test::AccessibleNode> currentRow(test::AccessibleTree &tree, const QString &list)
{
    const QList<test::AccessibleNode> nodes = tree.shown();
    QSet<QString> lists;
    for (const test::AccessibleNode &node : nodes)
        if (node.role == QLatin1String("list") && (list.isEmpty() || node.name == list))
            lists.insert(node.path);
    for (const test::AccessibleNode &node : nodes)
        if (node.role == QLatin1String("list item") && lists.contains(node.parentPath) &&
            (node.selected || node.focused))
            return node;
    return std::nullopt;
}

bool noneNamed(test::AccessibleTree &tree, const QString &name)
{
    return QTest::qWaitFor(
        [&] {
            const QList<test::AccessibleNode> nodes = tree.shown();
            return std::none_of(nodes.begin(), nodes.end(),
                                [&](const test::AccessibleNode &node) { return node.name == name; });
        },
        kWaitMs);
}

// The runs of text of a card's picture, each line's first one (up to a gap of 10 pixels or more:
// a domain's name before its cells), as rectangles: ink is what stands plainly apart from the
// card's ground, read near the middle of its top edge.
QList<QRect> firstRunsOfLines(const QImage &card)
{
    const int ground = qGray(card.pixel(card.width() / 2, 4));
    const auto ink = [&](int x, int y) { return std::abs(qGray(card.pixel(x, y)) - ground) > 60; };
    QList<QRect> runs;
    for (int y = 0; y < card.height();) {
        const auto inked = [&](int row) {
            for (int x = 0; x < card.width(); ++x)
                if (ink(x, row))
                    return true;
            return false;
        };
        if (!inked(y)) {
            ++y;
            continue;
        }
        int bottom = y;
        while (bottom + 1 < card.height() && inked(bottom + 1))
            ++bottom;
        int left = -1;
        int right = -1;
        for (int x = 0, gap = 0; x < card.width(); ++x) {
            bool column = false;
            for (int row = y; row <= bottom && !column; ++row)
                column = ink(x, row);
            if (column) {
                left = left < 0 ? x : left;
                right = x;
                gap = 0;
            } else if (left >= 0 && ++gap >= 10) {
                break;
            }
        }
        runs << QRect(QPoint(left, y), QPoint(right, bottom));
        y = bottom + 1;
    }
    return runs;
}

// Whether a run of text ends with "…": its last six columns hold ink only in the lowest part of
// the run's own ink (dots on the line), where a letter reaches up to the line's middle at least.
bool endsWithDots(const QImage &card, const QRect &run)
{
    const int ground = qGray(card.pixel(card.width() / 2, 4));
    const auto topOfInk = [&](int from, int to, bool fromBottom) {
        int found = fromBottom ? run.top() - 1 : run.bottom() + 1;
        for (int x = from; x <= to; ++x)
            for (int y = run.top(); y <= run.bottom(); ++y)
                if (std::abs(qGray(card.pixel(x, y)) - ground) > 60)
                    found = fromBottom ? std::max(found, y) : std::min(found, y);
        return found;
    };
    const int top = topOfInk(run.left(), run.right(), false);
    const int bottom = topOfInk(run.left(), run.right(), true);
    const int last = topOfInk(std::max(run.left(), run.right() - 5), run.right(), false);
    return bottom - top >= 8 && last > top + (bottom - top) * 3 / 5;
}

// How light a picture is on average (0 black, 255 white).
int lightness(const QImage &picture)
{
    qint64 sum = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            sum += qGray(picture.pixel(x, y));
    const qint64 count = qint64((picture.height() + 1) / 2) * ((picture.width() + 1) / 2);
    return count > 0 ? int(sum / count) : 0;
}

} // namespace

// The tour's reading of a card's names: a name drawn whole, at the sizes and weights a card uses,
// is told from the same name cut with "…", and the first run of a line stops at the cells after it.
TEST(TourStepsPictures, ANameCutWithDotsIsToldFromAWholeOne)
{
    for (const int pixels : {12, 13, 15}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(pixels);
            QImage card(440, 120, QImage::Format_RGB32);
            card.fill(QColor(244, 245, 252));
            {
                QPainter painter(&card);
                painter.setRenderHint(QPainter::TextAntialiasing);
                QFont font;
                font.setPixelSize(pixels);
                font.setBold(bold);
                painter.setFont(font);
                painter.setPen(QColor(26, 22, 34));
                painter.drawText(QPointF(20, 40), QStringLiteral("An der Oberfläche"));
                painter.drawText(QPointF(20, 80), QStringLiteral("An der Ober…"));
                painter.fillRect(QRectF(200, 68, 24, 14), QColor(232, 90, 50)); // a cell
            }
            const QList<QRect> runs = firstRunsOfLines(card);
            ASSERT_EQ(runs.size(), 2);
            EXPECT_FALSE(endsWithDots(card, runs[0]));
            EXPECT_TRUE(endsWithDots(card, runs[1]));
            EXPECT_LT(runs[1].right(), 200) << "the run stops before the cell";
        }
    }
}

// What a person still met in the first hour, each taken again on the tour's desktop (openbox,
// picom, a panel with a tray, a notification service) from the keyboard and the pointer: after
// each step, what a person sees is checked (through the accessible tree, the X server or the
// topic file), the screen goes to tour-live/steps/<step>.png, and the window shows what a whole
// repaint paints (<step>-whole.png beside a step that fails it).
class TourSteps : public ::testing::Test {
protected:
    TourSteps() : m_journey(TourPlace::current().desktop()) {}

    // A person with a few weeks of use and sixty topics read about one library; Pelko started
    // with the motion a person has by default and the repaint the check asks for.
    // `settings` and `environment`, when given, change the person's settings and Pelko's
    // environment further (another interface language, a browser that does not open).
    void start(Preferences::Appearance appearance, const std::function<void(Preferences &)> &settings = {},
               const std::function<void(QProcessEnvironment &)> &environment = {})
    {
        m_journey.seedSettings([&](Preferences &preferences) {
            preferences.setOnboarded(true);
            preferences.setCalibrated(true);
            preferences.setAppearance(appearance);
            preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Vélo cargo"), QStringLiteral("Qt")});
            preferences.setWeeklyMinutes(180);
            if (settings)
                settings(preferences);
        });
        QList<Topic> topics = aFewWeeks();
        // The topics of no project come from the surface ("En surface" in the report's domains).
        for (Topic &topic : topics)
            if (!topic.project)
                topic.gallery = Gallery::surface;
        for (int i = 0; i < 60; ++i)
            topics << test::topic(QStringLiteral("Sentry 8.%1 : les nouveautés de la version").arg(i), 4 + i % 5,
                                  TopicStatus::done);
        m_journey.seedTopics(topics);
        QProcessEnvironment env = m_journey.environment();
        env.insert(QStringLiteral("PELKO_REDUCE_MOTION"), QStringLiteral("0"));
        env.insert(QStringLiteral("PELKO_TRACE_REPAINT"), QStringLiteral("1"));
        if (environment)
            environment(env);
        m_pelko = std::make_unique<test::Program>(pelkoProgram(), QStringList{}, env);
        ASSERT_TRUE(m_pelko->waitForLog("ready", kWaitMs)) << m_pelko->log().toStdString();
        m_screen.emplace(m_journey.desktop.accessible(m_pelko->pid()));
        ASSERT_TRUE(m_screen->waitFor(m_german ? german(QStringLiteral("Rubriques")) : say(QStringLiteral("Rubriques")),
                                      {}, kWaitMs))
            << m_screen->describe().toStdString();
        m_window.emplace(m_journey, *m_pelko);
        m_window->learnAnimations();
        QDir().mkpath(folder());
    }

    // Pelko started in German, whatever the tour's language.
    void startInGerman()
    {
        m_german = true;
        start(Preferences::Appearance::light,
              [](Preferences &preferences) { preferences.setChosenLanguage(QStringLiteral("de")); });
    }

    QString say(const QString &french) const { return TourPlace::current().say(french); }
    // A French text of the interface as the German table has it (for the steps taken in German).
    static QString german(const QString &french)
    {
        static const test::StringTableFile table = test::readStringTable(test::sourceStringTable(QStringLiteral("de")));
        for (const test::TableMessage &message : table.messages)
            if (message.source == french && message.type.isEmpty() && !message.translations.isEmpty())
                return QString(message.translations.last()).remove(QChar(0x00AD)); // a reader's name has no soft hyphen
        return french;
    }
    QString folder() const { return TourPlace::current().folder() + QStringLiteral("/steps"); }

    // The step's picture, then the stale-picture check on the window followed.
    void after(const QString &step)
    {
        SCOPED_TRACE(step.toStdString());
        const QImage picture = settled(m_journey);
        EXPECT_TRUE(picture.save(folder() + u'/' + step + QStringLiteral(".png")));
        const QImage shown = m_window->still();
        ASSERT_FALSE(shown.isNull()) << "the window kept moving";
        const QImage whole = m_window->repaintedWhole();
        ASSERT_FALSE(whole.isNull()) << m_pelko->log().toStdString();
        const QRect stale = m_window->staleArea(shown, whole);
        if (!stale.isEmpty())
            whole.save(folder() + u'/' + step + QStringLiteral("-whole.png"));
        EXPECT_TRUE(stale.isEmpty()) << "stale at " << stale.x() << "," << stale.y() << " " << stale.width() << "×"
                                     << stale.height() << " of the window";
    }

    // Waits until the topic file holds `count` topics set aside.
    bool dismissedCount(qsizetype count)
    {
        return m_journey.waitForStore([count](const QList<Topic> &topics) {
            return std::count_if(topics.begin(), topics.end(),
                                 [](const Topic &topic) { return topic.status == TopicStatus::dismissed; }) == count;
        });
    }

    Journey m_journey;
    std::unique_ptr<test::Program> m_pelko;
    std::optional<test::AccessibleTree> m_screen;
    std::optional<WindowPictures> m_window;
    bool m_german = false;
};

// The search's results scrolled by the wheel, then a result clicked: the topic opened is the one
// under the pointer, not the one that stood there before the wheel.
TEST_F(TourSteps, AResultClickedAfterTheWheelOpensTheRowUnderThePointer)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start(Preferences::Appearance::light);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(m_screen->waitFor(say(QStringLiteral("Rechercher")), {}, kWaitMs));
    ASSERT_TRUE(m_journey.desktop.type(QStringLiteral("Sentry 8")));
    const auto results = m_screen->waitFor(say(QStringLiteral("Résultats de la recherche")), {}, kWaitMs);
    ASSERT_TRUE(results) << m_screen->describe().toStdString();
    const QPoint point(results->extents.center().x(), results->extents.top() + results->extents.height() * 2 / 3);
    std::optional<test::AccessibleNode> before;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            before = at(*m_screen, QStringLiteral("list item"), point);
            return before && !sentryIn(before->name).isEmpty();
        },
        kWaitMs))
        << m_screen->describe().toStdString();
    ASSERT_TRUE(m_journey.desktop.xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()), QString::number(point.y()),
         QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("6"), QStringLiteral("5")}));
    (void)settled(m_journey);
    const auto under = at(*m_screen, QStringLiteral("list item"), point);
    ASSERT_TRUE(under && !sentryIn(under->name).isEmpty()) << m_screen->describe().toStdString();
    ASSERT_NE(sentryIn(under->name), sentryIn(before->name)) << "the wheel scrolled the results";
    after(QStringLiteral("search-scrolled"));
    ASSERT_TRUE(m_journey.desktop.click(point));
    std::optional<test::AccessibleNode> opened;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            opened = currentRow(*m_screen, {});
            return opened && sentryIn(opened->name) == sentryIn(under->name) &&
                !m_screen->waitFor(say(QStringLiteral("Résultats de la recherche")), {}, 1);
        },
        kWaitMs))
        << "opened " << (opened ? opened->name.toStdString() : std::string("nothing")) << " under "
        << under->name.toStdString();
    after(QStringLiteral("search-result-opened"));
}

// The next search's panel from the sidebar's tile: whole at the screen's size, its lower card
// clear of the fade; a trusted site with a port is read over plain HTTP; and once the panel is
// closed by Escape the decision keys act on the inbox again.
TEST_F(TourSteps, TheNextSearchPanelIsWholeTakesASiteWithAPortAndLeavesTheKeysToTheInbox)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    m_journey.site.serve(QStringLiteral("/"), test::readablePage("Un site lu chez soi"));
    start(Preferences::Appearance::light);
    ASSERT_FALSE(HasFatalFailure());
    const auto open = [&] {
        const auto tile = startingWith(*m_screen, say(QStringLiteral("Prochaine fouille")));
        ASSERT_TRUE(tile) << m_screen->describe().toStdString();
        ASSERT_TRUE(m_journey.desktop.click(tile->centre()));
        ASSERT_TRUE(m_screen->waitFor(say(QStringLiteral("Fouiller maintenant")), {}, kWaitMs))
            << m_screen->describe().toStdString();
    };
    open();
    ASSERT_FALSE(HasFatalFailure());
    // Whole: the lower card's heading and the trusted sites' field in the window, nothing under
    // the fade at the panel's foot.
    const QRect window = m_window->place();
    const auto heading = startingWith(
        *m_screen, say(QStringLiteral("Ce que tu m’as confié · %1")).section(QStringLiteral("%1"), 0, 0).toUpper());
    ASSERT_TRUE(heading) << m_screen->describe().toStdString();
    const auto field = m_screen->waitFor(say(QStringLiteral("Un site que tu lis souvent")), {}, kWaitMs);
    ASSERT_TRUE(field);
    EXPECT_TRUE(window.contains(heading->extents)) << heading->extents.y() << " in " << window.bottom();
    EXPECT_TRUE(window.contains(field->extents)) << field->extents.y() << " in " << window.bottom();
    after(QStringLiteral("next-search-whole"));

    // Escape, then "x": the first topic to sort is set aside.
    const QList<Topic> seeded = aFewWeeks();
    const qsizetype dismissed = std::count_if(
        seeded.begin(), seeded.end(), [](const Topic &topic) { return topic.status == TopicStatus::dismissed; });
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
    ASSERT_TRUE(noneNamed(*m_screen, say(QStringLiteral("Fouiller maintenant"))));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("x")));
    EXPECT_TRUE(dismissedCount(dismissed + 1)) << m_journey.storeBytes().toStdString();
    after(QStringLiteral("next-search-closed-then-x"));

    // A site of the person's own network, given with its port.
    open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        m_journey.desktop.clickOn(m_pelko->pid(), say(QStringLiteral("Un site que tu lis souvent")), {}, kWaitMs));
    const QUrl site = m_journey.site.url(QStringLiteral("/"));
    ASSERT_TRUE(m_journey.desktop.type(site.authority()));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Return")));
    const QStringList read{say(QStringLiteral("· je cherche dedans")), say(QStringLiteral("· je lis ses nouveautés"))};
    const QString unreachable = say(QStringLiteral("· injoignable, je réessaie à la prochaine fouille"));
    QString state;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const test::AccessibleNode &node : m_screen->shown())
                if (read.contains(node.name) || node.name == unreachable)
                    state = node.name;
            return !state.isEmpty();
        },
        kWaitMs))
        << m_screen->describe().toStdString();
    EXPECT_TRUE(read.contains(state)) << state.toStdString();
    after(QStringLiteral("next-search-site-with-port"));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
}

// "+ Ajouter" beside the radar brings the new domain's field into view, the keyboard in it; a
// click in the inbox's card leaves the arrows to the list.
TEST_F(TourSteps, TheRadarsAddShowsItsFieldAndTheArrowsWalkTheInboxAfterAClickInTheCard)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start(Preferences::Appearance::light);
    ASSERT_FALSE(HasFatalFailure());
    qsizetype mark = m_pelko->log().size();
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+5")));
    ASSERT_TRUE(m_pelko->waitForLog("main window shows Ton territoire", kWaitMs, mark));
    const auto add = startingWith(
        *m_screen, say(QStringLiteral("Ajouter un domaine, place %1 sur %2")).section(QStringLiteral("%1"), 0, 0));
    ASSERT_TRUE(add) << m_screen->describe().toStdString();
    ASSERT_TRUE(m_journey.desktop.click(add->centre()));
    std::optional<test::AccessibleNode> field;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            field = std::nullopt;
            for (const test::AccessibleNode &node : m_screen->shown())
                if (node.name == say(QStringLiteral("Nouveau domaine")) && node.focused)
                    field = node;
            return field.has_value();
        },
        kWaitMs))
        << m_screen->describe().toStdString();
    (void)settled(m_journey);
    field = m_screen->waitFor(say(QStringLiteral("Nouveau domaine")), {}, kWaitMs);
    ASSERT_TRUE(field);
    EXPECT_TRUE(m_window->place().contains(field->extents))
        << "the field at " << field->extents.y() << ", the window ends at " << m_window->place().bottom();
    after(QStringLiteral("territory-add-domain"));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));

    mark = m_pelko->log().size();
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+1")));
    ASSERT_TRUE(m_pelko->waitForLog("main window shows À trier", kWaitMs, mark));
    std::optional<test::AccessibleNode> first;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (first = currentRow(*m_screen, {})).has_value(); }, kWaitMs))
        << m_screen->describe().toStdString();
    // The card stands right of the list: a click in its middle.
    const QRect window = m_window->place();
    const QRect list = first->extents;
    ASSERT_TRUE(m_journey.desktop.click(QPoint((list.right() + window.right()) / 2, window.center().y())));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Down")));
    std::optional<test::AccessibleNode> now;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            now = currentRow(*m_screen, {});
            return now && now->name != first->name && now->extents.top() > first->extents.top();
        },
        kWaitMs))
        << "still on " << first->name.toStdString();
    after(QStringLiteral("inbox-click-in-card-then-down"));
}

// In "Sombre", the capture panel has one look whoever opens it, the tray icon or the capture key,
// and neither asks for a task bar button; a link typed in it takes the title its page declares.
TEST_F(TourSteps, TheCapturePanelHasOneLookAndALinkTakesItsPagesTitle)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    m_journey.site.serve(QStringLiteral("/billet"), test::readablePage("Un billet sur les allocateurs"));
    start(Preferences::Appearance::dark);
    ASSERT_FALSE(HasFatalFailure());
    const QString idea = say(QStringLiteral("Colle, glisse ou tape une idée…"));
    const QByteArray title = say(QStringLiteral("Ajouter un sujet")).toUtf8();
    test::XWindows &windows = m_journey.desktop.windows();
    // The panel on show: no task bar button, drawn dark; its lightness.
    const auto panelShown = [&](const char *step) {
        test::XWindows::Window panel = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (panel = windows.shown(title)) != 0; }, kWaitMs)) << step;
        EXPECT_TRUE(windows.hasState(panel, "_NET_WM_STATE_SKIP_TASKBAR")) << step;
        m_window->follow(title);
        after(QString::fromLatin1(step));
        const QImage picture = m_journey.desktop.grabScreen().copy(m_window->place());
        return lightness(picture);
    };

    ASSERT_TRUE(m_journey.desktop.activateTrayIcon());
    ASSERT_TRUE(m_screen->waitFor(idea, {}, kWaitMs)) << m_screen->describe().toStdString();
    const int fromTray = panelShown("capture-from-the-tray");
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
    ASSERT_TRUE(noneNamed(*m_screen, idea));

    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt) { // an early press may come before the key is taken
        ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+alt+space")));
        shown = m_screen->waitFor(idea, {}, pelko::test::waitMs()).has_value();
    }
    ASSERT_TRUE(shown) << m_screen->describe().toStdString() << m_pelko->log().toStdString();
    const int fromKey = panelShown("capture-from-the-key");
    EXPECT_LT(fromTray, 110) << "the tray's panel is drawn dark";
    EXPECT_LT(fromKey, 110) << "the key's panel is drawn dark";
    EXPECT_LE(std::abs(fromTray - fromKey), 12) << fromTray << " against " << fromKey;

    // A link typed bare, then its page's title.
    const QUrl link = m_journey.site.url(QStringLiteral("/billet"));
    ASSERT_TRUE(m_journey.desktop.type(link.toString()));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Return")));
    EXPECT_TRUE(startingWith(*m_screen, QStringLiteral("Un billet sur les allocateurs")))
        << m_screen->describe().toStdString();
    after(QStringLiteral("capture-link-titled"));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Return")));
    EXPECT_TRUE(m_journey.waitForTopic(QStringLiteral("Un billet sur les allocateurs"), [&](const Topic &topic) {
        return topic.capturedURL == link;
    })) << m_journey.storeBytes().toStdString();
}

// A decision taken back in the inbox: the row it brings back grows into the list while the rows
// under it make room. Frames are grabbed as fast as the X server gives them, from the key on
// (tour-live/steps/undo-frames/), for a person to look at: a growing row painted over the row
// below it, the rows below not moved yet, would show in one of them.
TEST_F(TourSteps, ADecisionTakenBackGrowsItsRowBackWithoutCoveringTheRowBelow)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start(Preferences::Appearance::light);
    ASSERT_FALSE(HasFatalFailure());
    std::optional<test::AccessibleNode> first;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (first = currentRow(*m_screen, {})).has_value(); }, kWaitMs))
        << m_screen->describe().toStdString();
    // The first row set aside, the keyboard on the next: Ctrl+Z grows the first back above the
    // row the keyboard stays on.
    const QList<Topic> seeded = aFewWeeks();
    const qsizetype dismissed = std::count_if(
        seeded.begin(), seeded.end(), [](const Topic &topic) { return topic.status == TopicStatus::dismissed; });
    const QString frames = folder() + QStringLiteral("/undo-frames");
    QDir(frames).removeRecursively();
    QDir().mkpath(frames);
    const QRect window = m_window->place();
    // A few rounds: each grab takes tens of milliseconds, so each round catches the growth at
    // other moments.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("x")));
        ASSERT_TRUE(dismissedCount(dismissed + 1));
        (void)settled(m_journey);
        ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+z")));
        QElapsedTimer clock;
        clock.start();
        QList<std::pair<qint64, QImage>> grabbed;
        while (clock.elapsed() < 800)
            grabbed << std::pair{clock.elapsed(), m_journey.desktop.grabScreen().copy(window)};
        for (qsizetype i = 0; i < grabbed.size(); ++i)
            grabbed[i].second.save(QStringLiteral("%1/%2-%3-%4ms.png")
                                       .arg(frames)
                                       .arg(round)
                                       .arg(i, 3, 10, QLatin1Char('0'))
                                       .arg(grabbed[i].first));
        std::printf("undo %d: %d frames grabbed in 0.8 s\n", round, int(grabbed.size()));
        EXPECT_TRUE(dismissedCount(dismissed)) << m_journey.storeBytes().toStdString();
        (void)settled(m_journey);
    }
    EXPECT_TRUE(startingWith(*m_screen, first->name)) << m_screen->describe().toStdString();
    after(QStringLiteral("inbox-decision-taken-back"));
}

// The first run's ground step: each Tab shows where the keyboard went, a field by its caret and
// anything else by a change on screen (a step or a scroll area that takes the keyboard and shows
// nothing would leave the screen as it was).
TEST_F(TourSteps, EveryTabOfTheFirstRunsGroundStepShowsWhereTheKeyboardWent)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    m_journey.home.write(QStringLiteral("code/atlas/package.json"),
                         R"({"dependencies": {"react": "^19.0.0", "vite": "^6.0.0"}})");
    QProcessEnvironment env = m_journey.environment();
    env.insert(QStringLiteral("PELKO_TRACE_REPAINT"), QStringLiteral("1"));
    m_pelko = std::make_unique<test::Program>(pelkoProgram(), QStringList{}, env);
    ASSERT_TRUE(m_pelko->waitForLog("ready", kWaitMs)) << m_pelko->log().toStdString();
    m_screen.emplace(m_journey.desktop.accessible(m_pelko->pid()));
    const QString agent = say(QStringLiteral("Continuer avec %1")).arg(QStringLiteral("Claude Code"));
    ASSERT_TRUE(m_screen->waitFor(agent, {}, kWaitMs)) << m_screen->describe().toStdString();
    ASSERT_TRUE(m_journey.desktop.clickOn(m_pelko->pid(), agent));
    ASSERT_TRUE(
        m_journey.desktop.clickOn(m_pelko->pid(), say(QStringLiteral("Ajoute un sujet ou une envie…")), {}, kWaitMs))
        << m_screen->describe().toStdString();
    ASSERT_TRUE(m_journey.desktop.type(QStringLiteral("Rust")));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(m_screen->waitFor(QStringLiteral("Rust"), {}, kWaitMs)) << m_screen->describe().toStdString();
    m_window.emplace(m_journey, *m_pelko);
    m_window->learnAnimations();
    QDir().mkpath(folder());
    after(QStringLiteral("first-run-ground"));
    QImage before = m_window->still();
    for (int press = 1; press <= 8; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Tab")));
        const QImage now = m_window->still();
        ASSERT_FALSE(now.isNull());
        // A text field shows the keyboard by its caret, which blinks: the picture may not say it.
        QString holder;
        bool field = false;
        for (const test::AccessibleNode &node : m_screen->shown())
            if (node.focused) {
                holder = node.role + QStringLiteral(" \"") + node.name + u'"';
                field = node.editable;
            }
        EXPECT_TRUE(field || !m_window->staleArea(now, before).isEmpty())
            << "Tab " << press << " onto " << holder.toStdString() << " showed nothing";
        now.save(folder() + QStringLiteral("/first-run-ground-tab-%1.png").arg(press));
        before = now;
    }
    after(QStringLiteral("first-run-ground-tabbed"));
}

// The topics cannot be saved (their file made read-only), then Ctrl+Q: the sheet says
// where it keeps a copy, a place it can write, "Quitter quand même" stands apart and quieter;
// "Garder une copie" writes the copy there and quits.
TEST_F(TourSteps, TheQuitSheetAfterAFailedSaveKeepsItsCopyWhereItCanWrite)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start(Preferences::Appearance::light);
    ASSERT_FALSE(HasFatalFailure());
    const QString file = m_journey.topicFile();
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("x")));
    ASSERT_TRUE(m_screen->waitFor(say(QStringLiteral("Je n’arrive pas à enregistrer tes sujets.")), {}, kWaitMs))
        << m_screen->describe().toStdString() << m_pelko->log().toStdString();
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+q")));
    const auto keep =
        m_screen->waitFor(say(QStringLiteral("Garder une copie")), QStringLiteral("push button"), kWaitMs);
    ASSERT_TRUE(keep) << m_screen->describe().toStdString();
    ASSERT_TRUE(m_screen->waitFor(say(QStringLiteral("Quitter quand même")), QStringLiteral("push button"), kWaitMs));
    after(QStringLiteral("quit-sheet-after-a-failed-save"));
    ASSERT_TRUE(m_journey.desktop.click(keep->centre()));
    EXPECT_TRUE(m_pelko->waitForExit(kWaitMs)) << m_pelko->log().toStdString();
    const QStringList copies = QFileInfo(file).dir().entryList({QStringLiteral("topics.json.unsaved-*")}, QDir::Files);
    EXPECT_EQ(copies.size(), 1) << QFileInfo(file).dir().entryList().join(u' ').toStdString();
}

// In German, the report's domains card shows "An der Oberfläche" whole beside its cells: there
// is room for it, and it was cut to "An der Ober…".
TEST_F(TourSteps, TheGermanReportsDomainsShowTheirNamesWhole)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    startInGerman();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+6")));
    const auto card = m_screen->waitFor(german(QStringLiteral("Tes domaines : prévu et réel")), {}, kWaitMs);
    ASSERT_TRUE(card) << m_screen->describe().toStdString();
    const QString surface = german(QStringLiteral("En surface"));
    ASSERT_EQ(surface, QStringLiteral("An der Oberfläche"));
    EXPECT_TRUE(card->description.contains(surface)) << card->description.toStdString();
    (void)settled(m_journey);
    // The card as it shows: no line's first run of text (a domain's name before its cells) ends
    // cut.
    const QImage picture = m_journey.desktop.grabScreen().copy(card->extents);
    const QList<QRect> runs = firstRunsOfLines(picture);
    EXPECT_GE(runs.size(), 3) << "the heading and two domains";
    for (const QRect &run : runs)
        EXPECT_FALSE(endsWithDots(picture, run)) << "a text cut at " << run.x() << "," << run.y() << " of the card";
    picture.save(folder() + QStringLiteral("/report-domains-de-card.png"));
    after(QStringLiteral("report-domains-de"));
}

// In German, "Benachrichtigungen" in the settings' sidebar is drawn as its neighbours are and
// wraps onto a second line: its row as wide as theirs and taller, whole in the window.
TEST_F(TourSteps, TheGermanSettingsSidebarWrapsALongPaneTitle)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    startInGerman();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+comma")));
    const QString tab = QStringLiteral("page tab");
    const auto notifications = m_screen->waitFor(german(QStringLiteral("Notifications")), tab, kWaitMs);
    ASSERT_TRUE(notifications) << m_screen->describe().toStdString();
    EXPECT_EQ(notifications->name, QStringLiteral("Benachrichtigungen"));
    (void)settled(m_journey);
    const auto appearance = m_screen->waitFor(german(QStringLiteral("Apparence")), tab, kWaitMs);
    ASSERT_TRUE(appearance);
    EXPECT_EQ(notifications->extents.width(), appearance->extents.width());
    EXPECT_GT(notifications->extents.height(), appearance->extents.height()) << "the title wraps, its row grows";
    EXPECT_TRUE(m_window->place().contains(notifications->extents));
    after(QStringLiteral("settings-sidebar-de"));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
}

// The card enlarged for reading (Space), Page Down turns its text: the card shows another part
// of it, and the keyboard stays on the topic.
TEST_F(TourSteps, PageDownTurnsTheEnlargedCardsText)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    start(Preferences::Appearance::light);
    ASSERT_FALSE(HasFatalFailure());
    std::optional<test::AccessibleNode> first;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (first = currentRow(*m_screen, {})).has_value(); }, kWaitMs))
        << m_screen->describe().toStdString();
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("space")));
    const QImage enlarged = m_window->still();
    ASSERT_FALSE(enlarged.isNull());
    after(QStringLiteral("inbox-enlarged-before-page-down"));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Next")));
    const QImage turned = m_window->still();
    ASSERT_FALSE(turned.isNull());
    const QRect changed = m_window->staleArea(turned, enlarged);
    EXPECT_GT(changed.height(), 100) << "the card's text did not turn";
    after(QStringLiteral("inbox-enlarged-page-down"));
    // Back to the list: the keyboard is still on the topic read.
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
    std::optional<test::AccessibleNode> now;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (now = currentRow(*m_screen, {})) && now->name == first->name; }, kWaitMs))
        << "the keyboard went to " << (now ? now->name.toStdString() : std::string("nothing"));
}

// "Approfondir avec Claude" in the program's card where no browser opens (the desktop's opener
// cannot start): the alert says so and where to paste the request it copied.
TEST_F(TourSteps, DeepeningWithNoBrowserSaysWhereToPasteTheRequest)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    // The desktop's opener, first on the path, cannot start: its interpreter is nowhere.
    const QString standIns = m_journey.home.filePath(QStringLiteral("stand-ins"));
    m_journey.home.write(QStringLiteral("stand-ins/xdg-open"), "#!/nowhere/interpreter\n");
    ASSERT_TRUE(QFile::setPermissions(standIns + QStringLiteral("/xdg-open"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    start(Preferences::Appearance::light, {}, [&](QProcessEnvironment &env) {
        env.insert(QStringLiteral("PATH"), standIns + u':' + env.value(QStringLiteral("PATH")));
        env.remove(QStringLiteral("BROWSER"));
        env.remove(QStringLiteral("DEFAULT_BROWSER"));
    });
    ASSERT_FALSE(HasFatalFailure());
    // The program's card holds the button: its topics have no project folder, so it opens the chat.
    const qsizetype mark = m_pelko->log().size();
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("ctrl+2")));
    ASSERT_TRUE(m_pelko->waitForLog("main window shows Programme", kWaitMs, mark));
    ASSERT_TRUE(m_journey.desktop.clickOn(m_pelko->pid(), say(QStringLiteral("Approfondir avec Claude")), {}, kWaitMs))
        << m_screen->describe().toStdString();
    EXPECT_TRUE(m_screen->waitFor(say(QStringLiteral("Aucun navigateur ne s’est ouvert")), {}, kWaitMs))
        << m_screen->describe().toStdString() << m_pelko->log().toStdString();
    const QString copied =
        say(QStringLiteral("Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2."))
            .section(QStringLiteral("%1"), 0, 0);
    const auto text = startingWith(*m_screen, copied);
    ASSERT_TRUE(text) << m_screen->describe().toStdString();
    EXPECT_TRUE(text->name.contains(QStringLiteral("claude.ai"))) << text->name.toStdString();
    after(QStringLiteral("deepen-no-browser"));
    ASSERT_TRUE(m_journey.desktop.key(QStringLiteral("Escape")));
}

// A search from the tray brings topics: the notification's picture reads as a score out of ten,
// its figure with "/10" under it (white on the accent).
TEST_F(TourSteps, TheResultNotificationsPictureReadsAsAScoreOutOfTen)
{
    PELKO_SKIP_WITHOUT_DESKTOP(m_journey);
    m_journey.site.serve(QStringLiteral("/p/rust"), test::readablePage("Rust 2.0 en approche"));
    m_journey.site.serve(QStringLiteral("/p/qt"), test::readablePage("Qt 7 : la feuille de route"));
    m_journey.home.write(
        QStringLiteral("agent/subjects.json"),
        test::candidateAnswer({{QStringLiteral("Rust 2.0 en approche"),
                                m_journey.site.url(QStringLiteral("/p/rust")).toString(), QStringLiteral("Rust")},
                               {QStringLiteral("Qt 7 : la feuille de route"),
                                m_journey.site.url(QStringLiteral("/p/qt")).toString(), QStringLiteral("Qt")}}));
    start(Preferences::Appearance::light);
    ASSERT_FALSE(HasFatalFailure());
    const test::FakeNotificationServer &notifications = m_journey.desktop.notifications();
    const qsizetype before = notifications.received().size();
    ASSERT_TRUE(m_journey.desktop.chooseInTrayMenu(say(QStringLiteral("Fouiller maintenant"))));
    const QRegularExpression results(say(QStringLiteral("%n sujets à trier")).replace(QStringLiteral("%n"), "\\d+") +
                                     QStringLiteral("|^Urgent"));
    std::optional<test::FakeNotificationServer::Received> result;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (qsizetype i = before; i < notifications.received().size(); ++i)
                if (results.match(notifications.received().at(i).summary).hasMatch())
                    result = notifications.received().at(i);
            return result.has_value();
        },
        kWaitMs * 3))
        << m_pelko->log().toStdString();
    ASSERT_TRUE(result);
    const QImage &badge = result->image;
    ASSERT_EQ(badge.size(), QSize(256, 256));
    EXPECT_TRUE(badge.save(folder() + QStringLiteral("/search-result-notification-picture.png")));
    // White on the accent: the figure in the upper part, "/10" in a band under it.
    const auto whiteIn = [&](int top, int bottom) {
        int white = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < badge.width(); ++x) {
                const QColor c = badge.pixelColor(x, y);
                white += c.alpha() == 255 && c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        return white;
    };
    EXPECT_GT(whiteIn(20, 180), 400) << "the figure";
    EXPECT_GT(whiteIn(180, 240), 50) << "the \"/10\" under the figure";
    std::printf("notification: %s / %s\n", qPrintable(result->summary), qPrintable(result->body));
    after(QStringLiteral("search-result-notified"));
}

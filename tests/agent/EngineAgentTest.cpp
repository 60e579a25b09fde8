/*
 * Checks how the engine finds an agent's executable, judges whether it is ready and picks the one
 * to use. A test builds a temporary home, plants executables with installAt and sign-in files as
 * JSON, then asks an AgentEngine for a path, a status or the current agent. Where a stored choice
 * matters, Preferences over a store in memory supplies it. Disk and settings are consulted at the
 * moment of the call, so several tests keep one engine and change files or the choice between
 * questions.
 */
#include "agent/AgentEngine.h"
#include "base/KeyValueStore.h"
#include "base/OwnFile.h"
#include "model/Preferences.h"
#include "support/OddFiles.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

namespace pelko {
namespace {

using test::ScopedEnv;
using test::TempHome;
using Status = EngineAgent::Status;
using Kind = EngineAgent::CallError::Kind;

// Writes an executable (or, with `executable` false, a plain file) and returns its path.
QString installAt(const QString &path, bool executable = true)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    // A new file carries no execute bit, so it is set by hand. The plain variant lets a test plant
    // a file with the right name that must still be passed over.
    QFile::setPermissions(path,
                          executable ? (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
                                     : (QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    return path;
}

// What an isolated engine searches: only under the home folder and in the given system folders.
AgentEngineOptions isolatedOptions(QStringList systemDirectories = {})
{
    AgentEngineOptions options;
    options.systemDirectories = std::move(systemDirectories);
    // With PATH searched, an agent installed on the machine that runs the tests could be found,
    // and the cases that expect no agent would depend on that machine.
    options.searchPath = false;
    return options;
}

// An engine that looks only under the home folder and in the given system folders.
AgentEngine isolated(QStringList systemDirectories = {})
{
    return AgentEngine({}, isolatedOptions(std::move(systemDirectories)));
}

// The settings of one test, over a store in memory.
struct Settings {
    // Declared before preferences, which writes new choices back into this store: members are
    // destroyed in reverse order, so the store outlives its user.
    base::MemoryKeyValueStore store;
    AccentState accent;
    std::unique_ptr<Preferences> preferences;

    // The settings as they read `stored` under "agent" (an empty text: nothing stored).
    explicit Settings(const QString &stored = {})
    {
        // An empty text skips the write, which leaves the key absent instead of storing an empty
        // choice.
        if (!stored.isEmpty())
            store.setValue("agent", stored);
        preferences = std::make_unique<Preferences>(store, accent);
    }
};

TEST(EngineAgent, NamesAndRawValues)
{
    EXPECT_EQ(EngineAgent::all(), (QList<EngineAgent>{EngineAgent::Claude, EngineAgent::Codex}));
    EXPECT_EQ(EngineAgent(EngineAgent::Claude).name(), "Claude Code");
    EXPECT_EQ(EngineAgent(EngineAgent::Codex).name(), "Codex");
    EXPECT_EQ(EngineAgent(EngineAgent::Claude).subtitle(), "Avec ton abonnement Claude");
    EXPECT_EQ(EngineAgent(EngineAgent::Codex).subtitle(), "Avec ton compte ChatGPT");
    EXPECT_EQ(EngineAgent::fromRaw(u"claude"), EngineAgent(EngineAgent::Claude));
    EXPECT_EQ(EngineAgent::fromRaw(u"codex"), EngineAgent(EngineAgent::Codex));
    // Near misses of the two raw values: the match is exact, without trimming or folding of case,
    // so a leading space or a capital gives no agent.
    for (const char16_t *other : {u"Codex", u"CLAUDE", u" claude", u"", u"gemini"})
        EXPECT_FALSE(EngineAgent::fromRaw(other).has_value());
    EXPECT_EQ(EngineAgent(EngineAgent::Claude).webChatUrl().scheme(), "https");
    EXPECT_EQ(EngineAgent(EngineAgent::Codex).webChatUrl().scheme(), "https");
}

TEST(EngineAgent, ErrorDescriptions)
{
    using E = EngineAgent::CallError;
    EXPECT_EQ(E::notInstalled("Codex").description(), "Codex est introuvable sur ton ordi.");
    EXPECT_EQ(E::notSignedIn("Claude Code").description(), "Claude Code n’est plus connecté.");
    EXPECT_EQ(E::failed(-2, "no route").description(), "L’IA s’est arrêtée (code -2). no route");
    EXPECT_EQ(E::agent("quota").description(), "quota");
    EXPECT_EQ(E::timedOut("Codex").description(), "Codex n’a pas répondu à temps.");
    EXPECT_STREQ(E::notSignedIn("Codex").what(), "Codex n’est plus connecté.");
}

// The folders are filled from the lowest rank to the highest, so a better placed codex has to
// displace the answer that the same engine gave before.
TEST(AgentLocation, SearchOrder)
{
    TempHome home;
    QTemporaryDir system;
    const QString h = home.path();
    const AgentEngine engine = isolated({system.path()});

    EXPECT_FALSE(engine.locate(EngineAgent::Codex).has_value());

    const QString inSystem = installAt(system.filePath("codex"));
    EXPECT_EQ(engine.locate(EngineAgent::Codex), inSystem);
    // nvm folders come before the system folders, the newest version first (as numbers: 22 > 9).
    installAt(h + "/.nvm/versions/node/v9.11.2/bin/codex");
    // Made between the other two, so neither the first nor the last folder created is the right
    // answer. Compared as text, v9.11.2 would win, because '9' is greater than '2'.
    const QString v22 = installAt(h + "/.nvm/versions/node/v22.1.0/bin/codex");
    installAt(h + "/.nvm/versions/node/v18.0.0/bin/codex");
    EXPECT_EQ(engine.locate(EngineAgent::Codex), v22);
    // The home's own folders come first.
    const QString volta = installAt(h + "/.volta/bin/codex");
    EXPECT_EQ(engine.locate(EngineAgent::Codex), volta);
    const QString local = installAt(h + "/.local/bin/codex");
    EXPECT_EQ(engine.locate(EngineAgent::Codex), local);
    // A file that is not executable does not count.
    installAt(h + "/.local/bin/claude", false);
    EXPECT_FALSE(engine.locate(EngineAgent::Claude).has_value());
}

TEST(AgentLocation, NvmVersionsCompareAsNumbers)
{
    struct Case {
        QStringList entries;
        QString expected;
    };
    // Minor numbers count as numbers too: v20.10.0 beats v20.9.0 because 10 > 9, though as text
    // "10" sorts before "9". A folder without the leading v still takes part, as 20.0.0 beats
    // v8.0.0, and a name that is no version loses to v16.0.0.
    const Case cases[] = {
        {{"v18.0.0", "v20.1.0"}, "v20.1.0"}, {{"v9.11.2", "v22.1.0"}, "v22.1.0"}, {{"v20.10.0", "v20.9.0"}, "v20.10.0"},
        {{"system", "v16.0.0"}, "v16.0.0"},  {{"v8.0.0", "20.0.0"}, "20.0.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entries.join(", ").toStdString());
        TempHome home;
        for (const QString &entry : c.entries)
            installAt(home.filePath(".nvm/versions/node/" + entry + "/bin/claude"));
        EXPECT_EQ(isolated().locate(EngineAgent::Claude),
                  home.filePath(".nvm/versions/node/" + c.expected + "/bin/claude"));
    }
}

TEST(AgentLocation, ClaudeBinAndPath)
{
    TempHome home;
    QTemporaryDir elsewhere;
    const QString chosen = installAt(elsewhere.filePath("my-claude"));
    installAt(home.filePath(".local/bin/claude"));

    // The override need not be called claude: my-claude is accepted, and it wins over the copy in
    // .local/bin that would be found without it.
    home.setEnv("PELKO_CLAUDE_BIN", chosen.toUtf8());
    EXPECT_EQ(isolated().locate(EngineAgent::Claude), chosen);
    // It names the claude executable only.
    EXPECT_FALSE(isolated().locate(EngineAgent::Codex).has_value());
    // An override that points at no file is not an error; the search goes on as if it were not
    // set.
    home.setEnv("PELKO_CLAUDE_BIN", elsewhere.filePath("missing").toUtf8());
    EXPECT_EQ(isolated().locate(EngineAgent::Claude), home.filePath(".local/bin/claude"));

    // PATH is searched last; relative entries are not.
    const QString onPath = installAt(elsewhere.filePath("bin/codex"));
    installAt(elsewhere.filePath("rel/codex"));
    home.setEnv("PATH", ("rel:" + elsewhere.filePath("bin") + ":/nonexistent").toUtf8());
    AgentEngineOptions options;
    options.systemDirectories = {};
    const AgentEngine withPath({}, options);
    EXPECT_EQ(withPath.locate(EngineAgent::Codex), onPath);
    // Folders are listed without a look at whether they exist, so the final PATH entry is also the
    // final entry of the list.
    EXPECT_EQ(withPath.searchDirectories().last(), "/nonexistent");
    EXPECT_FALSE(withPath.searchDirectories().contains("rel"));
}

TEST(AgentStatus, SignInFiles)
{
    struct Case {
        const char *label;
        EngineAgent agent;
        bool installed;
        std::optional<QByteArray> signIn; // none: no file
        Status expected;
    };
    // The two agents are judged by different rules. Codex needs tokens to be an object, even an
    // empty one, so null and a text fail; claude needs just the key oauthAccount, so null passes.
    // A missing executable outranks the sign-in file: with valid tokens but no codex the answer is
    // NotInstalled, not Ready.
    const Case cases[] = {
        {"codex tokens object", EngineAgent::Codex, true, QByteArray(R"({"tokens":{"id_token":"x"}})"), Status::Ready},
        {"codex empty tokens object", EngineAgent::Codex, true, QByteArray(R"({"tokens":{}})"), Status::Ready},
        {"codex tokens null", EngineAgent::Codex, true, QByteArray(R"({"OPENAI_API_KEY":null,"tokens":null})"),
         Status::NotSignedIn},
        {"codex tokens text", EngineAgent::Codex, true, QByteArray(R"({"tokens":"abc"})"), Status::NotSignedIn},
        {"codex top level array", EngineAgent::Codex, true, QByteArray(R"([{"tokens":{}}])"), Status::NotSignedIn},
        {"codex no file", EngineAgent::Codex, true, std::nullopt, Status::NotSignedIn},
        {"codex signed in, not installed", EngineAgent::Codex, false, QByteArray(R"({"tokens":{}})"),
         Status::NotInstalled},
        {"claude oauthAccount object", EngineAgent::Claude, true,
         QByteArray(R"({"oauthAccount":{"emailAddress":"a@b.c"}})"), Status::Ready},
        {"claude oauthAccount null", EngineAgent::Claude, true, QByteArray(R"({"oauthAccount":null})"), Status::Ready},
        {"claude without oauthAccount", EngineAgent::Claude, true, QByteArray(R"({"numStartups":3})"),
         Status::NotSignedIn},
        {"claude empty file", EngineAgent::Claude, true, QByteArray(""), Status::NotSignedIn},
        {"claude not JSON", EngineAgent::Claude, true, QByteArray("oauthAccount"), Status::NotSignedIn},
        {"claude not installed", EngineAgent::Claude, false, QByteArray(R"({"oauthAccount":null})"),
         Status::NotInstalled},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        if (c.installed)
            installAt(home.filePath(".local/bin/" + c.agent.raw()));
        if (c.signIn)
            home.write(c.agent.signInFile(), *c.signIn);
        EXPECT_EQ(isolated().status(c.agent), c.expected);
    }
}

TEST(AgentStatus, ASignInFileThatIsNoFileOfThePersonsIsNeverRead)
{
    for (const EngineAgent agent : EngineAgent::all()) {
        for (const test::OddFile odd : test::kOddFiles) {
            SCOPED_TRACE(agent.raw().toStdString() + ": " + test::nameOf(odd));
            TempHome home;
            installAt(home.filePath(".local/bin/" + agent.raw()));
            const QString signIn = home.filePath(agent.signInFile());
            QDir().mkpath(QFileInfo(signIn).absolutePath());
            // A hard stop, because a file that was not planted would also give NotSignedIn, and
            // the check below would pass without testing anything.
            ASSERT_TRUE(test::plantOddFile(odd, signIn, pelko::base::OwnFile::kSignInBound));
            // At once: a FIFO is not waited on, /dev/zero not read.
            EXPECT_EQ(isolated().status(agent), Status::NotSignedIn);
        }
    }
}

TEST(AgentStatus, PelkoHomeStandsInForTheHome)
{
    TempHome home;
    QTemporaryDir other;
    home.setEnv("HOME", other.path().toUtf8()); // the real home holds nothing of interest
    // The tool and its sign-in file lie in the temporary home while HOME points at an empty
    // folder, so following HOME would give NotInstalled.
    installAt(home.filePath(".local/bin/codex"));
    home.write(".codex/auth.json", R"({"tokens":{}})");
    EXPECT_EQ(AgentEngine::home(), home.path());
    EXPECT_EQ(isolated().status(EngineAgent::Codex), Status::Ready);

    QProcessEnvironment given;
    given.insert("PELKO_HOME", home.path());
    given.insert("HOME", other.path());
    // The child's environment must lead the agents to the same files that status reads.
    // CLAUDE_CONFIG_DIR is the home itself because .claude.json lies directly in it, while
    // CODEX_HOME goes one level down, to the folder that holds auth.json.
    const QProcessEnvironment setUp = AgentEngine::environment(given);
    EXPECT_EQ(setUp.value("HOME"), home.path());
    EXPECT_EQ(setUp.value("CLAUDE_CONFIG_DIR"), home.path());
    EXPECT_EQ(setUp.value("CODEX_HOME"), home.path() + "/.codex");

    QProcessEnvironment plain;
    plain.insert("HOME", other.path());
    EXPECT_EQ(AgentEngine::environment(plain), plain);
}

TEST(AgentChoice, CurrentAgentPrecedence)
{
    struct Case {
        const char *label;
        std::optional<QByteArray> pelkoAgent;
        QString stored;
        bool claudeReady;
        bool codexReady;
        EngineAgent expected;
    };
    // The choice falls through in this order: PELKO_AGENT, the stored setting, the agent that is
    // ready, and claude. A valid explicit choice holds even if only the other agent is ready,
    // while an unknown value drops to the next step: "gemini" with codex ready gives codex. When
    // both are ready, or neither, claude wins.
    const Case cases[] = {
        {"PELKO_AGENT wins over the setting, ready or not", QByteArray("codex"), "claude", true, false,
         EngineAgent::Codex},
        {"PELKO_AGENT with a capital is ignored", QByteArray("Codex"), "", true, true, EngineAgent::Claude},
        {"the setting", std::nullopt, "codex", true, false, EngineAgent::Codex},
        {"an unknown setting is ignored", std::nullopt, "gemini", false, true, EngineAgent::Codex},
        {"nothing chosen, only codex ready", std::nullopt, "", false, true, EngineAgent::Codex},
        {"nothing chosen, both ready", std::nullopt, "", true, true, EngineAgent::Claude},
        {"nothing chosen, none ready", std::nullopt, "", false, false, EngineAgent::Claude},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        if (c.pelkoAgent)
            home.setEnv("PELKO_AGENT", *c.pelkoAgent);
        for (const EngineAgent agent : EngineAgent::all())
            installAt(home.filePath(".local/bin/" + agent.raw()));
        if (c.claudeReady)
            home.write(".claude.json", R"({"oauthAccount":{}})");
        if (c.codexReady)
            home.write(".codex/auth.json", R"({"tokens":{}})");
        const Settings settings(c.stored);
        EXPECT_EQ(AgentEngine::fromPreferences(*settings.preferences, isolatedOptions()).current(), c.expected);
    }
}

TEST(AgentChoice, ReadsTheAgentSetting)
{
    TempHome home;
    Settings settings;
    const AgentEngine engine = AgentEngine::fromPreferences(*settings.preferences, isolatedOptions());
    EXPECT_EQ(engine.current(), EngineAgent(EngineAgent::Claude));
    settings.preferences->setAgent(AgentChoice::codex);
    EXPECT_EQ(engine.current(), EngineAgent(EngineAgent::Codex)) << "a new choice counts at the next call";
    EXPECT_EQ(settings.store.string("agent"), QStringLiteral("codex"));
    // Clearing the choice brings back the rule for no choice; with no agent ready here, that is
    // claude.
    settings.preferences->setAgent(std::nullopt);
    EXPECT_EQ(engine.current(), EngineAgent(EngineAgent::Claude));

    // The list is the telling value: QVariant converts a list with one text into that text, so a
    // reading through toString() would take it for codex.
    for (const QVariant &stored : {QVariant(1), QVariant(true), QVariant(QStringList{"codex"})}) {
        SCOPED_TRACE(stored.typeName());
        base::MemoryKeyValueStore store;
        store.setValue("agent", stored); // a value of another kind counts as absent
        AccentState accent;
        const Preferences preferences(store, accent);
        EXPECT_EQ(AgentEngine::fromPreferences(preferences, isolatedOptions()).current(),
                  EngineAgent(EngineAgent::Claude));
    }
}

TEST(AgentChoice, RequireReadyHonoursThePinnedAgent)
{
    TempHome home;
    for (const EngineAgent agent : EngineAgent::all())
        installAt(home.filePath(".local/bin/" + agent.raw()));
    home.write(".codex/auth.json", R"({"tokens":{}})");
    Settings settings("codex");
    const AgentEngine engine = AgentEngine::fromPreferences(*settings.preferences, isolatedOptions());

    // The context keeps the agent that is current and ready now. Calls that are given this context
    // use the pin in place of the setting.
    const RunContext search = engine.pinForSearch();
    ASSERT_EQ(search.pinnedAgent, EngineAgent(EngineAgent::Codex));
    // The person switches to claude during the search: the search keeps codex.
    settings.preferences->setAgent(AgentChoice::claude);
    EXPECT_EQ(engine.requireReady(search), EngineAgent(EngineAgent::Codex));
    // Outside the search, claude is current and not signed in.
    try {
        engine.requireReady();
        FAIL() << "claude is not signed in";
    } catch (const EngineAgent::CallError &error) {
        EXPECT_EQ(error.kind(), Kind::NotSignedIn);
        EXPECT_EQ(error.description(), "Claude Code n’est plus connecté.");
    }
    // A current agent that is not ready is not pinned, and codex does not take its place although
    // it is ready.
    EXPECT_FALSE(engine.pinForSearch().pinnedAgent.has_value());

    // The pin fixes the choice but not the readiness, which is looked up again at the call. The
    // sign-in file is still there, so the kind also shows that the missing executable is reported
    // first.
    QFile::remove(home.filePath(".local/bin/codex"));
    try {
        engine.requireReady(search);
        FAIL() << "codex is gone";
    } catch (const EngineAgent::CallError &error) {
        EXPECT_EQ(error.kind(), Kind::NotInstalled);
        EXPECT_EQ(error.description(), "Codex est introuvable sur ton ordi.");
    }
}

} // namespace
} // namespace pelko

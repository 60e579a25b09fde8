#include "share/CommandLineShare.h"
#include "support/Await.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace pelko::share;

namespace {

// What `pelko-share` would hand its sheet, with its standard input played by a pipe.
struct Shared {
    QList<QList<ShareItem>> added;
    QList<int> refused;
    CommandLineShare::Intake intake()
    {
        return {[this](QList<ShareItem> items) { added.append(std::move(items)); },
                [this](int status) { refused.append(status); }};
    }
};

struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe()
    {
        closeWriter();
        ::close(ends[0]);
    }
    void send(const QByteArray &bytes) const
    {
        EXPECT_EQ(::write(ends[1], bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    void closeWriter()
    {
        if (ends[1] >= 0)
            ::close(ends[1]);
        ends[1] = -1;
    }
};

ShareCommandLine lineOf(const QStringList &arguments)
{
    return ShareCommandLine::parse(arguments);
}

std::optional<QString> textOf(const QList<ShareItem> &items)
{
    for (const ShareItem &item : items) {
        for (const ShareAttachment &attachment : item.attachments) {
            if (attachment.text)
                return attachment.text;
        }
    }
    return std::nullopt;
}

} // namespace

TEST(CommandLineShare, TheLinkGivenShowsAtOnceWhateverStandardInputDoes)
{
    struct Case {
        const char *name;
        std::function<void(Pipe &)> input; // what the pipe does once the share started
        bool textJoins;
    };
    const Case cases[] = {
        // A pipe left open that never sends (the fault: the link showed only once it closed).
        {"an open pipe that sends nothing", [](Pipe &) {}, false},
        {"a pipe closed at once", [](Pipe &pipe) { pipe.closeWriter(); }, false},
        {"a pipe that sends a note soon",
         [](Pipe &pipe) {
             QTimer::singleShot(50, [&pipe] {
                 pipe.send("une note\n");
                 pipe.closeWriter();
             });
         },
         true},
        // Bytes only after the wait: they are not read, and nothing waits for them.
        {"a pipe that sends late",
         [](Pipe &pipe) {
             QTimer::singleShot(3 * CommandLineShare::kInputWaitMs, [&pipe] { pipe.send("trop tard\n"); });
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Pipe pipe;
        Shared shared;
        QCoro::Task<> task = CommandLineShare::take(lineOf({"https://example.org/page"}), QDir::tempPath(),
                                                    shared.intake(), pipe.ends[0]);
        // Before any event runs: the link is on the sheet.
        ASSERT_EQ(shared.added.size(), 1);
        ASSERT_FALSE(shared.added.first().isEmpty());
        ASSERT_FALSE(shared.added.first().first().attachments.isEmpty());
        EXPECT_EQ(shared.added.first().first().attachments.first().url, QUrl("https://example.org/page"));

        c.input(pipe);
        QElapsedTimer clock;
        clock.start();
        pelko::test::await(std::move(task));
        // The share never waits on the pipe longer than its short wait (and the note's reading).
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_TRUE(shared.refused.isEmpty());
        if (c.textJoins) {
            ASSERT_EQ(shared.added.size(), 2);
            EXPECT_EQ(textOf(shared.added.last()), QString("une note\n"));
        } else {
            EXPECT_EQ(shared.added.size(), 1);
        }
    }
}

TEST(CommandLineShare, WithNothingGivenTheSheetTakesThePipedTextOrStartsEmpty)
{
    {
        Pipe pipe;
        pipe.send("une idée\n");
        pipe.closeWriter();
        Shared shared;
        pelko::test::await(CommandLineShare::take(lineOf({}), QDir::tempPath(), shared.intake(), pipe.ends[0]));
        ASSERT_EQ(shared.added.size(), 1);
        EXPECT_EQ(textOf(shared.added.first()), QString("une idée\n"));
    }
    {
        // Silent and open: after the short wait the sheet starts empty, to be filled by hand.
        Pipe pipe;
        Shared shared;
        QElapsedTimer clock;
        clock.start();
        pelko::test::await(CommandLineShare::take(lineOf({}), QDir::tempPath(), shared.intake(), pipe.ends[0], 200));
        EXPECT_LT(clock.elapsed(), 5000);
        ASSERT_EQ(shared.added.size(), 1);
        EXPECT_EQ(textOf(shared.added.first()), std::nullopt);
    }
}

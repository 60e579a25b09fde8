#include "share/StandardInput.h"
#include "support/Await.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace pelko::share;

namespace {

TEST(StandardInput, ReadsAPipeToItsEndWithoutBlockingTheInterface)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "Une idée ", 10), 10);
    bool interfaceRan = false;
    // The rest comes later (less than a pipe holds), while the interface keeps running.
    QTimer::singleShot(50, [&] {
        interfaceRan = true;
        const QByteArray rest = QByteArray("à creuser\n") + QByteArray(30'000, 'x');
        qsizetype written = 0;
        while (written < rest.size()) {
            const ssize_t n = ::write(ends[1], rest.constData() + written, size_t(rest.size() - written));
            if (n <= 0)
                break;
            written += n;
        }
        ::close(ends[1]);
    });
    const std::optional<QString> text = pelko::test::await(StandardInput::readAll(ends[0]));
    ::close(ends[0]);
    EXPECT_TRUE(interfaceRan);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->startsWith("Une idée à creuser\n"));
    EXPECT_EQ(text->size(), 19 + 30'000);
    EXPECT_FALSE(StandardInput::isRedirected(-1));
}

} // namespace

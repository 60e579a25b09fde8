/*
 * Keeps one process-wide table of picture-taking callbacks and calls them when a check fails.
 * Desktops enter and leave the table by number, independently of any listener object. The listener
 * itself holds the current test's name and picture count, which together name the files.
 */
#include "support/FailureScreens.h"

#include <QDir>

#include <cstdio>
#include <map>

namespace pelko::test {

namespace {

std::map<int, FailureScreens::Grab> &watched()
{
    static std::map<int, FailureScreens::Grab> desktops;
    return desktops;
}

} // namespace

int FailureScreens::watch(Grab grab)
{
    static int next = 0;
    watched().emplace(++next, std::move(grab));
    return next;
}

void FailureScreens::forget(int id)
{
    watched().erase(id);
}

void FailureScreens::OnTestStart(const ::testing::TestInfo &test)
{
    m_test = QStringLiteral("%1.%2").arg(QString::fromUtf8(test.test_suite_name()), QString::fromUtf8(test.name()));
    // Parameterised tests have slashes in their names, which would act as folders in the picture's
    // path.
    m_test.replace(u'/', u'_');
    m_taken = 0;
}

void FailureScreens::OnTestPartResult(const ::testing::TestPartResult &result)
{
    if (!result.failed() || watched().empty() || m_taken >= kPerTest)
        return;
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/failures");
    QDir().mkpath(folder);
    ++m_taken;
    // For a second failure, one desktop gives "-2.png"; two give "-2-desktop1.png" and
    // "-2-desktop2.png".
    int desktop = 0;
    for (const auto &[id, grab] : watched()) {
        const QString path = QStringLiteral("%1/%2-%3%4.png")
                                 .arg(folder, m_test)
                                 .arg(m_taken)
                                 .arg(watched().size() > 1 ? QStringLiteral("-desktop%1").arg(++desktop) : QString());
        if (grab(path))
            std::fprintf(stderr, "The screen at this failure: %s\n", qPrintable(path));
    }
}

} // namespace pelko::test

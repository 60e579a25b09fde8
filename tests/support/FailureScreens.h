#pragma once

#include <QString>
#include <gtest/gtest.h>

#include <functional>

namespace pelko::test {

// What the screen showed when a check of a test with a desktop of its own failed: every desktop
// alive at that moment is photographed under build/screenshots/failures/, one picture per failed
// check (the first few of a test), and the picture's path is printed beside the failure.
class FailureScreens : public ::testing::EmptyTestEventListener {
public:
    // A living desktop, by what takes its picture; the returned number forgets it again.
    using Grab = std::function<bool(const QString &path)>;
    static int watch(Grab grab);
    static void forget(int id);

    void OnTestStart(const ::testing::TestInfo &test) override;
    void OnTestPartResult(const ::testing::TestPartResult &result) override;

    // At most this many pictures for one test: a loop of failing checks would fill the disk.
    static constexpr int kPerTest = 4;

private:
    QString m_test;
    int m_taken = 0;
};

} // namespace pelko::test

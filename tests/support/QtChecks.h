#pragma once

// Qt's waiting checks, made to fail the GoogleTest test they are in. Qt's own report a failure to
// QTestLib and return from the test body, which GoogleTest then counts as passed: a check that
// never held would pass unseen. Include this instead of <QTest> wherever they are used.

#include "support/QtChecks.h"
#include "support/Waits.h"
#include <QTest>

#include <gtest/gtest.h>

#undef QTRY_VERIFY_WITH_TIMEOUT
#define QTRY_VERIFY_WITH_TIMEOUT(expression, timeoutMs)                                                                \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&]() { return static_cast<bool>(expression); }, (timeoutMs))) {                          \
            ADD_FAILURE() << "waited " << (timeoutMs) << " ms in vain for: " #expression;                              \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

#undef QTRY_COMPARE_WITH_TIMEOUT
#define QTRY_COMPARE_WITH_TIMEOUT(actual, expected, timeoutMs)                                                         \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&]() { return (actual) == (expected); }, (timeoutMs))) {                                 \
            EXPECT_EQ((actual), (expected)) << "waited " << (timeoutMs) << " ms in vain";                              \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

#undef QTRY_VERIFY
#define QTRY_VERIFY(expression) QTRY_VERIFY_WITH_TIMEOUT(expression, pelko::test::waitMs())
#undef QTRY_COMPARE
#define QTRY_COMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, pelko::test::waitMs())
#undef QVERIFY
#define QVERIFY(expression) QTRY_VERIFY_WITH_TIMEOUT(expression, 0)
#undef QCOMPARE
#define QCOMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, 0)

#include "ui/common/topic/SourceList.h"
#include "support/DesignEnvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A source opens in the browser only when it is a web link; any other address (a file, a
// script, a link without host) is plain text: no pointing hand, no click, no focus, no wash.
TEST(SourceRow, OnlyAWebLinkLooksAndActsLikeALink)
{
    test::DesignEnvironment env;
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        {"https://blog.example.org/a", true}, {"http://example.org/", true},   {"file:///home/me/notes.txt", false},
        {"javascript:alert(1)", false},       {"data:text/html,hello", false}, {"https:///no-host", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        ui::common::SourceRow row(env, 1, TopicSource{QStringLiteral("Titre"), QUrl(QString::fromLatin1(c.address))});
        row.setOpensLinks(false);
        row.resize(300, row.sizeHint().height());
        QSignalSpy opened(&row, &ui::common::SourceRow::opened);
        QTest::mouseClick(&row, Qt::LeftButton);
        EXPECT_EQ(opened.count(), c.opens ? 1 : 0);
        EXPECT_EQ(row.isInert(), !c.opens);
        EXPECT_EQ(row.cursor().shape(), c.opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&row, &enter);
        EXPECT_EQ(row.isHovered(), c.opens);
    }
}

} // namespace

#include "design/Presence.h"
#include "design/FlowLayout.h"
#include "design/TransitionEffect.h"
#include "platform/Motion.h"
#include "support/QtChecks.h"
#include "support/Waits.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

struct Views {
    QWidget host;
    FlowLayout *flow = new FlowLayout(&host);
    QLabel *field = new QLabel(QStringLiteral("field"));
    int made = 0;
    explicit Views(bool shown)
    {
        flow->addWidget(field);
        host.resize(400, 200);
        if (shown)
            host.show();
    }
    void sync(const QStringList &keys, const platform::MotionCurve &curve)
    {
        syncKeyedViews(
            *flow, keys,
            [&](int index) {
                ++made;
                return new QLabel(keys.at(index));
            },
            curve);
    }
    QStringList shown() const
    {
        QStringList keys;
        for (QWidget *w : keyedViews(*flow))
            keys << viewKey(w);
        return keys;
    }
    // Every item of the layout, leaving views and the field included, in order.
    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < flow->count(); ++i) {
            QWidget *w = flow->itemAt(i)->widget();
            out << (w == field ? QStringLiteral("field") : viewKey(w) + (isLeaving(w) ? "-" : ""));
        }
        return out;
    }
    QWidget *view(const QString &key) const
    {
        for (int i = 0; i < flow->count(); ++i)
            if (QWidget *w = flow->itemAt(i)->widget(); w != field && viewKey(w) == key)
                return w;
        return nullptr;
    }
};

} // namespace

// Kept views stay, new ones come in and settle without their effect, gone ones leave where they
// stood and are deleted; the field stays last. The same with the reduced motion.
TEST(Presence, KeyedViewsComeAndGoInPlace)
{
    for (const bool reduce : {false, true}) {
        Views v(true);
        const platform::MotionCurve curve = platform::Motion::control(reduce);
        v.sync({"a", "b", "c"}, curve);
        EXPECT_EQ(v.made, 3);
        EXPECT_EQ(v.items(), (QStringList{"a", "b", "c", "field"}));
        QPointer<QWidget> a = v.view("a");
        QPointer<QWidget> b = v.view("b");

        v.sync({"a", "c", "d"}, curve);
        EXPECT_EQ(v.made, 4); // only d is new
        EXPECT_EQ(v.view("a"), a);
        EXPECT_EQ(v.items(), (QStringList{"a", "b-", "c", "d", "field"}));
        EXPECT_EQ(v.shown(), (QStringList{"a", "c", "d"}));
        EXPECT_TRUE(b->testAttribute(Qt::WA_TransparentForMouseEvents));
        QPointer<QWidget> d = v.view("d");
        EXPECT_NE(TransitionEffect::of(*d), nullptr);

        QTRY_VERIFY_WITH_TIMEOUT(b.isNull(), pelko::test::waitMs());
        QTRY_VERIFY_WITH_TIMEOUT(TransitionEffect::of(*d) == nullptr, pelko::test::waitMs());
        EXPECT_EQ(v.items(), (QStringList{"a", "c", "d", "field"}));
        EXPECT_FALSE(a.isNull());
    }
}

// A key that comes back while its old view leaves gets a new view; the order follows the list.
TEST(Presence, AReturningKeyGetsANewViewAndTheOrderFollows)
{
    Views v(true);
    const platform::MotionCurve curve = platform::Motion::control(false);
    v.sync({"a", "b"}, curve);
    QPointer<QWidget> b = v.view("b");
    v.sync({"a"}, curve);
    v.sync({"b", "a"}, curve);
    EXPECT_EQ(v.made, 3);
    EXPECT_EQ(v.shown(), (QStringList{"b", "a"}));
    EXPECT_NE(keyedViews(*v.flow).first(), b.data());
    QTRY_VERIFY_WITH_TIMEOUT(b.isNull(), pelko::test::waitMs());
}

// Off screen everything is at once where it goes: no effect, the gone view deleted.
TEST(Presence, OffScreenNothingMoves)
{
    Views v(false);
    const platform::MotionCurve curve = platform::Motion::control(false);
    v.sync({"a", "b"}, curve);
    QPointer<QWidget> b = v.view("b");
    v.sync({"a", "c"}, curve);
    EXPECT_EQ(TransitionEffect::of(*v.view("c")), nullptr);
    EXPECT_TRUE(isLeaving(b));
    QTRY_VERIFY_WITH_TIMEOUT(b.isNull(), pelko::test::waitMs());
    EXPECT_EQ(v.items(), (QStringList{"a", "c", "field"}));
}

// The share sheet's layout in each language of the interface, a shared page with a long title
// and two projects to choose from: no figure cut, no texts running into each other, nothing
// outside the sheet, no platform control (support/LayoutFaults.h).

#include "base/AppGroup.h"
#include "model/Clock.h"
#include "share/ShareModel.h"
#include "share/ShareSheet.h"
#include "support/Await.h"
#include "support/DesignEnvironment.h"
#include "support/InterfaceLanguage.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::share;

TEST(ShareLayout, TheSheetInEveryLanguage)
{
    QStringList faults;
    for (const QString &code : test::InterfaceLanguage::all()) {
        const test::InterfaceLanguage language(code);
        ASSERT_TRUE(language.loaded()) << code.toStdString();
        test::TempHome home;
        base::AppGroup group{home.filePath("group")};
        group.setProjects({QStringLiteral("Atlas"), QStringLiteral("Vélo cargo")});
        FixedClock clock{test::utc("2026-03-05T14:07:09Z")};
        test::DesignEnvironment env;
        ShareModel model(group, ShareModel::PageTitleSource{}, nullptr, clock);
        ShareSheet sheet(env, model);
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        ShareItem item;
        item.title = QStringLiteral("Vite 6 change la résolution des modules et la façon dont les paquets se chargent");
        item.attachments.append(
            ShareAttachment::webLink(QUrl(QStringLiteral("https://vite.dev/blog/announcing-vite6"))));
        test::await(model.load({item}));
        test::settle(sheet);
        for (const QString &fault : test::layoutFaults(sheet))
            faults << QStringLiteral("share sheet, %1: %2").arg(code, fault);
    }
    for (const QString &fault : faults)
        std::printf("layout fault: %s\n", qPrintable(fault));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, printed above";
}

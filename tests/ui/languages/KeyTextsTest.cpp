// Key texts in the ten languages: every key cap and shortcut text the application shows (menus and
// the tray menu, the shortcuts sheet, key caps on screens, the tray panel, the search field's hint,
// the shortcut recorder, tool tips naming a key) spells keys with the interface language's names,
// never another language's (no "Ctrl+K" beside "Strg+Alt+Leertaste" in German).

#include "app/AppSection.h"
#include "app/MenuCommands.h"
#include "design/KeyText.h"
#include "judging/AppLanguage.h"
#include "support/InterfaceLanguage.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/capture/MenuBarPanel.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ShortcutsSheet.h"
#include "ui/settings/CapturePane.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace pelko {
namespace {

// The names of Ctrl, Shift and the space bar in each language.
struct Names {
    const char *code;
    const char *ctrl;
    const char *shift;
    const char *space;
};

const Names kNames[] = {
    {"fr", "Ctrl", "Maj", "Espace"},         {"en", "Ctrl", "Shift", "Space"},   {"es", "Ctrl", "Mayús", "Espacio"},
    {"de", "Strg", "Umschalt", "Leertaste"}, {"it", "Ctrl", "Maiusc", "Spazio"}, {"pt-BR", "Ctrl", "Shift", "Espaço"},
    {"nl", "Ctrl", "Shift", "Spatie"},       {"ja", "Ctrl", "Shift", "Space"},   {"zh-Hans", "Ctrl", "Shift", "空格"},
    {"ko", "Ctrl", "Shift", "Space"},
};

// A text shown, and where.
struct Shown {
    QString where;
    QString text;
};

void collectMarked(QWidget &root, const QString &where, QList<Shown> &out)
{
    QList<QWidget *> widgets = root.findChildren<QWidget *>();
    widgets.prepend(&root);
    for (QWidget *widget : widgets) {
        const QString keys = design::markedKeyText(widget);
        if (!keys.isEmpty())
            out.append({where + QLatin1Char('/') + widget->metaObject()->className(), keys});
        if (widget->toolTip().contains(QLatin1Char('(')) && widget->toolTip().contains(QLatin1Char(')')))
            out.append({where + QStringLiteral("/tool tip ") + widget->objectName(), widget->toolTip()});
    }
}

// Every word naming Ctrl, Shift or the space bar in one of the languages, but not in `names`.
QStringList foreignWords(const Names &names)
{
    QStringList words;
    for (const Names &other : kNames) {
        for (const char *word : {other.ctrl, other.shift, other.space}) {
            const QString text = QString::fromUtf8(word);
            if (text != QString::fromUtf8(names.ctrl) && text != QString::fromUtf8(names.shift) &&
                text != QString::fromUtf8(names.space) && !words.contains(text))
                words << text;
        }
    }
    if (QString::fromUtf8(names.code) != QLatin1String("fr"))
        words << QStringLiteral("Échap");
    return words;
}

bool containsWord(const QString &text, const QString &word)
{
    const QRegularExpression pattern(QStringLiteral("(^|[^\\p{L}])") + QRegularExpression::escape(word) +
                                     QStringLiteral("($|[^\\p{L}])"));
    return pattern.match(text).hasMatch();
}

QList<Shown> shownKeyTexts()
{
    QList<Shown> shown;
    test::TestContext ctx;
    test::offline(ctx);
    ctx.preferences.setOnboarded(true);
    ctx.topics.add(test::fiveTopics());

    // The menus (the tray menu holds the same actions).
    app::MenuCommands menus(ctx);
    for (QAction *action : menus.actions()) {
        if (!action->shortcut().isEmpty())
            shown.append(
                {QStringLiteral("menu ") + action->text(), action->shortcut().toString(QKeySequence::NativeText)});
    }
    // The shortcuts sheet.
    for (const auto &group : ui::main::ShortcutsSheet::groups(ctx)) {
        for (const auto &row : group.rows)
            shown.append({QStringLiteral("sheet ") + group.title, row.keys});
    }
    // The main window in each section with topics, and the sheet open over it.
    {
        ui::main::MainWindow window(ctx);
        window.resize(1280, 800);
        window.show();
        for (const app::AppSection section : app::Sections::all()) {
            window.setSection(section);
            EXPECT_TRUE(
                QTest::qWaitFor([&window] { return !window.contentArea()->swapPending(); }, pelko::test::waitMs()));
            test::settle(window);
            collectMarked(window, QStringLiteral("window ") + app::Sections::rawValue(section), shown);
        }
        ctx.ui.openSheet(app::Sheet::shortcuts);
        test::settle(window);
        collectMarked(window, QStringLiteral("window with the sheet"), shown);
    }
    shown.append({QStringLiteral("inbox hint"), ui::inbox::InboxScreen::fallbackHint(false)});
    shown.append({QStringLiteral("inbox hint enlarged"), ui::inbox::InboxScreen::fallbackHint(true)});
    // The tray panel and the capture pane's recorder.
    {
        ui::capture::MenuBarPanel panel(ctx);
        panel.show();
        test::settle(panel);
        collectMarked(panel, QStringLiteral("tray panel"), shown);
    }
    {
        ui::settings::CapturePane pane(ctx, true);
        pane.show();
        collectMarked(pane, QStringLiteral("capture pane"), shown);
    }
    return shown;
}

class KeyTexts : public testing::TestWithParam<Names> {};

TEST_P(KeyTexts, EveryKeyTextUsesTheLanguagesOwnNames)
{
    const Names &names = GetParam();
    const QString code = QString::fromUtf8(names.code);
    const test::InterfaceLanguage language(code);
    ASSERT_TRUE(language.loaded()) << code.toStdString();
    const QList<Shown> shown = shownKeyTexts();

    const QString ctrl = QString::fromUtf8(names.ctrl);
    const QStringList foreign = foreignWords(names);
    int withCtrl = 0;
    QSet<QString> places;
    for (const Shown &item : shown) {
        for (const QString &word : foreign) {
            EXPECT_FALSE(containsWord(item.text, word))
                << code.toStdString() << ": \"" << word.toStdString() << "\" in " << item.where.toStdString() << ": "
                << item.text.toStdString();
        }
        if (containsWord(item.text, ctrl)) {
            ++withCtrl;
            places.insert(item.where.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('/'), 0, 0));
        }
    }
    // The walk found the texts it is about: menus, the sheet, the window's hints and tool tips,
    // the tray panel and the recorder all name Ctrl.
    EXPECT_GE(withCtrl, 15) << code.toStdString();
    for (const char *place : {"menu", "sheet", "window", "tray", "capture"})
        EXPECT_TRUE(places.contains(QString::fromLatin1(place))) << code.toStdString() << ": nothing from " << place;
    // The capture shortcut and the space bar read in the language.
    EXPECT_EQ(design::shortcutText(Shortcut::defaultShortcut()),
              ctrl + QStringLiteral("+Alt+") + QString::fromUtf8(names.space));
    EXPECT_EQ(design::keyText(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_K),
              ctrl + QLatin1Char('+') + QString::fromUtf8(names.shift) + QStringLiteral("+K"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, KeyTexts, testing::ValuesIn(kNames), [](const testing::TestParamInfo<Names> &tested) {
        return QString::fromUtf8(tested.param.code).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    });

} // namespace
} // namespace pelko

// What a screen reader reads of a text field as the keyboard comes back onto it by Tab: the whole
// text it holds, selected. Orca says a field's text piece by piece, the pieces cut where the
// text's attribute runs end (it splits a text by language so): a run told empty at each offset
// ends the last piece one character before the end, and the field is said one letter short
// ("Développeu selected." for "Développeur").

#include "design/FocusFirst.h"
#include "design/PanelField.h"
#include "support/DesignEnvironment.h"
#include "support/HeardEvents.h"
#include "support/Waits.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace pelko;

namespace {

// The text a reader says of `field`'s selection: its runs walked from the selection's start, as
// Orca walks them, the last run's end closing what is said.
QString saidSelection(QLineEdit &field)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&field);
    QAccessibleTextInterface *text = accessible ? accessible->textInterface() : nullptr;
    if (!text || text->selectionCount() < 1)
        return {};
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    int said = start;
    for (int offset = start; offset < end;) {
        int runStart = 0;
        int runEnd = 0;
        text->attributes(offset, &runStart, &runEnd);
        said = std::min(runEnd, end);
        offset = std::max(runEnd, offset + 1);
    }
    return text->text(start, said);
}

} // namespace

TEST(HeardFieldText, AFieldEnteredAgainByTabIsReadWhole)
{
    test::DesignEnvironment env;
    struct Case {
        const char *name;
        std::function<QLineEdit *(QWidget *)> make;
    };
    const Case kinds[] = {
        {"a panel field", [&](QWidget *parent) { return new design::PanelField(env, parent); }},
        {"a field telling its focus first",
         [](QWidget *parent) {
             auto *field = new QLineEdit(parent);
             design::tellFocusFirst(field);
             return field;
         }},
        {"a plain field", [](QWidget *parent) { return new QLineEdit(parent); }},
    };
    for (const Case &kind : kinds) {
        SCOPED_TRACE(kind.name);
        test::HeardEvents heard;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *away = new QPushButton(QStringLiteral("ailleurs"), &window);
        layout->addWidget(away);
        QLineEdit *field = kind.make(&window);
        field->setAccessibleName(QStringLiteral("Ton métier"));
        layout->addWidget(field);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (const QString &words : {QStringLiteral("Développeur"), QStringLiteral("rust"), QStringLiteral("café")}) {
            SCOPED_TRACE(words.toStdString());
            field->setText(words);
            for (int time = 1; time <= 2; ++time) { // the first time, then again
                SCOPED_TRACE(time);
                (void)test::tabOnto(heard, *away, *field);
                ASSERT_TRUE(QTest::qWaitFor([&] { return field->selectedText() == words; }, test::waitMs()));
                EXPECT_EQ(saidSelection(*field), words);
            }
        }
    }
}

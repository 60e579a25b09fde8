// The interface in other languages: pictures of the inbox and the settings in German, Japanese and
// Korean, and no text of any string table that the application's fonts (with the system's
// fallbacks) would draw as boxes.

#include "design/Theme.h"
#include "judging/AppLanguage.h"
#include "support/InterfaceLanguage.h"
#include "support/Screens.h"
#include "support/StringTables.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/settings/SettingsPanel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTextLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Lays the text out as one line, so that Qt picks a fallback font where `font` lacks the
// character, then looks at the glyphs it chose. Index 0 is the glyph a font keeps for characters
// it does not have, usually the box.
bool drawable(const QString &character, const QFont &font)
{
    QTextLayout layout(character, font);
    // glyphRuns() reads the lines of the layout: with no line created it would be empty, and every
    // character would pass as drawable.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
        }
    }
    return true;
}

// The characters of `text` that `font` and its fallbacks have no glyph for.
QString missingGlyphs(const QString &text, const QFont &font)
{
    // Keeps the order in which the characters first appear, each listed once however often the
    // text repeats it.
    QString missing;
    QSet<char32_t> seen;
    // Whole code points, not UTF-16 units: a character outside the basic plane is two QChars, and
    // half of such a pair has no glyph of its own.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Spaces, line breaks and joiners draw nothing themselves, so a font without a glyph for
        // them loses nothing a reader would see.
        if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format ||
            seen.contains(c))
            continue;
        seen.insert(c);
        const QString character = QString::fromUcs4(&c, 1);
        if (!drawable(character, font))
            missing += character;
    }
    return missing;
}

// Puts every translation of the table into one flat list, plural forms included, and drops blank
// ones. A table that cannot be read fails the test here without stopping it.
QStringList translations(const QString &code)
{
    const test::StringTableFile table = test::readStringTable(test::sourceStringTable(code));
    EXPECT_TRUE(table.error.isEmpty()) << table.error.toStdString();
    QStringList out;
    for (const test::TableMessage &message : table.messages) {
        for (const QString &text : message.translations) {
            if (!text.trimmed().isEmpty())
                out << text;
        }
    }
    return out;
}

// Checks each text with the font of the widget that shows it. Widgets other than labels, buttons
// and line edits leave `text` empty and are passed over.
void expectEveryTextDrawable(QWidget &root, const QString &code)
{
    QList<QWidget *> widgets = root.findChildren<QWidget *>();
    // findChildren() returns descendants only, so the root is added by hand.
    widgets << &root;
    for (QWidget *widget : widgets) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *field = qobject_cast<QLineEdit *>(widget))
            text = field->text() + QLatin1Char(' ') + field->placeholderText();
        if (!text.isEmpty()) {
            EXPECT_EQ(missingGlyphs(text, widget->font()), QString())
                << code.toStdString() << ": " << text.toStdString();
        }
    }
}

class LanguageScreens : public testing::TestWithParam<const char *> {};

TEST_P(LanguageScreens, InboxAndSettingsAreDrawnInTheLanguage)
{
    const QString code = QString::fromLatin1(GetParam());
    // Declared before the context and the screens, so it is destroyed after them.
    const test::InterfaceLanguage language(code);
    ASSERT_TRUE(language.loaded()) << code.toStdString();
    test::TestContext ctx;
    test::offline(ctx);
    ctx.topics.add(test::fiveTopics());
    const auto inbox = test::saveScreens(ctx, QStringLiteral("languages"), QStringLiteral("inbox-") + code,
                                         QSize(1180, 760), [&ctx, &code](QWidget *stage) {
                                             auto *screen = new ui::inbox::InboxScreen(ctx, stage);
                                             test::settle(*screen);
                                             // Checked inside the builder, while the screen
                                             // exists, on each call saveScreens makes to it.
                                             expectEveryTextDrawable(*screen, code);
                                             return screen;
                                         });
    EXPECT_EQ(inbox.size(), 2);
    const auto settings = test::saveScreens(ctx, QStringLiteral("languages"), QStringLiteral("settings-") + code,
                                            QSize(840, 640), [&ctx, &code](QWidget *stage) {
                                                auto *host = new QWidget(stage);
                                                auto *centre = new QVBoxLayout(host);
                                                auto *panel = new ui::settings::SettingsPanel(ctx, host);
                                                // The alignment keeps the panel near its size hint
                                                // in the middle of the host instead of stretching it
                                                // over the whole 840 by 640 picture.
                                                centre->addWidget(panel, 0, Qt::AlignCenter);
                                                expectEveryTextDrawable(*panel, code);
                                                return host;
                                            });
    EXPECT_EQ(settings.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreens, testing::Values("de", "ja", "ko"));

TEST(LanguageFonts, EveryTranslatedTextHasGlyphsInTheApplicationsFonts)
{
    const QFont fonts[] = {design::Theme::bodyFont(), design::Theme::labelFont(), design::Theme::titleFont()};
    // The check itself sees a character no font draws.
    const char32_t privateUse = 0x10FFFD;
    // The character takes two UTF-16 units, so this also proves that pairs are read whole, and
    // that "a" is not reported. If it fails, the results below would mean nothing, hence the
    // ASSERT.
    ASSERT_EQ(missingGlyphs(QStringLiteral("a") + QString::fromUcs4(&privateUse, 1), fonts[0]),
              QString::fromUcs4(&privateUse, 1));
    for (const auto &option : AppLanguage::options()) {
        if (option.code == QString::fromUtf16(AppLanguage::defaultCode))
            continue;
        // Counts pairs of text and font: one text lost in all three fonts adds 3.
        int missing = 0;
        for (const QString &text : translations(option.code)) {
            for (const QFont &font : fonts) {
                const QString lost = missingGlyphs(text, font);
                // The count rises only when something is lost, and goes on past the five failures
                // printed: with 7 losses, five are detailed and the check after the loops reports
                // 7.
                if (!lost.isEmpty() && ++missing <= 5)
                    ADD_FAILURE() << option.code.toStdString() << " in " << font.family().toStdString()
                                  << ": no glyph for \"" << lost.toStdString() << "\" in " << text.toStdString();
            }
        }
        EXPECT_EQ(missing, 0) << option.code.toStdString();
        // Each language's own name, shown in the language picker, is drawable too.
        EXPECT_EQ(missingGlyphs(option.name, design::Theme::bodyFont()), QString()) << option.code.toStdString();
    }
}

} // namespace
} // namespace pelko

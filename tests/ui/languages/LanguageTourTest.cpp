// The interface walked through in each of the ten languages: every section of the main window with
// a few weeks of topics, the next-search, settings and calibration panels, the shortcuts and
// reflexes sheets. What a person reads there (labels, buttons, fields, lists, accessible names and
// tooltips) must be in that language: no French source text that its table translates, no "%n",
// "%1" or "&" left over; in French a no-break space before ":", ";", "?" and "!" (a plain one
// lets a line start with the mark). The string tables give every count its plural forms.
// Pictures of each step go to build/screenshots/languages-tour/.

#include "app/AppSection.h"
#include "app/UiState.h"
#include "judging/AppLanguage.h"
#include "model/LabelledText.h"
#include "support/InterfaceLanguage.h"
#include "support/Screens.h"
#include "support/StringTables.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Message = test::TableMessage;

// The messages of the table of `code` that are counts (`numerus`, with their plural forms) or
// that are not (one translation each).
QList<Message> readMessages(const QString &code, bool numerus)
{
    const test::StringTableFile table = test::readStringTable(test::sourceStringTable(code));
    EXPECT_TRUE(table.error.isEmpty()) << table.error.toStdString();
    QList<Message> out;
    for (const Message &message : table.messages) {
        if (message.numerus == numerus)
            out << message;
    }
    return out;
}

QList<Message> readTable(const QString &code)
{
    return readMessages(code, false);
}

QList<Message> readNumerus(const QString &code)
{
    return readMessages(code, true);
}

// French sources that the table of `code` turns into another text.
QSet<QString> translatedSources(const QString &code)
{
    QSet<QString> out;
    for (const Message &m : readTable(code)) {
        if (!m.translations.isEmpty() && !m.translations.first().isEmpty() && m.translations.first() != m.source)
            out.insert(m.source);
    }
    return out;
}

// What a person reads in the visible widgets under `root`: texts of labels, buttons, fields and
// lists, accessible names and descriptions, tooltips.
QStringList visibleTexts(QWidget &root)
{
    QStringList out;
    QList<QWidget *> widgets = root.findChildren<QWidget *>();
    widgets.prepend(&root);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(&root) && widget != &root)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const bool rich = label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            out << (rich ? QTextDocumentFragment::fromHtml(label->text()).toRawText() : label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // "&&" shows one "&"; a lone "&" marks a mnemonic and shows nothing.
            QString text = button->text();
            out << text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                       .remove(QLatin1Char('&'))
                       .replace(QLatin1Char('\x01'), QLatin1Char('&'));
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            out << field->placeholderText();
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
        }
        out << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
    }
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

// What is wrong with the texts a person reads in language `code`.
QStringList faults(const QStringList &texts, const QString &code, const QSet<QString> &french)
{
    static const QRegularExpression placeholder(QStringLiteral("%(n|L?[0-9])"));
    static const QRegularExpression plainSpaceBeforeMark(QStringLiteral(" [:;?!]"));
    static const QRegularExpression anySpaceBeforeMark(QStringLiteral("[ \u00A0\u202F][:;?!]"));
    QStringList out;
    for (const QString &text : texts) {
        if (text.contains(placeholder))
            out << QStringLiteral("a placeholder is left: ") + text;
        if (text.contains(QLatin1Char('&')))
            out << QStringLiteral("an \"&\" shows: ") + text;
        if (code == QLatin1String("fr")) {
            if (text.contains(plainSpaceBeforeMark) || text.contains(QStringLiteral("« ")) ||
                text.contains(QStringLiteral(" »")))
                out << QStringLiteral("a plain space where French wants a no-break one: ") + text;
        } else {
            if (text.contains(anySpaceBeforeMark))
                out << QStringLiteral("a French space before a mark: ") + text;
            for (const QString &line : text.split(QLatin1Char('\n'))) {
                if (french.contains(line.trimmed()))
                    out << QStringLiteral("left in French: ") + line;
            }
        }
    }
    return out;
}

// A few weeks of use: topics to sort, a program, a reserve, things done and set aside.
QList<Topic> aFewWeeks(const QDateTime &now)
{
    using S = TopicStatus;
    static const test::UsedTopic used[] = {
        {"Vite 6 change la résolution des modules", 9, S::inbox, 1, 20},
        {"Les closures asynchrones de Rust 1.90", 8, S::inbox, 1, 25},
        {"Une faille dans un paquet de compression", 9, S::inbox, 2, 10},
        {"Migrer un projet CMake vers les presets", 8, S::program, 5, 40},
        {"Le nouveau planificateur de Tokio 2", 7, S::program, 6, 30},
        {"Les nouveautés de GCC 15 pour C++26", 6, S::reserve, 9, 20},
        {"Un éditeur de texte écrit en Zig", 5, S::reserve, 10, 10},
        {"Les nouveautés de Qt Quick dans Qt 6.8", 7, S::done, 4, 20},
        {"Comprendre les coroutines de C++20", 9, S::done, 5, 35},
        {"Les espaces de travail de Cargo en pratique", 8, S::done, 6, 25},
        {"Mesurer la mémoire d’un processus Linux", 7, S::done, 8, 15},
        {"La sécurité des chaînes d’approvisionnement npm", 8, S::done, 9, 30},
        {"Un guide du format JSON Lines", 4, S::done, 12, 10},
        {"Aménager un garage pour le vélo", 3, S::dismissed, 8, 5},
        {"Un comparatif de claviers mécaniques", 2, S::dismissed, 9, 5},
    };
    return test::aFewWeeks(now, used);
}

// The checks themselves see each fault, and pass texts that are right.
TEST(LanguageTourChecks, SeeEachFault)
{
    const QSet<QString> french{QStringLiteral("Réglages")};
    EXPECT_EQ(faults({QStringLiteral("Réglages")}, QStringLiteral("de"), french).size(), 1);
    EXPECT_EQ(faults({QStringLiteral("Tes sujets\nRéglages")}, QStringLiteral("ja"), french).size(), 1);
    EXPECT_EQ(faults({QStringLiteral("%n Themen")}, QStringLiteral("de"), {}).size(), 1);
    EXPECT_EQ(faults({QStringLiteral("Noch %1")}, QStringLiteral("de"), {}).size(), 1);
    EXPECT_EQ(faults({QStringLiteral("&Datei")}, QStringLiteral("de"), {}).size(), 1);
    EXPECT_EQ(faults({QStringLiteral("Ta note : 3")}, QStringLiteral("fr"), {}).size(), 1);
    EXPECT_EQ(faults({QStringLiteral("Pas d’accord ?")}, QStringLiteral("fr"), {}).size(), 1);
    EXPECT_EQ(faults({QStringLiteral("moins de « vidéo »")}, QStringLiteral("fr"), {}).size(), 1);
    // French punctuation in another language, with any of its spaces, in a composed text.
    for (const QString &text :
         {QStringLiteral("Nächste Suche\u00A0: Montag 8:00"), QStringLiteral("atlas : im Vergleich"),
          QStringLiteral("Warum\u202F?"), QStringLiteral("Achtung\u00A0!"), QStringLiteral("eins ; zwei")})
        EXPECT_EQ(faults({text}, QStringLiteral("de"), {}).size(), 1) << text.toStdString();
    const QString nb = QStringLiteral("\u00A0");
    EXPECT_EQ(faults({QStringLiteral("Ta note") + nb + QStringLiteral(": 3"), QStringLiteral("Einstellungen"),
                      QStringLiteral("50 %")},
                     QStringLiteral("fr"), french),
              QStringList());
    EXPECT_EQ(faults({QStringLiteral("Einstellungen"), QStringLiteral("Your score: 3")}, QStringLiteral("de"), french),
              QStringList());
}

// Every French text, in the code and in the French table of plural forms, puts a no-break space
// before ":", ";", "?" and "!" and inside « »; no other language puts any space (plain, no-break
// or narrow no-break) before one of them.
TEST(LanguageTourChecks, FrenchTypographyInEveryTable)
{
    static const QRegularExpression plain(QStringLiteral(" [:;?!]|« | »"));
    for (const Message &m : readTable(QStringLiteral("en")) + readNumerus(QStringLiteral("en")))
        EXPECT_FALSE(m.source.contains(plain)) << m.context.toStdString() << ": " << m.source.toStdString();
    for (const Message &m : readNumerus(QStringLiteral("fr")))
        for (const QString &form : m.translations)
            EXPECT_FALSE(form.contains(plain)) << m.context.toStdString() << ": " << form.toStdString();
    static const QRegularExpression spaceBeforeMark(QStringLiteral("[ \u00A0\u202F][:;?!]"));
    for (const auto &option : AppLanguage::options()) {
        if (option.code == QString::fromUtf16(AppLanguage::defaultCode))
            continue;
        for (const Message &m : readTable(option.code) + readNumerus(option.code))
            for (const QString &text : m.translations)
                EXPECT_FALSE(text.contains(spaceBeforeMark)) << option.code.toStdString() << ": " << text.toStdString();
    }
}

// The texts a source file writes outside the string tables (not the first argument of tr(),
// translate() or a QT_TR_NOOP), each as "line: text": adjacent literals are one text; comments,
// character literals and raw strings are skipped.
QStringList untranslatedTexts(const QString &source)
{
    QStringList out;
    QString code; // the code read so far, each text as "S"
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = source.size();
    const auto at = [&](qsizetype k) { return k < n ? source.at(k) : QChar(); };
    static const QRegularExpression translated(
        QStringLiteral("\\b(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TR_N_NOOP)\\s*\\(\\s*(S\\s*,\\s*)?$"));
    while (i < n) {
        const QChar c = source.at(i);
        if (c == u'\n')
            ++line;
        if (c == u'/' && at(i + 1) == u'/') {
            while (i < n && source.at(i) != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && at(i + 1) == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(QStringView(source).mid(i, stop - i).count(u'\n'));
            i = stop;
            continue;
        }
        if (c == u'\'') {
            ++i;
            while (i < n && source.at(i) != u'\'')
                i += source.at(i) == u'\\' ? 2 : 1;
            ++i;
            code += u'C';
            continue;
        }
        if (c == u'R' && at(i + 1) == u'"') {
            const qsizetype open = source.indexOf(u'(', i + 2);
            const QString close = u')' + source.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = source.indexOf(close, open);
            const qsizetype stop = end < 0 ? n : end + close.size();
            line += int(QStringView(source).mid(i, stop - i).count(u'\n'));
            i = stop;
            code += u'S';
            continue;
        }
        if (c == u'"') {
            const int startLine = line;
            QString text;
            // One or more literals side by side.
            while (i < n && source.at(i) == u'"') {
                ++i;
                while (i < n && source.at(i) != u'"') {
                    if (source.at(i) == u'\\') {
                        const QChar e = at(i + 1);
                        if (e == u'u') {
                            text += QChar(char16_t(source.mid(i + 2, 4).toUShort(nullptr, 16)));
                            i += 6;
                            continue;
                        }
                        text += e == u'n' ? QChar(u'\n') : e;
                        i += 2;
                        continue;
                    }
                    text += source.at(i++);
                }
                ++i;
                qsizetype next = i;
                while (next < n && source.at(next).isSpace())
                    ++next;
                if (at(next) == u'"') {
                    line += int(QStringView(source).mid(i, next - i).count(u'\n'));
                    i = next;
                }
            }
            if (!code.contains(translated))
                out << QStringLiteral("%1: %2").arg(startLine).arg(text);
            code += u'S';
            continue;
        }
        code += c;
        ++i;
    }
    return out;
}

// No text composed in the code carries French punctuation into other languages: a no-break space
// (or a narrow one) before ":", ";", "?" or "!" is French typography, and belongs in the French
// source of a table's text (each language's table then punctuates it its own way), never in a
// literal joined to translated texts.
TEST(LanguageTourChecks, NoTextComposedInCodeCarriesFrenchPunctuation)
{
    static const QRegularExpression frenchMark(QStringLiteral("[\u00A0\u202F][:;?!]"));
    // The check sees a composed text, and lets a translated one through.
    const QStringList seen = untranslatedTexts(
        QStringLiteral("// un commentaire : \"rien\"\n"
                       "a = tr(\"Noté\u00A0: \") + QStringLiteral(\"\\u00A0: \") + b;\n"
                       "c = QCoreApplication::translate(\"Ctx\", \"Rien\u00A0: \"\n  \"encore\u00A0!\");\n"
                       "d = QLatin1Char('\"') + u\"x\u202F?\";\n"));
    ASSERT_EQ(seen.size(), 2) << seen.join(u'|').toStdString();
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral("2: ")) && seen[0].contains(frenchMark)) << seen[0].toStdString();
    EXPECT_TRUE(seen[1].startsWith(QStringLiteral("5: ")) && seen[1].contains(frenchMark)) << seen[1].toStdString();

    int files = 0;
    QDirIterator it(QStringLiteral(PELKO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (const QString &text : untranslatedTexts(QString::fromUtf8(file.readAll())))
            EXPECT_FALSE(text.contains(frenchMark))
                << QDir(QStringLiteral(PELKO_SOURCE_DIR)).relativeFilePath(path).toStdString() << ":"
                << text.toStdString();
    }
    EXPECT_GT(files, 300);
}

// A label joined in code to what it labels ("Nächste Suche: Montag 8:00", a project's name and its
// search's failure) takes its colon from each language's table: French puts a no-break space
// before it, no other language any space.
TEST(LanguageTourChecks, EachLanguageJoinsALabelWithItsOwnPunctuation)
{
    static const QRegularExpression spaceBeforeMark(QStringLiteral("[ \u00A0\u202F][:;?!]"));
    for (const QString &code : test::InterfaceLanguage::all()) {
        SCOPED_TRACE(code.toStdString());
        const test::InterfaceLanguage language(code);
        ASSERT_TRUE(language.loaded());
        const QString joined = labelledText(QStringLiteral("atlas"), QStringLiteral("8:00"));
        EXPECT_TRUE(joined.startsWith(QStringLiteral("atlas")) && joined.endsWith(QStringLiteral("8:00")))
            << joined.toStdString();
        if (code == QLatin1String("fr")) {
            EXPECT_EQ(joined, QStringLiteral("atlas\u00A0: 8:00"));
        } else {
            EXPECT_FALSE(joined.contains(spaceBeforeMark)) << joined.toStdString();
        }
    }
}

// A count in a text reads in the plural form of each language: every text where a number is
// followed by a word in the French plural ("%1 sujets") is a numerus text, with as many forms as
// its language has (two for French and the European languages, one for Japanese, Chinese and
// Korean). A duration ("%1 lues": "2 h lues") is no count.
TEST(LanguageTourChecks, EveryCountHasThePluralFormsOfEachLanguage)
{
    static const QRegularExpression count(QStringLiteral("%[0-9]\\s+[^\\s%·,.:;!?\u00A0]*[sx]\\b"));
    static const QSet<QString> durations{QStringLiteral("%1 faites sur %2 cette semaine"), QStringLiteral("%1 lues"),
                                         QStringLiteral("%1 prévues"), QStringLiteral("%1 libres")};
    static const QRegularExpression notAPlural(QStringLiteral("%[0-9]\\s+(dans|sous|plus|pas|sans|moins|fois)\\b"));
    for (const Message &m : readTable(QStringLiteral("en"))) {
        if (durations.contains(m.source))
            continue;
        const QString rest = QString(m.source).remove(notAPlural);
        EXPECT_FALSE(rest.contains(count))
            << m.context.toStdString() << ": a count without plural forms: " << m.source.toStdString();
    }
    const QHash<QString, int> forms{{QStringLiteral("fr"), 2},
                                    {QStringLiteral("ja"), 1},
                                    {QStringLiteral("zh-Hans"), 1},
                                    {QStringLiteral("ko"), 1}};
    const QList<Message> sources = readNumerus(QStringLiteral("en"));
    ASSERT_GE(sources.size(), 40);
    for (const auto &option : AppLanguage::options()) {
        const QList<Message> table = readNumerus(option.code);
        EXPECT_EQ(table.size(), sources.size()) << option.code.toStdString();
        for (const Message &m : table) {
            EXPECT_EQ(m.translations.size(), forms.value(option.code, 2))
                << option.code.toStdString() << ": " << m.source.toStdString();
            for (const QString &form : m.translations)
                EXPECT_FALSE(form.trimmed().isEmpty()) << option.code.toStdString() << ": " << m.source.toStdString();
        }
    }
}

class LanguageTour : public testing::TestWithParam<const char *> {};

TEST_P(LanguageTour, EveryScreenReadsInTheLanguage)
{
    const QString code = QString::fromLatin1(GetParam());
    const QSet<QString> french = code == QLatin1String("fr") ? QSet<QString>() : translatedSources(code);
    ASSERT_TRUE(code == QLatin1String("fr") || french.size() > 500) << code.toStdString();
    const test::InterfaceLanguage language(code);
    ASSERT_TRUE(language.loaded()) << code.toStdString();
    test::TestContext ctx;
    ctx.network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
    ctx.preferences.setOnboarded(true);
    ctx.preferences.setCalibrated(true);
    ctx.addTopics(aFewWeeks(ctx.clock.now()));

    ui::main::MainWindow window(ctx);
    window.resize(1280, 800);
    window.show();
    test::settle(window);
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/languages-tour");
    QDir().mkpath(folder);
    int steps = 0;
    auto look = [&](const QString &step) {
        test::settle(window);
        window.grab().save(QDir(folder).filePath(code + QLatin1Char('-') + step + QStringLiteral(".png")));
        const QStringList texts = visibleTexts(window);
        EXPECT_GT(texts.size(), 5) << step.toStdString();
        for (const QString &fault : faults(texts, code, french))
            ADD_FAILURE() << code.toStdString() << ", " << step.toStdString() << ": " << fault.toStdString();
        ++steps;
    };

    for (const app::AppSection section : app::Sections::all()) {
        window.setSection(section);
        look(QStringLiteral("section-%1").arg(int(section)));
    }
    ctx.ui.openPanel(app::Panel::nextSearch);
    look(QStringLiteral("next-search"));
    for (const app::SettingsPane pane : app::SettingsPanes::all()) {
        ctx.ui.setSettingsPane(pane);
        ctx.ui.openPanel(app::Panel::settings);
        look(QStringLiteral("settings-%1").arg(int(pane)));
    }
    ctx.ui.closePanels();
    ctx.ui.openPanel(app::Panel::calibration);
    look(QStringLiteral("calibration"));
    ctx.ui.closePanels();
    for (const app::Sheet sheet : {app::Sheet::shortcuts, app::Sheet::reflexes}) {
        ctx.ui.openSheet(sheet);
        look(QStringLiteral("sheet-%1").arg(int(sheet)));
        ctx.ui.closeSheets();
    }
    EXPECT_EQ(steps, int(app::Sections::all().size() + app::SettingsPanes::all().size()) + 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTour,
                         testing::Values("fr", "en", "es", "de", "it", "pt-BR", "nl", "ja", "zh-Hans", "ko"));

} // namespace
} // namespace pelko

#include "app/InterfaceLanguage.h"

#include "base/KeyValueStore.h"
#include "base/Log.h"
#include "design/KeyText.h"
#include "judging/AppLanguage.h"
#include "model/Preferences.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

namespace pelko::app {

namespace {

// Where a relaunch tells the new instance which settings pane to open on.
constexpr char kReopenSettings[] = "PELKO_REOPEN_SETTINGS";

// Qt's own texts (the folder picker, standard buttons, text fields' menus) in the interface
// language, from the system's Qt translations ("qt_de.qm", which pulls in "qtbase_de.qm"...).
// A language Qt has no table for leaves them in English.
void installQtTranslations(QCoreApplication &app, const QString &code)
{
    auto *translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        qCInfo(lcApp).noquote() << "language: Qt's own texts from" << translator->filePath();
    } else {
        qCInfo(lcApp).noquote() << "language: no Qt translation for" << code << "in" << folder;
        delete translator;
    }
}

} // namespace

QStringList shippedLanguages()
{
    QStringList out;
    for (const auto &option : AppLanguage::options()) {
        if (option.code == QString::fromUtf16(AppLanguage::defaultCode) ||
            QFile::exists(AppLanguage::tablePath(option.code)))
            out << option.code;
    }
    return out;
}

QString installInterfaceLanguage(QCoreApplication &app, const base::KeyValueStore &store,
                                 const QStringList &systemLanguages)
{
    const QString french = QString::fromUtf16(AppLanguage::defaultCode);
    QString code = AppLanguage::resolve(Preferences::storedLanguage(store), systemLanguages, shippedLanguages());
    if (code != french) {
        auto *translator = new QTranslator(&app);
        if (translator->load(AppLanguage::tablePath(code)) && QCoreApplication::installTranslator(translator)) {
            qCInfo(lcApp).noquote() << "language: interface in" << code;
        } else {
            qCWarning(lcApp).noquote() << "language: cannot load the string table of" << code << "- staying in French";
            delete translator;
            code = french;
        }
    }
    if (code == french) {
        // The source texts are French; this table only gives their singular and plural forms.
        auto *plurals = new QTranslator(&app);
        if (plurals->load(AppLanguage::tablePath(french)))
            QCoreApplication::installTranslator(plurals);
        else
            delete plurals;
    }
    installQtTranslations(app, code);
    AppLanguage::setCurrent(code);
    // Keys are named in that language too, also where Qt writes them itself (menus).
    design::installKeyNames(app);
    // Dates and the names of months and days follow the interface language, in the system's own
    // region when the system speaks that language.
    const QLocale chosen(code);
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == chosen.language() && system.script() == chosen.script() ? system : chosen);
    return code;
}

QString installInterfaceLanguage(QCoreApplication &app, const base::KeyValueStore &store)
{
    return installInterfaceLanguage(app, store, QLocale::system().uiLanguages());
}

Relaunch currentProcessRelaunch()
{
    return Relaunch{QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                    [] { QCoreApplication::quit(); }, std::nullopt};
}

bool relaunch(const Relaunch &how)
{
    QProcess process;
    process.setProgram(how.program);
    process.setArguments(how.arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELKO_RELAUNCHED_FROM"), QString::number(QCoreApplication::applicationPid()));
    if (how.settingsPane)
        environment.insert(QLatin1String(kReopenSettings), SettingsPanes::rawValue(*how.settingsPane));
    process.setProcessEnvironment(environment);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        qCWarning(lcApp).noquote() << "language: cannot start a new instance:" << process.errorString();
        return false;
    }
    qCInfo(lcApp).noquote() << "language: new instance started (pid" << pid << "), quitting";
    if (how.quit)
        QMetaObject::invokeMethod(QCoreApplication::instance(), how.quit, Qt::QueuedConnection);
    return true;
}

bool relaunch()
{
    return relaunch(currentProcessRelaunch());
}

std::optional<SettingsPane> takeReopenedSettings()
{
    if (!qEnvironmentVariableIsSet(kReopenSettings))
        return std::nullopt;
    const QString raw = qEnvironmentVariable(kReopenSettings);
    qunsetenv(kReopenSettings);
    for (const SettingsPane pane : SettingsPanes::all())
        if (SettingsPanes::rawValue(pane) == raw)
            return pane;
    return std::nullopt;
}

} // namespace pelko::app

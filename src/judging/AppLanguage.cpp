/*
 * Holds the code of the interface language and picks it from the person's choice, the system's
 * languages and the shipped tables. resolve() only computes a code; setCurrent() stores it in the
 * slot that current() reads. The remaining functions turn a code into a table path or weekday
 * names.
 */
#include "judging/AppLanguage.h"

#include <QLocale>

namespace pelko::AppLanguage {

namespace {

QString &currentSlot()
{
    // Created on first use, so current() answers with the default even before setCurrent() was
    // called.
    static QString code = QString::fromUtf16(defaultCode);
    return code;
}

QString normalised(QString code)
{
    // Used for comparing only: "pt_BR" and "pt-BR" both become "pt-br", while callers get the
    // shipped spelling back.
    return code.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

} // namespace

QList<Option> options()
{
    return {
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
    };
}

QString current()
{
    return currentSlot();
}

void setCurrent(const QString &code)
{
    currentSlot() = code.isEmpty() ? QString::fromUtf16(defaultCode) : code;
}

QString resolve(const std::optional<QString> &chosenCode, const QStringList &systemLanguages,
                const QStringList &shipped)
{
    QString french = QString::fromUtf16(defaultCode);
    auto shippedExactly = [&](const QString &code) -> std::optional<QString> {
        // French matches even when `shipped` does not list it.
        if (normalised(code) == french)
            return french;
        for (const auto &candidate : shipped) {
            if (normalised(candidate) == normalised(code))
                return candidate;
        }
        return std::nullopt;
    };
    if (chosenCode) {
        // A choice is matched exactly: "en-US" does not take "en" here, and the system's languages
        // decide instead.
        if (auto match = shippedExactly(*chosenCode))
            return *match;
    }
    // Each system language tries both matches before the next one gets its turn: with "en" and
    // "de" shipped, the list "en-US", "de" gives "en", although "de" matches exactly.
    for (const auto &system : systemLanguages) {
        if (auto match = shippedExactly(system))
            return *match;
        // "en-US" takes "en", "pt-PT" takes "pt-BR", "zh-CN" takes "zh-Hans".
        const QLocale systemLocale(system);
        // QLocale turns a name it does not know into the C locale, which says nothing about a
        // language.
        if (systemLocale.language() == QLocale::C || systemLocale.language() == QLocale::AnyLanguage)
            continue;
        if (systemLocale.language() == QLocale::French)
            return french;
        for (const auto &candidate : shipped) {
            if (QLocale(candidate).language() == systemLocale.language())
                return candidate;
        }
    }
    return french;
}

QString tablePath(const QString &code)
{
    // Table files follow Qt's locale names: pt-BR is pelko_pt_BR.qm, zh-Hans pelko_zh_Hans.qm.
    QString file = code;
    file.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral(":/i18n/pelko_") + file + QStringLiteral(".qm");
}

QList<std::pair<int, QString>> weekdays(const QString &code)
{
    const QLocale locale(code);
    QList<std::pair<int, QString>> out;
    for (const int number : {2, 3, 4, 5, 6, 7, 1}) {
        // Qt counts Monday = 1 … Sunday = 7.
        const int qtDay = number == 1 ? 7 : number - 1;
        out.append({number, locale.standaloneDayName(qtDay, QLocale::NarrowFormat)});
    }
    return out;
}

} // namespace pelko::AppLanguage

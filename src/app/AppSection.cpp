/*
 * Ties each section of the main window to the fixed text it travels as, the title shown and the
 * topic status it lists. Each forward mapping is a switch with a fallback after it. The two
 * reverse lookups keep no table of their own: they walk all() and compare with the forward
 * mapping, so a section missing from all() could not be found from its text or status even if the
 * switches knew it.
 */
#include "app/AppSection.h"

#include "model/Topic.h"

#include <QCoreApplication>

namespace pelko::app::Sections {

const QList<AppSection> &all()
{
    static const QList<AppSection> sections{AppSection::inbox,   AppSection::program,   AppSection::reserve,
                                            AppSection::library, AppSection::territory, AppSection::report};
    return sections;
}

QString rawValue(AppSection section)
{
    // Not translated, unlike title(): this text is what fromRawValue() compares, so it must not
    // vary with the language.
    switch (section) {
    case AppSection::inbox: return QStringLiteral("À trier");
    case AppSection::program: return QStringLiteral("Programme");
    case AppSection::reserve: return QStringLiteral("Réserve");
    case AppSection::library: return QStringLiteral("Bibliothèque");
    case AppSection::territory: return QStringLiteral("Ton territoire");
    case AppSection::report: return QStringLiteral("Bilan");
    }
    return {};
}

std::optional<AppSection> fromRawValue(const QString &text)
{
    for (const AppSection section : all()) {
        if (rawValue(section) == text)
            return section;
    }
    return std::nullopt;
}

QString title(AppSection section)
{
    switch (section) {
    case AppSection::inbox: return QCoreApplication::translate("AppSection", "À trier");
    case AppSection::program: return QCoreApplication::translate("AppSection", "Programme");
    case AppSection::reserve: return QCoreApplication::translate("AppSection", "Réserve");
    case AppSection::library: return QCoreApplication::translate("AppSection", "Bibliothèque");
    case AppSection::territory: return QCoreApplication::translate("AppSection", "Ton territoire");
    case AppSection::report: return QCoreApplication::translate("AppSection", "Bilan");
    }
    return {};
}

std::optional<TopicStatus> status(AppSection section)
{
    switch (section) {
    case AppSection::inbox: return TopicStatus::inbox;
    case AppSection::program: return TopicStatus::program;
    case AppSection::reserve: return TopicStatus::reserve;
    // The one pair whose names differ: done topics are shown in the library.
    case AppSection::library: return TopicStatus::done;
    case AppSection::territory:
    case AppSection::report: break;
    }
    return std::nullopt;
}

std::optional<AppSection> of(TopicStatus topicStatus)
{
    for (const AppSection section : all()) {
        // A section without a status gives an empty optional, which equals no status, so the
        // territory and the report are passed over.
        if (status(section) == topicStatus)
            return section;
    }
    return std::nullopt;
}

} // namespace pelko::app::Sections

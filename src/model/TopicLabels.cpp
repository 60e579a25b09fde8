// What a topic shows besides its fields: urgency, tier and the short labels.
#include "model/DateText.h"
#include "model/Topic.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace pelko {

namespace {

// Whether a host is the domain itself or one of its sub-domains.
bool onDomain(const QString &host, QLatin1String domain)
{
    // The dot is part of the comparison: "api.github.com" is on github.com, "notgithub.com" is
    // not.
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

// The first character (a whole grapheme) in upper case, the rest unchanged.
QString capitalised(const QString &text)
{
    if (text.isEmpty())
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = graphemes.toNextBoundary();
    // No boundary found is given as -1; one character is then taken, so that both cuts below stay
    // at the same place.
    if (end <= 0)
        end = 1;
    return text.left(end).toUpper() + text.mid(end);
}

struct KindLabel {
    const char *kind;
    const char *label;
};

// The kinds are the values topics carry, compared exactly by kindLabel(); isUrgent() also names
// two of them. The labels are only marked for translation here and are translated at each lookup,
// so a changed language needs no new table.
constexpr KindLabel kindLabels[] = {
    {"faille", QT_TRANSLATE_NOOP("Topic", "Sécurité")},
    {"casse", QT_TRANSLATE_NOOP("Topic", "Changement cassant")},
    {"dépréciation", QT_TRANSLATE_NOOP("Topic", "À migrer")},
    {"gain", QT_TRANSLATE_NOOP("Topic", "Amélioration")},
    {"nouvelle API", QT_TRANSLATE_NOOP("Topic", "Nouvelle API")},
    {"outillage", QT_TRANSLATE_NOOP("Topic", "Outillage")},
    {"article", QT_TRANSLATE_NOOP("Topic", "Article")},
    {"video", QT_TRANSLATE_NOOP("Topic", "Vidéo")},
    {"tool", QT_TRANSLATE_NOOP("Topic", "Outil")},
    {"package", QT_TRANSLATE_NOOP("Topic", "Package")},
    {"product", QT_TRANSLATE_NOOP("Topic", "Produit")},
    {"discussion", QT_TRANSLATE_NOOP("Topic", "Discussion")},
    {"announcement", QT_TRANSLATE_NOOP("Topic", "Annonce")},
    {"security", QT_TRANSLATE_NOOP("Topic", "Sécurité")},
};

// Each text is both the tag itself and the key of its translation. Once a text is changed, tags
// holding the old one are no longer found by tagLabel() and show as they are.
constexpr const char *reasonTagTexts[] = {
    QT_TRANSLATE_NOOP("Correction", "trop général"),        QT_TRANSLATE_NOOP("Correction", "déjà vu"),
    QT_TRANSLATE_NOOP("Correction", "hors de mon domaine"), QT_TRANSLATE_NOOP("Correction", "plus important que ça"),
    QT_TRANSLATE_NOOP("Correction", "pas fiable"),
};

} // namespace

QString worthLabel(Worth worth)
{
    switch (worth) {
    case Worth::meh: return QCoreApplication::translate("Worth", "Bof");
    case Worth::useful: return QCoreApplication::translate("Worth", "Utile");
    case Worth::gem: return QCoreApplication::translate("Worth", "Pépite");
    }
    return {};
}

QStringList Correction::reasonTags()
{
    QStringList tags;
    // Given untranslated, so that a tag stays the same in every language; tagLabel() makes the
    // text to show.
    for (const char *tag : reasonTagTexts)
        tags.append(QString::fromUtf8(tag));
    return tags;
}

QString Correction::tagLabel(const QString &tag)
{
    for (const char *known : reasonTagTexts) {
        if (tag == QString::fromUtf8(known))
            return QCoreApplication::translate("Correction", known);
    }
    return tag;
}

bool Topic::isUrgent() const
{
    // An urgency of level `now` is enough whatever the score. Otherwise it takes both a score of
    // at least 9 and one of the two kinds below: a "casse" at 9 is urgent, at 8 it is not.
    if (urgency && urgency->level == Judgment::Urgency::Level::now)
        return true;
    if (score < 9)
        return false;
    const QString k = kind.value_or(QString());
    return k == u"faille" || k == u"casse";
}

Tier Topic::tier() const
{
    // Tested first, so a topic with this read level is never shown as urgent, whatever its score
    // or urgency.
    if (readLevel == ReadLevel::none)
        return Tier::toDig;
    if (isUrgent())
        return Tier::urgent;
    // Each test counts on the higher ones having returned: 9 without urgency is very relevant, 7
    // relevant, 5 worth knowing.
    if (score >= 8)
        return Tier::veryRelevant;
    if (score >= 6)
        return Tier::relevant;
    return Tier::worthKnowing;
}

QString Topic::contextLine() const
{
    if (gallery == Gallery::stack && project)
        return *project;
    // A suggestion with both a project and an interest does not stop here: it gets the gallery's
    // title and the project, and the interest is left out.
    if (gallery == Gallery::suggestion && !project && interest)
        return *interest;
    QString line = galleryTitle(gallery);
    if (project)
        line += QStringLiteral(" · ") + *project;
    return line;
}

std::optional<QString> Topic::urgencyLabel() const
{
    using Level = Judgment::Urgency::Level;
    if (!urgency || urgency->level == Level::none)
        return std::nullopt;
    if (urgency->level == Level::before && urgency->date) {
        // A date that cannot be read is passed over: the label falls back to the reason, then to
        // the plain word.
        if (const auto noon = dateText::noonOfCalendarDate(*urgency->date))
            return QCoreApplication::translate("Topic", "Avant le %1").arg(dateText::dayMonthShort(*noon));
    }
    if (urgency->reason)
        return capitalised(*urgency->reason);
    return QCoreApplication::translate("Topic", "Urgent");
}

std::optional<QString> Topic::publishedLabel() const
{
    if (!publishedOn)
        return std::nullopt;
    const auto noon = dateText::noonOfCalendarDate(*publishedOn);
    // Without a readable date there is no label at all, rather than one with a gap in it.
    if (!noon)
        return std::nullopt;
    return QCoreApplication::translate("Topic", "Publié le %1").arg(dateText::dayMonthLong(*noon));
}

QString Topic::sourceLabel() const
{
    QString fallback = QCoreApplication::translate("Topic", "Source");
    if (sources.isEmpty())
        return fallback;
    const QUrl &url = sources.first().url;
    QString host = url.host();
    if (host.isEmpty())
        return fallback;
    if (!onDomain(host, QLatin1String("github.com")) && !onDomain(host, QLatin1String("githubusercontent.com")))
        return host.remove(QStringLiteral("www."));
    // Empty parts are skipped, so the leading slash does not count: "/owner/repo/issues/4" gives
    // "GitHub · owner/repo", and "/owner" alone just "GitHub".
    const QStringList parts = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return QStringLiteral("GitHub");
    return QStringLiteral("GitHub · ") + parts.at(0) + QLatin1Char('/') + parts.at(1);
}

std::optional<QString> Topic::kindLabel(const std::optional<QString> &kind)
{
    if (!kind)
        return std::nullopt;
    for (const KindLabel &entry : kindLabels) {
        if (*kind == QString::fromUtf8(entry.kind))
            return QCoreApplication::translate("Topic", entry.label);
    }
    // A kind outside the table gives no label, and the raw value is not shown in its place.
    return std::nullopt;
}

} // namespace pelko

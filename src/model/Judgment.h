#pragma once

#include "model/Json.h"

#include <QStringList>

namespace pelko {

// What an item is. Coded as its name; allValues<ItemKind>() lists them in this order.
enum class ItemKind { article, video, tool, package, product, discussion, announcement, security };

template <>
struct EnumTable<ItemKind> {
    static constexpr std::array entries{
        EnumEntry<ItemKind>{ItemKind::article, "article"},
        EnumEntry<ItemKind>{ItemKind::video, "video"},
        EnumEntry<ItemKind>{ItemKind::tool, "tool"},
        EnumEntry<ItemKind>{ItemKind::package, "package"},
        EnumEntry<ItemKind>{ItemKind::product, "product"},
        EnumEntry<ItemKind>{ItemKind::discussion, "discussion"},
        EnumEntry<ItemKind>{ItemKind::announcement, "announcement"},
        EnumEntry<ItemKind>{ItemKind::security, "security"},
    };
};

// How much of an item's page could be read.
//   full: the page's own text (600 characters or more); meta: only its description or a short
//   text; none: nothing; seen: the text the person already saw when capturing it.
enum class ReadLevel : quint8 { full, seen, meta, none };

template <>
struct EnumTable<ReadLevel> {
    static constexpr std::array entries{
        EnumEntry<ReadLevel>{ReadLevel::full, "full"},
        EnumEntry<ReadLevel>{ReadLevel::seen, "seen"},
        EnumEntry<ReadLevel>{ReadLevel::meta, "meta"},
        EnumEntry<ReadLevel>{ReadLevel::none, "none"},
    };
};

// The judge's verdict on one item, as the agent answers it. Nothing is clamped or defaulted.
struct Judgment {
    // Each on a scale of 5, except the effort in minutes (JSON key "effort_minutes").
    struct Criteria {
        qint64 impact = 0;
        qint64 actionability = 0;
        qint64 novelty = 0;
        qint64 reliability = 0;
        qint64 effortMinutes = 0;

        static Decoded<Criteria> fromJson(const QJsonValue &value);
        QJsonObject toJson() const;
        bool operator==(const Criteria &) const = default;
    };

    struct Urgency {
        // none: not urgent; before: to act on before `date`; now: urgent now.
        enum class Level { none, before, now };

        Level level = Level::none;
        std::optional<QString> date;   // "YYYY-MM-DD"
        std::optional<QString> reason; // why it is urgent

        static Decoded<Urgency> fromJson(const QJsonValue &value);
        QJsonObject toJson() const;
        bool operator==(const Urgency &) const = default;
    };

    QString id; // the id of the judged BenchItem
    ItemKind kind = ItemKind::article;
    Criteria criteria;
    qint64 relevance = 0;
    Urgency urgency;
    QString tldr;
    QString summary;
    QString why;
    QString firstStep; // JSON key "first_step"
    QStringList changes;

    static Decoded<Judgment> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const Judgment &) const = default;
};

template <>
struct EnumTable<Judgment::Urgency::Level> {
    static constexpr std::array entries{
        EnumEntry<Judgment::Urgency::Level>{Judgment::Urgency::Level::none, "none"},
        EnumEntry<Judgment::Urgency::Level>{Judgment::Urgency::Level::before, "before"},
        EnumEntry<Judgment::Urgency::Level>{Judgment::Urgency::Level::now, "now"},
    };
};

} // namespace pelko

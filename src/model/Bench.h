#pragma once

#include "model/Judgment.h"

namespace pelko {

// One item handed to the judge. Identified by `id` (formed from its link by the pipeline).
struct BenchItem {
    QString id;
    QString title;
    std::optional<QUrl> url;
    ItemKind kind = ItemKind::article; // guessed before judging
    ReadLevel readLevel = ReadLevel::none;
    QString content;             // the text that was read; may be empty
    std::optional<QString> note; // the person's note when they saved it
    QString origin;              // where it came from, as the search step names it
    QDateTime collectedAt;

    static Decoded<BenchItem> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const BenchItem &) const = default;
};

// The person as the judge sees them. Identified by `id`; no equality.
struct BenchProfile {
    struct Project {
        QString name;
        QString description;

        static Decoded<Project> fromJson(const QJsonValue &value);
        QJsonObject toJson() const;
    };

    struct Interest {
        QString topic;
        qint64 weight = 0;

        static Decoded<Interest> fromJson(const QJsonValue &value);
        QJsonObject toJson() const;
    };

    QString id;
    QString name;
    QString job;
    QString language; // named in the judge prompt
    QList<Project> projects;
    QList<Interest> interests;
    QStringList reflexes;             // instructions of the active learned reflexes
    std::optional<QStringList> tools; // absent and empty are distinct

    static Decoded<BenchProfile> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
};

// The person's own rating of an item, used as a worked example for the judge.
struct BenchLabel {
    qint64 score = 0; // 0 to 10
    QStringList tags; // the reason tags of the person's correction
    std::optional<QString> text;

    static Decoded<BenchLabel> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const BenchLabel &) const = default;
};

} // namespace pelko

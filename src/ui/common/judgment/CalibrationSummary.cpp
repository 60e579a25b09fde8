/*
 * Reduces a list of topics to the figures, sentence and lessons of a first triage, and a pair of
 * counts to a row of dots. One filter decides which topics count, and both the counts and the
 * lessons are drawn from its result, so they describe the same topics. No state is kept between
 * calls.
 */
#include "ui/common/judgment/CalibrationSummary.h"

#include <QCoreApplication>

namespace pelko::ui::common {

bool CalibrationSummary::isTriagedSince(const Topic &topic, const std::optional<QDateTime> &start)
{
    // Tested before the dates, so a topic back in the inbox stays out even if it still carries a
    // triage date.
    if (topic.status == TopicStatus::inbox || topic.status == TopicStatus::pending)
        return false;
    if (!start)
        return true;
    return topic.triagedAt && *topic.triagedAt >= *start;
}

QList<Topic> CalibrationSummary::triagedSince(const QList<Topic> &topics, const std::optional<QDateTime> &start)
{
    QList<Topic> result;
    for (const Topic &topic : topics)
        if (isTriagedSince(topic, start))
            result << topic;
    return result;
}

CalibrationSummary CalibrationSummary::of(const QList<Topic> &topics, const std::optional<QDateTime> &start)
{
    CalibrationSummary summary;
    const QList<Topic> triaged = triagedSince(topics, start);
    summary.triaged = int(triaged.size());
    for (const Topic &topic : triaged) {
        if (topic.status == TopicStatus::program || topic.status == TopicStatus::done)
            ++summary.kept;
        else if (topic.status == TopicStatus::reserve)
            ++summary.later;
    }
    // Found by subtraction, so any other status lands here and the parts add up: 5 triaged, 3 kept
    // and 1 later leave 1.
    summary.setAside = summary.triaged - summary.kept - summary.later;
    summary.lessons = Calibration::lessons(triaged);
    // The guard is needed because resize() would pad a shorter list with default lessons.
    if (summary.lessons.size() > 3)
        summary.lessons.resize(3);
    return summary;
}

int CalibrationSummary::newLevel(Calibration::Fit fit, int level)
{
    switch (fit) {
    // Level 5 gives 6, not 7; below, level 1 gives 0.
    case Calibration::Fit::tooClose: return std::min(level + 2, 6);
    case Calibration::Fit::right: return level;
    case Calibration::Fit::tooFar: return std::max(level - 2, 0);
    }
    return level;
}

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(CalibrationSheet)
};

} // namespace

QString CalibrationSummary::sentence() const
{
    return QStringList{Strings::tr("%n sujets triés :", nullptr, triaged), Strings::tr("%n gardés,", nullptr, kept),
                       Strings::tr("%n pour plus tard,", nullptr, later), Strings::tr("%n écartés.", nullptr, setAside),
                       Strings::tr("Voici ce que j’en retiens pour la prochaine fouille.")}
        .join(QLatin1Char(' '));
}

design::DynamicColor CalibrationSummary::fallingColour()
{
    static const auto rose = design::DynamicColor::of(u"#B8405C", u"#F7AABB");
    return rose;
}

HintProgress HintProgress::of(int done, int waiting)
{
    HintProgress progress;
    progress.done = done;
    // Never 0, because it divides below.
    progress.total = std::max(1, done + waiting);
    progress.dots = std::min(progress.total, 12);
    // Multiplied before dividing, or the integer division would give 0 until the end. With 5 done
    // and 15 waiting, 5 × 12 / 20 fills 3 dots; rounding down keeps the last dot empty while
    // anything waits.
    progress.filled = done * progress.dots / progress.total;
    return progress;
}

} // namespace pelko::ui::common

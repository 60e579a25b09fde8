#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace pelko {

// Numbers that come from outside (the judge's answers, the topic file, the settings) are
// brought into their meaningful range where they are used, so that no figure built from them
// overflows or turns absurd.

// The most time one topic can stand for: a full week, days and nights.
inline constexpr qint64 kMaxTopicMinutes = qint64(7) * 24 * 60;
// Scores run from 0 to 10.
inline constexpr qint64 kMaxScore = 10;

inline qint64 boundedMinutes(qint64 minutes)
{
    return std::clamp<qint64>(minutes, 0, kMaxTopicMinutes);
}

inline int boundedScore(qint64 score)
{
    return int(std::clamp<qint64>(score, 0, kMaxScore));
}

// a + b, held at the type's limits instead of wrapping.
inline qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

} // namespace pelko

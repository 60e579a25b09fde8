#pragma once

#include "model/Topic.h"

#include <QHash>
#include <QUuid>

#include <array>
#include <optional>

namespace pelko::ui::common {

// The heights of a list's topic rows as measured at the width they were measured for, and a guess
// for the rows not measured yet: a list asks for every row's height at each change, and measuring
// means reading and laying out a row's texts.
class RowHeights {
public:
    // The height kept for `id` at `width`; none when it was not measured at that width.
    std::optional<int> at(const QUuid &id, int width) const
    {
        const auto found = m_heights.constFind(id);
        if (found == m_heights.cend() || found->width != width)
            return std::nullopt;
        return found->height;
    }
    void keep(const QUuid &id, int width, int height) { m_heights.insert(id, Measured{width, height}); }
    void forget(const QUuid &id) { m_heights.remove(id); }
    void clear() { m_heights.clear(); }

    // The guessed height of `topic`'s row, worked out once by `estimate` (a guess needs no more):
    // it only depends on the postponed tag.
    template <typename Estimate>
    int guess(const Topic &topic, Estimate estimate) const
    {
        int &guess = m_guesses[topic.postponedCount >= 1 ? 1 : 0];
        if (guess < 0)
            guess = estimate(topic);
        return guess;
    }

private:
    struct Measured {
        int width = 0;
        int height = 0;
    };
    QHash<QUuid, Measured> m_heights;
    mutable std::array<int, 2> m_guesses{-1, -1}; // without and with the postponed tag
};

} // namespace pelko::ui::common

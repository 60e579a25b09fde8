#pragma once

#include <QString>

#include <algorithm>

namespace pelko::judging {

// Ascending code-point order (QString's own order compares UTF-16 units, which puts characters
// beyond the Basic Multilingual Plane before some of those inside it).
struct CodePointLess {
    bool operator()(const QString &a, const QString &b) const
    {
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t x = a.at(i).unicode();
            const char16_t y = b.at(i).unicode();
            if (x == y)
                continue;
            // A surrogate (0xD800-0xDFFF) stands for a code point above 0xFFFF: it sorts after
            // every unit of the plane that is not a surrogate.
            const bool xs = QChar::isSurrogate(x);
            const bool ys = QChar::isSurrogate(y);
            if (xs != ys)
                return ys;
            return x < y;
        }
        return a.size() < b.size();
    }
};

} // namespace pelko::judging

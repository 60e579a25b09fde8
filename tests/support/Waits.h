#pragma once

#include <QString>

namespace pelko::test {

// How long every wait of the suite gives a state to come about: generous, for a laptop busy with
// other work, the same for every test, and stretched by PELKO_TEST_TIME_SCALE (2 doubles it) on a
// slower machine still. A wait that is met returns at once; only one that fails takes it whole.
inline int waitMs()
{
    static const int ms = [] {
        bool ok = false;
        const double scale = qEnvironmentVariable("PELKO_TEST_TIME_SCALE").toDouble(&ok);
        return int(90'000 * (ok && scale > 0 ? scale : 1.0));
    }();
    return ms;
}

} // namespace pelko::test

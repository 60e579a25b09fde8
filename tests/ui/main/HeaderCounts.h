#pragma once

#include "ui/main/SectionHeader.h"

#include <utility>

namespace pelko::test {

// A week header before and after a decision that changes only its figures: one more topic in the
// program, thirty more minutes planned, the bar further along.
inline std::pair<ui::main::HeaderContent, ui::main::HeaderContent> headerCountChange()
{
    const ui::main::HeaderContent before{QStringLiteral("Cette semaine"),
                                         QStringLiteral("Programme · 3 sujets"),
                                         QStringLiteral("1 h 15 · 45 min restantes"),
                                         {},
                                         {},
                                         0.4};
    const ui::main::HeaderContent after{QStringLiteral("Cette semaine"),
                                        QStringLiteral("Programme · 4 sujets"),
                                        QStringLiteral("1 h 45 · 15 min restantes"),
                                        {},
                                        {},
                                        0.7};
    return {before, after};
}

} // namespace pelko::test

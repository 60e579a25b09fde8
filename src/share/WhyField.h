#pragma once

#include "design/GrowingField.h"

namespace pelko::share {

// The reason field of the share sheet: it grows from one to three lines; Return submits and
// Shift+Return starts a new line.
class WhyField final : public design::GrowingField {
    Q_OBJECT

public:
    explicit WhyField(const design::Environment &env, QWidget *parent = nullptr)
        : GrowingField(env, Submit::onReturn, parent)
    {
    }
};

} // namespace pelko::share

#pragma once

#include "design/LabelMeasure.h"

#include <QLabel>

namespace pelko::design {

// A label of the reading kind (`Base`: QLabel or one of its own), whose height comes from its width
// alone and whose measures come from a LabelMeasure where it can answer for the label. Its least
// height is one line: a word-wrapped label's own least height is that of a much narrower label,
// which would leave gaps under short texts.
template <class Base>
class MeasuredLabel : public Base {
public:
    using Base::Base;

    QSize minimumSizeHint() const override
    {
        if (LabelMeasure::measures(*this))
            return m_measure.minimumSizeHint(*this);
        return QSize(Base::minimumSizeHint().width(), this->fontMetrics().height());
    }
    QSize sizeHint() const override
    {
        return LabelMeasure::measures(*this) ? m_measure.sizeHint(*this) : Base::sizeHint();
    }
    int heightForWidth(int width) const override
    {
        return LabelMeasure::measures(*this) ? m_measure.heightForWidth(*this, width) : Base::heightForWidth(width);
    }

private:
    mutable LabelMeasure m_measure;
};

} // namespace pelko::design

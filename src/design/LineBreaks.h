#pragma once

#include <QChar>

namespace pelko::design {

// Whether `c`'s script sets its lines by breaking between any two characters, so that a line may
// end inside a run of it without a hyphen (Chinese, Japanese, Korean, Thai).
inline bool breaksAnywhere(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Thai:
    case QChar::Script_Bopomofo: return true;
    default: return false;
    }
}

} // namespace pelko::design

#include "model/AccentTheme.h"

#include <QCoreApplication>

namespace pelko {

// Gives accents their translated names and holds the current accent, announcing each change to its
// followers.
QString accentLabel(AccentTheme theme)
{
    switch (theme) {
    case AccentTheme::braise: return QCoreApplication::translate("AccentTheme", "Braise");
    case AccentTheme::framboise: return QCoreApplication::translate("AccentTheme", "Framboise");
    case AccentTheme::lagune: return QCoreApplication::translate("AccentTheme", "Lagune");
    case AccentTheme::indigo: return QCoreApplication::translate("AccentTheme", "Indigo");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

AccentState::AccentState(AccentTheme initial, QObject *parent) : QObject(parent), m_value(initial) {}

void AccentState::setValue(AccentTheme value)
{
    // Setting the same accent again emits nothing, so followers do no needless work.
    if (m_value == value)
        return;
    // Stored before the signal, so a follower that calls value() already gets the new accent.
    m_value = value;
    emit valueChanged(value);
}

} // namespace pelko

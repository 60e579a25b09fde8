#include "ui/program/ProgramKeys.h"

namespace pelko::ui::program {

namespace {

bool commandHeld(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

std::optional<Navigation> navigationFor(int key)
{
    switch (key) {
    case Qt::Key_Left: return Navigation::toSidebar;
    case Qt::Key_Up: return Navigation::up;
    case Qt::Key_Down: return Navigation::down;
    case Qt::Key_Space: return Navigation::toggleExpanded;
    case Qt::Key_Escape: return Navigation::collapse;
    default: return std::nullopt;
    }
}

bool isErase(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

} // namespace

std::optional<ProgramKey> programKeyFor(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (commandHeld(modifiers))
        return std::nullopt;
    if (const auto navigation = navigationFor(key))
        return *navigation;
    if (isErase(key))
        return ProgramDecision::remove;
    const QString letter = text.toLower();
    if (letter == QStringLiteral("d"))
        return ProgramDecision::done;
    if (letter == QStringLiteral("r"))
        return ProgramDecision::postpone;
    return std::nullopt;
}

std::optional<ShelfKey> shelfKeyFor(ShelfKind kind, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (commandHeld(modifiers))
        return std::nullopt;
    if (const auto navigation = navigationFor(key))
        return *navigation;
    const QString letter = text.toLower();
    if (kind == ShelfKind::reserve) {
        if (isErase(key))
            return ShelfMove::remove;
        if (letter == QStringLiteral("g"))
            return ShelfMove::keep;
        if (letter == QStringLiteral("t"))
            return ShelfMove::toInbox;
        return std::nullopt;
    }
    for (const Worth worth : Ratings::all()) {
        if (letter == Ratings::keyLabel(worth))
            return worth;
    }
    return std::nullopt;
}

} // namespace pelko::ui::program

/*
 * Maps a family name to its storage keys and moves the last family and window positions through
 * the shared key-value store, checking coordinates on the way out.
 */
#include "model/WidgetSettings.h"

#include "base/KeyValueStore.h"

#include <limits>

namespace pelko {

namespace {

const QString kFamilyKey = QStringLiteral("family");

// The small family keeps the plain keys it has had from the start; another family adds its name.
QString positionKey(const QString &axis, const QString &family)
{
    // Family "medium" turns axis "x" into "x-medium"; "small" leaves it as "x".
    return family == QLatin1String("small") ? axis : axis + QLatin1Char('-') + family;
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

std::optional<QString> WidgetSettings::family() const
{
    return m_store.string(kFamilyKey);
}

void WidgetSettings::setFamily(const QString &family)
{
    m_store.setValue(kFamilyKey, family);
}

std::optional<QPoint> WidgetSettings::position(const QString &family) const
{
    const auto x = m_store.integer(positionKey(QStringLiteral("x"), family));
    const auto y = m_store.integer(positionKey(QStringLiteral("y"), family));
    // Both coordinates count or neither does: a lone x gives no position, and neither does a value
    // such as 3000000000, which the casts below would change.
    if (!x || !y || !fitsInt(*x) || !fitsInt(*y))
        return std::nullopt;
    return QPoint(int(*x), int(*y));
}

void WidgetSettings::setPosition(const QString &family, QPoint at)
{
    m_store.setValue(positionKey(QStringLiteral("x"), family), qint64(at.x()));
    m_store.setValue(positionKey(QStringLiteral("y"), family), qint64(at.y()));
}

void WidgetSettings::sync()
{
    m_store.sync();
}

} // namespace pelko

#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace pelko {

namespace base {
class KeyValueStore;
}

// What the desktop widget keeps of its own, in its own settings file: the family it last showed,
// by its text ("small", "medium"), and where each family's window was last left (both may stand
// on the desktop at once). Stored under "family", and "x" and "y" for the small one, "x-medium"
// and "y-medium" for the medium one.
class WidgetSettings {
public:
    // `store` must outlive the object.
    explicit WidgetSettings(base::KeyValueStore &store) : m_store(store) {}

    std::optional<QString> family() const;
    void setFamily(const QString &family);

    // Where the family's window was last left; none until it was.
    std::optional<QPoint> position(const QString &family) const;
    void setPosition(const QString &family, QPoint at);

    // Makes what was written durable now (the widget may be ended at any time).
    void sync();

private:
    base::KeyValueStore &m_store;
};

} // namespace pelko

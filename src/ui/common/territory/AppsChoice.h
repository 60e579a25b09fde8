#pragma once

#include "search/Discovery.h"
#include "ui/common/controls/Bound.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelko {
class Preferences;
}

namespace pelko::ui::common {

// Which installed applications belong to the territory, and the tools added by hand: the rule
// the search reads the applications by, and the grid's edits. The three values belong to the
// host (the settings, or a step's own state); `changed` tells the host after each edit.
class AppsChoice {
public:
    struct Values {
        Bound<QSet<QString>> excluded; // applications the person left out
        Bound<QSet<QString>> kept;     // applications left out by default that the person took back
        Bound<QStringList> added;      // tools typed by the person, in order
        // The three settings of the same names.
        static Values of(Preferences &preferences);
    };

    // How add() ended.
    enum class Added { blank, duplicate, tookApp, tool };

    AppsChoice(QList<Discovery::App> apps, Values values, std::function<void()> changed = {});

    const QList<Discovery::App> &apps() const { return m_apps; }
    QStringList added() const { return m_values.added(); }

    // Out when excluded, or left out by default and not kept (excluded wins).
    bool isOut(const Discovery::App &app) const;
    static bool isOut(const Discovery::App &app, const QSet<QString> &excluded, const QSet<QString> &kept);
    // Moves one application across: back in through `kept` (when left out by default), out
    // through `excluded` (which also clears its `kept` entry). Then tells the host.
    void toggle(const Discovery::App &app, bool wasOut);
    // Adds a typed tool (trimmed; ignoring case, neither a listed tool nor an application's name),
    // or takes back the application of that name.
    Added add(const QString &draft);
    // Removes every tool equal to `name`.
    void removeTool(const QString &name);
    // Whether the add button can be pressed: the draft holds more than spaces and tabs.
    static bool canAdd(const QString &draft);

    // The one or two letters that stand for a name: the first letters of its first two words
    // (split at spaces and hyphens) in capitals, else its first two characters capitalised.
    static QString initials(const QString &name);

private:
    void move(const Discovery::App &app, bool wasOut);
    void tell() const;

    QList<Discovery::App> m_apps;
    Values m_values;
    std::function<void()> m_changed;
};

} // namespace pelko::ui::common

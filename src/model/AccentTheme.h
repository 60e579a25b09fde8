#pragma once

#include "model/Json.h"

#include <QObject>

namespace pelko {

// The four accent palettes the person can choose from, stored by their text ("Braise"…).
enum class AccentTheme { braise, framboise, lagune, indigo };

template <>
struct EnumTable<AccentTheme> {
    static constexpr std::array entries{
        EnumEntry<AccentTheme>{AccentTheme::braise, "Braise"},
        EnumEntry<AccentTheme>{AccentTheme::framboise, "Framboise"},
        EnumEntry<AccentTheme>{AccentTheme::lagune, "Lagune"},
        EnumEntry<AccentTheme>{AccentTheme::indigo, "Indigo"},
    };
};

// The translated name of an accent ("Braise" in French).
QString accentLabel(AccentTheme theme);

// The accent of the running process, which every themed view follows. One shared instance,
// created from the accent setting (Preferences::storedAccent); the settings object sets it after
// each assignment of the accent. Tests build their own.
class AccentState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(pelko::AccentTheme value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit AccentState(AccentTheme initial = AccentTheme::braise, QObject *parent = nullptr);

    AccentTheme value() const { return m_value; }
    // Tells the followers only when the accent changes.
    void setValue(AccentTheme value);

signals:
    void valueChanged(pelko::AccentTheme value);

private:
    AccentTheme m_value;
};

} // namespace pelko

#pragma once

#include "design/Environment.h"

#include "design/AnimationView.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace pelko::platform {
class Motion;
}

namespace pelko::design {

// The small animated character that speaks for Pelko on empty and waiting screens: one
// animation per mood, a still pose when the desktop asks to reduce motion. It holds no state
// of its own beyond what it shows: a new mood or motion setting shows the new animation.
class Mascot : public AnimationView {
    Q_OBJECT

public:
    enum class Mood { Loader, Trouve, Content, Repos, Bredouille, Patient };

    // The mood's raw value ("loader", "trouve", ...).
    static QString rawValue(Mood mood);
    // The mood of an exact raw value; nothing for any other text.
    static std::optional<Mood> moodFromRawValue(QStringView raw);
    // "pelko-fige" when motion is reduced, whatever the mood; else "pelko-" and the raw value.
    static QString animationFor(Mood mood, bool reduceMotion);
    // Paused when motion is reduced; else once for Trouve and a loop for every other mood.
    static Playback playbackFor(Mood mood, bool reduceMotion);

    // A square of `size` logical pixels. `reduceMotion` is the desktop's setting at creation;
    // setReduceMotion() follows its changes.
    Mascot(Mood mood, int size, bool reduceMotion, AnimationCache &cache, QWidget *parent = nullptr);
    // Follows the desktop's reduce-motion setting as `motion` reports it.
    Mascot(Mood mood, int size, platform::Motion &motion, AnimationCache &cache, QWidget *parent = nullptr);
    // Follows the environment's motion setting, with its animations.
    Mascot(const Environment &env, Mood mood, int size, QWidget *parent = nullptr);

    Mood mood() const { return m_mood; }
    bool reduceMotion() const { return m_reduceMotion; }
    void setMood(Mood mood);
    void setReduceMotion(bool reduce);

private:
    void refresh();

    Mood m_mood;
    bool m_reduceMotion;
};

} // namespace pelko::design

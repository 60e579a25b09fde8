/*
 * Turns a mood and the reduce-motion setting into an animation name and a way of playing it, then
 * plays that. The constructors delegate to the first one, which stores both values and calls
 * refresh(); the setters store one value and call it again, so the name and the playback are
 * always worked out from the same pair.
 */
#include "design/Mascot.h"

#include "design/AnimationCache.h"
#include "platform/Motion.h"

#include <array>
#include <utility>

namespace pelko::design {

namespace {
// Read in both directions, by rawValue() and moodFromRawValue(). A mood without a row here would
// get an empty raw value, and so the bare animation name "pelko-".
constexpr std::array<std::pair<Mascot::Mood, const char *>, 6> moodNames{{
    {Mascot::Mood::Loader, "loader"},
    {Mascot::Mood::Trouve, "trouve"},
    {Mascot::Mood::Content, "content"},
    {Mascot::Mood::Repos, "repos"},
    {Mascot::Mood::Bredouille, "bredouille"},
    {Mascot::Mood::Patient, "patient"},
}};
} // namespace

QString Mascot::rawValue(Mood mood)
{
    for (const auto &[m, name] : moodNames) {
        if (m == mood)
            return QString::fromLatin1(name);
    }
    return {};
}

std::optional<Mascot::Mood> Mascot::moodFromRawValue(QStringView raw)
{
    // The comparison is exact and case-sensitive: "loader" gives a mood, "Loader" gives nothing.
    for (const auto &[mood, name] : moodNames) {
        if (raw == QLatin1String(name))
            return mood;
    }
    return std::nullopt;
}

QString Mascot::animationFor(Mood mood, bool reduceMotion)
{
    if (reduceMotion)
        return QStringLiteral("pelko-fige");
    return QStringLiteral("pelko-") + rawValue(mood);
}

AnimationView::Playback Mascot::playbackFor(Mood mood, bool reduceMotion)
{
    if (reduceMotion)
        return Playback::Paused;
    return mood == Mood::Trouve ? Playback::Once : Playback::Loop;
}

Mascot::Mascot(Mood mood, int size, bool reduceMotion, AnimationCache &cache, QWidget *parent)
    : AnimationView(cache, parent), m_mood(mood), m_reduceMotion(reduceMotion)
{
    setFixedSize(size, size);
    // Decoration only: screen readers skip it (the surrounding text says what it means).
    setAccessibleName(QString());
    setAccessibleDescription(QString());
    refresh();
}

Mascot::Mascot(Mood mood, int size, platform::Motion &motion, AnimationCache &cache, QWidget *parent)
    : Mascot(mood, size, motion.reduceMotion(), cache, parent)
{
    // The setting is read once by the delegated constructor, and later changes arrive through this
    // connection, which ends with either object.
    connect(&motion, &platform::Motion::reduceMotionChanged, this, &Mascot::setReduceMotion);
}

Mascot::Mascot(const Environment &env, Mood mood, int size, QWidget *parent)
    : Mascot(mood, size, env.motion, env.animations, parent)
{}

void Mascot::setMood(Mood mood)
{
    m_mood = mood;
    refresh();
}

void Mascot::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    refresh();
}

void Mascot::refresh()
{
    play(animationFor(m_mood, m_reduceMotion), playbackFor(m_mood, m_reduceMotion));
}

} // namespace pelko::design

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace pelko::design {

class AnimationCache;

// Plays one named Lottie animation from an AnimationCache, drawn as a square centred in the
// widget. It loops, plays once and stays on its last frame, or stays paused on its first frame.
// The clock runs only while the widget is visible.
class AnimationView : public QWidget {
    Q_OBJECT

public:
    enum class Playback { Loop, Once, Paused };

    explicit AnimationView(AnimationCache &cache, QWidget *parent = nullptr);

    // Shows `name` with `playback`, from its first frame; setting the same pair again changes nothing.
    void play(const QString &name, Playback playback);

    QString animationName() const { return m_name; }
    Playback playback() const { return m_playback; }
    // Whether the named animation could be loaded.
    bool hasAnimation() const { return m_frameCount > 0; }
    int frameCount() const { return m_frameCount; }
    int currentFrame() const { return m_frame; }
    // Whether frames are still advancing (false once a single play has ended, when paused, or hidden).
    bool isRunning() const { return m_timer.isActive(); }

    // The frame shown `elapsedMs` after the start of playback.
    static int frameAt(qint64 elapsedMs, double frameRate, int frameCount, Playback playback);

signals:
    // A single play reached its last frame.
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void restart();
    void tick();
    void updateTimer();

    AnimationCache &m_cache;
    QString m_name;
    Playback m_playback = Playback::Paused;
    int m_frameCount = 0;
    double m_frameRate = 0;
    int m_frame = 0;
    qint64 m_elapsedBefore = 0; // playback time accumulated before the last hide
    QElapsedTimer m_clock;
    QTimer m_timer;
};

} // namespace pelko::design

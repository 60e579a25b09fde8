#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace pelko::design {

class AnimationCache;

// Plays one named Lottie animation from an AnimationCache, drawn as a square centred in the
// widget. It loops, plays once and stays on its last frame, or stays paused on its first frame.
// The clock runs only while the widget is visible. While it runs the cache renders its frames
// ahead; a frame not ready when its time comes leaves the one shown in place a moment longer.
class AnimationView : public QWidget {
    Q_OBJECT

public:
    enum class Playback { Loop, Once, Paused };

    explicit AnimationView(AnimationCache &cache, QWidget *parent = nullptr);
    ~AnimationView() override;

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
    void resizeEvent(QResizeEvent *event) override;

private:
    void restart();
    void tick();
    void updateTimer();
    // The frame's pixel square: the widget's shorter side on its screen; empty when it has none.
    QSize pixelSize() const;
    // Tells the cache this view plays (its frames rendered ahead and kept) while the clock runs.
    void holdFrames();
    // Takes the current frame into the shown picture; waits for the frames rendered ahead unless `now`.
    void takeFrame(bool now);
    void onFramesRendered();

    AnimationCache &m_cache;
    QString m_name;
    Playback m_playback = Playback::Paused;
    int m_frameCount = 0;
    double m_frameRate = 0;
    int m_frame = 0;
    qint64 m_elapsedBefore = 0; // playback time accumulated before the last hide
    QElapsedTimer m_clock;
    QTimer m_timer;
    QImage m_shown; // what frame m_shownFrame has to draw, its pixels reused from frame to frame
    int m_shownFrame = -1;
    QSize m_shownSize;  // the pixel square it was taken for
    QString m_heldName; // what the cache keeps playing for this view, when m_holding
    QSize m_heldSize;
    bool m_holding = false;
};

} // namespace pelko::design

#pragma once

#include "design/PackedFrame.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace pelko::design {

// The Lottie animations of the interface and their rendered frames, shared by every player:
// a file is read and parsed once (a file that fails is remembered as failed), and each frame is
// rendered once per pixel size and packed (see PackedFrame) while it is wanted.
//
// A playing animation (startPlaying() .. stopPlaying()) has its next frames rendered ahead on a
// thread of the cache's own, a few frames in front of the last one asked, so a player takes its
// frames ready and the interface thread never waits for a render while a loop plays. Its frames
// stay within the play budget, which one loop of any of our animations fits; past it only the
// frames just ahead are kept. An animation nobody plays any more lets go of its frames, but for a
// few stills (paused poses, single frames asked with frame()) within the idle budget.
class AnimationCache : public QObject {
    Q_OBJECT

public:
    struct Info {
        int frameCount = 0;
        double frameRate = 0;
        QSize size;
    };
    struct Budget {
        qint64 playingBytes = qint64(6) * 1024 * 1024; // packed frames of the animations playing
        qint64 idleBytes = qint64(256) * 1024;         // packed frames of the others
        int framesAhead = 8;                           // frames rendered in front of a player
    };

    // `folder` holds "<name>.json" files.
    explicit AnimationCache(QString folder = QStringLiteral(":/animations"));
    AnimationCache(QString folder, Budget budget);
    ~AnimationCache() override;
    AnimationCache(const AnimationCache &) = delete;
    AnimationCache &operator=(const AnimationCache &) = delete;

    // The animation's frame count and rate, loading it on first use; nothing when the file is
    // missing or is not an animation.
    std::optional<Info> info(const QString &name);

    // Frame `frame` (clamped to the animation) rendered into a transparent square image of
    // `pixelSize`; a null image when the animation cannot be loaded or the size is empty.
    QImage frame(const QString &name, int frame, QSize pixelSize);

    // A player shows `name` at `pixelSize` and moves on from frame to frame: its frames are
    // rendered ahead and kept until as many stopPlaying() calls came.
    void startPlaying(const QString &name, QSize pixelSize);
    void stopPlaying(const QString &name, QSize pixelSize);

    // Writes into `into` the part of frame `frame` (clamped) that is not transparent, its
    // offset() its place in the frame (a null image: nothing to draw), reusing its pixels, and
    // says whether it did. A frame not rendered yet is rendered now when `renderIfMissing`; else
    // `into` stays as it was and framesRendered() tells when more frames are ready.
    bool frameInto(const QString &name, int frame, QSize pixelSize, QImage &into, bool renderIfMissing);

    // How many times an animation file was read; a name asked again is not read again.
    int fileReads() const { return m_fileReads; }
    // How many frames were rendered so far, on either thread, and on the cache's own thread.
    int renders() const;
    int rendersOnOwnThread() const;
    // The bytes of the packed frames kept.
    qint64 heldBytes() const;
    // Whether frame `frame` of `name` at `pixelSize` is kept.
    bool holds(const QString &name, int frame, QSize pixelSize) const;

signals:
    // The thread rendering ahead kept new frames (sent on the cache's thread).
    void framesRendered();

private:
    struct Loaded;
    struct Reel;
    struct ReelKey {
        QString name;
        QSize size;
        bool operator==(const ReelKey &) const = default;
    };
    friend size_t qHash(const ReelKey &key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.name, key.size.width(), key.size.height());
    }

    enum class Shape { Whole, Box };

    std::shared_ptr<Loaded> load(const QString &name);
    bool take(const QString &name, int frame, QSize pixelSize, QImage &into, Shape shape, bool renderIfMissing);
    std::shared_ptr<Reel> reel(const ReelKey &key, const std::shared_ptr<Loaded> &loaded); // under m_mutex
    QImage render(Loaded &loaded, int frame, QSize pixelSize, QImage into);
    void keep(Reel &reel, int frame, PackedFrame packed);             // under m_mutex
    void trimIdle();                                                  // under m_mutex
    void trimPlaying(Reel &reel);                                     // under m_mutex
    std::optional<std::pair<std::shared_ptr<Reel>, int>> nextAhead(); // under m_mutex
    void wakeWorker();                                                // under m_mutex
    void work();

    QString m_folder;
    Budget m_budget;
    QHash<QString, std::shared_ptr<Loaded>> m_animations; // null entry: failed to load
    int m_fileReads = 0;
    std::atomic<int> m_renders = 0;
    std::atomic<int> m_rendersOnOwnThread = 0;

    mutable std::mutex m_mutex; // guards what follows
    QHash<ReelKey, std::shared_ptr<Reel>> m_reels;
    qint64 m_playingBytes = 0;
    qint64 m_idleBytes = 0;
    quint64 m_useClock = 0;
    bool m_workPending = false;
    bool m_stopping = false;
    bool m_notifyPosted = false;
    bool m_startPosted = false;
    std::condition_variable m_wake;
    std::thread m_worker;
};

} // namespace pelko::design

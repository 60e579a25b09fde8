/*
 * Loads Lottie files once, renders their frames at the pixel sizes asked for and keeps them packed
 * in reels, one per name and size. A request goes through take(), which unpacks a kept frame or
 * renders it on the caller's thread, then wakes a worker that fills in the frames after the reel's
 * cursor. The two sides share the reels and byte totals under m_mutex, which is released during a
 * render; a separate lock per animation keeps its renders apart. Playing and idle reels are
 * counted and trimmed separately, and startPlaying() and stopPlaying() move a reel between the
 * two.
 */
#include "design/AnimationCache.h"

#include "base/HandOver.h"
#include "base/Log.h"

#include <QDebug>
#include <QFile>
#include <QThread>

#include <rlottie.h>

#include <algorithm>

namespace pelko::design {

namespace {
// Animation files are a few tens of kilobytes; anything much larger is not one of ours.
constexpr qint64 maxFileBytes = qint64(4) * 1024 * 1024;
} // namespace

// A parsed animation. rlottie renders one frame of an animation at a time: both threads take
// the render lock.
struct AnimationCache::Loaded {
    // Rendered through only with renderLock held; the counts and size below are written once in
    // load() and then only read, so they need no lock.
    std::unique_ptr<rlottie::Animation> lottie;
    std::mutex renderLock;
    int frameCount = 0;
    double frameRate = 0;
    QSize size;
};

// The frames of one animation at one pixel size.
struct AnimationCache::Reel {
    ReelKey key;
    std::shared_ptr<Loaded> loaded;
    std::vector<PackedFrame> frames; // one per frame of the animation, null until rendered
    // The sum of byteSize() over the frames kept. It is counted in m_playingBytes while players is
    // above 0, else in m_idleBytes, so both must change with it.
    qint64 bytes = 0;
    // The startPlaying() calls not yet matched by a stopPlaying().
    int players = 0;
    int cursor = 0;       // the frame a player asked last
    quint64 lastUse = 0;  // for letting go of the stills used longest ago
    bool dropped = false; // no longer in the cache: what is rendered for it is not kept
};

AnimationCache::AnimationCache(QString folder) : AnimationCache(std::move(folder), Budget()) {}

AnimationCache::AnimationCache(QString folder, Budget budget) : m_folder(std::move(folder)), m_budget(budget) {}

AnimationCache::~AnimationCache()
{
    {
        // The flag is set under the mutex so that the worker cannot miss it between testing its
        // wait condition and going to sleep. The lock is released before the join, since the
        // worker needs it to wake and return.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

// Takes no lock on m_animations or m_fileReads, so it must be called from one thread only; the
// worker reaches an animation through its reel instead.
std::shared_ptr<AnimationCache::Loaded> AnimationCache::load(const QString &name)
{
    if (const auto found = m_animations.constFind(name); found != m_animations.cend())
        return *found;

    std::shared_ptr<Loaded> loaded;
    const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".json");
    QFile file(path);
    // Counted before the file is opened, so a missing file counts as one read too.
    ++m_fileReads;
    if (file.open(QIODevice::ReadOnly) && file.size() <= maxFileBytes) {
        const QByteArray json = file.readAll();
        // rlottie's own model cache stays off: this object is the one cache.
        auto lottie = rlottie::Animation::loadFromData(json.toStdString(), path.toStdString(), std::string(), false);
        // An animation without frames counts as failed. This keeps frameCount at 1 or more, which
        // the clamp in take() and the modulo in nextAhead() rely on.
        if (lottie && lottie->totalFrame() > 0) {
            loaded = std::make_shared<Loaded>();
            size_t width = 0;
            size_t height = 0;
            lottie->size(width, height);
            loaded->frameCount = static_cast<int>(lottie->totalFrame());
            loaded->frameRate = lottie->frameRate();
            loaded->size = QSize(static_cast<int>(width), static_cast<int>(height));
            loaded->lottie = std::move(lottie);
        }
    }
    if (!loaded)
        qCInfo(lcDesign).noquote() << "design: animation" << name << "could not be loaded";
    m_animations.insert(name, loaded);
    return loaded;
}

std::optional<AnimationCache::Info> AnimationCache::info(const QString &name)
{
    const auto loaded = load(name);
    if (!loaded)
        return std::nullopt;
    return Info{loaded->frameCount, loaded->frameRate, loaded->size};
}

// Finds the reel or makes an empty one, with a null slot for each frame. The slots are never
// resized while the reel is in the cache, so a clamped frame number is a valid index.
std::shared_ptr<AnimationCache::Reel> AnimationCache::reel(const ReelKey &key, const std::shared_ptr<Loaded> &loaded)
{
    auto &slot = m_reels[key];
    if (!slot) {
        slot = std::make_shared<Reel>();
        slot->key = key;
        slot->loaded = loaded;
        slot->frames.resize(static_cast<size_t>(loaded->frameCount));
    }
    return slot;
}

QImage AnimationCache::render(Loaded &loaded, int frame, QSize pixelSize, QImage into)
{
    // A picture of the right size and format is used again, which spares the worker an allocation
    // per frame; a null or different one is replaced.
    if (into.size() != pixelSize || into.format() != QImage::Format_ARGB32_Premultiplied)
        into = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // Clears the previous frame from a reused picture, and the uninitialised pixels of a new one.
    into.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(into.bits()), static_cast<size_t>(into.width()),
                             static_cast<size_t>(into.height()), static_cast<size_t>(into.bytesPerLine()));
    {
        std::lock_guard lock(loaded.renderLock);
        loaded.lottie->renderSync(static_cast<size_t>(frame), surface);
    }
    ++m_renders;
    // Counts the renders made on the thread this object lives in, which are those the worker did
    // not do in time or was not asked for.
    if (QThread::currentThread() == thread())
        ++m_rendersOnOwnThread;
    return into;
}

QImage AnimationCache::frame(const QString &name, int frame, QSize pixelSize)
{
    QImage whole;
    take(name, frame, pixelSize, whole, Shape::Whole, true);
    return whole;
}

bool AnimationCache::frameInto(const QString &name, int frame, QSize pixelSize, QImage &into, bool renderIfMissing)
{
    return take(name, frame, pixelSize, into, Shape::Box, renderIfMissing);
}

// Looks for the frame under the lock, renders it without the lock when it is missing, then locks
// again to keep it. Returns false with `into` untouched when the size is empty, the animation
// failed to load, or the frame is missing and may not be rendered.
bool AnimationCache::take(const QString &name, int frame, QSize pixelSize, QImage &into, Shape shape,
                          bool renderIfMissing)
{
    if (pixelSize.isEmpty())
        return false;
    const auto loaded = load(name);
    if (!loaded)
        return false;
    // With 60 frames, 75 becomes 59 and -1 becomes 0.
    frame = std::clamp(frame, 0, loaded->frameCount - 1);

    std::shared_ptr<Reel> shown;
    {
        std::lock_guard lock(m_mutex);
        shown = reel(ReelKey{name, pixelSize}, loaded);
        // Moved even when the frame is missing, because nextAhead() starts its search here.
        shown->cursor = frame;
        shown->lastUse = ++m_useClock;
        const PackedFrame &kept = shown->frames[static_cast<size_t>(frame)];
        const bool found = !kept.isNull();
        if (found) {
            if (shape == Shape::Whole)
                into = kept.unpack();
            else
                kept.unpackBoxInto(into);
        }
        if (found || !renderIfMissing) {
            if (shown->players > 0)
                wakeWorker();
            return found;
        }
    }
    // Rendered here, before the thread is woken for the frames after it: the first frame of a
    // play does not wait for theirs.
    QImage rendered = render(*loaded, frame, pixelSize, QImage());
    PackedFrame packed = PackedFrame::pack(rendered);
    if (shape == Shape::Whole)
        into = std::move(rendered);
    else
        packed.unpackBoxInto(into);
    // The worker may have kept the same frame while the lock was free; keep() then drops this
    // second copy.
    std::lock_guard lock(m_mutex);
    keep(*shown, frame, std::move(packed));
    if (shown->players > 0)
        wakeWorker();
    return true;
}

void AnimationCache::startPlaying(const QString &name, QSize pixelSize)
{
    if (pixelSize.isEmpty())
        return;
    const auto loaded = load(name);
    if (!loaded)
        return;
    std::lock_guard lock(m_mutex);
    const auto playing = reel(ReelKey{name, pixelSize}, loaded);
    // Only the first player moves the reel's bytes to the playing total; a second one on the same
    // name and size just raises the count.
    if (playing->players++ == 0) {
        m_idleBytes -= playing->bytes;
        m_playingBytes += playing->bytes;
    }
}

void AnimationCache::stopPlaying(const QString &name, QSize pixelSize)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_reels.constFind(ReelKey{name, pixelSize});
    // A stop without a matching start is ignored, so the count cannot go below zero.
    if (found == m_reels.cend() || (*found)->players == 0)
        return;
    Reel &stopped = **found;
    if (--stopped.players == 0) {
        m_playingBytes -= stopped.bytes;
        m_idleBytes += stopped.bytes;
        stopped.lastUse = ++m_useClock;
        // Comes last, because it may erase the very reel that `stopped` refers to: 300 KB of
        // frames do not fit the default idle budget of 256 KB.
        trimIdle();
    }
}

void AnimationCache::keep(Reel &reel, int frame, PackedFrame packed)
{
    if (reel.dropped)
        return;
    PackedFrame &slot = reel.frames[static_cast<size_t>(frame)];
    // The frame already kept wins, so its bytes are not counted twice.
    if (!slot.isNull())
        return;
    const qint64 bytes = packed.byteSize();
    slot = std::move(packed);
    reel.bytes += bytes;
    if (reel.players > 0) {
        m_playingBytes += bytes;
        trimPlaying(reel);
    } else {
        m_idleBytes += bytes;
        trimIdle();
    }
}

void AnimationCache::trimPlaying(Reel &reel)
{
    // Over the budget, the frames needed last go first: those furthest ahead of the player,
    // which are the ones just behind it, never those it is about to show.
    const int count = static_cast<int>(reel.frames.size());
    // With 60 frames, the cursor at 10 and 8 frames ahead, this drops frame 9 first, then 8, and
    // so on round the loop to 19. Frames 10 to 18 stay even if the total is still over the budget.
    for (int ahead = count - 1; ahead > m_budget.framesAhead && m_playingBytes > m_budget.playingBytes; --ahead) {
        PackedFrame &slot = reel.frames[static_cast<size_t>((reel.cursor + ahead) % count)];
        if (slot.isNull())
            continue;
        reel.bytes -= slot.byteSize();
        m_playingBytes -= slot.byteSize();
        slot = PackedFrame();
    }
}

void AnimationCache::trimIdle()
{
    // Reels nobody plays go whole, those used longest ago first; empty ones go at once.
    for (auto it = m_reels.begin(); it != m_reels.end();) {
        // Such a reel is left when a frame was asked for but never rendered, or when a play
        // stopped before any frame was kept.
        if ((*it)->players == 0 && (*it)->bytes == 0) {
            (*it)->dropped = true;
            it = m_reels.erase(it);
        } else {
            ++it;
        }
    }
    while (m_idleBytes > m_budget.idleBytes) {
        auto oldest = m_reels.end();
        for (auto it = m_reels.begin(); it != m_reels.end(); ++it) {
            if ((*it)->players == 0 && (oldest == m_reels.end() || (*it)->lastUse < (*oldest)->lastUse))
                oldest = it;
        }
        // Only playing reels are left, and those are not this method's to drop.
        if (oldest == m_reels.end())
            break;
        Reel &gone = **oldest;
        m_idleBytes -= gone.bytes;
        gone.bytes = 0;
        // Someone may still hold the reel through a shared pointer; the mark makes keep() refuse
        // frames for it, whose slots are gone after the swap below.
        gone.dropped = true;
        std::vector<PackedFrame>().swap(gone.frames);
        m_reels.erase(oldest);
    }
}

// Finds the first missing frame from each playing reel's cursor on, wrapping at the end: with 60
// frames and the cursor at 55 it tries 55 to 59, then 0 to 3. The reach stops at count - 1, so a
// short loop is not searched twice.
std::optional<std::pair<std::shared_ptr<AnimationCache::Reel>, int>> AnimationCache::nextAhead()
{
    for (const auto &playing : std::as_const(m_reels)) {
        if (playing->players == 0)
            continue;
        const int count = static_cast<int>(playing->frames.size());
        const int reach = std::min(m_budget.framesAhead, count - 1);
        // The frame asked last comes first: it is missing when the player got there before the thread.
        for (int ahead = 0; ahead <= reach; ++ahead) {
            const int frame = (playing->cursor + ahead) % count;
            if (playing->frames[static_cast<size_t>(frame)].isNull())
                return std::make_pair(playing, frame);
        }
    }
    return std::nullopt;
}

void AnimationCache::wakeWorker()
{
    // While work is pending the worker looks for the next frame by itself, so neither a search nor
    // a notify is needed.
    if (m_workPending || !nextAhead())
        return;
    m_workPending = true;
    if (m_worker.joinable()) {
        m_wake.notify_one();
        return;
    }
    // One start is enough: m_workPending is already set, so the new thread finds its work without
    // a notify.
    if (m_startPosted)
        return;
    // The thread starts once the frame being painted is on its way: not on the first frame's path.
    m_startPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            std::lock_guard lock(m_mutex);
            if (!m_worker.joinable() && !m_stopping)
                m_worker = std::thread([this] { work(); });
        },
        Qt::QueuedConnection);
}

void AnimationCache::work()
{
    QImage canvas; // one picture reused from frame to frame
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The flag is tested as well as the signal, so a wake sent before the thread waits is not
        // lost.
        m_wake.wait(lock, [this] { return m_stopping || m_workPending; });
        if (m_stopping)
            return;
        const auto job = nextAhead();
        if (!job) {
            // Cleared under the same lock as the search that found nothing, so the next
            // wakeWorker() sees it and can notify again.
            m_workPending = false;
            continue;
        }
        const auto &[ahead, frame] = *job;
        // The lock is free during the render, so players can take frames meanwhile; the shared
        // pointer in `job` keeps the reel alive.
        lock.unlock();
        canvas = render(*ahead->loaded, frame, ahead->key.size, std::move(canvas));
        PackedFrame packed = PackedFrame::pack(canvas);
        lock.lock();
        if (ahead->players == 0)
            continue; // it stopped meanwhile
        keep(*ahead, frame, std::move(packed));
        // Frames kept before the queued call runs share one framesRendered().
        if (!m_notifyPosted) {
            m_notifyPosted = true;
            QMetaObject::invokeMethod(this, base::handedOver([this] {
                                          {
                                              // The flag is cleared before the signal, so a frame
                                              // kept from now on posts a new one. The lock ends
                                              // with this block because a slot may call
                                              // frameInto(), which takes the same mutex.
                                              std::lock_guard relock(m_mutex);
                                              m_notifyPosted = false;
                                          }
                                          emit framesRendered();
                                      }),
                                      Qt::QueuedConnection);
        }
    }
}

int AnimationCache::renders() const
{
    return m_renders.load();
}

int AnimationCache::rendersOnOwnThread() const
{
    return m_rendersOnOwnThread.load();
}

qint64 AnimationCache::heldBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_playingBytes + m_idleBytes;
}

bool AnimationCache::holds(const QString &name, int frame, QSize pixelSize) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_reels.constFind(ReelKey{name, pixelSize});
    // An index out of range is not held; unlike take(), nothing is clamped here.
    if (found == m_reels.cend() || frame < 0 || frame >= static_cast<int>((*found)->frames.size()))
        return false;
    return !(*found)->frames[static_cast<size_t>(frame)].isNull();
}

} // namespace pelko::design

#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace rlottie {
class Animation;
}

namespace pelko::design {

// The Lottie animations of the interface and their rendered frames, shared by every player:
// a file is read and parsed once (a file that fails is remembered as failed), and each frame is
// rendered once per pixel size while it stays within the frame budget.
class AnimationCache {
public:
    struct Info {
        int frameCount = 0;
        double frameRate = 0;
        QSize size;
    };

    // `folder` holds "<name>.json" files; `frameBudgetBytes` bounds the rendered frames kept.
    explicit AnimationCache(QString folder = QStringLiteral(":/animations"),
                            qint64 frameBudgetBytes = qint64(48) * 1024 * 1024);
    ~AnimationCache();
    AnimationCache(const AnimationCache &) = delete;
    AnimationCache &operator=(const AnimationCache &) = delete;

    // The animation's frame count and rate, loading it on first use; nothing when the file is
    // missing or is not an animation.
    std::optional<Info> info(const QString &name);

    // Frame `frame` (clamped to the animation) rendered into a transparent square image of
    // `pixelSize`; a null image when the animation cannot be loaded or the size is empty.
    QImage frame(const QString &name, int frame, QSize pixelSize);

    // How many times an animation file was read; a name asked again is not read again.
    int fileReads() const { return m_fileReads; }

private:
    rlottie::Animation *load(const QString &name);

    QString m_folder;
    QHash<QString, std::shared_ptr<rlottie::Animation>> m_animations; // null entry: failed to load
    QCache<QString, QImage> m_frames;
    int m_fileReads = 0;
};

} // namespace pelko::design

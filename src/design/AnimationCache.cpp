#include "design/AnimationCache.h"

#include "base/Log.h"

#include <QDebug>
#include <QFile>

#include <rlottie.h>

#include <algorithm>

namespace pelko::design {

namespace {
// Animation files are a few tens of kilobytes; anything much larger is not one of ours.
constexpr qint64 maxFileBytes = qint64(4) * 1024 * 1024;
} // namespace

AnimationCache::AnimationCache(QString folder, qint64 frameBudgetBytes)
    : m_folder(std::move(folder)), m_frames(static_cast<qsizetype>(std::max<qint64>(frameBudgetBytes / 1024, 1)))
{}

AnimationCache::~AnimationCache() = default;

rlottie::Animation *AnimationCache::load(const QString &name)
{
    if (const auto found = m_animations.constFind(name); found != m_animations.cend())
        return found->get();

    std::shared_ptr<rlottie::Animation> animation;
    const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".json");
    QFile file(path);
    ++m_fileReads;
    if (file.open(QIODevice::ReadOnly) && file.size() <= maxFileBytes) {
        const QByteArray json = file.readAll();
        // rlottie's own model cache stays off: this object is the one cache.
        animation = rlottie::Animation::loadFromData(json.toStdString(), path.toStdString(), std::string(), false);
        if (animation && animation->totalFrame() == 0)
            animation.reset();
    }
    if (!animation)
        qCInfo(lcDesign).noquote() << "design: animation" << name << "could not be loaded";
    m_animations.insert(name, animation);
    return animation.get();
}

std::optional<AnimationCache::Info> AnimationCache::info(const QString &name)
{
    rlottie::Animation *animation = load(name);
    if (!animation)
        return std::nullopt;
    size_t width = 0;
    size_t height = 0;
    animation->size(width, height);
    return Info{static_cast<int>(animation->totalFrame()), animation->frameRate(),
                QSize(static_cast<int>(width), static_cast<int>(height))};
}

QImage AnimationCache::frame(const QString &name, int frame, QSize pixelSize)
{
    if (pixelSize.isEmpty())
        return {};
    rlottie::Animation *animation = load(name);
    if (!animation)
        return {};
    const int last = static_cast<int>(animation->totalFrame()) - 1;
    frame = std::clamp(frame, 0, last);

    const QString key =
        QStringLiteral("%1/%2/%3x%4").arg(name).arg(frame).arg(pixelSize.width()).arg(pixelSize.height());
    if (const QImage *cached = m_frames.object(key))
        return *cached;

    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()), static_cast<size_t>(image.width()),
                             static_cast<size_t>(image.height()), static_cast<size_t>(image.bytesPerLine()));
    animation->renderSync(static_cast<size_t>(frame), surface);
    const qsizetype costKiB = std::max<qsizetype>(image.sizeInBytes() / 1024, 1);
    m_frames.insert(key, new QImage(image), costKiB);
    return image;
}

} // namespace pelko::design

/*
 * Decides whether a page's picture may be a cover and remembers the answer under the page's
 * address. A look-up through entry tells a page never judged from one refused; record judges a
 * picture and stores either the picture itself or an empty refusal. The measuring and judging are
 * static and leave the stored entries alone.
 */
#include "ui/common/topic/CoverCache.h"

#include "app/SourceImage.h"

#include <QPainter>

namespace pelko::ui::common {

CoverCache &CoverCache::of(app::SourceImage &pictures)
{
    // The cache is a direct child of the page finder, so the second call finds what the first one
    // made.
    if (auto *cache = pictures.findChild<CoverCache *>(QString(), Qt::FindDirectChildrenOnly))
        return *cache;
    return *new CoverCache(&pictures);
}

bool CoverCache::onCodeHost(const QUrl &page)
{
    const QString host = page.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty())
        return false;
    return host.endsWith(QLatin1String("github.com")) || host.endsWith(QLatin1String("githubusercontent.com"));
}

std::optional<qreal> CoverCache::meanLuminance(const QImage &picture)
{
    if (picture.isNull())
        return std::nullopt;
    QImage sample(8, 8, QImage::Format_ARGB32_Premultiplied);
    if (sample.isNull())
        return std::nullopt;
    sample.fill(Qt::transparent);
    {
        // The painter must have ended before the pixels are read, hence its own scope.
        QPainter painter(&sample);
        if (!painter.isActive())
            return std::nullopt;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, 8, 8), picture);
    }
    // With half the samples white and half transparent, the sum is 32 and the mean 0.5.
    qreal sum = 0;
    for (int y = 0; y < 8; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(sample.constScanLine(y));
        for (int x = 0; x < 8; ++x) {
            // Premultiplied: a transparent pixel has black components.
            sum += (0.2126 * qRed(line[x]) + 0.7152 * qGreen(line[x]) + 0.0722 * qBlue(line[x])) / 255.0;
        }
    }
    return sum / 64.0;
}

CoverCache::Verdict CoverCache::judge(const QImage &picture, const QUrl &page)
{
    const QSizeF size = picture.deviceIndependentSize();
    // The order decides which verdict a picture with several faults gets, and only one that passes
    // the cheap tests is drawn for measuring. At 500 × 400, 520 > 500 gives tooNarrow; a null
    // picture measures 0 × 0, passes here and ends as tooSmall.
    if (size.height() * minimumRatio > size.width())
        return Verdict::tooNarrow;
    if (size.width() < minimumWidth)
        return Verdict::tooSmall;
    if (onCodeHost(page))
        return Verdict::codeHost;
    const std::optional<qreal> luminance = meanLuminance(picture);
    if (!luminance)
        return Verdict::unmeasurable;
    // The limit itself is refused: exactly 0.55 is tooBright.
    return *luminance < maximumLuminance ? Verdict::suitable : Verdict::tooBright;
}

std::optional<std::optional<QImage>> CoverCache::entry(const QUrl &page) const
{
    const auto it = m_entries.constFind(page);
    if (it == m_entries.constEnd())
        return std::nullopt;
    // A refusal comes back as a filled outer optional around an empty inner one, which keeps it
    // apart from the missing entry above.
    return std::optional<std::optional<QImage>>(std::in_place, *it);
}

std::optional<QImage> CoverCache::record(const QUrl &page, const QImage &picture)
{
    std::optional<QImage> cover;
    if (judge(picture, page) == Verdict::suitable)
        cover = picture;
    // Judging the same page again replaces its earlier entry.
    m_entries.insert(page, cover);
    return cover;
}

} // namespace pelko::ui::common

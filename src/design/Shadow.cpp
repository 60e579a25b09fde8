#include "design/Shadow.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace pelko::design {

namespace {

constexpr int kCacheCost = 64 * 1024 * 1024; // bytes of shadow pictures kept
constexpr int kBoxPasses = 3;                // three box blurs make a near-Gaussian blur
constexpr int kRunBlock = 64;                // device pixels of a long straight side kept, drawn again and again

// Blurs an alpha plane of w×h bytes in place with a box of the given half-width, horizontally
// then vertically, `passes` times. The vertical pass runs along rows (one running sum per column),
// so that it reads the plane in the order it is laid out.
void boxBlur(std::vector<uchar> &alpha, int w, int h, int halfWidth, int passes)
{
    if (halfWidth <= 0 || w <= 0 || h <= 0)
        return;
    const int span = 2 * halfWidth + 1;
    std::vector<uchar> line(static_cast<size_t>(w));
    std::vector<uchar> source(alpha.size());
    std::vector<int> sums(static_cast<size_t>(w));
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            uchar *row = alpha.data() + size_t(y) * size_t(w);
            std::copy(row, row + w, line.begin());
            int sum = 0;
            for (int i = 0; i <= halfWidth && i < w; ++i)
                sum += line[size_t(i)];
            for (int i = 0; i < w; ++i) {
                row[i] = uchar(sum / span);
                const int out = i - halfWidth, in = i + halfWidth + 1;
                sum += (in < w ? line[size_t(in)] : 0) - (out >= 0 ? line[size_t(out)] : 0);
            }
        }
        source = alpha;
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = 0; y <= halfWidth && y < h; ++y) {
            const uchar *row = source.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x)
                sums[size_t(x)] += row[x];
        }
        for (int y = 0; y < h; ++y) {
            uchar *row = alpha.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x)
                row[x] = uchar(sums[size_t(x)] / span);
            const int out = y - halfWidth, in = y + halfWidth + 1;
            if (in < h) {
                const uchar *add = source.data() + size_t(in) * size_t(w);
                for (int x = 0; x < w; ++x)
                    sums[size_t(x)] += add[x];
            }
            if (out >= 0) {
                const uchar *drop = source.data() + size_t(out) * size_t(w);
                for (int x = 0; x < w; ++x)
                    sums[size_t(x)] -= drop[x];
            }
        }
    }
}

// Shapes are compared by their outline relative to their bounds, so equal shapes anywhere share.
size_t shapeKey(const QPainterPath &shape, qreal radius, qreal dpr, QRgb color)
{
    const QPointF origin = shape.boundingRect().topLeft();
    size_t seed = qHashMulti(0, radius, dpr, color, shape.elementCount());
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        seed = qHashMulti(seed, e.x - origin.x(), e.y - origin.y(), int(e.type));
    }
    return seed;
}

// The longest stretch of equal rows (or columns) of an alpha plane: its first and last.
std::pair<int, int> longestEqualRun(const std::vector<uchar> &alpha, int w, int h, bool rows)
{
    const int count = rows ? h : w;
    if (count <= 0)
        return {0, -1};
    // Whether each row (column) is the same as the one before it, read in the plane's order.
    std::vector<uchar> sameAsBefore(size_t(count), 1);
    sameAsBefore[0] = 0;
    if (rows) {
        for (int y = 1; y < h; ++y)
            sameAsBefore[size_t(y)] =
                std::memcmp(&alpha[size_t(y) * size_t(w)], &alpha[size_t(y - 1) * size_t(w)], size_t(w)) == 0;
    } else {
        for (int y = 0; y < h; ++y) {
            const uchar *row = &alpha[size_t(y) * size_t(w)];
            for (int x = 1; x < w; ++x)
                sameAsBefore[size_t(x)] &= uchar(row[x] == row[x - 1]);
        }
    }
    std::pair<int, int> best{0, 0};
    for (int first = 0, i = 1; i <= count; ++i) {
        if (i < count && sameAsBefore[size_t(i)])
            continue;
        if (i - 1 - first > best.second - best.first)
            best = {first, i - 1};
        first = i;
    }
    return best;
}

// How one axis of a shadow's picture covers the whole shadow: spans of the picture drawn as they
// are, and at most one block of equal rows (or columns) drawn again and again over the run of
// them left out of the picture.
struct Span {
    int from = 0;     // first row (column) of the picture
    int length = 0;   // how many
    int to = 0;       // first row (column) of the whole shadow it is drawn on
    int toLength = 0; // how many it covers there: `length`, or a multiple of it and some for a block
};
using Spans = QVarLengthArray<Span, 3>;

// Leaves out the middle of the longest stretch of equal rows (or columns) when it is longer than
// the blur reaches and a block of kRunBlock rows: blurring what is left gives the same rows at
// each end, and the block from the middle, all alike, stands for every one left out. Gives how
// the rows of the smaller plane cover the whole.
Spans leaveOutEqualMiddle(std::vector<uchar> &alpha, int &w, int &h, int reach, bool rows)
{
    const int count = rows ? h : w;
    const auto [first, last] = longestEqualRun(alpha, w, h, rows);
    const int kept = 2 * reach + 1 + kRunBlock;
    const int dropped = last - first + 1 - kept;
    if (dropped <= 0)
        return {Span{0, count, 0, count}};
    // The block's rows, once blurred, are each farther than the blur reaches from the run's ends.
    const int block = first + reach;
    const int after = block + kRunBlock; // the first row after the block, before the left out
    const int newCount = count - dropped;
    std::vector<uchar> smaller(size_t(rows ? w : newCount) * size_t(rows ? newCount : h));
    if (rows) {
        std::memcpy(smaller.data(), alpha.data(), size_t(after) * size_t(w));
        std::memcpy(smaller.data() + size_t(after) * size_t(w), alpha.data() + size_t(after + dropped) * size_t(w),
                    size_t(newCount - after) * size_t(w));
    } else {
        for (int y = 0; y < h; ++y) {
            const uchar *from = alpha.data() + size_t(y) * size_t(w);
            uchar *to = smaller.data() + size_t(y) * size_t(newCount);
            std::memcpy(to, from, size_t(after));
            std::memcpy(to + after, from + after + dropped, size_t(newCount - after));
        }
    }
    alpha = std::move(smaller);
    (rows ? h : w) = newCount;
    return {Span{0, block, 0, block}, Span{block, kRunBlock, block, kRunBlock + dropped},
            Span{after, newCount - after, after + dropped, newCount - after}};
}

// A shadow as it is kept: its picture with the long straight sides' middles left out, and how
// the picture's rows and columns cover the whole shadow. A large card's shadow is kept in a few
// hundred kilobytes rather than the megabytes of its whole.
struct ShadowPicture {
    QImage image;
    Spans rows, columns;
};

QCache<size_t, ShadowPicture> &keptPictures()
{
    static QCache<size_t, ShadowPicture> cache(kCacheCost);
    return cache;
}

ShadowPicture shadowPicture(const QPainterPath &shape, qreal radius, qreal dpr, const QColor &color)
{
    const QRectF bounds = shape.boundingRect();
    const size_t key = shapeKey(shape, radius, dpr, color.rgba());
    QCache<size_t, ShadowPicture> &cache = keptPictures();
    if (const ShadowPicture *hit = cache.object(key))
        return *hit;

    const qreal margin = std::ceil(radius * 2);
    const QSize size((QSizeF(bounds.width() + 2 * margin, bounds.height() + 2 * margin) * dpr).toSize());
    // The shape's coverage, drawn at its place in the picture.
    QImage coverage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(margin - bounds.left(), margin - bounds.top());
        p.fillPath(shape, Qt::black);
    }
    int w = coverage.width(), h = coverage.height();
    std::vector<uchar> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(&alpha[size_t(y) * size_t(w)], coverage.constScanLine(y), size_t(w));
    // A blur radius r is about two standard deviations; three boxes of half-width ~sigma match it.
    // A card's straight sides are the same row (or column) over and over: only their ends and a
    // block of them are blurred, and kept.
    const int halfWidth = int(std::lround(radius * dpr / 2));
    const int reach = kBoxPasses * halfWidth;
    ShadowPicture picture;
    picture.rows = leaveOutEqualMiddle(alpha, w, h, reach, true);
    picture.columns = leaveOutEqualMiddle(alpha, w, h, reach, false);
    boxBlur(alpha, w, h, halfWidth, kBoxPasses);
    // The colour at each of the 256 alphas, as painting it over the blurred black with SourceIn
    // gives.
    QImage colours(256, 1, QImage::Format_ARGB32_Premultiplied);
    auto *colour = reinterpret_cast<QRgb *>(colours.scanLine(0));
    for (int a = 0; a < 256; ++a)
        colour[a] = qRgba(0, 0, 0, a);
    {
        QPainter p(&colours);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(colours.rect(), color);
    }
    picture.image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.image.scanLine(y));
        const uchar *from = &alpha[size_t(y) * size_t(w)];
        for (int x = 0; x < w; ++x)
            row[x] = colour[from[x]];
    }
    cache.insert(key, new ShadowPicture(picture), int(picture.image.sizeInBytes()));
    return picture;
}

} // namespace

qsizetype Shadow::keptBytes()
{
    return keptPictures().totalCost();
}

QMargins Shadow::reach() const
{
    if (!visible())
        return {};
    // The picture's margin around the shape, moved by the offset (a pixel more for a shape
    // between pixels).
    const int margin = int(std::ceil(radius * 2)) + 1;
    const int dx = int(std::ceil(std::abs(offset.x()))), dy = int(std::ceil(std::abs(offset.y())));
    return QMargins(margin + (offset.x() < 0 ? dx : -dx), margin + (offset.y() < 0 ? dy : -dy),
                    margin + (offset.x() > 0 ? dx : -dx), margin + (offset.y() > 0 ? dy : -dy));
}

void Shadow::paint(QPainter &painter, const QPainterPath &shape) const
{
    if (!visible() || shape.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const ShadowPicture picture = shadowPicture(shape, radius, dpr, color);
    const qreal margin = std::ceil(radius * 2);
    const QPointF corner = shape.boundingRect().topLeft() + offset - QPointF(margin, margin);
    // Each piece of the picture is drawn as it is, a block as many times as its run takes.
    for (const Span &row : picture.rows) {
        for (int y = 0; y < row.toLength; y += row.length) {
            const int height = std::min(row.length, row.toLength - y);
            for (const Span &column : picture.columns) {
                for (int x = 0; x < column.toLength; x += column.length) {
                    const int width = std::min(column.length, column.toLength - x);
                    painter.drawImage(
                        QRectF(corner + QPointF(column.to + x, row.to + y) / dpr, QSizeF(width, height) / dpr),
                        picture.image, QRectF(column.from, row.from, width, height));
                }
            }
        }
    }
}

} // namespace pelko::design

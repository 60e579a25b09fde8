#include "design/MistBackground.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

#include <atomic>
#include <cmath>
#include <memory>
#include <sys/mman.h>
#include <thread>
#include <utility>

namespace pelko::design {

namespace {

struct Blob {
    QColor light, dark;
    QPointF centre; // in unit coordinates of the rectangle
};

constexpr qreal kLightOpacity = 0.85;
constexpr qreal kDarkOpacity = 0.45;

// A picture whose pixels are memory of its own, handed back to the system when it goes: drawn on
// another thread, a picture from the allocator would leave its few megabytes held in that
// thread's heap for the rest of the process.
QImage mappedPicture(QSize pixels)
{
    struct Mapping {
        void *memory;
        size_t bytes;
    };
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(pixels.height());
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return {};
    return QImage(
        static_cast<uchar *>(memory), pixels.width(), pixels.height(), bytesPerLine,
        QImage::Format_ARGB32_Premultiplied,
        [](void *info) {
            const auto *mapping = static_cast<Mapping *>(info);
            munmap(mapping->memory, mapping->bytes);
            delete mapping;
        },
        new Mapping{memory, bytes});
}

} // namespace

MistBackground::MistBackground(QWidget *parent, int letGoAfterMs) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_letGo.setSingleShot(true);
    m_letGo.setInterval(letGoAfterMs);
    connect(&m_letGo, &QTimer::timeout, this, [this] { m_held = {}; });
}

MistBackground::~MistBackground()
{
    for (Drawing &drawing : m_drawing)
        drawing.thread.join();
}

void MistBackground::paint(QPainter &painter, const QRectF &rect, bool dark)
{
    static const Blob blobs[] = {
        {QColor(255, 196, 170), QColor(190, 80, 70), QPointF(0, 0)},
        {QColor(214, 200, 250), QColor(110, 90, 200), QPointF(1, 0.5)},
        {QColor(190, 220, 250), QColor(60, 110, 190), QPointF(0.5, 1)},
    };
    painter.fillRect(rect, Theme::windowColor(dark ? ColorScheme::Dark : ColorScheme::Light));
    for (const Blob &blob : blobs) {
        const QPointF centre(rect.left() + blob.centre.x() * rect.width(),
                             rect.top() + blob.centre.y() * rect.height());
        QRadialGradient gradient(centre, blobRadius);
        QColor color = dark ? blob.dark : blob.light;
        color.setAlphaF(float(dark ? kDarkOpacity : kLightOpacity));
        QColor clear = color;
        clear.setAlpha(0);
        gradient.setColorAt(0, color);
        gradient.setColorAt(1, clear);
        painter.fillRect(rect, gradient);
    }
}

void MistBackground::paintPanel(QPainter &painter, const QWidget &panel, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(panel.rect());
    painter.setClipPath(continuousRoundedRect(card, radius));
    const QWidget *host = panel.window();
    const QPoint origin = host == &panel ? QPoint() : panel.mapTo(host, QPoint());
    paint(painter, QRectF(-origin, host->size()), schemeOf(panel) == ColorScheme::Dark);
    painter.setClipping(false);
    painter.setPen(QPen(Theme::line().in(panel), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(continuousRoundedRect(insetForStroke(card, 1), radius));
    painter.restore();
}

void MistBackground::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_held = {};
    m_letGo.stop();
    m_largeAt = QSize();
}

void MistBackground::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_held = {};
    m_letGo.stop();
    m_prepared.reset();
    // Ahead of the first paint only (later sizes come with a resize's paints, each drawn in place).
    if (!m_painted)
        prepare();
}

void MistBackground::warmAhead()
{
    const bool dark = schemeOf(*this) == ColorScheme::Dark;
    if (!isVisible() || m_prepared || holdsForNow(dark, devicePixelRatioF()))
        return;
    prepare();
}

bool MistBackground::holdsForNow(bool dark, qreal ratio) const
{
    return !m_held.picture.isNull() && m_held.picture.size() == size() * ratio && m_held.ratio == ratio &&
        m_held.dark == dark;
}

void MistBackground::hold(const QImage &picture, qreal ratio, bool dark)
{
    m_held = Held{picture, ratio, dark};
    m_letGo.start();
}

void MistBackground::prepare()
{
    const qreal ratio = devicePixelRatioF();
    // Only where the picture's pixels fall one to one on the window's (a whole ratio): it then
    // looks exactly as when drawn in place.
    if (size().isEmpty() || ratio != std::floor(ratio))
        return;
    const QSize size = this->size();
    const bool dark = schemeOf(*this) == ColorScheme::Dark;
    std::packaged_task<QImage()> draw([size, ratio, dark] {
        QImage picture = mappedPicture(size * ratio);
        if (picture.isNull())
            return picture;
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&picture);
        paint(painter, QRectF(QPointF(0, 0), size), dark);
        return picture;
    });
    m_prepared = Prepared{size, ratio, dark, draw.get_future().share()};
    // The threads done drawing are let go (the picture is the paint's, not theirs).
    std::erase_if(m_drawing, [](Drawing &drawing) {
        if (!drawing.done->load())
            return false;
        drawing.thread.join();
        return true;
    });
    // A thread of its own: the shared pool may be busy reading the topics.
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_drawing.push_back({std::thread([draw = std::move(draw), done]() mutable {
                             draw();
                             done->store(true);
                         }),
                         done});
}

void MistBackground::paintEvent(QPaintEvent *event)
{
    m_painted = true;
    const bool dark = schemeOf(*this) == ColorScheme::Dark;
    const qreal ratio = devicePixelRatioF();
    std::optional<Prepared> prepared = std::exchange(m_prepared, std::nullopt);
    QPainter painter(this);
    if (prepared && prepared->size == size() && prepared->ratio == ratio && prepared->dark == dark) {
        if (const QImage &picture = prepared->picture.get(); !picture.isNull()) {
            painter.drawImage(QPointF(0, 0), picture);
            // Held for the paints that follow.
            hold(picture, ratio, dark);
            return;
        }
    }
    const auto holds = [&] { return holdsForNow(dark, ratio); };
    // Without a picture, a small paint (a row under the pointer) draws its part in place. The second of a run of
    // large ones at the same size (the frames of a fade, not of a resize) draws a picture that
    // the run then copies, where its pixels fall one to one on the window's (a whole ratio).
    const QRect area = event->region().boundingRect();
    const bool large = qint64(area.width()) * area.height() * 4 >= qint64(width()) * height();
    const bool run = large && m_largeAt == size();
    if (large)
        m_largeAt = size();
    if (!holds() && run && ratio == std::floor(ratio)) {
        QImage picture = mappedPicture(size() * ratio);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(ratio);
            {
                QPainter onPicture(&picture);
                paint(onPicture, QRectF(QPointF(0, 0), size()), dark);
            }
            // Held once drawn: a picture still being painted on is copied when held, into the
            // allocator's memory, where the whole window's worth would stay when given back.
            hold(picture, ratio, dark);
        }
    }
    if (holds()) {
        // Only what the paint asks for is copied (the painter clips to it).
        painter.drawImage(QPointF(0, 0), m_held.picture);
        // Small paints (a row under the pointer, a pulsing dot) use it while it is held but do
        // not keep it: drawn in place, their parts cost little.
        if (large)
            m_letGo.start();
        return;
    }
    paint(painter, rect(), dark);
}

} // namespace pelko::design

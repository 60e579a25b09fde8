/*
 * Loads a page's picture asynchronously and paints it with a fade. A new page or a return to the
 * screen starts a request; its result goes through setImage(), which fits the widget to the
 * picture's form and drives the tween, and then loaded() is emitted. m_cancel is set exactly while
 * a request is under way, and hiding, changing the page or destroying the widget cancels it. Once
 * setImage() is done, at most one of m_image and m_leaving holds a picture, and paintEvent() draws
 * that one.
 */
#include "ui/common/topic/SourcePicture.h"

#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Tween.h"
#include "model/Topic.h"
#include "platform/Motion.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pelko::ui::common {

using namespace design;

namespace {

constexpr qreal bannerRatio = 1.3;  // at least this much wider than high: a banner
constexpr qreal bannerWidth = 1.91; // the banner's width, in heights
constexpr qreal tileSide = 0.82;    // the icon tile's side, in heights
constexpr qreal iconSide = 0.5;     // the icon inside its tile, in heights
constexpr qreal tileRadius = 16;
constexpr qreal bannerRadius = 12;
constexpr qreal hiddenScale = 0.96; // the size a picture grows from as it appears
constexpr qreal tileShadowOpacity = 0.25;
constexpr qreal bannerShadowOpacity = 0.3;
constexpr qreal shadowBlur = 10;
constexpr qreal shadowDrop = 6;
constexpr qreal bannerBorderOpacity = 0.25;

QColor black(qreal opacity)
{
    QColor color(Qt::black);
    color.setAlphaF(float(opacity));
    return color;
}

QColor white(qreal opacity)
{
    QColor color(Qt::white);
    color.setAlphaF(float(opacity));
    return color;
}

// The part of `image` that fills `target` once scaled to cover it, centred.
QRectF coverSource(const QImage &image, const QSizeF &target)
{
    // A 400 by 100 image for a 191 by 100 target has scales 0.4775 and 1; the larger wins, so the
    // part 191 wide starting at x = 104.5 is shown. The image must not be empty, as its sides are
    // divisors; formFor() rules that out before a banner is drawn.
    const QSizeF size = image.size();
    const qreal scale = std::max(target.width() / size.width(), target.height() / size.height());
    const QSizeF visible(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((size.width() - visible.width()) / 2, (size.height() - visible.height()) / 2), visible);
}

} // namespace

SourcePicture::SourcePicture(app::SourceImage &images, platform::Motion &motion, qreal height, QWidget *parent)
    : QWidget(parent), m_images(images), m_motion(motion), m_height(height),
      m_appear(new Tween(
          0.0,
          [this] {
              // True only at the end of a fade-out: the value and its target are both 0 and a
              // picture is still held. setImage() has emptied m_image by then, so form() is None
              // and the frame collapses to one pixel.
              if (m_appear && m_appear->real() <= 0 && m_appear->target().toReal() <= 0 && !m_leaving.isNull()) {
                  m_leaving = QImage();
                  resizeToForm(form());
              }
              update();
          },
          this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    resizeToForm(Form::None);
}

SourcePicture::~SourcePicture()
{
    cancelLoading();
}

bool SourcePicture::isFading() const
{
    return m_appear->running();
}

SourcePicture::Form SourcePicture::formFor(const QImage &image)
{
    if (image.isNull() || image.height() <= 0)
        return Form::None;
    // The limit itself counts as a banner: with a height of 100, a width of 129 is an icon and 131
    // a banner.
    return image.width() < bannerRatio * image.height() ? Form::Icon : Form::Banner;
}

QSizeF SourcePicture::frameSize(Form form, qreal height)
{
    switch (form) {
    case Form::Icon: return QSizeF(tileSide * height, tileSide * height);
    case Form::Banner: return QSizeF(bannerWidth * height, height);
    case Form::None: break;
    }
    return QSizeF(1, 1);
}

QMargins SourcePicture::shadowMargins()
{
    const int side = int(std::ceil(shadowBlur));
    return QMargins(side, side, side, side + int(std::ceil(shadowDrop)));
}

void SourcePicture::resizeToForm(Form form)
{
    const QSizeF frame = frameSize(form, m_height);
    const QSize size(int(std::ceil(frame.width())), int(std::ceil(frame.height())));
    // For a height of 78 a banner's frame is 148.98 by 78, rounded up to 149 by 78; the shadow
    // adds 10 on three sides and 16 below, which makes the widget 169 by 104.
    setFixedSize(form == Form::None ? size : size.grownBy(shadowMargins()));
    updateGeometry();
}

void SourcePicture::setTopic(const Topic &topic)
{
    setPage(topic.sources.isEmpty() ? std::nullopt : std::optional<QUrl>(topic.sources.first().url));
}

void SourcePicture::setPage(std::optional<QUrl> page)
{
    if (page == m_page)
        return;
    m_page = std::move(page);
    cancelLoading();
    // While hidden, the page is only remembered; showEvent() starts its loading.
    if (isVisible())
        startLoading();
}

void SourcePicture::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A page whose last loading brought no picture is asked for again at each show, while one
    // already loaded is not.
    if (!isLoading() && (m_loadedPage != m_page || m_image.isNull()))
        startLoading();
}

void SourcePicture::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    cancelLoading(); // leaving the screen stops the loading; it is tried again on return
}

void SourcePicture::startLoading()
{
    cancelLoading();
    if (!m_page)
        return; // no source: the picture shown stays as it is
    // The token also identifies the request. The callback holds a reference to it, so a later
    // token cannot share its address, and an answer arriving after a cancellation no longer
    // matches m_cancel and is dropped.
    auto cancel = std::make_shared<app::PictureCancel>();
    m_cancel = cancel;
    const QUrl page = *m_page;
    QCoro::connect(m_images.image(page, cancel), this, [this, cancel, page](QImage image) {
        if (cancel != m_cancel)
            return; // a newer request, or none, took its place
        // Cleared before the result is published, so that isLoading() is already false for whoever
        // handles loaded().
        m_cancel.reset();
        m_loadedPage = page;
        setImage(std::move(image));
        emit loaded();
    });
}

void SourcePicture::cancelLoading()
{
    // The member is emptied before cancel() runs, so anything that call triggers already finds no
    // loading under way.
    if (app::PictureCancelPtr cancel = std::move(m_cancel))
        cancel->cancel();
}

void SourcePicture::setImage(QImage image)
{
    const bool had = !m_image.isNull();
    const bool has = !image.isNull();
    if (has) {
        m_leaving = QImage();
        m_image = std::move(image);
        resizeToForm(form());
        // Only a first picture fades in, and from 0 even if the former one was still fading out. A
        // picture that replaces another takes its place at once.
        if (!had) {
            m_appear->setNow(0.0);
            m_appear->animateTo(1.0, m_motion.control());
        }
    } else if (had) {
        // Fades out in its frame, then the frame collapses (see the tween's step).
        m_leaving = m_image;
        m_image = QImage();
        m_appear->animateTo(0.0, m_motion.control());
    }
    update();
}

void SourcePicture::paintEvent(QPaintEvent *)
{
    const QImage &picture = m_image.isNull() ? m_leaving : m_image;
    const Form shown = formFor(picture);
    const qreal appear = m_appear->real();
    if (shown == Form::None || appear <= 0)
        return;

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QSizeF frame = frameSize(shown, m_height);
    const QMargins margins = shadowMargins();
    const QRectF rect(QPointF(margins.left(), margins.top()), frame);

    // Fades in while growing from slightly smaller, about its centre.
    const qreal scale = hiddenScale + (1 - hiddenScale) * std::clamp(appear, 0.0, 1.0);
    painter.setOpacity(std::clamp(appear, 0.0, 1.0));
    // Moves the centre to the origin, scales, and moves back; without this the picture would grow
    // from the widget's top left corner. Halfway through the fade the scale is 0.98.
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.translate(-rect.center());

    if (shown == Form::Icon) {
        const QPainterPath tile = continuousRoundedRect(rect, tileRadius);
        Shadow{black(tileShadowOpacity), shadowBlur, QPointF(0, shadowDrop)}.paint(painter, tile);
        painter.fillPath(tile, Qt::white);
        const qreal side = iconSide * m_height;
        // Small icons are enlarged too: at a height of 100, a 32 by 32 icon is drawn 50 by 50 in
        // its tile of 82.
        const QSizeF fitted = QSizeF(picture.size()).scaled(side, side, Qt::KeepAspectRatio);
        const QRectF icon(rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.drawImage(icon, picture);
        return;
    }

    const QPainterPath banner = continuousRoundedRect(rect, bannerRadius);
    Shadow{black(bannerShadowOpacity), shadowBlur, QPointF(0, shadowDrop)}.paint(painter, banner);
    painter.save();
    painter.setClipPath(banner);
    painter.drawImage(rect, picture, coverSource(picture, rect.size()));
    // Drops the clip, so that the border's antialiased edge is not cut by it.
    painter.restore();
    // A hairline inside the edge keeps a pale picture apart from a pale background.
    const QPainterPath border = continuousRoundedRect(insetForStroke(rect, 1), bannerRadius - 0.5);
    painter.setPen(QPen(white(bannerBorderOpacity), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border);
}

} // namespace pelko::ui::common

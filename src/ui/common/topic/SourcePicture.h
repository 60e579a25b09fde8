#pragma once

#include "app/SourceImage.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace pelko {
struct Topic;
}

namespace pelko::platform {
class Motion;
}

namespace pelko::design {
class Tween;
} // namespace pelko::design

namespace pelko::ui::common {

// The picture of a topic's main page (its first source): a wide picture as a rounded banner, a
// square-ish one (typically a site icon) as a small white tile holding it, nothing at all when
// there is none. It appears and disappears with a fade and a slight growth.
//
// The widget's size is the picture's frame plus room for its shadow (shadowMargins()).
class SourcePicture : public QWidget {
    Q_OBJECT

public:
    enum class Form { None, Icon, Banner };

    // `height` is the height the picture occupies, in logical pixels.
    SourcePicture(app::SourceImage &images, platform::Motion &motion, qreal height, QWidget *parent = nullptr);
    ~SourcePicture() override;

    // Shows the picture of the topic's first source (nothing when it has none).
    void setTopic(const Topic &topic);
    // Shows the picture of `page`. A new address stops the loading under way and starts anew;
    // no address leaves the picture shown as it is.
    void setPage(std::optional<QUrl> page);

    std::optional<QUrl> page() const { return m_page; }
    QImage image() const { return m_image; }
    Form form() const { return formFor(m_image); }
    bool isLoading() const { return m_cancel != nullptr; }
    // The fade in or out is under way.
    bool isFading() const;

    // Icon when the picture is less than 1.3 times as wide as high, else banner; None without one.
    static Form formFor(const QImage &image);
    // The picture's frame for a form: a square of 0.82 × height for an icon tile, 1.91 × height
    // by height for a banner, one pixel for none.
    static QSizeF frameSize(Form form, qreal height);
    static QMargins shadowMargins();

signals:
    // A loading ended and its result (possibly no picture) is in image().
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void startLoading();
    void cancelLoading();
    void setImage(QImage image);
    void resizeToForm(Form form);

    app::SourceImage &m_images;
    platform::Motion &m_motion;
    qreal m_height;
    std::optional<QUrl> m_page;
    std::optional<QUrl> m_loadedPage; // the page whose loading last ended
    QImage m_image;
    QImage m_leaving; // the picture fading out after it went away
    app::PictureCancelPtr m_cancel;
    design::Tween *m_appear; // 0 hidden, 1 shown: opacity, and scale from 0.96
};

} // namespace pelko::ui::common

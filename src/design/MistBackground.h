#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace pelko::design {

// The soft backdrop of the settings window and the extensions: a base colour with three
// large blurred blobs of colour (peach top-left, lilac right, sky bottom), per appearance.
// Its first picture is drawn on a thread of its own as soon as its size is known, while the
// window is laid out and mapped: the first paint only copies it (the blobs take a few
// milliseconds to fill a window). Later paints copy that picture too; without one, small paints
// draw their part as they come, and a run of large ones (a fade over the window, a scroll) draws it
// once into a picture that they copy. The picture (the size of the window, about 3 MB at
// 1044×788) is kept while large paints use it, at the backdrop's size and appearance, and given
// back once none has for letGoMs, or when the backdrop hides or is resized: a window left open
// costs no picture. Drawn in a paint it costs a frame of its own, most of it first touching its fresh
// memory; so when a large paint is foreseen (the person reaches for another section, whose fade
// paints the backdrop large) warmAhead() draws it again on a thread of its own.
class MistBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal blobRadius = 900;
    // How long a picture no paint used is kept.
    static constexpr int letGoMs = 3000;

    explicit MistBackground(QWidget *parent = nullptr, int letGoAfterMs = letGoMs);
    // Waits for a picture still being drawn (a few milliseconds at most).
    ~MistBackground() override;
    // Paints the backdrop into a rectangle (for windows that draw it themselves).
    static void paint(QPainter &painter, const QRectF &rect, bool dark);
    // The chrome of a floating panel inside a window: the window's own backdrop (base colour and
    // mist, lined up with the window behind the panel, so nothing under the panel shows through)
    // clipped to a rounded card of `radius`, and a hairline inside its edge.
    static void paintPanel(QPainter &painter, const QWidget &panel, qreal radius);

    // Draws the picture on a thread of its own, for the next paint to copy and keep, unless one is
    // held or on its way; for a backdrop on show only.
    void warmAhead();

    // Whether a picture for the next paint is being drawn or waits to be shown.
    bool hasPreparedPicture() const { return m_prepared.has_value(); }
    // Whether a picture is held for the paints to come.
    bool holdsPicture() const { return !m_held.picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Starts drawing the picture at the backdrop's size and appearance on a thread of its own.
    void prepare();
    // Whether the picture held is the backdrop's as it is now.
    bool holdsForNow(bool dark, qreal ratio) const;
    // Keeps `picture` for the paints to come, for letGoMs unless a paint uses it.
    void hold(const QImage &picture, qreal ratio, bool dark);

    struct Prepared {
        QSize size;
        qreal ratio;
        bool dark;
        std::shared_future<QImage> picture;
    };
    std::optional<Prepared> m_prepared;
    // The threads drawing a picture; a picture no longer wanted (a new size before the paint) is
    // not waited for: its thread is let go once done, at the next drawing or when the backdrop goes.
    struct Drawing {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Drawing> m_drawing;
    bool m_painted = false;
    struct Held {
        QImage picture;
        qreal ratio = 1;
        bool dark = false;
    };
    Held m_held;
    QTimer m_letGo;  // runs while a picture is held and no paint used it
    QSize m_largeAt; // the size of the last large paint
};

} // namespace pelko::design

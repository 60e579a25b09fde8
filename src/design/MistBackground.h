#pragma once

#include <QImage>
#include <QWidget>

#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace pelko::design {

// The soft backdrop of the settings window and the extensions: a base colour with three
// large blurred blobs of colour (peach top-left, lilac right, sky bottom), per appearance.
// Its first picture is drawn on a thread of its own as soon as its size is known, while the
// window is laid out and mapped: the first paint only copies it (the blobs take a few
// milliseconds to fill a window). Later paints copy that picture too; without one (after a
// resize), small paints draw their part as they come, and a run of large ones (a fade over the
// window, a scroll) draws it once into a picture that they copy. The picture is kept while the
// backdrop keeps its size and appearance, and given back when it hides (the size of the window,
// about 3 MB at 1044×788): drawn again at each fade it cost a frame of its own, most of it
// first touching its fresh memory.
class MistBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal blobRadius = 900;

    explicit MistBackground(QWidget *parent = nullptr);
    // Waits for a picture still being drawn (a few milliseconds at most).
    ~MistBackground() override;
    // Paints the backdrop into a rectangle (for windows that draw it themselves).
    static void paint(QPainter &painter, const QRectF &rect, bool dark);
    // The chrome of a floating panel inside a window: the window's own backdrop (base colour and
    // mist, lined up with the window behind the panel, so nothing under the panel shows through)
    // clipped to a rounded card of `radius`, and a hairline inside its edge.
    static void paintPanel(QPainter &painter, const QWidget &panel, qreal radius);

    // Whether a picture for the first paint is being drawn or waits to be shown.
    bool hasPreparedPicture() const { return m_prepared.has_value(); }
    // Whether a picture is held for the paints to come.
    bool holdsPicture() const { return !m_held.picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Prepared {
        QSize size;
        qreal ratio;
        bool dark;
        std::shared_future<QImage> picture;
    };
    std::optional<Prepared> m_prepared;
    // The threads drawing a first picture; a picture no longer wanted (a new size before the
    // first paint) is not waited for, only when the backdrop goes.
    std::vector<std::thread> m_drawing;
    bool m_painted = false;
    struct Held {
        QImage picture;
        qreal ratio = 1;
        bool dark = false;
    };
    Held m_held;
    QSize m_largeAt; // the size of the last large paint
};

} // namespace pelko::design

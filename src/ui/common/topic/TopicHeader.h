#pragma once

#include "design/Environment.h"
#include "design/Type.h"
#include "model/Topic.h"

#include <QWidget>

#include <optional>

namespace pelko::app {
class SourceImage;
}

namespace pelko::design {
class Tween;
} // namespace pelko::design

namespace pelko::ui::common {

class CoverCache;
class SourcePicture;

// The banner at the top of a topic card: the score badge, an upper-case kicker (the tier's label
// unless one is given) and the publication date, the small picture of the main page at the top
// right, and along the bottom the source's monogram and label and the small tags (urgency, title
// only read, kind, provenance, duration), over the accent gradient. When the main page's picture
// suits (see CoverCache) it fills the header instead, darkened, with the two text groups on dark
// plates, and the small picture goes. Painted in one widget; only the small picture is a child.
class TopicHeader : public QWidget {
    Q_OBJECT
public:
    struct Metrics {
        int height;
        QMargins padding; // left, top, right, bottom
        int topSpacing;
        qreal badge;
        int textTop;
        design::TextStyle date;
        qreal pictureHeight;
    };
    static Metrics metrics(bool compact);

    struct Tag {
        QString text;
        std::optional<QColor> dot;
        bool operator==(const Tag &) const = default;
    };
    // The tags in their order; the kind only in the full form; provenance and duration always.
    static QList<Tag> tags(const Topic &topic, bool compact);
    // The leading tags that fit in `room` (the bottom row's width after the monogram) while the
    // source label keeps up to `minimumSourceRoom`.
    static QList<Tag> visibleTags(const Topic &topic, bool compact, qreal room)
    {
        return visibleTags(topic, compact, room, topic.sourceLabel());
    }
    // The same for a paint that read the source label already (`source`, Topic::sourceLabel).
    static QList<Tag> visibleTags(const Topic &topic, bool compact, qreal room, const QString &source);
    static constexpr qreal minimumSourceRoom = 80;
    // The kicker: the given text or the tier's label, upper-cased.
    static QString kicker(const Topic &topic, const std::optional<QString> &given);

    TopicHeader(const design::Environment &env, app::SourceImage &pictures, const Topic &topic,
                std::optional<QString> kicker = std::nullopt, bool compact = false, QWidget *parent = nullptr);

    const Topic &topic() const { return m_topic; }
    // Shows the topic as it is now (the same topic changed, or another one).
    void setTopic(const Topic &topic);
    // Rounds the two top corners (the header at the top of a rounded card).
    void setTopCornerRadius(qreal radius);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The picture behind the header (null: the gradient form).
    QImage cover() const { return m_cover; }
    bool hasCover() const { return !m_cover.isNull(); }
    SourcePicture *picture() const { return m_picture; }

signals:
    void coverChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyPage(bool animate);
    void setCover(const QImage &cover, bool animate);
    void pictureLoaded();
    void paintBackground(QPainter &painter, const QRectF &bounds);

    design::Environment m_env;
    CoverCache &m_covers;
    std::optional<QUrl> m_page;
    QImage m_cover;
    QImage m_leavingCover;
    design::Tween *m_coverShown;
    Topic m_topic;
    std::optional<QString> m_kicker;
    bool m_compact;
    qreal m_cornerRadius = 0;
    SourcePicture *m_picture;
};

} // namespace pelko::ui::common

#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <optional>

namespace pelko::app {
class SourceImage;
}

namespace pelko::ui::common {

// Which page pictures may stand behind a topic header, remembered for the life of the page
// finder (the process): a picture for a page whose picture suits, nothing for a page whose
// picture was looked at and refused. A page whose picture could not be had gets no entry, so
// a later header asks again. Main thread only.
class CoverCache : public QObject {
    Q_OBJECT
public:
    enum class Verdict { suitable, tooNarrow, tooSmall, codeHost, tooBright, unmeasurable };

    static constexpr qreal minimumRatio = 1.3; // width at least 1.3 × height
    static constexpr qreal minimumWidth = 400; // logical pixels
    static constexpr qreal maximumLuminance = 0.55;

    // The one cache of the application's page finder (made on first use, kept with it).
    static CoverCache &of(app::SourceImage &pictures);

    // Whether the picture of `page` may be a cover: wide enough, large enough, not from the code
    // host, and dark enough for white text.
    static Verdict judge(const QImage &picture, const QUrl &page);
    // The mean luminance from 0 to 1 of the picture drawn into 8 × 8 pixels (transparent parts
    // count as black); nothing for a picture that cannot be drawn.
    static std::optional<qreal> meanLuminance(const QImage &picture);
    // Whether the page's host ends with the code host's name or its raw-content host's (as text,
    // so a host that merely ends with the same letters counts too).
    static bool onCodeHost(const QUrl &page);

    // The entry of a page: none; or a cover (a picture) or a refusal (nothing).
    std::optional<std::optional<QImage>> entry(const QUrl &page) const;
    bool contains(const QUrl &page) const { return m_entries.contains(page); }
    // Judges the picture of a page, records the verdict and returns the cover (or nothing).
    std::optional<QImage> record(const QUrl &page, const QImage &picture);

private:
    explicit CoverCache(QObject *parent) : QObject(parent) {}

    QHash<QUrl, std::optional<QImage>> m_entries;
};

} // namespace pelko::ui::common

/*
 * Measures pictures pixel by pixel and turns the figures into test assertions. lookOf() does the
 * measuring for all the checks, which compare its figures with fixed thresholds or with those of
 * another picture. The file variants load the image, run the same check and add the path to the
 * message.
 */
#include "support/Pictures.h"

#include <QHash>
#include <QImage>

#include <algorithm>

namespace pelko::test {

Look lookOf(const QImage &picture)
{
    // One 32-bit format lets each line be read as QRgb, and its fixed alpha keeps transparency
    // from splitting one colour into several.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ++counts[line[x]];
            sum += qGray(line[x]);
        }
    }
    const qint64 pixels = qint64(image.width()) * image.height();
    qint64 background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        background = std::max(background, it.value());
    // With 5000 pixels, 4700 of them white, 300 count as drawn. An empty picture has no pixels to
    // divide by and gets lightness 0.
    return {int(std::min<qsizetype>(counts.size(), 64)), pixels - background, pixels ? sum / double(pixels) : 0};
}

testing::AssertionResult showsSomething(const QImage &picture)
{
    if (picture.isNull())
        return testing::AssertionFailure() << "no picture";
    const Look look = lookOf(picture);
    // Both limits are needed: a two-colour split fails however large it is, and so do a few stray
    // coloured pixels.
    if (look.colours < 3 || look.drawnPixels < 200)
        return testing::AssertionFailure()
            << "the picture (" << picture.width() << "×" << picture.height() << ") is one flat colour: " << look.colours
            << " colours, " << look.drawnPixels << " pixels off the background";
    return testing::AssertionSuccess();
}

namespace {

// A check of a picture applied to a picture file (failing when the file cannot be read).
testing::AssertionResult onFile(const QString &path, testing::AssertionResult (*check)(const QImage &))
{
    const QImage picture(path);
    if (picture.isNull())
        return testing::AssertionFailure() << qPrintable(path) << " cannot be read";
    // The type of `check` selects the QImage overload where the callers pass a bare name, so the
    // file variant doesn't call itself.
    return check(picture) << " (" << qPrintable(path) << ")";
}

} // namespace

testing::AssertionResult showsSomething(const QString &path)
{
    return onFile(path, showsSomething);
}

testing::AssertionResult showsDetail(const QImage &picture)
{
    if (picture.isNull())
        return testing::AssertionFailure() << "no picture";
    const Look look = lookOf(picture);
    // This limit must stay below the 64 at which lookOf() caps its count, or no picture could
    // pass.
    if (look.colours <= 40)
        return testing::AssertionFailure() << "the picture (" << picture.width() << "×" << picture.height()
                                           << ") holds only " << look.colours << " colours: not a whole drawing";
    return testing::AssertionSuccess();
}

testing::AssertionResult showsDetail(const QString &path)
{
    return onFile(path, showsDetail);
}

testing::AssertionResult darkerThan(const QImage &dark, const QImage &light)
{
    const double darkLightness = lookOf(dark).lightness;
    const double lightLightness = lookOf(light).lightness;
    // A null picture has lightness 0 and would pass as the dark one, hence the explicit null
    // checks. Equal lightness fails.
    if (dark.isNull() || light.isNull() || darkLightness >= lightLightness)
        return testing::AssertionFailure() << "the dark picture (mean lightness " << darkLightness
                                           << ") is not darker than the light one (" << lightLightness << ")";
    return testing::AssertionSuccess();
}

testing::AssertionResult darkerThan(const QString &darkPath, const QString &lightPath)
{
    return darkerThan(QImage(darkPath), QImage(lightPath)) << " (" << qPrintable(darkPath) << ")";
}

} // namespace pelko::test

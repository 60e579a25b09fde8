// Renders the application's icon drawing into the bitmap sizes of an icon theme, at build time:
//   pelko-render-icon <drawing.svg> <folder> <size>...   writes <folder>/<size>/pelko.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Loads the drawing once, then paints it afresh for each size in turn, stopping at the first
// failure, so pictures already written stay on disk. It returns 2 for bad arguments, 1 for an
// unreadable drawing or a failed write.
int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fputs("usage: pelko-render-icon <drawing.svg> <folder> <size>...\n", stderr);
        return 2;
    }
    // Must come before QGuiApplication, which picks its platform plugin as it is built; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "pelko-render-icon: %s is no drawing\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        // toInt() gives 0 for text that is no number, so "abc" is refused below just as 0 or 1025
        // is.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0 || size > 1024)
            return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter, QRectF(0, 0, size, size));
        // Painting ends here, before save(), not when the painter is destroyed after it.
        painter.end();
        const QString name = QString::number(size);
        // mkpath() also succeeds when the folder exists, so a rerun overwrites; size 48 goes to
        // 48/pelko.png.
        if (!folder.mkpath(name) || !image.save(folder.filePath(name + QStringLiteral("/pelko.png")))) {
            std::fprintf(stderr, "pelko-render-icon: cannot write the %d px picture\n", size);
            return 1;
        }
    }
    return 0;
}

// pelko-test-drag-source: another program's window for the journeys, from which a person drags a
// link as from a browser's address bar. A press and a move past the drag distance start an
// ordinary drag of the link (as a URL and as text); what happens is written on standard error.
//   pelko-test-drag-source <url> <x> <y>    the window's top-left corner on the screen
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <cstdio>
#include <utility>

namespace {

class LinkSource final : public QLabel {
public:
    explicit LinkSource(QUrl url) : QLabel(url.toString()), m_url(std::move(url))
    {
        setWindowTitle(QStringLiteral("drag source"));
        setAlignment(Qt::AlignCenter);
        setMargin(24);
        setStyleSheet(QStringLiteral("background: #fff6d5; color: #333;"));
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QLabel::showEvent(event);
        std::fprintf(stderr, "drag source: shown\n");
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressedAt = event->position().toPoint();
        m_pressed = true;
        std::fprintf(stderr, "drag source: pressed\n");
    }

    void mouseReleaseEvent(QMouseEvent *) override { m_pressed = false; }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_pressed || (event->position().toPoint() - m_pressedAt).manhattanLength() < 4)
            return;
        m_pressed = false;
        auto *mime = new QMimeData;
        mime->setUrls({m_url});
        mime->setText(m_url.toString());
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        std::fprintf(stderr, "drag source: drag started\n");
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
        std::fprintf(stderr, "drag source: drag ended, %s\n", action == Qt::IgnoreAction ? "refused" : "dropped");
    }

private:
    QUrl m_url;
    QPoint m_pressedAt;
    bool m_pressed = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: pelko-test-drag-source <url> <x> <y>\n");
        return 2;
    }
    LinkSource source(QUrl(QString::fromLocal8Bit(argv[1])));
    source.resize(360, 120);
    source.move(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    source.show();
    return app.exec();
}

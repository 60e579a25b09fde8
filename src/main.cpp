#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("pelko");
    QApplication::setOrganizationName("pelko");
    return 0;
}

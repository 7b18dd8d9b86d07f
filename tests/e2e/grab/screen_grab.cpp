// screen_grab OUTPUT.png [X Y WIDTH HEIGHT]
// Saves the screen of $DISPLAY, or the given rectangle of it, as a PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [X Y WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (argc == 6) {
        const QRect area(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
        if (!image.rect().contains(area)) {
            std::fprintf(stderr, "%s: the rectangle is not on the screen\n", argv[0]);
            return 1;
        }
        image = image.copy(area);
    }
    if (!image.convertToFormat(QImage::Format_RGB32).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

// Renders an icon from its SVG into the PNG sizes the icon theme and the window use, named
// after the SVG: terravik.svg gives terravik-16.png and so on.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: terravik-icon ICON.svg OUT_FOLDER SIZE...\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "terravik-icon: %s: not a valid SVG picture\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName();
    for (int i = 3; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path = folder + QString("/%1-%2.png").arg(name).arg(size);
        if (!image.save(path)) {
            std::fprintf(stderr, "terravik-icon: %s: cannot write\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

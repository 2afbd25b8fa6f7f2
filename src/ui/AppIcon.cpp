#include "ui/AppIcon.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <optional>

namespace terravik {

namespace {

// The build renders an SVG into one picture a size in the resources, "NAME-SIZE.png"; each is
// taken at its own size. The names are matched and the pictures read by hand: a name filter
// compiles a regular expression, and QIcon::addFile's reader loads every image plugin
// installed to ask whether it reads PNG too, each for more memory than the pictures.
QIcon renderedIcon(const QString& name) {
    QIcon icon;
    const QDir folder(":/icons");
    const QString prefix = name + '-';
    for (const QString& file : folder.entryList(QDir::Files)) {
        if (!file.startsWith(prefix) || !file.endsWith(QLatin1String(".png")))
            continue;
        QImageReader reader(folder.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        QImage picture;
        if (reader.read(&picture))
            icon.addPixmap(QPixmap::fromImage(std::move(picture)));
    }
    return icon;
}

// The program's icon, its pictures read when something first asks for them: the window
// manager may take it once the window is up, or never (the offscreen platform); read up front,
// its eight sizes held the first paint back by a few milliseconds.
class IconReadAtFirstUse final : public QIconEngine {
public:
    explicit IconReadAtFirstUse(QString name) : m_name(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new IconReadAtFirstUse(m_name); }
    QString key() const override { return QStringLiteral("IconReadAtFirstUse"); }
    bool isNull() override { return false; } // the build puts its pictures in the resources

private:
    const QIcon& icon() {
        if (!m_icon)
            m_icon = renderedIcon(m_name);
        return *m_icon;
    }

    QString m_name;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon terravikIcon() {
    return QIcon(new IconReadAtFirstUse("terravik"));
}

QIcon bigMapIcon() {
    return renderedIcon("big-map");
}

} // namespace terravik

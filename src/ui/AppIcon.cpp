#include "ui/AppIcon.h"

#include <QDir>

namespace terravik {

namespace {

// The build renders an SVG into one picture a size in the resources, "NAME-SIZE.png"; each is
// taken at its own size.
QIcon renderedIcon(const QString& name) {
    QIcon icon;
    const QDir folder(":/icons");
    for (const QString& file : folder.entryList({name + "-*.png"}, QDir::Files))
        icon.addFile(folder.filePath(file));
    return icon;
}

} // namespace

QIcon terravikIcon() {
    return renderedIcon("terravik");
}

QIcon bigMapIcon() {
    return renderedIcon("big-map");
}

} // namespace terravik

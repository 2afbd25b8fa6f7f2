#include "ui/AppIcon.h"

#include <QDir>

namespace terravik {

QIcon terravikIcon() {
    // The build renders one picture a size into the resources; each is taken at its own size.
    QIcon icon;
    const QDir folder(":/icons");
    for (const QString& name : folder.entryList({"terravik-*.png"}, QDir::Files))
        icon.addFile(folder.filePath(name));
    return icon;
}

} // namespace terravik

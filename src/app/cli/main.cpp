#include "app/cli/Commands.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace {

QtMessageHandler qtHandler = nullptr;

// A picture reader's complaint becomes the tool's own one-line message; Qt's image readers
// and libpng would print theirs as well.
void quietPictureReaders(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    bool fromReader =
        (context.category && std::strncmp(context.category, "qt.gui.imageio", 14) == 0) ||
        text.startsWith(QLatin1String("libpng"));
    if (!fromReader && qtHandler)
        qtHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    qtHandler = qInstallMessageHandler(quietPictureReaders);
    return terravik::cli::runCli(argc, argv);
}

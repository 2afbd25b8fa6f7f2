#include "ui/WindowMemory.h"

#include "ui/MainWindow.h"
#include "ui/QtText.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>

namespace terravik {

namespace {

constexpr auto Group = "MainWindow";
// Until the window manager has framed the window its frame is unknown: room for a title bar
// and borders of the usual size is kept free.
constexpr FrameMargins UsualFrame{8, 32, 8, 8};

PixelRect pixelRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

std::optional<int> number(const QSettings& settings, const char* key) {
    bool ok = false;
    int value = settings.value(key).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

QString windowMemoryFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/window.ini";
}

std::filesystem::path editorSettingsFile() {
    return utf8(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                "/settings.ini");
}

RememberedWindow readRememberedWindow(const QString& file) {
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(Group);
    RememberedWindow remembered;
    auto left = number(settings, "left");
    auto top = number(settings, "top");
    auto width = number(settings, "width");
    auto height = number(settings, "height");
    if (left && top && width && height && *width > 0 && *height > 0)
        remembered.place = PixelRect{*left, *top, *width, *height};
    remembered.maximised = remembered.place && settings.value("maximised").toBool();
    auto zoom = number(settings, "zoom");
    remembered.zoomPercent = zoom && isZoomStep(*zoom) ? *zoom : NativeZoom;
    return remembered;
}

bool writeRememberedWindow(const QString& file, const RememberedWindow& remembered) {
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(Group);
    if (remembered.place) {
        settings.setValue("left", remembered.place->left);
        settings.setValue("top", remembered.place->top);
        settings.setValue("width", remembered.place->width);
        settings.setValue("height", remembered.place->height);
    }
    settings.setValue("maximised", remembered.maximised);
    settings.setValue("zoom", remembered.zoomPercent);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

namespace {

std::vector<PixelRect> availableAreas() {
    std::vector<PixelRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(pixelRect(primary->availableGeometry()));
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.push_back(pixelRect(screen->availableGeometry()));
    return areas;
}

void placeWithFrame(TMainWin& window, const RememberedWindow& remembered, FrameMargins frame) {
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    PixelRect place = startingPlace(remembered.place, {0, 0, MainWindowWidth, MainWindowHeight},
                                    availableAreas(), frame, {least.width(), least.height()});
    window.setGeometry(place.left, place.top, place.width, place.height);
}

// Once the window is on the screen its real frame is known: none without a window manager,
// a pixel's border under some. A place fitted for the usual frame is fitted again for the
// real one, so that a window narrowed to its screen takes all of the screen it may: on an
// 800- or 640-pixel screen that is the width the layout needs to stay as designed.
class RealFrameFit final : public QObject {
public:
    RealFrameFit(TMainWin& window, RememberedWindow remembered)
        : QObject(&window), m_window(window), m_remembered(std::move(remembered)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show && m_window.windowHandle())
            m_window.windowHandle()->installEventFilter(this);
        if (watched == m_window.windowHandle() && event->type() == QEvent::Expose &&
            m_window.windowHandle()->isExposed()) {
            QMargins real = m_window.windowHandle()->frameMargins();
            FrameMargins frame{real.left(), real.top(), real.right(), real.bottom()};
            if (frame != UsualFrame && !m_window.isMaximized() && !m_window.isFullScreen())
                placeWithFrame(m_window, m_remembered, frame);
            m_window.removeEventFilter(this);
            m_window.windowHandle()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    TMainWin& m_window;
    RememberedWindow m_remembered;
};

} // namespace

void placeAtStart(TMainWin& window, const RememberedWindow& remembered) {
    placeWithFrame(window, remembered, UsualFrame);
    new RealFrameFit(window, remembered);
    window.zoomAt(remembered.zoomPercent, 0, 0);
    if (remembered.maximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

RememberedWindow rememberedFrom(TMainWin& window) {
    RememberedWindow remembered;
    remembered.place = pixelRect(window.normalGeometry());
    remembered.maximised = window.isMaximized();
    remembered.zoomPercent = window.session().View.ZoomPercent;
    return remembered;
}

} // namespace terravik

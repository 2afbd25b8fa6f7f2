// The least a Qt Widgets program does to show a window: an empty top-level widget of the
// editor's design size, which writes "painted" to standard output once its first paint is
// done and quits, as the editor does with TERRAVIK_QUIT_AFTER_FIRST_PAINT. The editor's
// start-up is measured against it. With a third argument the window shows it as one line of
// text: the least a window with a text costs, the fonts found and one of them loaded.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: terravik_bare_window WIDTH HEIGHT [TEXT]\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    FirstPaintWatch firstPaint;
    application.installEventFilter(&firstPaint);
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (argc == 4)
        (new QLabel(QString::fromUtf8(argv[3]), &window))->move(8, 8);
    window.show();
    return application.exec();
}

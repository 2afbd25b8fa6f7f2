#pragma once

#include <QObject>

namespace terravik {

class TMainWin;

// Lets the main window see every key typed anywhere on it before the focused control does,
// and never takes the key away from that control. Ctrl combinations belong to the menu,
// also where the focused control would take them as its own. A modifier key going down or up
// is reported too, so that the window can show what the held keys call up.
class KeyPreview final : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(TMainWin& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainWin& m_window;
};

} // namespace terravik

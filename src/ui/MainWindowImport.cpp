#include "ui/ImportDialog.h"
#include "ui/MainWindow.h"

namespace terravik {

namespace {

// The window's part in the import: the minimap frame and the scroll bars.
class MainWindowImportSteps final : public ImportWindow {
public:
    explicit MainWindowImportSteps(TMainWin& window) : m_window(window) {}
    void toggleMinimapFrame() override { m_window.smxor(); }
    void resetScrollBars() override { m_window.ResetScrollBars(); }

private:
    TMainWin& m_window;
};

} // namespace

void TMainWin::importPicture() {
    if (!f_nmap) {
        f_nmap =
            new Tf_nmap(m_actions, m_prompts, std::make_unique<MainWindowImportSteps>(*this), this);
        f_nmap->setObjectName("f_nmap");
    }
    f_nmap->exec();
    // The import leaves the view to be drawn once the dialog is gone.
    FormPaint();
    scenarioChanged();
}

} // namespace terravik

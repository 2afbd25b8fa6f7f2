#pragma once

#include "core/app/Session.h"
#include "core/flows/UserPrompts.h"
#include "render/ImageLists.h"
#include "ui/CanvasWidget.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace terravik {

class TUForm;
class TUed;

inline constexpr int MainWindowWidth = 812;
inline constexpr int MainWindowHeight = 559;

// The main window: the map view drawn on its own surface, the minimap, the side panel and the
// menu. It turns events into calls on the session and draws; the logic lives in the core.
class TMainWin final : public QMainWindow {
    Q_OBJECT
public:
    TMainWin(Session& session, const ImageLists& lists, UserPrompts& prompts);

    // Draws the view with map cell (x0, y0) in its top-left corner.
    void drawxy(int x0, int y0);
    // Redraws all the window paints itself: the view, the minimap and its frame.
    void FormPaint();
    // The minimap picture at the minimap's corner, and the view frame over it in XOR.
    void smalmap();
    void smxor();
    // Paints the chosen brush into SmIcon.
    void LB1Click();
    // Save, as the panel button and the close query run it.
    Status Button1Click();
    // Army mode: the mode switch, the chosen kind in SmIcon, and the army branch of a press
    // (the current cell's armies edited, or one inserted; then the view redrawn).
    void MaUnClick();
    void UnitBoxClick();
    void openArmyDialogForCell();
    // Puts the brush dialog's size fields to "1"; set by whoever owns that dialog.
    std::function<void()> resetBrushSize;

    Session& session() { return m_session; }
    const ImageLists& imageLists() const { return m_lists; }

    // The controls, under the names of the form.
    CanvasWidget* Surface = nullptr; // the client area: the view is drawn here
    CanvasWidget* SmMap = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QScrollBar* SB1 = nullptr;
    QScrollBar* SB2 = nullptr;
    QFrame* Panel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label1 = nullptr;
    CanvasWidget* SmIcon = nullptr;
    QListWidget* LB1 = nullptr;
    QListWidget* UnitBox = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QPushButton* MaUn = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* CTName = nullptr;
    QFrame* pr = nullptr;
    QProgressBar* Pb = nullptr;
    QTimer* Timer1 = nullptr;
    TUForm* UForm = nullptr; // the army dialogs, created once and reused
    TUed* Ued = nullptr;

    // The menu's items, under the names of their handlers.
    QAction* N1 = nullptr;  // Создать новый
    QAction* N2 = nullptr;  // Загрузить
    QAction* N3 = nullptr;  // Сохранить
    QAction* N16 = nullptr; // Сохранить как...
    QAction* N4 = nullptr;  // Выход
    QAction* N5 = nullptr;  // Разнообразить
    QAction* N6 = nullptr;  // Рендеринг
    QAction* N15 = nullptr; // Карта
    QAction* N17 = nullptr; // Кисть
    QAction* N18 = nullptr; // Установки сценария
    QAction* N11 = nullptr; // Найти
    QAction* N12 = nullptr; // Список
    QAction* N14 = nullptr; // Изменить названия
    QAction* About1 = nullptr;
    QAction* Video640 = nullptr;
    QAction* Video800 = nullptr;
    QMenu* VideoMenu = nullptr;
    QMenu* RacesMenu = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createPanel();
    void createMenu();
    void createArmyDialogs();
    void placeForDisplayMode();
    void About1Click();

    Session& m_session;
    const ImageLists& m_lists;
    UserPrompts& m_prompts;
    bool m_shownOnce = false;
};

} // namespace terravik

#pragma once

#include "core/actions/EditActions.h"
#include "core/actions/EditingTools.h"
#include "core/actions/PaintStroke.h"
#include "core/dialogs/BrushForm.h"
#include "core/dialogs/FindCityForm.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"
#include "core/text/InterfaceLanguage.h"
#include "core/view/BrushKeys.h"
#include "core/view/ViewNavigation.h"
#include "render/ImageLists.h"
#include "render/ZoomedView.h"
#include "ui/CanvasWidget.h"
#include "ui/EditorOptions.h"
#include "ui/LazyWindow.h"
#include "ui/NamedControl.h"

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTimer;
class QToolButton;
class QWheelEvent;

namespace terravik {

class Tf_nmap;

class KeyPreview;
class TFormBigmap;
class TNewscn;
class TBrus;
class Tf_us;
class ScenarioFlows;
class RecentScenariosMenu;
class FlowsWindow;
class TFindCityDlg;
class TListOCity;
class TPTown;
class TchRaceform;
class TUForm;
class TUed;
class TProblemsWin;
class TCellInspector;
class ViewStatusBar;
class THistoryWin;
class ViewOverlay;
struct ProblemTarget;
class EditorAutosave;
class BackupStore;
class RecoverySlot;
struct FoundRecoveries;

inline constexpr int MainWindowWidth = 812;
inline constexpr int MainWindowHeight = 559;

// The main window: the map view drawn on its own surface, the minimap, the side panel and the
// menu. It turns events into calls on the session and draws; the logic lives in the core.
class TMainWin final : public QMainWindow, public WindowsMadeByName {
    Q_OBJECT
public:
    // The lists are read from the first showing on, not before: the editor's start decodes
    // them while the window is made.
    TMainWin(Session& session, const ImageLists& lists, UserPrompts& prompts);
    ~TMainWin() override;
    // The windows made at their first use, made now when one is asked for by name.
    void makeWindowNamed(const QString& name) const override;

    // Draws the view with map cell (x0, y0) in its top-left corner.
    void drawxy(int x0, int y0);
    // Redraws all the window paints itself: the view, the minimap and its frame.
    void FormPaint();
    // The minimap picture at the minimap's corner, and the view frame over it in XOR.
    void smalmap();
    void smxor();
    // LB1Click: paints the chosen brush into SmIcon.
    void showChosenBrush();
    // The scenario commands (MainWindowScenario.cpp): Save as the panel button, the menu and
    // the close query run it; Open; Save as; New; the scenario settings.
    Status saveScenario(); // "Сохранить" (Button1, N3)
    void openScenario();   // "Загрузить" (Button2, N2)
    void saveScenarioAs(); // "Сохранить как..." (N16)
    void newScenario();    // "Создать новый" (N1, SpeedButton6)
    void editSettings();   // "Установки сценария" (N18, SpeedButton3)
    // A scenario named on the command line or chosen in "Недавние", opened as Open opens one.
    void openScenarioFile(const std::filesystem::path& descriptor);
    // "Недавние" (RecentScenariosMenu): the list lives in `file` from now on; until then,
    // as in the tests, it is the window's own.
    void keepRecentScenariosIn(const QString& file);
    RecentScenariosMenu& recentScenarios() { return *m_recentScenarios; }
    // Painting (MainWindowPainting.cpp): the view's press and release, one painted cell with
    // its feedback, the brush dialog, and the rendering and diversify commands.
    void BMapMouseDown(int x, int y, Qt::MouseButtons buttons);
    void BMapMouseUp();
    void drawiconxy(int rx, int ry, std::uint16_t code);
    void editBrush();    // "Кисть" (N17)
    void renderMap();    // "Рендеринг" (N6; Button3Click of the form)
    void diversifyMap(); // "Разнообразить" (N5; Button4Click of the form)
    // Both brush size fields, as choosing the city or a unit kind sets them.
    void setBrushSize(const std::string& size);
    Brush currentBrush() const;
    // The dialogs a press opens: the city dialog on the current cell, the army dialogs.
    void PlaceTown();
    void openArmyDialogForCell();

    // The players dialog's marks follow RaceOn after an open.
    void showRaceMarks();

    // Navigation (MainWindowNavigation.cpp): the one way to move the view origin, clamped
    // into the map, with the minimap frame moved and the view redrawn.
    void SetView(int x, int y);
    // After the map's size may have changed: scroll ranges from the map, origin (1, 1).
    void ResetScrollBars();
    void SB1Scroll(int position);
    void SB2Scroll(int position);
    // The view's mouse move: the drag step first, then painting and the read-outs, and the
    // pointer kept for the next step.
    void BMapMouseMove(int x, int y, Qt::MouseButtons buttons);
    void SmMapMouseDown(int x, int y);
    void SmMapMouseMove(int x, int y, Qt::MouseButtons buttons);
    // "Карта" (N15, SpeedButton1): opens the big map with the minimap frame erased, and draws
    // it again afterwards.
    void showBigMap();

    // Zoom (MainWindowZoom.cpp): a step of ZoomSteps that keeps the cell under window pixel
    // (x, y) in place; the keys keep the cell under the pointer, or the view's middle one.
    void zoomAt(int percent, int x, int y);
    void zoomByKeys(int percent);

    // Keyboard (MainWindowKeys.cpp), previewed before the focused control gets the key.
    void FormKeyPress(char32_t character);
    void FormKeyDown(int key);
    // Shows the unit list (army mode) or the terrain list, and names the other mode on MaUn.
    void showBrushList(BrushList list);
    // UnitBoxClick: the chosen kind in SmIcon, the brush one cell.
    void showChosenArmyKind();

    // "Размер карты…" (ResizeMapItem, MainWindowResize.cpp): the dialog, then the view, the
    // minimap and the scroll bars at the new size.
    void resizeMap();

    // "Экспорт" (SpeedButton7) and "Импорт из рисунка…" (ImportItem; MainWindowImport.cpp):
    // the import dialog, then the window repainted.
    void importPicture();

    // Cities (MainWindowCities.cpp). PlaceTown opens the city dialog on CellX, CellY, then
    // renders the terrain in view; the find and list commands centre the view on the city first.
    void openLabelledCity(); // a click on the city label CTName
    void findCity();         // "Найти" (N11)
    void listCities();       // "Список" (N12)
    void choosePlayers();    // "Изменить названия" (N14)
    // "Войска" (MaUn): army mode on or off.
    void switchArmyMode();

    // The history (MainWindowHistory.cpp): undo and redo with the view shown where the change
    // is, and the menu refreshed after every step.
    void undo(); // "Отменить" (UndoItem)
    void redo(); // "Повторить" (RedoItem)

    // Checking (MainWindowChecking.cpp). "Проверить сценарий…" opens the problems window;
    // every handler that changes the scenario ends with scenarioChanged, which brings the
    // open problems window and cell inspector up to date.
    void checkScenario(); // "Проверить сценарий…" (CheckScenario)
    void scenarioChanged();
    // The keys held changed: the cell inspector shows while Ctrl and Alt are both held.
    void modifiersChanged(Qt::KeyboardModifiers held);

    // Recovery and earlier versions (MainWindowRecovery.cpp): from now on unsaved changes are
    // copied into `slot` every `intervalSeconds`, and each save first keeps the scenario's
    // earlier version in `folder`, `kept` of each; until then, as in most tests, neither.
    void keepRecoveryIn(RecoverySlot slot, int intervalSeconds);
    void keepBackupsIn(const std::filesystem::path& folder, int kept);
    // At start: the copies of editors no longer running, offered; the one taken is opened.
    void offerRecovery(FoundRecoveries& found);
    void showPreviousVersions(); // "Предыдущие версии…" (PreviousVersions)
    EditorAutosave* autosave() { return m_autosave.get(); }
    // The tools and the blocks (MainWindowTools.cpp, MainWindowBlocks.cpp): a tool chosen in
    // "Инструменты" or by its key, the view's presses, moves and releases that are the tools'
    // (a false press is the brush's), a pick from the map (Ctrl+click), Esc.
    void chooseTool(Tool tool);
    EditingTools& tools() { return m_tools; }
    bool toolPress(int x, int y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void toolMove(int x, int y);
    void toolRelease();
    void pickBrushAt(int x, int y);
    void cancelTool();
    // "Редактирование": the selection's commands and the clipboard.
    void selectAll();   // "Выделить всё" (SelectAllItem)
    void copyBlock();   // "Копировать" (CopyItem)
    void cutBlock();    // "Вырезать" (CutItem)
    void pasteBlock();  // "Вставить" (PasteItem)
    void deleteBlock(); // "Удалить" (DeleteItem)
    // "Вид" (MainWindowLayers.cpp): the layers shown, the grid, the history window; the
    // choices of both menus live in `file` from now on, as in the editor (the tests keep them
    // in memory).
    void showLayers(const ViewLayers& layers, bool gridOn);
    void showHistory(); // "История" (HistoryItem)
    void keepOptionsIn(const QString& file);
    // "Язык" (LanguageMenu, MainWindowLanguage.cpp): the interface's language at the next start,
    // kept in `file` from keepLanguageIn on (the tests keep it nowhere).
    void chooseLanguage(InterfaceLanguage language);
    void keepLanguageIn(const QString& file);
    const EditorOptions& options() const { return m_options; }

    Session& session() { return m_session; }
    const Session& session() const { return m_session; }
    // The actions that change the scenario, with its undo history.
    EditActions& editActions() { return m_actions; }
    // The status bar: the pointed cell, the zoom, the selection's size (ViewStatusBar.h).
    ViewStatusBar& viewStatus() { return *ViewStatus; }
    const ImageLists& imageLists() const { return m_lists; }

protected:
    friend class FlowsWindow; // the window's side of the scenario flows runs its dialogs
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    // Every control is named after its member, so that tests find it by name.
    void nameControls();
    void createPanel();
    void createMenu();
    // Every control of the panel says what it does and names its keys (MainWindowTips.cpp).
    void describeControls();
    void createArmyDialogs();
    void createResizeMapItem(QMenu* editing);
    void placeForDisplayMode();
    // The minimap, the side panel, the import button, the scroll bars and the progress bar
    // where a layout puts them.
    void placeControls(const ViewLayout& layout);
    void showAbout(); // About1
    void connectNavigation();
    void connectScenarioCommands();
    void connectPainting();
    void connectHistory();
    // After every change of the history: the menu names the steps to undo and redo.
    void historyChanged();
    // The scenario was saved or replaced: its recovery copy no longer holds unsaved changes.
    void dropRecoveryCopy();
    void showHistoryMove(const std::optional<HistoryMove>& move);
    void showFailure(const Status& status);
    MapExtent mapExtent() const;
    // SetView's steps after the clamp: frame off, store, frame on, redraw.
    void moveViewTo(ViewOrigin origin);
    void dragStep(int x, int y, Qt::MouseButtons buttons);
    // Seams of the move handler for painting along a drag and the pointed cell's read-outs.
    void paintAlongDrag(int x, int y, Qt::MouseButtons buttons);
    void showPointedCell(int x, int y);
    // The city label shows only while the pointer is on the labelled city's cell or on the
    // label itself; a redraw, a move off the view and leaving the surface check it again.
    void hideStaleCityLabel();
    void createCityDialogs();
    void centreViewOn(int x, int y);
    // Centres the view on a found or chosen city and opens the city dialog on it.
    void openCityDialogCentredOn(std::optional<MapCell> cell);
    void connectChecking();
    // A double click in the problems window: the view centred on the problem's cell, then the
    // city or army dialog there.
    void goToProblem(const ProblemTarget& target);
    // The inspector over the pointed cell, or closed when the keys are no longer held; `at`
    // is on the view's surface.
    void inspectAt(QPoint at, Qt::KeyboardModifiers held);
    void closeCellInspector();
    // The view's size follows the window and the zoom (MainWindowZoom.cpp).
    void createZoomActions();
    void zoomByWheel(int angle, QPoint at);
    // The wheel and the middle button move the view (MainWindowScrolling.cpp), one function a
    // gesture.
    void connectScrolling();
    void SurfaceWheel(QWheelEvent* event);
    void scrollByWheel(QPoint angle, bool sideways);
    void startGrabDrag(QPoint at);
    void grabDragTo(QPoint at);
    void endGrabDrag();
    WindowGrowth windowGrowth() const;
    // Lays the view and the controls out for the window's size at a zoom, with the minimap
    // frame moved, the scroll ranges set and the view redrawn; the origin comes from `place`.
    void applyViewLayout(int percent, const std::function<ViewOrigin(const ViewState&)>& place);
    // The window's least size: smaller, a control would be out of reach.
    void keepControlsReachable();
    void relayoutForSize();
    // The tools' items and menus, and what follows the pointer for them.
    void createToolMenus(QMenu* editing);
    void createToolItems(QMenu* tools);
    void createBlockItems(QMenu* editing);
    void createViewMenu(QMenu* view);
    void createLanguageMenu(QMenu* view);
    void connectTools();
    void refreshToolOverlay(bool viewRedrawn = false);
    void refreshBlockItems();
    void storeOptions();
    std::optional<MapCell> cellAt(int x, int y) const;

    Session& m_session;
    EditActions m_actions{m_session};
    PaintStroke m_stroke{m_actions};
    EditingTools m_tools{m_actions, m_stroke};
    std::unique_ptr<ViewOverlay> m_overlay;
    EditorOptions m_options;
    QString m_optionsFile;  // empty: the options are the window's own
    QString m_languageFile; // empty: a choice of language is not kept
    const ImageLists& m_lists;
    UserPrompts& m_prompts;
    bool m_shownOnce = false;
    MapCell m_cityLabelCell;
    BrushForm m_brushForm;
    std::unique_ptr<FlowsWindow> m_flowsWindow;
    std::unique_ptr<ScenarioFlows> m_flows;
    RecentScenariosMenu* m_recentScenarios = nullptr;
    KeyPreview* m_keyPreview = nullptr;
    // Connected only while the inspector is open, so that it costs a pointer move nothing
    // otherwise.
    QMetaObject::Connection m_inspectorMoves;
    ZoomedViewComposer m_composer;
    int m_wheelAngle = 0; // the wheel's turn towards the next zoom step, in eighths of a degree
    QPoint m_wheelScroll; // and towards the next scroll, across and down
    // A drag of the map with the middle button: where it began, and the origin then.
    struct GrabDrag {
        QPoint pressedAt;
        ViewOrigin startOrigin;
    };
    std::optional<GrabDrag> m_grab;
    std::unique_ptr<EditorAutosave> m_autosave;
    std::unique_ptr<BackupStore> m_backups;

    // The controls, under the names of the form.
    CanvasWidget* Surface = nullptr; // the client area: the view is drawn here
    CanvasWidget* SmMap = nullptr;
    Tf_nmap* f_nmap = nullptr; // the import dialog, made at the first "Экспорт"
    QToolButton* SpeedButton7 = nullptr;
    QScrollBar* SB1 = nullptr;
    QScrollBar* SB2 = nullptr;
    QScrollArea* Panel1 = nullptr;
    QWidget* PanelContents = nullptr; // the panel's controls, scrolled in a short window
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
    // race.nm as it was when the window was made, which the windows that list the races were
    // made with when they were all made up front; read later, it would follow the folder the
    // file dialogs left behind.
    RaceNameLines m_raceNamesAtStart = readRaceNameFile();
    // The windows, each made at its first use and reused.
    LazyWindow<TFormBigmap> FormBigmap{"FormBigmap"};
    LazyWindow<TNewscn> Newscn{"Newscn"};
    LazyWindow<Tf_us> f_us{"f_us"};
    LazyWindow<TBrus> Brus{"Brus"};
    LazyWindow<TPTown> PTown{"PTown"};
    LazyWindow<TFindCityDlg> FindCityDlg{"FindCityDlg"};
    LazyWindow<TListOCity> ListOCity{"ListOCity"};
    LazyWindow<TchRaceform> chRaceform{"chRaceform"};
    LazyWindow<TUForm> UForm{"UForm"}; // the army dialogs
    LazyWindow<TUed> Ued{"Ued"};
    LazyWindow<TProblemsWin> ProblemsWin{"ProblemsWin"};
    LazyWindow<TCellInspector> CellInspector{"CellInspector"};
    ViewStatusBar* ViewStatus = nullptr;
    THistoryWin* HistoryWin = nullptr; // "История", made at its first showing

    // The menu's items, under the names of their handlers.
    QAction* UndoItem = nullptr; // Отменить: …
    QAction* RedoItem = nullptr; // Повторить: …
    QAction* N1 = nullptr;       // Создать новый
    QAction* N2 = nullptr;       // Загрузить
    QAction* N3 = nullptr;       // Сохранить
    QAction* N16 = nullptr;      // Сохранить как...
    QAction* N4 = nullptr;       // Выход
    QAction* N5 = nullptr;       // Разнообразить
    QAction* N6 = nullptr;       // Рендеринг
    QAction* N15 = nullptr;      // Карта
    QAction* N17 = nullptr;      // Кисть
    QAction* N18 = nullptr;      // Установки сценария
    QAction* N11 = nullptr;      // Найти
    QAction* N12 = nullptr;      // Список
    QAction* N14 = nullptr;      // Изменить названия
    QAction* About1 = nullptr;
    QAction* Video640 = nullptr;
    QAction* Video800 = nullptr;
    QMenu* VideoMenu = nullptr;
    QMenu* RacesMenu = nullptr;
    QMenu* RecentMenu = nullptr; // "Недавние", in "Сценарий" after "Загрузить"
    // "Импорт из рисунка…" (Ctrl+I), the import dialog as "Экспорт" opens it, and "Проверить
    // сценарий…", in "Сценарий" after "Сохранить как...".
    QAction* ImportItem = nullptr;
    QAction* CheckScenario = nullptr;
    // "Предыдущие версии…", in "Сценарий" after "Недавние".
    QAction* PreviousVersions = nullptr;
    QAction* ResizeMapItem = nullptr; // "Размер карты…", in "Редактирование"
    // "Редактирование": the selection and the clipboard, and how a block is copied and cleared.
    QAction* SelectAllItem = nullptr; // Выделить всё
    QAction* CopyItem = nullptr;      // Копировать
    QAction* CutItem = nullptr;       // Вырезать
    QAction* PasteItem = nullptr;     // Вставить
    QAction* DeleteItem = nullptr;    // Удалить
    QAction* WithOccupantsItem = nullptr; // Копировать с городами и войсками
    QAction* ClearToBrushItem = nullptr; // Очищать текущей местностью
    // "Инструменты": one item a tool, a key each.
    QMenu* ToolsMenu = nullptr;
    QAction* BrushTool = nullptr;
    QAction* SelectTool = nullptr;
    QAction* FillTool = nullptr;
    QAction* RectangleTool = nullptr;
    QAction* FilledRectangleTool = nullptr;
    QAction* LineTool = nullptr;
    // "Вид": the layers the view shows, and the history window.
    QMenu* ViewMenu = nullptr;
    QAction* ShowRivers = nullptr;
    QAction* ShowRoads = nullptr;
    QAction* ShowArmies = nullptr;
    QAction* ShowCities = nullptr;
    QAction* ShowGrid = nullptr;
    QAction* HistoryItem = nullptr;
    QMenu* LanguageMenu = nullptr; // "Язык", at the end of "Вид"
    // The zoom keys, on the window and in no menu.
    QAction* ZoomIn = nullptr;
    QAction* ZoomOut = nullptr;
    QAction* ZoomReset = nullptr;
};

} // namespace terravik

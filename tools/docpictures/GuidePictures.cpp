#include "GuidePictures.h"

#include "RecoveryPictures.h"
#include "ScriptedAnswers.h"
#include "ToolPictures.h"
#include "WindowCamera.h"
#include "core/actions/MapSizeActions.h"
#include "core/map/CellCodes.h"
#include "ui/CityListWindow.h"
#include "ui/FindCityDialog.h"
#include "ui/ImportDialog.h"
#include "ui/MainWindow.h"
#include "ui/NamedControl.h"
#include "ui/RecentScenariosMenu.h"
#include "ui/ResizeMapDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>

namespace terravik {

namespace {

// The cell a picture is about: it sits in the middle of the view.
struct Subject {
    int x = 1;
    int y = 1;
};

void centreOn(TMainWin& window, Subject cell) {
    const ViewState& view = window.session().View;
    window.SetView(cell.x - view.ViewCols / 2, cell.y - view.ViewRows / 2);
}

// The pointer resting on the cell: the read-outs and, over a city, its name label.
void pointAt(TMainWin& window, Subject cell) {
    const ViewState& view = window.session().View;
    int x = view.ViewLeft + view.CellPx * (cell.x - view.ViewX) + view.CellPx / 2;
    int y = view.ViewTop + view.CellPx * (cell.y - view.ViewY) + view.CellPx / 2;
    window.BMapMouseMove(x, y, Qt::NoButton);
}

void pressOn(TMainWin& window, Subject cell) {
    window.session().View.CellX = cell.x;
    window.session().View.CellY = cell.y;
}

Subject firstCity(const Session& session) {
    const TCityRec& city = session.Cities.at(1);
    return {city.X, city.Y};
}

Subject firstArmy(const Session& session) {
    const TArmyRec& army = session.Armies.at(1);
    return {army.X(), army.Y()};
}

// A land cell beside the first city that holds neither a city nor an army.
Subject freeLandNear(const Session& session, Subject city) {
    for (int distance = 1; distance < 10; ++distance)
        for (int dy = -distance; dy <= distance; ++dy)
            for (int dx = -distance; dx <= distance; ++dx) {
                int x = city.x + dx;
                int y = city.y + dy;
                if (x < 1 || y < 1 || x > session.Scn.MapW || y > session.Scn.MapH)
                    continue;
                if (codes::LandClass.contains(session.Map.GetBase(x, y)) &&
                    session.Cities.CityAt(x, y) == 0 && session.Armies.ArmyAt(x, y) == 0)
                    return {x, y};
            }
    return city;
}

constexpr std::uint64_t PictureSeed = 25;

// A hand-drawn map as a map maker might scan it: sea, an island with mountains, a river,
// a desert and a forest, each in a colour of its own, the land in a sixth.
constexpr QRgb SeaColour = qRgb(40, 90, 200);
constexpr QRgb LandColour = qRgb(120, 190, 90);
constexpr QRgb MountainColour = qRgb(130, 100, 70);
constexpr QRgb RiverColour = qRgb(80, 200, 230);
constexpr QRgb DesertColour = qRgb(230, 210, 120);
constexpr QRgb ForestColour = qRgb(30, 110, 40);

struct PictureSpots {
    QPoint sea{10, 10};
    QPoint mountains{150, 80};
    QPoint river{196, 150};
    QPoint forest{110, 190};
};

std::filesystem::path writeImportPicture(const std::filesystem::path& folder) {
    QImage picture(320, 260, QImage::Format_RGB32);
    picture.fill(SeaColour);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(LandColour));
    painter.drawEllipse(30, 20, 260, 220);
    painter.setBrush(QColor(MountainColour));
    painter.drawEllipse(120, 50, 70, 50);
    painter.setBrush(QColor(DesertColour));
    painter.drawEllipse(200, 150, 70, 50);
    painter.setBrush(QColor(ForestColour));
    painter.drawEllipse(70, 160, 90, 55);
    painter.setPen(QPen(QColor(RiverColour), 5));
    painter.drawLine(160, 95, 200, 160);
    painter.drawLine(200, 160, 250, 235);
    painter.end();
    // The name field shows the end of the path: a folder a map maker might keep scans in.
    std::filesystem::path file = folder / "scanned-maps-of-the-islands" / "island.bmp";
    std::filesystem::create_directories(file.parent_path());
    picture.save(QString::fromStdString(file.string()), "BMP");
    return file;
}

// The import dialog with the picture opened and its colours taken: a plain press for the
// water, Ctrl for the mountains, Alt for the rivers, Ctrl+Alt for the forests, and the desert
// colour typed.
void pickImportColours(Tf_nmap& dialog) {
    PictureSpots spots;
    dialog.SpeedButton1Click();
    dialog.mimMouseDown(spots.sea, Qt::NoModifier);
    dialog.mimMouseDown(spots.mountains, Qt::ControlModifier);
    dialog.mimMouseDown(spots.river, Qt::AltModifier);
    dialog.mimMouseDown(spots.forest, Qt::ControlModifier | Qt::AltModifier);
    QColor desert(DesertColour);
    dialog.Edit4->setText(
        QString::asprintf("%02X%02X%02X", desert.blue(), desert.green(), desert.red()));
}

void takeMainWindow(TMainWin& window, WindowCamera& camera, Subject city, Subject army) {
    namedControl<QListWidget>(window, "LB1")->setCurrentRow(1);
    window.showChosenBrush();
    centreOn(window, city);
    pointAt(window, city);
    camera.shoot("main-window.png", window);

    window.switchArmyMode();
    namedControl<QListWidget>(window, "UnitBox")->setCurrentRow(0);
    centreOn(window, army);
    pointAt(window, army);
    camera.shoot("main-window-armies.png", window);
    window.switchArmyMode();
    centreOn(window, city);
}

void takeCityDialogs(TMainWin& window, WindowCamera& camera, Subject city) {
    const Session& session = window.session();
    const TCityRec& first = session.Cities.at(1);
    pressOn(window, city);
    camera.shootModal("city-dialog.png", [&] { window.PlaceTown(); });

    camera.shootModal(
        "find-city.png", [&] { namedControl<QAction>(window, "N11")->trigger(); },
        [&](QWidget& widget) {
            auto& dialog = static_cast<TFindCityDlg&>(widget);
            dialog.ByName->setChecked(true);
            dialog.CtName->setText(QString::fromStdString(first.name()));
        });
    camera.shootModal(
        "city-list.png", [&] { namedControl<QAction>(window, "N12")->trigger(); },
        [&](QWidget& widget) {
            auto& list = static_cast<TListOCity&>(widget);
            list.RaceList->setCurrentRow(first.Owner - 1);
            list.RaceListClick(); // as a click on the race: choosing one lists its cities
        });
    camera.shootModal("players.png", [&] { window.choosePlayers(); });
}

void takeArmyDialogs(TMainWin& window, WindowCamera& camera, Subject city, Subject army) {
    // The insertion dialog draws a name: the same one on every run keeps the picture stable.
    window.session().Random.seed(PictureSeed);
    window.switchArmyMode();
    namedControl<QListWidget>(window, "UnitBox")->setCurrentRow(0);
    Subject free = freeLandNear(window.session(), city);
    centreOn(window, free);
    pressOn(window, free);
    camera.shootModal("army-insert.png", [&] { window.openArmyDialogForCell(); });
    centreOn(window, army);
    pressOn(window, army);
    camera.shootModal("army-edit.png", [&] { window.openArmyDialogForCell(); });
    window.switchArmyMode();
}

// The sample grown by 40 columns and 24 rows around its middle, with land in the new cells;
// closed as after "Отмена", so the sample stays as it was.
void takeResizeMapDialog(TMainWin& window, WindowCamera& camera) {
    camera.shootModal(
        "resize-map.png", [&] { namedControl<QAction>(window, "ResizeMapItem")->trigger(); },
        [&](QWidget& widget) {
            auto& dialog = static_cast<TResizeMapDlg&>(widget);
            const ScenarioState& scn = window.session().Scn;
            dialog.MapWidth->setText(QString::number(scn.MapW + 40));
            dialog.MapHeight->setText(QString::number(scn.MapH + 24));
            dialog.sizeEdited();
            dialog.NewCells->setCurrentIndex(1);
            dialog.AnchorButtons->button(4)->click();
        });
}

// A corner of the sample cut to a map smaller than the view, the pointer past its edge; taken
// back at once, so the sample stays as it was.
void takeMapEdge(TMainWin& window, WindowCamera& camera, Subject city) {
    MapResize crop;
    crop.width = 12;
    crop.height = 9;
    crop.offsetX = 1 - std::max(1, city.x - 6);
    crop.offsetY = 1 - std::max(1, city.y - 4);
    crop.dropOutside = true;
    if (!resizeMap(window.editActions(), crop).ok())
        return;
    window.ResetScrollBars();
    window.SetView(1, 1);
    window.FormPaint();
    window.scenarioChanged();
    pointAt(window, {crop.width + 3, crop.height - 2});
    camera.shoot("map-edge.png", window);
    window.undo();
    window.ResetScrollBars();
    centreOn(window, city);
}

// "Сценарий" open with "Недавние" beside it, listing the two samples.
void takeRecentMenu(TMainWin& window, WindowCamera& camera) {
    const std::filesystem::path samples = window.session().HomeDir / "Scenario";
    window.recentScenarios().remember(samples / "islands.scn");
    window.recentScenarios().remember(samples / "continent.scn");
    QMenuBar* bar = window.menuBar();
    QAction* scenarioItem = bar->actions().front();
    QMenu* scenario = scenarioItem->menu();
    auto* recent = namedControl<QMenu>(window, "RecentMenu");
    scenario->popup(bar->mapToGlobal(bar->actionGeometry(scenarioItem).bottomLeft()));
    scenario->setActiveAction(recent->menuAction());
    recent->popup(scenario->mapToGlobal(scenario->actionGeometry(recent->menuAction()).topRight()));
    recent->setActiveAction(recent->actions().front());
    camera.shootMenus("recent-menu.png", window, {scenario, recent});
    recent->hide();
    scenario->hide();
}

// "Вид" open with "Язык" beside it, the language of the start marked.
void takeLanguageMenu(TMainWin& window, WindowCamera& camera) {
    QMenuBar* bar = window.menuBar();
    auto* view = namedControl<QMenu>(window, "ViewMenu");
    auto* language = namedControl<QMenu>(window, "LanguageMenu");
    view->popup(bar->mapToGlobal(bar->actionGeometry(view->menuAction()).bottomLeft()));
    view->setActiveAction(language->menuAction());
    language->popup(view->mapToGlobal(view->actionGeometry(language->menuAction()).topRight()));
    language->setActiveAction(language->actions().back());
    camera.shootMenus("language-menu.png", window, {view, language});
    language->hide();
    view->hide();
}

} // namespace

void takeGuidePictures(TMainWin& window, ScriptedAnswers& answers, WindowCamera& camera,
                       const std::filesystem::path& scratch) {
    // A caret that never blinks is drawn the same on every run.
    QApplication::setCursorFlashTime(0);
    const Session& session = window.session();
    Subject city = firstCity(session);
    Subject army = firstArmy(session);
    takeMainWindow(window, camera, city, army);
    camera.shootModal("brush.png", [&] { namedControl<QAction>(window, "N17")->trigger(); });
    takeCityDialogs(window, camera, city);
    takeArmyDialogs(window, camera, city, army);
    camera.shootModal("settings.png", [&] { namedControl<QAction>(window, "N18")->trigger(); });
    camera.shootModal("about.png", [&] { namedControl<QAction>(window, "About1")->trigger(); });
    takeResizeMapDialog(window, camera);
    takeMapEdge(window, camera, city);

    std::filesystem::path picture = writeImportPicture(scratch);
    answers.setFileToOpen(picture);
    camera.shootModal(
        "import.png", [&] { window.importPicture(); },
        [&](QWidget& dialog) { pickImportColours(static_cast<Tf_nmap&>(dialog)); });
    std::error_code ignored;
    std::filesystem::remove_all(picture.parent_path(), ignored);
    // Last: Cancel leaves the sample scenario as it was, but the dialog is the new map's door.
    camera.shootModal("new-scenario.png", [&] { namedControl<QAction>(window, "N1")->trigger(); });

    // The big map of the largest sample, opened as a map maker opens a scenario.
    answers.setFileToOpen(window.session().HomeDir / "Scenario" / "continent.scn");
    namedControl<QAction>(window, "N2")->trigger();
    centreOn(window, {200, 170});
    camera.shootModal("big-map.png", [&] { namedControl<QAction>(window, "N15")->trigger(); });
    takeRecentMenu(window, camera);
    takeLanguageMenu(window, camera);
    // The tools take back what they did; recovery's pictures change the open scenario.
    takeToolPictures(window, camera);
    takeRecoveryPictures(window, answers, camera, scratch);
}

} // namespace terravik

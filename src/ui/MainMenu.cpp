#include "ui/MainWindow.h"
#include "ui/ShortcutTip.h"

#include <QActionGroup>
#include <QMenuBar>

namespace terravik {

// Every menu and item has a mnemonic of its own within its menu (the letter after "&"), so that
// the whole menu can be worked from the keyboard; the tooltips name the shortcuts.
void TMainWin::createMenu() {
    QMenuBar* bar = menuBar();
    auto menu = [bar](const QString& title) {
        QMenu* added = bar->addMenu(title);
        added->setToolTipsVisible(true);
        return added;
    };
    auto item = [this](QMenu* menu, const QString& text, QList<QKeySequence> shortcuts,
                       const QString& tip) {
        QAction* action = menu->addAction(text);
        action->setShortcuts(shortcuts);
        // Shortcuts belong to the window, so a Ctrl combination never reaches the brush keys.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(withShortcuts(tip, *action));
        addAction(action);
        return action;
    };

    QMenu* scenario = menu("&Сценарий");
    N1 = item(scenario, "&Создать новый", {QKeySequence("Ctrl+N")}, "Новый сценарий");
    N2 = item(scenario, "&Загрузить", {QKeySequence("Ctrl+O")}, "Открыть сценарий");
    RecentMenu = scenario->addMenu("&Недавние");
    RecentMenu->menuAction()->setToolTip("Последние открытые и сохранённые сценарии (до 10); "
                                         "цифра открывает сценарий");
    PreviousVersions =
        item(scenario, "Пре&дыдущие версии…", {QKeySequence("Ctrl+Shift+O")},
             "Версии сценариев, какими они были до сохранения; выбранная открывается как новый "
             "сценарий");
    connect(PreviousVersions, &QAction::triggered, this, &TMainWin::showPreviousVersions);
    N3 = item(scenario, "Со&хранить", {QKeySequence("Ctrl+S")}, "Сохранить сценарий");
    N16 = item(scenario, "Сохранить &как...", {}, "Сохранить сценарий под новым именем");
    ImportItem = item(scenario, "&Импорт из рисунка…", {QKeySequence("Ctrl+I")},
                      "Сделать карту из рисунка BMP");
    CheckScenario = item(scenario, "&Проверить сценарий…", {QKeySequence("Ctrl+Shift+C")},
                         "Найти ошибки сценария");
    N4 = item(scenario, "&Выход", {QKeySequence("Ctrl+Q")}, "Закрыть редактор");

    QMenu* editing = menu("&Редактирование");
    UndoItem = item(editing, "&Отменить", {QKeySequence("Ctrl+Z")}, "Отменить последнее изменение");
    RedoItem = item(editing, "&Повторить", {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")},
                    "Повторить отменённое изменение");
    editing->addSeparator();
    N5 = item(editing, "&Разнообразить", {QKeySequence("Ctrl+C")},
              "Разнообразить простые плитки карты");
    N6 = item(editing, "Р&ендеринг", {QKeySequence("Ctrl+R")},
              "Отрендерить рельеф и реки всей карты");
    N15 = item(editing, "&Карта", {QKeySequence("Ctrl+M")}, "Большая карта");
    N17 = item(editing, "Ки&сть", {QKeySequence("Ctrl+B")}, "Размер и заполнение кисти");
    N18 = item(editing, "&Установки сценария", {QKeySequence("Ctrl+U")},
               "Автор, описание и деньги сценария");
    createResizeMapItem(editing);
    createToolMenus(editing);

    VideoMenu = menu("&Видео");
    auto* modes = new QActionGroup(this);
    Video640 = VideoMenu->addAction("&640x480");
    Video800 = VideoMenu->addAction("&800x600");
    for (QAction* mode : {Video640, Video800}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    VideoMenu->addAction("--------------------");
    VideoMenu->addAction("&Быстрый скроллинг");
    // The display mode is fixed at start-up by the screen width: nothing to choose here.
    VideoMenu->setEnabled(false);

    QMenu* cities = menu("&Города");
    N11 = item(cities, "&Найти", {QKeySequence("Ctrl+F")}, "Найти город по номеру или имени");
    N12 = item(cities, "&Список", {QKeySequence("Ctrl+L")}, "Города одной расы");

    // Enabled: nothing else reaches the players dialog, the one place to rename the races and
    // mark the players.
    RacesMenu = menu("Р&асы");
    N14 = item(RacesMenu, "&Изменить названия", {}, "Названия рас и расы, участвующие в игре");

    About1 = bar->addAction("&Про...");
    connect(About1, &QAction::triggered, this, &TMainWin::showAbout);
    connect(N4, &QAction::triggered, this, &QWidget::close);
}

} // namespace terravik

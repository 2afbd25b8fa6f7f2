#include "ui/MainWindow.h"

#include <QActionGroup>
#include <QMenuBar>

namespace terravik {

void TMainWin::createMenu() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const QString& text, const QKeySequence& shortcut) {
        QAction* action = menu->addAction(text);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        // Shortcuts belong to the window, so a Ctrl combination never reaches the brush keys.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };

    QMenu* scenario = bar->addMenu("Сценарий");
    N1 = item(scenario, "Создать новый", QKeySequence("Ctrl+N"));
    N2 = item(scenario, "Загрузить", QKeySequence("Ctrl+O"));
    RecentMenu = scenario->addMenu("&Недавние");
    RecentMenu->menuAction()->setToolTip("Последние открытые и сохранённые сценарии (до 10); "
                                         "цифра открывает сценарий");
    scenario->setToolTipsVisible(true);
    PreviousVersions = item(scenario, "Пре&дыдущие версии…", QKeySequence("Ctrl+Shift+O"));
    PreviousVersions->setToolTip("Версии сценариев, какими они были до сохранения; выбранная "
                                 "открывается как новый сценарий (Ctrl+Shift+O)");
    connect(PreviousVersions, &QAction::triggered, this, &TMainWin::showPreviousVersions);
    N3 = item(scenario, "Сохранить", QKeySequence("Ctrl+S"));
    N16 = item(scenario, "Сохранить как...", {});
    CheckScenario = item(scenario, "Проверить сценарий…", QKeySequence("Ctrl+Shift+C"));
    N4 = item(scenario, "Выход", QKeySequence("Ctrl+Q"));

    QMenu* editing = bar->addMenu("Редактирование");
    UndoItem = item(editing, "Отменить", QKeySequence("Ctrl+Z"));
    RedoItem = item(editing, "Повторить", QKeySequence("Ctrl+Shift+Z"));
    RedoItem->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    editing->addSeparator();
    N5 = item(editing, "Разнообразить", QKeySequence("Ctrl+C"));
    N6 = item(editing, "Рендеринг", QKeySequence("Ctrl+R"));
    N15 = item(editing, "Карта", QKeySequence("Ctrl+M"));
    N17 = item(editing, "Кисть", QKeySequence("Ctrl+B"));
    N18 = item(editing, "Установки сценария", QKeySequence("Ctrl+U"));
    createResizeMapItem(editing);
    createToolMenus(editing);

    VideoMenu = bar->addMenu("Видео");
    auto* modes = new QActionGroup(this);
    Video640 = VideoMenu->addAction("640x480");
    Video800 = VideoMenu->addAction("800x600");
    for (QAction* mode : {Video640, Video800}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    VideoMenu->addAction("--------------------");
    VideoMenu->addAction("Быстрый скроллинг");
    // The display mode is fixed at start-up by the screen width: nothing to choose here.
    VideoMenu->setEnabled(false);

    QMenu* cities = bar->addMenu("Города");
    N11 = item(cities, "Найти", QKeySequence("Ctrl+F"));
    N12 = item(cities, "Список", QKeySequence("Ctrl+L"));

    // Enabled: nothing else reaches the players dialog, the one place to rename the races and
    // mark the players.
    RacesMenu = bar->addMenu("Расы");
    N14 = item(RacesMenu, "Изменить названия", {});

    About1 = bar->addAction("Про...");
    connect(About1, &QAction::triggered, this, &TMainWin::showAbout);
    connect(N4, &QAction::triggered, this, &QWidget::close);
}

} // namespace terravik

/*
 * Fills the window's menu bar in one pass and keeps its actions in members, so it has to run
 * before nameControls, which writes through those pointers. Two local helpers do the repeated
 * work: one opens a menu on the bar, the other makes an item and registers it with the window as
 * well. KeyPreview walks that registration to decide whether a key belongs to the menu. Most items
 * get no handler here; the earlier versions, the about box and leaving the editor are wired on the
 * spot.
 */
#include "ui/MainWindow.h"
#include "ui/ShortcutTip.h"

#include <QActionGroup>
#include <QMenuBar>

namespace terravik {

// Every menu and item has a mnemonic of its own within its menu (the letter after "&"), so that
// the whole menu can be worked from the keyboard; the tooltips name the shortcuts.
void TMainWin::createMenu() {
    QMenuBar* bar = menuBar();
    // Qt menus hide the tooltips of their actions by default, so a menu added to the bar without
    // this helper would not show its items' tips.
    auto menu = [bar](const QString& title) {
        QMenu* added = bar->addMenu(title);
        added->setToolTipsVisible(true);
        return added;
    };
    // The shortcuts are set before withShortcuts is handed the action, since the tip names them.
    // An empty list, as for N16 and N14, leaves the item without a key.
    auto item = [this](QMenu* menu, const QString& text, QList<QKeySequence> shortcuts,
                       const QString& tip) {
        QAction* action = menu->addAction(text);
        action->setShortcuts(shortcuts);
        // Shortcuts belong to the window, so a Ctrl combination never reaches the brush keys.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(withShortcuts(tip, *action));
        // The menu stays the action's owner; this puts it into window.actions() too. Without it
        // isMenuShortcut would miss Ctrl+C, and a focused edit field would keep the key for its
        // own copy.
        addAction(action);
        return action;
    };

    QMenu* scenario = menu(tr("&Сценарий"));
    N1 = item(scenario, tr("&Создать новый"), {QKeySequence("Ctrl+N")}, tr("Новый сценарий"));
    N2 = item(scenario, tr("&Загрузить"), {QKeySequence("Ctrl+O")}, tr("Открыть сценарий"));
    RecentMenu = scenario->addMenu(tr("&Недавние"));
    // A submenu appears in its parent through its menuAction, so the tip goes there and not on the
    // menu itself.
    RecentMenu->menuAction()->setToolTip(tr("Последние открытые и сохранённые сценарии (до 10); "
                                            "цифра открывает сценарий"));
    PreviousVersions =
        item(scenario, tr("Пре&дыдущие версии…"), {QKeySequence("Ctrl+Shift+O")},
             tr("Версии сценариев, какими они были до сохранения; выбранная открывается как новый "
                "сценарий"));
    connect(PreviousVersions, &QAction::triggered, this, &TMainWin::showPreviousVersions);
    N3 = item(scenario, tr("Со&хранить"), {QKeySequence("Ctrl+S")}, tr("Сохранить сценарий"));
    N16 = item(scenario, tr("Сохранить &как..."), {}, tr("Сохранить сценарий под новым именем"));
    ImportItem = item(scenario, tr("&Импорт из рисунка…"), {QKeySequence("Ctrl+I")},
                      tr("Сделать карту из рисунка BMP"));
    CheckScenario = item(scenario, tr("&Проверить сценарий…"), {QKeySequence("Ctrl+Shift+C")},
                         tr("Найти ошибки сценария"));
    N4 = item(scenario, tr("&Выход"), {QKeySequence("Ctrl+Q")}, tr("Закрыть редактор"));

    QMenu* editing = menu(tr("&Редактирование"));
    UndoItem = item(editing, tr("&Отменить"), {QKeySequence("Ctrl+Z")},
                    tr("Отменить последнее изменение"));
    // Either key triggers the item, and isMenuShortcut looks through the whole list, so both are
    // kept from an edit field.
    RedoItem =
        item(editing, tr("&Повторить"), {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")},
             tr("Повторить отменённое изменение"));
    editing->addSeparator();
    N5 = item(editing, tr("&Разнообразить"), {QKeySequence("Ctrl+C")},
              tr("Разнообразить простые плитки карты"));
    N6 = item(editing, tr("Р&ендеринг"), {QKeySequence("Ctrl+R")},
              tr("Отрендерить рельеф и реки всей карты"));
    N15 = item(editing, tr("&Карта"), {QKeySequence("Ctrl+M")}, tr("Большая карта"));
    N17 = item(editing, tr("Ки&сть"), {QKeySequence("Ctrl+B")}, tr("Размер и заполнение кисти"));
    N18 = item(editing, tr("&Установки сценария"), {QKeySequence("Ctrl+U")},
               tr("Автор, описание и деньги сценария"));
    // Both helpers run before VideoMenu is made: items they append follow N18, and a menu they
    // append to the bar comes before that one.
    createResizeMapItem(editing);
    createToolMenus(editing);

    VideoMenu = menu(tr("&Видео"));
    // An action group is exclusive by default, so checking one mode unchecks the other. Neither is
    // checked here.
    auto* modes = new QActionGroup(this);
    Video640 = VideoMenu->addAction("&640x480");
    Video800 = VideoMenu->addAction("&800x600");
    for (QAction* mode : {Video640, Video800}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    VideoMenu->addAction("--------------------");
    VideoMenu->addAction(tr("&Быстрый скроллинг"));
    // The display mode is fixed at start-up by the screen width: nothing to choose here.
    VideoMenu->setEnabled(false);

    QMenu* cities = menu(tr("&Города"));
    N11 =
        item(cities, tr("&Найти"), {QKeySequence("Ctrl+F")}, tr("Найти город по номеру или имени"));
    N12 = item(cities, tr("&Список"), {QKeySequence("Ctrl+L")}, tr("Города одной расы"));

    // Enabled: nothing else reaches the players dialog, the one place to rename the races and
    // mark the players.
    RacesMenu = menu(tr("Р&асы"));
    N14 = item(RacesMenu, tr("&Изменить названия"), {},
               tr("Названия рас и расы, участвующие в игре"));

    // An action placed straight on the bar, with no menu under it: choosing it triggers it at
    // once.
    About1 = bar->addAction(tr("&Про..."));
    connect(About1, &QAction::triggered, this, &TMainWin::showAbout);
    // Goes through close() and not quit, so closeEvent still runs and can keep the window open.
    connect(N4, &QAction::triggered, this, &QWidget::close);
}

} // namespace terravik

#include "ui/MainWindow.h"
#include "ui/ShortcutTip.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace terravik {

// The panel's controls say what they do; a button that does what a menu item does names the
// item's keys, taken from the item so that the two never disagree. The scroll bars keep the
// hints they were designed with.
void TMainWin::describeControls() {
    SpeedButton7->setToolTip(withShortcuts(tr("Сделать карту из рисунка BMP"), *ImportItem));
    SmMap->setToolTip(tr("Вся карта; щелчок или перетаскивание переносит туда вид"));
    Edit1->setToolTip(tr("Столбец клетки под указателем"));
    Edit2->setToolTip(tr("Строка клетки под указателем"));
    Edit3->setToolTip(tr("Код основы клетки под указателем"));
    Label1->setToolTip(tr("Чем рисует нажатие на карте"));
    SmIcon->setToolTip(Label1->toolTip());
    LB1->setToolTip(tr("Чем рисовать; клавиши W, L, D, F, A, C, M, R, T"));
    UnitBox->setToolTip(tr("Какое войско вставлять; клавиши 1–9, 0, ], [, P, O, I"));
    Button2->setToolTip(withShortcuts(tr("Открыть сценарий"), *N2));
    Button1->setToolTip(withShortcuts(tr("Сохранить сценарий"), *N3));
    SpeedButton6->setToolTip(withShortcuts(tr("Новый сценарий"), *N1));
    MaUn->setToolTip(tr("Переключить кисть между ландшафтом и войсками; буквы кисти выбирают "
                        "ландшафт, цифры — войска"));
    SpeedButton3->setToolTip(withShortcuts(tr("Автор, описание и деньги сценария"), *N18));
    SpeedButton1->setToolTip(withShortcuts(tr("Большая карта"), *N15));
    SpeedButton4->setToolTip(withShortcuts(tr("Закрыть редактор"), *N4));
    CTName->setToolTip(tr("Щелчок открывает этот город"));
}

} // namespace terravik

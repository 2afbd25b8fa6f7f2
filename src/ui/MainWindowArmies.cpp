/*
 * Joins the army lists and dialogs to the main window. One button swaps the terrain list and the
 * army list, and choosing an army kind sets the brush size to 1 and redraws the brush icon. For
 * the current cell, an army already standing there opens one dialog and a cell without one opens
 * the other; both paths end with the map redrawn and the change announced.
 */
#include "render/ImageLists.h"
#include "ui/ArmyEditDialog.h"
#include "ui/ArmyInsertDialog.h"
#include "ui/MainWindow.h"

#include <QListWidget>
#include <QPushButton>

namespace terravik {

namespace {

const char* const ArmiesCaption = QT_TRANSLATE_NOOP("terravik::TMainWin", "Войска");
const char* const LandscapeCaption = QT_TRANSLATE_NOOP("terravik::TMainWin", "Ландшафт");
constexpr int FirstWaterKind = 5; // kinds from here on are ships and stand on water

} // namespace

void TMainWin::createArmyDialogs() {
    UForm.makeWith([this] {
        return new TUForm(
            m_actions, m_lists, m_prompts, [this] { return UnitBox->currentRow(); },
            m_raceNamesAtStart, this);
    });
    Ued.makeWith([this] { return new TUed(m_actions, m_lists, m_prompts, UForm, this); });
    connect(MaUn, &QPushButton::clicked, this, &TMainWin::switchArmyMode);
    connect(UnitBox, &QListWidget::itemClicked, this, &TMainWin::showChosenArmyKind);
    connect(UnitBox, &QListWidget::currentRowChanged, this, &TMainWin::showChosenArmyKind);
}

void TMainWin::switchArmyMode() {
    // The mode is read back from the caption, which names the list a press leads to. With "Войска"
    // showing, toTerrain is false, so the caption becomes "Ландшафт" and UnitBox replaces LB1.
    // showBrushList must write the same words.
    bool toTerrain = MaUn->text() == tr(LandscapeCaption);
    MaUn->setText(tr(toTerrain ? ArmiesCaption : LandscapeCaption));
    UnitBox->setVisible(!toTerrain);
    LB1->setVisible(toTerrain);
}

void TMainWin::showChosenArmyKind() {
    setBrushSize("1");
    int kind = UnitBox->currentRow();
    // No row is current: the old icon stays, though the brush size is already 1.
    if (kind < 0)
        return;
    QImage& icon = SmIcon->canvas();
    // The background goes first because the kind's picture is laid over it: kind 4 gets land, kind
    // 5 water.
    m_lists.UnitImage.draw(icon, kind < FirstWaterKind ? LandBackgroundImage : WaterBackgroundImage,
                           0, 0);
    // Kinds past the fifteen unit types have no picture of their own; the pictures after
    // them are the backgrounds.
    if (kind < UnitTypeCount)
        m_lists.UnitImage.draw(icon, kind, 0, 0);
    SmIcon->update();
}

void TMainWin::openArmyDialogForCell() {
    const ViewState& view = m_session.View;
    if (m_session.Armies.ArmyAt(view.CellX, view.CellY) != 0)
        Ued->exec();
    else
        UForm->exec();
    drawxy(view.ViewX, view.ViewY);
    scenarioChanged();
}

} // namespace terravik

#pragma once

#include "core/actions/EditActions.h"
#include "core/dialogs/ResizeMapForm.h"
#include "core/flows/UserPrompts.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

namespace terravik {

// "Размер карты": the new size, where the old map goes (nine anchor buttons, or the offsets
// typed), the ground of the new cells, a small picture of the result and what would fall
// outside. "Изменить" hands the values to the model, which asks before it removes anything.
class TResizeMapDlg final : public QDialog {
    Q_OBJECT
public:
    TResizeMapDlg(EditActions& actions, UserPrompts& prompts, QWidget* parent = nullptr);

    QLineEdit* MapWidth = nullptr;
    QLineEdit* MapHeight = nullptr;
    QButtonGroup* AnchorButtons = nullptr; // ids 0..8, row by row from the top left
    QLineEdit* OffsetX = nullptr;
    QLineEdit* OffsetY = nullptr;
    QComboBox* NewCells = nullptr;
    QLabel* ResultPicture = nullptr;
    QLabel* OutsideCount = nullptr;

    // "Изменить": closes the dialog once the map is resized.
    void applyResize();
    // An anchor button pressed, a size or an offset typed: the other fields, the anchor and the
    // picture follow.
    void anchorPressed(int anchor);
    void sizeEdited();
    void offsetEdited();

private:
    void createSizeFields();
    void createAnchorButtons();
    void createResultArea();
    // The fields into the model, and the model's answer back into the fields, the anchor and
    // the picture.
    void takeFields();
    void showForm();

    EditActions& m_actions;
    UserPrompts& m_prompts;
    ResizeMapForm m_form;
};

} // namespace terravik

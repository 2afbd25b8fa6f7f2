#pragma once

#include "core/dialogs/ArmyEditForm.h"
#include "render/ImageLists.h"
#include "ui/CanvasWidget.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QToolButton;

namespace terravik {

class TUForm;

// "Редактирование войска": the armies of the current cell; changes go straight into the
// army table. The behaviour is the model's; this class copies it into the controls.
class TUed final : public QDialog {
    Q_OBJECT
public:
    // `insertion` is the insertion dialog that "Добавить" opens.
    TUed(EditActions& actions, const ImageLists& lists, UserPrompts& prompts, TUForm* insertion,
         QWidget* parent = nullptr);

    ArmyEditForm& model() { return m_model; }

    QListWidget* ulb = nullptr;
    CanvasWidget* unim = nullptr;
    QLabel* lt = nullptr;
    QLabel* moreArmies = nullptr;        // says when the cell holds more armies than listed
    QToolButton* SpeedButton3 = nullptr; // Добавить
    QToolButton* SpeedButton2 = nullptr; // Удалить
    QToolButton* SpeedButton4 = nullptr; // Назад

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    // Copies the model into the controls, or closes when the cell has no army left.
    void showModel();

    ArmyEditForm m_model;
    const ImageLists& m_lists;
};

} // namespace terravik

#pragma once

#include "core/dialogs/ArmyInsertForm.h"
#include "core/dialogs/RaceNameFile.h"
#include "render/ImageLists.h"
#include "ui/CanvasWidget.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QToolButton;

namespace terravik {

// "Вставка войска": inserts armies on the current cell, several in a row. The behaviour is
// the model's; this class copies it into the controls and back.
class TUForm final : public QDialog {
    Q_OBJECT
public:
    // `unitBoxRow` gives the main window's selected army kind at each opening.
    // Its races are the lines of race.nm given.
    TUForm(EditActions& actions, const ImageLists& lists, UserPrompts& prompts,
           std::function<int()> unitBoxRow, const RaceNameLines& raceNames,
           QWidget* parent = nullptr);

    ArmyInsertForm& model() { return m_model; }

    QListWidget* Rlistb = nullptr;
    CanvasWidget* unim = nullptr;
    QLabel* Lt = nullptr;
    QLineEdit* named = nullptr;
    QSpinBox* spl = nullptr;
    QWidget* upd1 = nullptr;
    QToolButton* upd1Up = nullptr;
    QToolButton* upd1Down = nullptr;
    QToolButton* SpeedButton1 = nullptr; // Вставить
    QToolButton* SpeedButton2 = nullptr; // Отмена

protected:
    void showEvent(QShowEvent* event) override;
    // The form sees the keys of all its controls first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void showModel();
    void insert();

    ArmyInsertForm m_model;
    const ImageLists& m_lists;
    std::function<int()> m_unitBoxRow;
};

} // namespace terravik

#pragma once

#include "core/dialogs/BrushForm.h"

#include <QDialog>
#include <optional>

class QButtonGroup;
class QLineEdit;

namespace terravik {

// "Параметры кисти": the brush size and the terrain to paint with.
class TBrus final : public QDialog {
    Q_OBJECT
public:
    TBrus(BrushForm& form, UserPrompts& prompts, QWidget* parent = nullptr);

    QLineEdit* Xsize = nullptr;
    QLineEdit* Ysize = nullptr;
    QButtonGroup* Fill = nullptr;

    // Shows the dialog; the brush-list entry that OK chose, or nothing.
    std::optional<int> run(int viewCols, int viewRows);
    void BitBtn1Click();

private:
    BrushForm& m_form;
    UserPrompts& m_prompts;
    int m_viewCols = 0;
    int m_viewRows = 0;
    std::optional<int> m_chosenEntry;
};

} // namespace terravik

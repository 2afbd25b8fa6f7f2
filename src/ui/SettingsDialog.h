#pragma once

#include "core/dialogs/ScenarioSettingsForm.h"
#include "core/flows/UserPrompts.h"
#include "core/history/EditHistory.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace terravik {

// The scenario settings: author, description and starting money.
class Tf_us final : public QDialog {
    Q_OBJECT
public:
    Tf_us(ScenarioState& scn, UserPrompts& prompts, EditHistory& history,
          QWidget* parent = nullptr);

    QLineEdit* e_autor = nullptr;
    QPlainTextEdit* m_descr = nullptr;
    QLineEdit* e_money = nullptr;

    void FormActivate();
    void SpeedButton1Click();

private:
    ScenarioState& m_scn;
    UserPrompts& m_prompts;
    EditHistory& m_history;
    ScenarioSettingsForm m_form;
};

} // namespace terravik

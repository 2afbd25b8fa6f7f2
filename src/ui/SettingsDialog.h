/*
 * Declares the settings dialog, which is filled by FormActivate() and read back by
 * SpeedButton1Click().
 */
#pragma once

#include "core/actions/EditActions.h"
#include "core/dialogs/ScenarioSettingsForm.h"
#include "core/flows/UserPrompts.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace terravik {

// The scenario settings: author, description and starting money.
class Tf_us final : public QDialog {
    Q_OBJECT
public:
    Tf_us(EditActions& actions, UserPrompts& prompts, QWidget* parent = nullptr);

    QLineEdit* e_autor = nullptr;
    QPlainTextEdit* m_descr = nullptr;
    QLineEdit* e_money = nullptr;

    void FormActivate();
    void SpeedButton1Click();

private:
    // Both are kept by reference and must outlive the dialog.
    EditActions& m_actions;
    UserPrompts& m_prompts;
    // Holds the values between loading and accepting; the widgets are copied into it only on
    // accept.
    ScenarioSettingsForm m_form;
};

} // namespace terravik

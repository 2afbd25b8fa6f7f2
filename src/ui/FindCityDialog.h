/*
 * Declares a dialog whose controls mirror a FindCityForm, which outlives each showing and carries
 * the input from one to the next.
 */
#pragma once

#include "core/dialogs/FindCityForm.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace terravik {

// The find dialog: closes with "accepted" only when the input names a city.
class TFindCityDlg final : public QDialog {
    Q_OBJECT
public:
    TFindCityDlg(Session& session, UserPrompts& prompts, QWidget* parent);

    // Values set here before the dialog is shown appear in the controls, since showing pushes the
    // form.
    FindCityForm& form() { return m_form; }

    QGroupBox* RGp1 = nullptr;
    QRadioButton* ById = nullptr;
    QRadioButton* ByName = nullptr;
    QLineEdit* Idc = nullptr;
    QLineEdit* CtName = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void push();
    void pull();

    // Held by reference, so the session and the prompts must outlive the dialog.
    Session& m_session;
    UserPrompts& m_prompts;
    FindCityForm m_form;
};

} // namespace terravik

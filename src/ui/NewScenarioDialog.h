#pragma once

#include "core/dialogs/NewScenarioForm.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QLineEdit;

namespace terravik {

// The new-scenario dialog: the size and filling of the new map. Its fields keep their
// values from one opening to the next.
class TNewscn final : public QDialog {
    Q_OBJECT
public:
    TNewscn(Session& session, UserPrompts& prompts, std::function<Status()> save,
            QWidget* parent = nullptr);

    QLineEdit* Xsize = nullptr;
    QLineEdit* Ysize = nullptr;
    QButtonGroup* Filler = nullptr;

    void CreatClick();

private:
    Session& m_session;
    UserPrompts& m_prompts;
    std::function<Status()> m_save;
    NewScenarioForm m_form;
};

} // namespace terravik

#pragma once

#include "core/dialogs/CityForm.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace terravik {

inline constexpr int CityDialogWidth = 257;
inline constexpr int CityDialogHeight = 210;

// The city dialog. It shows the form model's values and hands the clicks to it; whichever
// way it closes, its result is "rejected".
class TPTown final : public QDialog {
    Q_OBJECT
public:
    // The dialog places itself beside the current cell of the main window, its parent.
    // Its owners are the lines of race.nm given.
    TPTown(Session& session, UserPrompts& prompts, CellPainter drawiconxy,
           const RaceNameLines& raceNames, QWidget* parent);

    CityForm& form() { return m_form; }

    QLineEdit* Edit1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QComboBox* CB1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

    void Button1Click();
    void Button3Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void push();
    void pull();

    Session& m_session;
    UserPrompts& m_prompts;
    CellPainter m_drawiconxy;
    CityForm m_form;
};

} // namespace terravik

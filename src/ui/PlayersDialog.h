#pragma once

#include "core/dialogs/PlayersForm.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"
#include "render/ImageList.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace terravik {

class CityForm;
class CityListForm;

// The players dialog: the eleven races with their flags, their names and the marks of the
// races that take part.
class TchRaceform final : public QDialog {
    Q_OBJECT
public:
    TchRaceform(Session& session, UserPrompts& prompts, const ImageList& flags,
                const RaceNameLines& raceNames, CityForm& cityForm, CityListForm& cityList,
                QWidget* parent);

    PlayersForm& form() { return m_form; }
    // Shows what the form holds; the open flow calls it after changing the marks.
    void push();

    QGroupBox* GroupBox1 = nullptr;
    QTableWidget* SG1 = nullptr;
    std::array<QLabel*, RaceCount> Images{}; // Image1 .. Image11
    QLineEdit* Edit3 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls(const ImageList& flags);

    Session& m_session;
    UserPrompts& m_prompts;
    CityForm& m_cityForm;
    CityListForm& m_cityList;
    PlayersForm m_form;
};

} // namespace terravik

#pragma once

#include "core/dialogs/CityListForm.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace terravik {

// The city list: one race's cities in a grid that sorts by name or level; a click on a row
// chooses that city.
class TListOCity final : public QDialog {
    Q_OBJECT
public:
    // Its races are the lines of race.nm given.
    TListOCity(Session& session, UserPrompts& prompts, const RaceNameLines& raceNames,
               QWidget* parent);

    CityListForm& form() { return m_form; }

    QListWidget* RaceList = nullptr;
    QTableWidget* SG1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* total = nullptr;
    QLabel* totMap = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void RaceListClick();
    void SG1Click(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void pushRaces();
    void pushGrid();

    Session& m_session;
    CityListForm m_form;
};

} // namespace terravik

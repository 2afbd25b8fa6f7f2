#include "core/actions/CityActions.h"
#include "core/actions/SettingsActions.h"
#include "core/dialogs/ViewCentring.h"
#include "core/map/CellCodes.h"
#include "ui/CityDialog.h"
#include "ui/CityListWindow.h"
#include "ui/FindCityDialog.h"
#include "ui/MainWindow.h"
#include "ui/PlayersDialog.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace terravik {

namespace {

// QLabel has no click signal: the name label over a city opens the city dialog. The label lies
// over the view, so its press is taken here: passed on, it would paint the cell under the label
// and make that the current cell.
class ClickFilter final : public QObject {
public:
    ClickFilter(std::function<void()> onClick, QObject* parent)
        : QObject(parent), m_onClick(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool press = event->type() == QEvent::MouseButtonPress ||
                     event->type() == QEvent::MouseButtonDblClick;
        if ((press || event->type() == QEvent::MouseButtonRelease) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            event->accept();
            if (!press)
                m_onClick();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

void TMainWin::createCityDialogs() {
    PTown.makeWith([this] {
        return new TPTown(
            m_session, m_prompts,
            [this](int rx, int ry, std::uint16_t code) { drawiconxy(rx, ry, code); },
            m_raceNamesAtStart, this);
    });
    FindCityDlg.makeWith([this] { return new TFindCityDlg(m_session, m_prompts, this); });
    ListOCity.makeWith(
        [this] { return new TListOCity(m_session, m_prompts, m_raceNamesAtStart, this); });
    // The players dialog passes its names on to the two others' forms, so it makes them.
    chRaceform.makeWith([this] {
        return new TchRaceform(m_session, m_prompts, m_lists.fl, m_raceNamesAtStart, PTown->form(),
                               ListOCity->form(), this);
    });
    // The city dialog and the city list say when race.nm cannot be read: made at once then,
    // they say it at start, where it has always been said.
    if (!m_raceNamesAtStart) {
        PTown.make();
        ListOCity.make();
    }
    connect(N11, &QAction::triggered, this, &TMainWin::findCity);
    connect(N12, &QAction::triggered, this, &TMainWin::listCities);
    connect(N14, &QAction::triggered, this, &TMainWin::choosePlayers);
    CTName->installEventFilter(new ClickFilter([this] { openLabelledCity(); }, CTName));
}

void TMainWin::PlaceTown() {
    editCityInDialog(m_actions, [this] { PTown->exec(); });
    FormPaint();
    scenarioChanged();
}

void TMainWin::openLabelledCity() {
    CTName->hide();
    m_session.View.CellX = m_cityLabelCell.x;
    m_session.View.CellY = m_cityLabelCell.y;
    PlaceTown();
}

void TMainWin::centreViewOn(int x, int y) {
    smxor();
    ViewOrigin origin = centredViewOrigin(m_session.View, m_session.Scn, x, y);
    m_session.View.ViewX = origin.x;
    m_session.View.ViewY = origin.y;
    drawxy(origin.x, origin.y);
    smxor();
}

void TMainWin::findCity() {
    if (FindCityDlg->exec() != QDialog::Accepted)
        return;
    openCityDialogCentredOn(FindCityDlg->form().foundCell(m_session));
}

void TMainWin::listCities() {
    ListOCity->exec();
    if (!ListOCity->form().cityChosen)
        return;
    openCityDialogCentredOn(ListOCity->form().chosenCell(m_session, m_prompts));
}

void TMainWin::openCityDialogCentredOn(std::optional<MapCell> cell) {
    if (!cell)
        return;
    centreViewOn(cell->x, cell->y);
    m_session.View.CellX = cell->x;
    m_session.View.CellY = cell->y;
    PlaceTown();
}

void TMainWin::choosePlayers() {
    choosePlayersInDialog(m_actions, [this] { chRaceform->exec(); });
    scenarioChanged();
}

void TMainWin::showRaceMarks() {
    chRaceform->form().showRaceMarks(m_session.Scn);
    chRaceform->push();
}

// Only the ground codes the city dialog paints with; rivers and roads belong to the brush.
} // namespace terravik

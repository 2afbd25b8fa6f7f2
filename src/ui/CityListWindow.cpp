/*
 * Lists the cities of a chosen race and lets the user pick one. The form model holds the races,
 * the three text columns and the totals; each action here calls the form and then copies its state
 * into the widgets. Choosing a race fills the grid, the buttons above it reorder or relist it, and
 * a click on a row closes the dialog as accepted if the form takes that row. The grid never sorts
 * itself, so its row numbers stay those of the form.
 */
#include "ui/CityListWindow.h"

#include "ui/QtText.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

namespace terravik {

namespace {

// Shared by the columns and the buttons that serve as their headings, so the two stay in line: the
// buttons start at 152, 315 and 379.
constexpr int GridColumnWidths[] = {163, 64, 48};
constexpr int InitialGridRows = 10;

} // namespace

TListOCity::TListOCity(Session& session, UserPrompts& prompts, const RaceNameLines& raceNames,
                       QWidget* parent)
    : QDialog(parent), m_session(session) {
    setWindowTitle(CityListCaption);
    setFixedSize(470, 320);
    createControls();
    // A failed load is reported and the window is still built, with whatever races the form holds.
    if (Status loaded = m_form.loadRaces(raceNames); !loaded)
        prompts.showError(loaded.message());
    pushRaces();
}

void TListOCity::createControls() {
    auto* racesCaption = new QLabel(tr("Названия рас"), this);
    racesCaption->move(8, 12);
    RaceList = new QListWidget(this);
    RaceList->setGeometry(8, 32, 137, 241);

    Button1 = new QPushButton(tr("Имя"), this);
    Button1->setGeometry(152, 8, GridColumnWidths[0], 25);
    Button2 = new QPushButton(tr("Уровень"), this);
    Button2->setGeometry(152 + GridColumnWidths[0], 8, GridColumnWidths[1], 25);
    Button3 = new QPushButton("ID", this);
    Button3->setGeometry(152 + GridColumnWidths[0] + GridColumnWidths[1], 8, GridColumnWidths[2],
                         25);

    SG1 = new QTableWidget(InitialGridRows, 3, this);
    SG1->setGeometry(152, 32, 310, 241);
    SG1->horizontalHeader()->hide();
    SG1->verticalHeader()->hide();
    for (int column = 0; column < 3; ++column)
        SG1->setColumnWidth(column, GridColumnWidths[column]);
    SG1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG1->setSelectionMode(QAbstractItemView::SingleSelection);
    SG1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SG1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* totalCaption = new QLabel(tr("Всего:"), this);
    totalCaption->move(8, 288);
    total = new QLabel(this);
    total->setGeometry(56, 288, 40, 16);
    auto* mapCaption = new QLabel(tr("На карте:"), this);
    mapCaption->move(112, 288);
    totMap = new QLabel(this);
    totMap->setGeometry(176, 288, 40, 16);

    BitBtn1 = new QPushButton(tr("Закрыть"), this);
    BitBtn1->setGeometry(387, 284, 75, 25);
    // A list view lets Enter go on to the dialog after acting on it, and a default button would
    // then be pressed as well.
    for (QPushButton* button : {Button1, Button2, Button3, BitBtn1})
        button->setAutoDefault(false);

    // A race is chosen by a click, or by Enter on it; moving through the list with the arrow
    // keys chooses none.
    connect(RaceList, &QListWidget::itemClicked, this, [this] { RaceListClick(); });
    connect(RaceList, &QListWidget::itemActivated, this, [this] { RaceListClick(); });
    // This button does not sort what is shown: it lists the current race's cities again from the
    // session.
    connect(Button3, &QPushButton::clicked, this, &TListOCity::RaceListClick);
    connect(Button1, &QPushButton::clicked, this, [this] {
        m_form.sortByName(m_session);
        pushGrid();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        m_form.sortByLevel(m_session);
        pushGrid();
    });
    connect(SG1, &QTableWidget::cellClicked, this, [this](int row, int) { SG1Click(row); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TListOCity::pushRaces() {
    QStringList items;
    for (const std::string& race : m_form.races)
        items << qt(race);
    QStringList shown;
    for (int i = 0; i < RaceList->count(); ++i)
        shown << RaceList->item(i)->text();
    // Refilled only when the names differ; clearing drops the current row, so it is set again
    // below from the form.
    if (items != shown) {
        QSignalBlocker quiet(RaceList);
        RaceList->clear();
        RaceList->addItems(items);
    }
    QSignalBlocker quiet(RaceList);
    if (m_form.raceIndex >= 0)
        RaceList->setCurrentRow(m_form.raceIndex);
    else
        // Set through the view, so that the focus the list gets as the window opens does not
        // make the first race current.
        RaceList->setCurrentIndex(QModelIndex());
}

void TListOCity::pushGrid() {
    int rows = m_form.gridRowCount();
    // The table owns its items: this deletes the old ones, and setItem hands it the new.
    SG1->clearContents();
    SG1->setRowCount(rows);
    const std::vector<std::string>* columns[] = {&m_form.nameColumn, &m_form.levelColumn,
                                                 &m_form.numberColumn};
    for (int column = 0; column < 3; ++column) {
        const std::vector<std::string>& texts = *columns[column];
        for (int row = 0; row < rows; ++row) {
            // A column may hold fewer texts than the grid has rows: with 10 rows and 3 names, rows
            // 3 to 9 get empty cells.
            QString text = row < int(texts.size()) ? qt(texts[std::size_t(row)]) : QString();
            SG1->setItem(row, column, new QTableWidgetItem(text));
        }
    }
    total->setText(qt(m_form.raceTotal));
    totMap->setText(qt(m_form.mapTotal));
}

void TListOCity::RaceListClick() {
    // currentRow is -1 when no race is current, and the form receives that as it is.
    m_form.raceIndex = RaceList->currentRow();
    m_form.listRaceCities(m_session);
    pushGrid();
}

void TListOCity::SG1Click(int row) {
    // A row that the form refuses leaves the window open.
    if (m_form.chooseRow(row))
        accept();
}

void TListOCity::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a showing asked for by the program reads the session again; a window restored by the
    // system keeps its list.
    if (event->spontaneous())
        return;
    m_form.activate(m_session);
    pushRaces();
    // With no race chosen the grid is left alone, so the map total, which pushGrid would have set,
    // is written separately below.
    if (m_form.raceIndex >= 0)
        pushGrid();
    totMap->setText(qt(m_form.mapTotal));
}

} // namespace terravik

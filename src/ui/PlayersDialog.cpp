/*
 * Shows the races in a grid beside their flags and lets the user edit them through a form object
 * that holds the real state. Each handler follows the same round: pass the widgets' input to the
 * form where it is needed, let the form act, then call push to show the result. Since push
 * overwrites both the grid and the edit field, typing that must survive has to be copied into the
 * form first.
 */
#include "ui/PlayersDialog.h"

#include "ui/ButtonFace.h"
#include "ui/QtText.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>

namespace terravik {

namespace {

constexpr int GridColumnWidths[] = {93, 192, 31};
constexpr int GridRowHeight = 23;
constexpr int GridLeft = 8;
constexpr int GridTop = 20;
constexpr QSize FlagPictureSize(65, 24);

// The flag drawn at its own size, then stretched over the row's picture.
QPixmap stretchedFlag(const ImageList& flags, int race) {
    // The image starts filled with the button face colour, so whatever the flag's drawing leaves
    // untouched blends with the dialog.
    QImage flag(flags.width(), flags.height(), QImage::Format_RGB32);
    flag.fill(buttonFaceColour());
    flags.draw(flag, race, 0, 0);
    return QPixmap::fromImage(
        flag.scaled(FlagPictureSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// The picture button's arrow: the typed name goes into the grid.
QIcon intoGridIcon() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    painter.drawPolygon(QPolygon({QPoint(8, 2), QPoint(14, 8), QPoint(8, 14)}));
    painter.drawRect(2, 6, 7, 4);
    return QIcon(picture);
}

} // namespace

TchRaceform::TchRaceform(Session& session, UserPrompts& prompts, const ImageList& flags,
                         const RaceNameLines& raceNames, CityForm& cityForm, CityListForm& cityList,
                         QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts), m_cityForm(cityForm),
      m_cityList(cityList) {
    setWindowTitle(PlayersCaption);
    // The controls must exist before push, which writes into the grid's items and the edit field.
    createControls(flags);
    m_form.load(m_session, raceNames);
    push();
}

void TchRaceform::createControls(const ImageList& flags) {
    // The sizes build on each other: the grid is 93 + 192 + 31 + 4 = 320 wide, so the group is 8 +
    // 320 + 8 + 65 + 8 = 409 wide. Each row takes its height plus one pixel for the grid line, 24
    // in all.
    int gridWidth = GridColumnWidths[0] + GridColumnWidths[1] + GridColumnWidths[2] + 4;
    int gridHeight = (GridRowHeight + 1) * RaceCount + 1;
    int groupWidth = GridLeft + gridWidth + 8 + FlagPictureSize.width() + 8;
    int groupHeight = GridTop + gridHeight + 48;
    setFixedSize(groupWidth + 16, groupHeight + 16);

    GroupBox1 = new QGroupBox(qt(interfaceText("core", PlayersGroupCaption)), this);
    GroupBox1->setGeometry(8, 8, groupWidth, groupHeight);

    SG1 = new QTableWidget(RaceCount, 3, GroupBox1);
    SG1->setGeometry(GridLeft, GridTop, gridWidth, gridHeight);
    SG1->horizontalHeader()->hide();
    SG1->verticalHeader()->hide();
    // Set before the row heights, as a header does not let a section go below its minimum, and the
    // style's own may be larger than 23.
    SG1->verticalHeader()->setMinimumSectionSize(GridRowHeight);
    for (int column = 0; column < 3; ++column)
        SG1->setColumnWidth(column, GridColumnWidths[column]);
    for (int row = 0; row < RaceCount; ++row)
        SG1->setRowHeight(row, GridRowHeight);
    SG1->setShowGrid(true);
    SG1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG1->setSelectionMode(QAbstractItemView::SingleSelection);
    SG1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A new table has no items and item() would return null; push relies on every cell having one.
    for (int row = 0; row < RaceCount; ++row)
        for (int column = 0; column < 3; ++column)
            SG1->setItem(row, column, new QTableWidgetItem);

    int imageLeft = GridLeft + gridWidth + 8;
    for (int race = 0; race < RaceCount; ++race) {
        QLabel* image = new QLabel(GroupBox1);
        // Follows the grid's 24-pixel row step so that each flag stands beside its race: race 2 is
        // at 20 + 1 + 48 = 69.
        image->setGeometry(imageLeft, GridTop + 1 + race * (GridRowHeight + 1),
                           FlagPictureSize.width(), FlagPictureSize.height());
        image->setPixmap(stretchedFlag(flags, race));
        Images[std::size_t(race)] = image;
    }

    int bottom = GridTop + gridHeight + 12;
    Edit3 = new QLineEdit(GroupBox1);
    Edit3->setGeometry(GridLeft + GridColumnWidths[0] + 1, bottom, GridColumnWidths[1], 21);
    SpeedButton2 = new QToolButton(GroupBox1);
    SpeedButton2->setGeometry(GridLeft + GridColumnWidths[0] + GridColumnWidths[1] + 4, bottom - 2,
                              25, 25);
    SpeedButton2->setIcon(intoGridIcon());
    BitBtn1 = new QPushButton("OK", GroupBox1);
    BitBtn1->setGeometry(imageLeft - 6, bottom - 2, 75, 25);
    BitBtn2 = new QPushButton(tr("Отмена"), GroupBox1);
    BitBtn2->setGeometry(GridLeft, bottom - 2, 75, 25);
    // Push buttons in a dialog are auto-default, so Enter in the edit field would otherwise press
    // one of them.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    connect(SG1, &QTableWidget::cellClicked, this, [this](int row, int column) {
        m_form.typedName = utf8(Edit3->text());
        m_form.clickCell(m_session, row, column);
        push();
        Edit3->setFocus();
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        m_form.typedName = utf8(Edit3->text());
        // currentRow is -1 while no cell is current; the form then keeps the row it had.
        if (SG1->currentRow() >= 0)
            m_form.selectedRow = SG1->currentRow();
        m_form.putTypedName();
        push();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        m_form.typedName = utf8(Edit3->text());
        // Unlike cancel, this returns nothing that could hold the dialog open: it closes after
        // every OK.
        m_form.accept(m_session, m_prompts, m_cityForm, m_cityList);
        push();
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        // The form decides whether the dialog may close. The edit field is not read here, so push
        // replaces its text with the form's.
        bool closes = m_form.cancel(m_session, m_prompts);
        push();
        if (closes)
            reject();
    });
}

void TchRaceform::push() {
    for (int row = 0; row < RaceCount; ++row)
        for (int column = 0; column < 3; ++column)
            SG1->item(row, column)->setText(qt(m_form.rows[std::size_t(row)][std::size_t(column)]));
    Edit3->setText(qt(m_form.typedName));
}

void TchRaceform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; reloading the marks then would drop changes made in this opening.
    if (event->spontaneous())
        return;
    // The marks of the last opening may no longer be the document's: an OK taken back by an
    // undo would otherwise come back with the next OK.
    m_form.typedName = utf8(Edit3->text());
    m_form.showRaceMarks(m_session.Scn);
    push();
    Edit3->setFocus();
}

} // namespace terravik

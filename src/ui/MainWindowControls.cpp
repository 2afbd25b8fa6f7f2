/*
 * Creates the main window's widgets and places them for the current layout. createControls must
 * come first, since it makes the drawing surface that the other widgets sit on, and it calls
 * createPanel for the scrolling block of fields, lists and buttons. Positions inside the panel are
 * fixed, while the minimap, scroll bars and the panel itself are moved by placeControls each time
 * a layout is applied. The terrain and army lists share one spot, and only one of them is meant to
 * be seen at a time.
 */
#include "core/map/CellCodes.h"
#include "ui/AppIcon.h"
#include "ui/ButtonFace.h"
#include "ui/Controls.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/ViewStatusBar.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace terravik {

namespace {

QLineEdit* readOut(QWidget* parent, QRect place) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(place);
    return edit;
}

} // namespace

void TMainWin::createControls() {
    Surface = new CanvasWidget(QSize(MainWindowWidth, MainWindowHeight), buttonFaceColour(), this);
    Surface->setMouseTracking(true);
    Surface->followLayoutSize();
    setCentralWidget(Surface);

    // The size is settled here for good as far as the layout goes: placeControls only moves the
    // minimap.
    SmMap = new CanvasWidget(QSize(200, 200), buttonFaceColour(), Surface);
    SpeedButton7 = speedButton(tr("Экспорт"), Surface, QRect(), true); // placed by the layout
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { importPicture(); });

    SB1 = new QScrollBar(Qt::Horizontal, Surface);
    SB1->setToolTip(tr("Скрол-бар собственно (лево-право)"));
    SB2 = new QScrollBar(Qt::Vertical, Surface);
    SB2->setToolTip(tr("Скролл-бар собственно (вверх-вниз)"));
    // A click in the trough moves the view by one unit, as an arrow does.
    for (QScrollBar* bar : {SB1, SB2}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }

    CTName = new QLabel("CTName", Surface);
    CTName->hide();

    pr = new QFrame(Surface);
    pr->setFrameShape(QFrame::Panel);
    pr->setAutoFillBackground(true);
    auto* renderingText = new QLabel(tr("Идет рендеринг карты...."), pr);
    renderingText->setAlignment(Qt::AlignCenter);
    // The frame and its text have the same size, so the centred text fills the frame; change both
    // together.
    pr->setGeometry(150, 200, 260, 41);
    renderingText->setGeometry(0, 0, 260, 41);
    pr->hide();

    Pb = new QProgressBar(Surface);
    Pb->setRange(0, 100);
    // A starting place only: placeControls puts the bar over the horizontal scroll bar.
    Pb->setGeometry(10, 482, 551, 16);
    Pb->hide();

    createPanel();
    ViewStatus = new ViewStatusBar(this);
    setStatusBar(ViewStatus);
    // The session already has a zoom by now, so the new status bar is given it at once.
    ViewStatus->showZoom(m_session.View.ZoomPercent);
}

void TMainWin::createPanel() {
    // The panel at its design size; in a window too short for it, it scrolls (placeControls).
    Panel1 = new QScrollArea(Surface);
    Panel1->setFrameShape(QFrame::NoFrame);
    // Width that does not fit is cut off and cannot be scrolled to.
    Panel1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Panel1->setGeometry(584, 232, PanelSize.width, PanelSize.height);
    PanelContents = new QWidget;
    PanelContents->resize(PanelSize.width, PanelSize.height);
    // The scroll area takes ownership of the contents, which is why they are made without a
    // parent.
    Panel1->setWidget(PanelContents);
    // Both see-through, so the panel shows the window's face as it always has.
    Panel1->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns background filling on for the widget it is given.
    PanelContents->setAutoFillBackground(false);
    QWidget* panel = PanelContents;

    Edit1 = readOut(panel, QRect(8, 4, 65, 21));
    Edit2 = readOut(panel, QRect(120, 4, 65, 21));
    Edit3 = readOut(panel, QRect(128, 44, 49, 21));

    Label1 = new QLabel(tr("Кисть - "), panel);
    // A copy of the label's font is changed and set back before adjustSize, so that the label is
    // measured with the wider bold letters.
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->move(8, 56);
    Label1->adjustSize();

    SmIcon = new CanvasWidget(QSize(29, 29), buttonFaceColour(), panel);
    SmIcon->move(72, 48);

    LB1 = new QListWidget(panel);
    LB1->setGeometry(0, 88, 105, 177);
    for (std::string_view text : BrushEntryTexts)
        LB1->addItem(qt(interfaceText("core", text.data())));
    // Lies exactly over LB1 and starts hidden, in step with the "Войска" caption given to MaUn
    // below.
    UnitBox = new QListWidget(panel);
    UnitBox->setGeometry(0, 88, 105, 177);
    UnitBox->hide();

    Button2 = pushButton(tr("Загрузить"), panel, QRect(112, 88, 81, 25));
    Button1 = pushButton(tr("Сохранить"), panel, QRect(112, 112, 81, 25));
    SpeedButton6 = speedButton(tr("Новый"), panel, QRect(112, 136, 81, 25), true);
    // switchArmyMode compares this caption to tell which list is showing; a caption other than the
    // translated "Ландшафт" means the terrain list.
    MaUn = pushButton(tr("Войска"), panel, QRect(112, 160, 81, 25));
    SpeedButton3 = speedButton(tr("Установки"), panel, QRect(112, 184, 81, 25), true);
    SpeedButton1 = speedButton(tr("Карта     "), panel, QRect(112, 208, 81, 25), true);
    SpeedButton1->setIcon(bigMapIcon());
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton4 = speedButton(tr("Выход"), panel, QRect(112, 232, 81, 25), true);
    connect(SpeedButton4, &QToolButton::clicked, this, &QWidget::close);
    // Reacts to the mouse only: setting the row from code sends no itemClicked, so FormKeyPress
    // calls showChosenBrush itself.
    connect(LB1, &QListWidget::itemClicked, this, [this] { showChosenBrush(); });
}

void TMainWin::placeForDisplayMode() {
    placeControls(m_session.View.layout());
    // The two items mirror one mode, so exactly one of them ends up checked.
    bool wide = m_session.View.Mode == DisplayMode::Mode800x600;
    Video800->setChecked(wide);
    Video640->setChecked(!wide);
}

void TMainWin::placeControls(const ViewLayout& layout) {
    auto place = [](QWidget* widget, const PixelRect& rect) {
        widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
    };
    SmMap->move(layout.minimap.left, layout.minimap.top);
    place(SpeedButton7, layout.exportButton);
    // Cut to the window's foot, the panel scrolls, its bar over the empty strip right of the
    // buttons.
    int shownHeight = std::min(PanelSize.height, Surface->height() - layout.panelTop);
    // A panel 270 high starting at 232 on a surface 460 high has 228 left, so it is shown 228 high
    // and takes the width that leaves room for its scroll bar. With 270 or more left it keeps its
    // design size.
    int width = shownHeight < PanelSize.height ? PanelScrolledWidth : PanelSize.width;
    width = std::min(width, Surface->width() - layout.panelLeft);
    // On a surface smaller than the panel's corner both differences fall to zero or below; the
    // floor of 1 keeps the rectangle valid.
    Panel1->setGeometry(layout.panelLeft, layout.panelTop, std::max(width, 1),
                        std::max(shownHeight, 1));
    place(SB1, layout.horizontalBar);
    place(SB2, layout.verticalBar);
    // Diversify's progress shows where the horizontal bar is.
    place(Pb, layout.horizontalBar);
}

} // namespace terravik

/*
 * Opens a picture, lets the user pick a colour for each terrain row and hands the pixels to the
 * form, which makes the map. Opening stores the picture and its path and shows an opaque copy in
 * mim. A press on that copy picks a colour, which the form assigns to a row, and the row's swatch
 * and field are then brought up to date. Text typed in a field goes straight to the form, so the
 * import reads the rows from there and not from the controls.
 */
#include "ui/ImportDialog.h"

#include "render/ImportPixels.h"
#include "render/PictureFile.h"
#include "ui/ButtonFace.h"
#include "ui/CanvasWidget.h"
#include "ui/PictureArea.h"
#include "ui/QtText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace terravik {

namespace {

const QSize PictureAreaSize(385, 377);
const QSize SwatchSize(25, 21);
constexpr int RowsLeft = 404;
constexpr int RowsTop = 12;
constexpr int RowPitch = 34;

// Red sits in the lowest byte and blue in the third: 0x204080 gives red 128, green 64 and blue 32.
QColor swatchColour(ColourValue colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

// The filter is a chain of name and pattern pairs split by "|", with the patterns of one pair
// joined by ";". The patterns arrive split by spaces, so "*.bmp *.png" would become "*.bmp;*.png".
// A free function has no tr(), hence the dialog's translation context is named in full.
std::string importFileFilter() {
    return utf8(QCoreApplication::translate("terravik::Tf_nmap", "Рисунки")) + "|" +
           utf8(importPicturePatterns().replace(' ', ';')) + "|BMP Files|*.bmp";
}

// Takes ownership of the import window, while the actions and the prompts are only referenced and
// must outlive the dialog.
Tf_nmap::Tf_nmap(EditActions& actions, UserPrompts& prompts, std::unique_ptr<ImportWindow> window,
                 QWidget* parent)
    : QDialog(parent), m_actions(actions), m_prompts(prompts), m_window(std::move(window)) {
    setWindowTitle(tr(ImportDialogCaption));
    setFixedSize(600, 400);

    mim = new PictureArea(PictureAreaSize, this);
    mim->move(8, 8);
    mim->viewport()->setCursor(Qt::CrossCursor);
    connect(mim, &PictureArea::pressed, this, &Tf_nmap::mimMouseDown);
    createRows();
    createZoomRow();

    fname = new QLineEdit(this);
    fname->setReadOnly(true);
    fname->setGeometry(RowsLeft, 220, 150, 21);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(RowsLeft + 156, 218, 25, 25);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tf_nmap::SpeedButton1Click);
    SpeedButton5 = new QPushButton(tr("Импортировать"), this);
    SpeedButton5->setGeometry(RowsLeft, 360, 181, 29);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tf_nmap::SpeedButton5Click);
}

Tf_nmap::~Tf_nmap() = default;

void Tf_nmap::createRows() {
    // Addresses of the named members, so that one loop can create the controls and store them. The
    // order must match ImportRow, the form's fields and the arrays in swatch() and field(), or a
    // colour would land in another terrain's row.
    std::array<CanvasWidget**, ImportRowCount> swatches = {&im1, &im2, &im3, &Image1, &im5};
    std::array<QLineEdit**, ImportRowCount> fields = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    for (int i = 0; i < ImportRowCount; ++i) {
        // Rows are 34 pixels apart: row 2 starts at 12 + 2 * 34 = 80.
        int top = RowsTop + i * RowPitch;
        auto* label = new QLabel(qt(interfaceText("core", ImportRowLabels[std::size_t(i)])), this);
        label->setGeometry(RowsLeft, top + 2, 60, 17);
        // A sunken frame, so that a swatch still blank can be told from the dialog.
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Two pixels larger than the swatch each way, 27 by 23, which leaves a border of one pixel
        // around it at (1, 1).
        frame->setGeometry(RowsLeft + 63, top - 1, SwatchSize.width() + 2, SwatchSize.height() + 2);
        auto* swatch = new CanvasWidget(SwatchSize, buttonFaceColour(), frame);
        swatch->move(1, 1);
        auto* edit = new QLineEdit(qt(m_form.fields[std::size_t(i)]), this);
        edit->setGeometry(RowsLeft + 96, top, 85, 21);
        // Connected after the initial text is set, so filling the field from the form does not
        // write back to it. From here on typed and programmatic changes both reach the form.
        connect(edit, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { m_form.fields[std::size_t(i)] = utf8(text); });
        *swatches[std::size_t(i)] = swatch;
        *fields[std::size_t(i)] = edit;
    }
}

// The picture's zoom takes the map view's steps and keys.
void Tf_nmap::createZoomRow() {
    constexpr int top = 256;
    auto* caption = new QLabel(tr("Масштаб:"), this);
    caption->setGeometry(RowsLeft, top + 4, 60, 17);
    PictureZoomOut = new QToolButton(this);
    PictureZoomOut->setText("−");
    PictureZoomOut->setGeometry(RowsLeft + 63, top, 25, 25);
    PictureZoomOut->setToolTip(tr("Уменьшить рисунок (Ctrl+−, Ctrl и колесо мыши)"));
    PictureZoom = new QLabel(this);
    PictureZoom->setAlignment(Qt::AlignCenter);
    PictureZoom->setGeometry(RowsLeft + 90, top + 4, 54, 17);
    PictureZoomIn = new QToolButton(this);
    PictureZoomIn->setText("+");
    PictureZoomIn->setGeometry(RowsLeft + 146, top, 25, 25);
    PictureZoomIn->setToolTip(tr("Увеличить рисунок (Ctrl+=, Ctrl и колесо мыши)"));
    // Only "%1" is replaced and the last percent sign stays: 150 reads "150 %".
    auto showZoom = [this](int percent) { PictureZoom->setText(QString("%1 %").arg(percent)); };
    // The signal reports changes only, so the starting zoom has to be shown by hand.
    showZoom(mim->zoom());
    connect(mim, &PictureArea::zoomChanged, this, showZoom);
    connect(PictureZoomOut, &QToolButton::clicked, mim, &PictureArea::zoomOut);
    connect(PictureZoomIn, &QToolButton::clicked, mim, &PictureArea::zoomIn);

    auto shortcut = [this](std::initializer_list<const char*> keys, void (PictureArea::*zoom)()) {
        auto* action = new QAction(this);
        QList<QKeySequence> sequences;
        for (const char* key : keys)
            sequences << QKeySequence(key);
        // One action answers to all the keys given, so "Ctrl+=" and "Ctrl++" both zoom in.
        action->setShortcuts(sequences);
        connect(action, &QAction::triggered, mim, zoom);
        // Added to the dialog itself, the shortcut works whichever of its controls has the focus.
        addAction(action);
    };
    shortcut({"Ctrl+=", "Ctrl++"}, &PictureArea::zoomIn);
    shortcut({"Ctrl+-"}, &PictureArea::zoomOut);
    shortcut({"Ctrl+0"}, &PictureArea::zoomReset);
}

// Same order as in createRows; valid only once that has run.
CanvasWidget* Tf_nmap::swatch(ImportRow row) const {
    return std::array{im1, im2, im3, Image1, im5}[std::size_t(row)];
}

QLineEdit* Tf_nmap::field(ImportRow row) const {
    return std::array{Edit1, Edit2, Edit3, Edit4, Edit5}[std::size_t(row)];
}

void Tf_nmap::SpeedButton1Click() {
    auto chosen = m_prompts.chooseFileToOpen({"", importFileFilter(), {}});
    if (!chosen)
        return;
    auto picture = readImportPicture(*chosen);
    // A cancelled choice or an unreadable file returns before anything is stored, so the earlier
    // picture, its path and its name on screen stay together.
    if (!picture) {
        m_prompts.showError(picture.message());
        return;
    }
    fname->setText(qt(chosen->string()));
    m_pictureFile = *chosen;
    m_importPicture = *picture;
    // RGB32 ignores the alpha byte copied below, so a transparent pixel shows its stored colour
    // and does not blend with the background. The copy moves four bytes per pixel and therefore
    // relies on the source being 32-bit too.
    QImage shown(picture->size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    for (int y = 0; y < picture->height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(picture->constScanLine(y)), picture->width(),
                    reinterpret_cast<QRgb*>(shown.scanLine(y)));
    mim->setPicture(shown);
}

void Tf_nmap::mimMouseDown(QPoint at, Qt::KeyboardModifiers modifiers) {
    // A press beside the picture picks nothing; an empty picture contains no point, so a press on
    // it ends here as well.
    if (!mim->picture().rect().contains(at))
        return;
    ColourValue colour = colourAt(mim->picture(), at.x(), at.y());
    // The form chooses the row from the colour and the held Ctrl and Alt, and returns it so that
    // only that row is redrawn.
    ImportRow row = m_form.pickColour(colour, modifiers.testFlag(Qt::ControlModifier),
                                      modifiers.testFlag(Qt::AltModifier));
    swatch(row)->canvas().fill(swatchColour(colour));
    swatch(row)->update();
    // Setting the text fires textChanged, which stores the same text in the form again and changes
    // nothing.
    field(row)->setText(qt(m_form.field(row)));
}

void Tf_nmap::SpeedButton5Click() {
    std::optional<PicturePixels> pixels;
    // The pixels come from the picture shown, the one the colours were picked from, so they match
    // the rows. With no picture opened the form gets an empty value and decides what to answer.
    if (m_importPicture)
        pixels = picturePixels(mim->picture(), m_pictureFile);
    // On failure the dialog stays open with its rows and picture, ready for another try.
    if (Status imported = m_form.importPicture(m_actions, pixels, *m_window); !imported) {
        m_prompts.showError(imported.message());
        return;
    }
    accept();
}

} // namespace terravik

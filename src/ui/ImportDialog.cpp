#include "ui/ImportDialog.h"

#include "render/ImportPixels.h"
#include "render/PictureFile.h"
#include "ui/ButtonFace.h"
#include "ui/CanvasWidget.h"
#include "ui/PictureArea.h"
#include "ui/QtText.h"

#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

namespace terravik {

namespace {

const QSize PictureAreaSize(385, 377);
const QSize SwatchSize(25, 21);
constexpr int RowsLeft = 404;
constexpr int RowsTop = 12;
constexpr int RowPitch = 34;

QColor swatchColour(ColourValue colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

std::string importFileFilter() {
    return "Рисунки|" + utf8(importPicturePatterns().replace(' ', ';')) + "|BMP Files|*.bmp";
}

Tf_nmap::Tf_nmap(EditActions& actions, UserPrompts& prompts, std::unique_ptr<ImportWindow> window,
                 QWidget* parent)
    : QDialog(parent), m_actions(actions), m_prompts(prompts), m_window(std::move(window)) {
    setWindowTitle(ImportDialogCaption);
    setFixedSize(600, 400);

    mim = new PictureArea(PictureAreaSize, this);
    mim->move(8, 8);
    mim->setCursor(Qt::CrossCursor);
    connect(mim, &PictureArea::pressed, this, &Tf_nmap::mimMouseDown);
    createRows();

    fname = new QLineEdit(this);
    fname->setReadOnly(true);
    fname->setGeometry(RowsLeft, 220, 150, 21);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(RowsLeft + 156, 218, 25, 25);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tf_nmap::SpeedButton1Click);
    SpeedButton5 = new QPushButton("Импортировать", this);
    SpeedButton5->setGeometry(RowsLeft, 360, 181, 29);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tf_nmap::SpeedButton5Click);
}

Tf_nmap::~Tf_nmap() = default;

void Tf_nmap::createRows() {
    std::array<CanvasWidget**, ImportRowCount> swatches = {&im1, &im2, &im3, &Image1, &im5};
    std::array<QLineEdit**, ImportRowCount> fields = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    for (int i = 0; i < ImportRowCount; ++i) {
        int top = RowsTop + i * RowPitch;
        auto* label = new QLabel(ImportRowLabels[std::size_t(i)], this);
        label->setGeometry(RowsLeft, top + 2, 60, 17);
        // A sunken frame, so that a swatch still blank can be told from the dialog.
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setGeometry(RowsLeft + 63, top - 1, SwatchSize.width() + 2, SwatchSize.height() + 2);
        auto* swatch = new CanvasWidget(SwatchSize, buttonFaceColour(), frame);
        swatch->move(1, 1);
        auto* edit = new QLineEdit(qt(m_form.fields[std::size_t(i)]), this);
        edit->setGeometry(RowsLeft + 96, top, 85, 21);
        connect(edit, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { m_form.fields[std::size_t(i)] = utf8(text); });
        *swatches[std::size_t(i)] = swatch;
        *fields[std::size_t(i)] = edit;
    }
}

CanvasWidget* Tf_nmap::swatch(ImportRow row) const {
    return std::array{im1, im2, im3, Image1, im5}[std::size_t(row)];
}

QLineEdit* Tf_nmap::field(ImportRow row) const {
    return std::array{Edit1, Edit2, Edit3, Edit4, Edit5}[std::size_t(row)];
}

void Tf_nmap::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Nested file dialogs and message boxes do not hide this one, so this runs once an opening.
    if (!event->spontaneous())
        FormActivate();
}

void Tf_nmap::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormDeactivate();
}

void Tf_nmap::FormActivate() {
    m_importPicture.reset();
}

void Tf_nmap::FormDeactivate() {
    m_importPicture.reset();
}

void Tf_nmap::SpeedButton1Click() {
    auto chosen = m_prompts.chooseFileToOpen({"", importFileFilter(), {}});
    if (!chosen)
        return;
    auto picture = readImportPicture(*chosen);
    if (!picture) {
        m_prompts.showError(picture.message());
        return;
    }
    fname->setText(qt(chosen->string()));
    m_pictureFile = *chosen;
    m_importPicture = *picture;
    QImage& shown = mim->picture();
    shown = QImage(picture->size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    for (int y = 0; y < picture->height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(picture->constScanLine(y)), picture->width(),
                    reinterpret_cast<QRgb*>(shown.scanLine(y)));
    mim->update();
}

void Tf_nmap::mimMouseDown(QPoint at, Qt::KeyboardModifiers modifiers) {
    // A press on the background around a small picture has no colour to take.
    if (!mim->picture().rect().contains(at))
        return;
    ColourValue colour = colourAt(mim->picture(), at.x(), at.y());
    ImportRow row = m_form.pickColour(colour, modifiers.testFlag(Qt::ControlModifier),
                                      modifiers.testFlag(Qt::AltModifier));
    swatch(row)->canvas().fill(swatchColour(colour));
    swatch(row)->update();
    field(row)->setText(qt(m_form.field(row)));
}

void Tf_nmap::SpeedButton5Click() {
    std::optional<PicturePixels> pixels;
    if (m_importPicture)
        pixels = picturePixels(mim->picture(), m_pictureFile);
    if (Status imported = m_form.importPicture(m_actions, pixels, *m_window); !imported) {
        m_prompts.showError(imported.message());
        return;
    }
    accept();
}

} // namespace terravik

/*
 * Lets the user set a new map size and the old map's place in it, with a live picture of the
 * result. The form holds the values and works out what follows from them, while the widgets only
 * mirror it. Every edit takes the same path: the fields go into the form, the form reacts to what
 * was changed, and showForm() writes its state back. The map itself is left alone until
 * applyResize() has the form accept the values.
 */
#include "ui/ResizeMapDialog.h"

#include "core/dialogs/NewScenarioForm.h"
#include "ui/Controls.h"
#include "ui/PreviewImage.h"
#include "ui/QtText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace terravik {

namespace {

// The picture's room: half the largest map.
constexpr PreviewSize PictureBox{GridColumns / 2, GridRows / 2};
// Left edge of the result column; the dialog's width and the two buttons are placed from it.
constexpr int PictureLeft = 250;

constexpr const char* AnchorArrows[AnchorCount] = {"↖", "↑", "↗", "←", "•", "→", "↙", "↓", "↘"};
constexpr const char* AnchorPlaces[AnchorCount] = {
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта в левый верхний угол"),
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта к верхнему краю"),
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта в правый верхний угол"),
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта к левому краю"),
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта в середину"),
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта к правому краю"),
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта в левый нижний угол"),
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта к нижнему краю"),
    QT_TRANSLATE_NOOP("terravik::TResizeMapDlg", "Прежняя карта в правый нижний угол")};

// An offset of up to four characters: a sign, three digits, blanks around them.
QLineEdit* offsetField(QWidget* parent, QRect place) {
    auto* field = new QLineEdit(parent);
    // The pattern also lets through an empty field and a lone "-", so that a number can be typed
    // from its start. The form can therefore receive text that is not a number.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(" *-?[0-9]{0,3} *"), field));
    // Six characters hold a sign, three digits and a blank on either side, as in " -120 ".
    field->setMaxLength(6);
    field->setGeometry(place);
    return field;
}

} // namespace

// The form takes its starting values from the session's scenario here. showForm() comes last
// because it writes to the widgets that the create methods make.
TResizeMapDlg::TResizeMapDlg(EditActions& actions, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_actions(actions), m_prompts(prompts), m_form(actions.session().Scn) {
    setWindowTitle(qt(interfaceText("core", ResizeMapTitle)));
    setFixedSize(PictureLeft + PictureBox.width + 12, 286);
    createSizeFields();
    createAnchorButtons();
    createResultArea();

    auto* apply = pushButton(tr("Изменить"), this, QRect(PictureLeft + 30, 252, 81, 25));
    apply->setDefault(true);
    auto* cancel = pushButton(tr("Отмена"), this, QRect(PictureLeft + 120, 252, 81, 25));
    connect(apply, &QPushButton::clicked, this, &TResizeMapDlg::applyResize);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showForm();
}

void TResizeMapDlg::createSizeFields() {
    const ScenarioState& scn = m_actions.session().Scn;
    label(tr("Сейчас: %1 × %2").arg(scn.MapW).arg(scn.MapH), this, {8, 10});
    label(tr("Ширина (1–402):"), this, {8, 38});
    MapWidth = sizeField("", this, QRect(130, 34, 48, 21));
    label(tr("Высота (1–340):"), this, {8, 66});
    MapHeight = sizeField("", this, QRect(130, 62, 48, 21));
    // textEdited is sent for the user's typing but not for setText(), so showForm() can rewrite
    // the fields without starting another round of edits.
    for (QLineEdit* field : {MapWidth, MapHeight})
        connect(field, &QLineEdit::textEdited, this, &TResizeMapDlg::sizeEdited);

    label(tr("Новые клетки:"), this, {8, 230});
    NewCells = new QComboBox(this);
    NewCells->setGeometry(130, 226, 100, 22);
    // The form's filling is an index into this list, so the items must stay in the order of
    // FillerItems.
    for (const char* item : FillerItems)
        NewCells->addItem(qt(interfaceText("core", item)));
    // activated is likewise sent only for the user's choice, not for setCurrentIndex().
    connect(NewCells, &QComboBox::activated, this, [this] {
        takeFields();
        showForm();
    });
}

void TResizeMapDlg::createAnchorButtons() {
    label(tr("Куда поставить прежнюю карту:"), this, {8, 96});
    AnchorButtons = new QButtonGroup(this);
    AnchorButtons->setExclusive(false); // typed offsets may be no anchor's: none is down then
    for (int anchor = 0; anchor < AnchorCount; ++anchor) {
        // Three buttons to a row: anchor 5 is in column 2 of row 1, at x = 40 + 2 * 30 = 100 and y
        // = 116 + 26 = 142.
        QRect place(40 + anchor % 3 * 30, 116 + anchor / 3 * 26, 28, 24);
        QToolButton* button = speedButton(AnchorArrows[anchor], this, place);
        button->setCheckable(true);
        button->setToolTip(tr(AnchorPlaces[anchor]));
        // The anchor's number is the button's id; anchorPressed() receives it and showForm()
        // compares it with the form's anchor.
        AnchorButtons->addButton(button, anchor);
    }
    connect(AnchorButtons, &QButtonGroup::idClicked, this, &TResizeMapDlg::anchorPressed);
    label(tr("Сдвиг, клеток:  X"), this, {8, 202});
    OffsetX = offsetField(this, QRect(106, 198, 44, 21));
    label("Y", this, {160, 202});
    OffsetY = offsetField(this, QRect(172, 198, 44, 21));
    for (QLineEdit* field : {OffsetX, OffsetY}) {
        field->setToolTip(tr("Клетка (x, y) прежней карты встанет на (x + X, y + Y); отрицательный "
                             "сдвиг обрезает карту слева или сверху"));
        connect(field, &QLineEdit::textEdited, this, &TResizeMapDlg::offsetEdited);
    }
}

void TResizeMapDlg::createResultArea() {
    label(tr("Итог (новые клетки бледнее):"), this, {PictureLeft, 10});
    ResultPicture = new QLabel(this);
    ResultPicture->setGeometry(PictureLeft, 30, PictureBox.width, PictureBox.height);
    ResultPicture->setAlignment(Qt::AlignCenter);
    ResultPicture->setFrameShape(QFrame::StyledPanel);
    OutsideCount = new QLabel(this);
    OutsideCount->setGeometry(PictureLeft, 204, PictureBox.width, 40);
    OutsideCount->setWordWrap(true);
    OutsideCount->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

// Copies the texts as typed, without checking them. It has to run before the form reacts to an
// edit, or showForm() would put older values over what the user has just entered.
void TResizeMapDlg::takeFields() {
    m_form.widthText = utf8(MapWidth->text());
    m_form.heightText = utf8(MapHeight->text());
    m_form.offsetXText = utf8(OffsetX->text());
    m_form.offsetYText = utf8(OffsetY->text());
    m_form.filling = NewCells->currentIndex();
}

// Brings all the widgets into line with the form, then draws the picture and the outside text from
// the session's current document.
void TResizeMapDlg::showForm() {
    auto keep = [](QLineEdit* field, const std::string& text) {
        // Rewriting a field being typed in would move its caret.
        if (utf8(field->text()) != text)
            field->setText(qt(text));
    };
    keep(MapWidth, m_form.widthText);
    keep(MapHeight, m_form.heightText);
    keep(OffsetX, m_form.offsetXText);
    keep(OffsetY, m_form.offsetYText);
    NewCells->setCurrentIndex(m_form.filling);
    // A click toggles a checkable button by itself, so each one is set again from the form.
    // Pressing the anchor that is already down would otherwise leave it up.
    for (QAbstractButton* button : AnchorButtons->buttons())
        button->setChecked(m_form.anchor == AnchorButtons->id(button));

    const ScenarioDocument& document = m_actions.session().document();
    const RgbPicture picture = m_form.resultPicture(document, PictureBox);
    // copy() gives the image pixels of its own, so nothing shown depends on the local picture once
    // the method returns.
    ResultPicture->setPixmap(QPixmap::fromImage(previewImage(picture).copy()));
    OutsideCount->setText(qt(m_form.outsideText(document)));
}

// The fields are taken first so that the anchor is applied to the size now typed.
void TResizeMapDlg::anchorPressed(int anchor) {
    takeFields();
    m_form.chooseAnchor(anchor);
    showForm();
}

// The form is told which kind of field changed, as sizes and offsets have handlers of their own
// there. offsetEdited() differs from this only in that call.
void TResizeMapDlg::sizeEdited() {
    takeFields();
    m_form.sizeTyped();
    showForm();
}

void TResizeMapDlg::offsetEdited() {
    takeFields();
    m_form.offsetsTyped();
    showForm();
}

// When the form does not accept, the dialog stays open with the fields as they were.
void TResizeMapDlg::applyResize() {
    takeFields();
    if (m_form.accept(m_actions, m_prompts))
        accept();
}

} // namespace terravik

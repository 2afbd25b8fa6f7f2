/*
 * Asks for a city by number or by name and closes once the form accepts the input. The input lives
 * in m_form; the controls are only a view of it, filled by push and read back by pull. OK pulls
 * first and then lets the form judge, so a refused input leaves the dialog open with the text as
 * typed.
 */
#include "ui/FindCityDialog.h"

#include "ui/QtText.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace terravik {

TFindCityDlg::TFindCityDlg(Session& session, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts) {
    setWindowTitle(qt(interfaceText("core", FindCityCaption)));
    setFixedSize(281, 150);

    RGp1 = new QGroupBox(this);
    RGp1->setGeometry(8, 8, 129, 97);
    ById = new QRadioButton(tr("По ID"), RGp1);
    ById->setGeometry(10, 18, 110, 20);
    ByName = new QRadioButton(tr("По названию"), RGp1);
    ByName->setGeometry(10, 58, 110, 20);

    Idc = new QLineEdit(this);
    Idc->setGeometry(148, 24, 41, 21);
    // Up to three digits, none of them required, with a space standing for each empty place.
    Idc->setInputMask("000; "); // "999;1; "
    CtName = new QLineEdit(this);
    CtName->setGeometry(148, 64, 121, 21);

    OKBtn = new QPushButton(tr("Да"), this);
    OKBtn->setGeometry(56, 116, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Отмена"), this);
    CancelBtn->setGeometry(148, 116, 75, 25);
    // An auto-default button takes over Enter when it gets the focus; this keeps OK the default.
    CancelBtn->setAutoDefault(false);

    connect(OKBtn, &QPushButton::clicked, this, &TFindCityDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    push();
}

void TFindCityDlg::push() {
    (m_form.mode == FindCityForm::ById ? ById : ByName)->setChecked(true);
    Idc->setText(qt(m_form.idText));
    CtName->setText(qt(m_form.nameText));
}

void TFindCityDlg::pull() {
    m_form.mode = ByName->isChecked() ? FindCityForm::ByName : FindCityForm::ById;
    // Unlike text(), displayText() keeps the mask's blanks: a typed 7 is read as "7" and two
    // spaces.
    m_form.idText = utf8(Idc->displayText());
    m_form.nameText = utf8(CtName->text());
}

void TFindCityDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored; a
    // push then would overwrite what was typed but not yet pulled.
    if (!event->spontaneous())
        push();
}

void TFindCityDlg::OKBtnClick() {
    pull();
    if (m_form.accept(m_session, m_prompts))
        accept();
}

} // namespace terravik

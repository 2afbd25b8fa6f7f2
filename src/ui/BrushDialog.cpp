/*
 * Shows the brush's width, height and fill and writes the user's choice back to the form. run()
 * fills the controls and blocks in exec(); the OK button's handler lets the form judge the input
 * and leaves the result in m_chosenEntry, which run() returns.
 */
#include "ui/BrushDialog.h"

#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace terravik {

TBrus::TBrus(BrushForm& form, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_form(form), m_prompts(prompts) {
    setWindowTitle(tr("Параметры кисти"));
    setFixedSize(220, 250);
    (new QLabel(tr("Размер кисьти:"), this))->move(10, 10);
    (new QLabel("X            Y", this))->move(30, 32);
    Xsize = sizeField("", this, QRect(20, 50, 40, 21));
    Ysize = sizeField("", this, QRect(90, 50, 40, 21));

    auto* filling = new QGroupBox(tr("Заполнение:"), this);
    filling->setGeometry(10, 80, 200, 126);
    Fill = new QButtonGroup(this);
    for (int item = 0; item < int(BrushFillItems.size()); ++item) {
        auto* choice =
            new QRadioButton(qt(interfaceText("core", BrushFillItems[std::size_t(item)])), filling);
        // Three to a column: item 4 lands in column 1, row 1, at x 106, y 54.
        choice->move(10 + (item / 3) * 96, 24 + (item % 3) * 30);
        Fill->addButton(choice, item);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(70, 214, 81, 27);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TBrus::BitBtn1Click);
}

std::optional<int> TBrus::run(int viewCols, int viewRows) {
    m_viewCols = viewCols;
    m_viewRows = viewRows;
    // Without this, closing without OK would return the entry of an earlier run.
    m_chosenEntry.reset();
    Xsize->setText(qt(m_form.widthText));
    Ysize->setText(qt(m_form.heightText));
    // A terrain without a button leaves the checked choice as it was.
    if (QAbstractButton* chosen = Fill->button(m_form.terrain))
        chosen->setChecked(true);
    exec();
    // Closing with the close box keeps whatever was typed.
    m_form.widthText = utf8(Xsize->text());
    m_form.heightText = utf8(Ysize->text());
    // A fill picked without OK is not stored in the form.
    return m_chosenEntry;
}

void TBrus::BitBtn1Click() {
    m_form.widthText = utf8(Xsize->text());
    m_form.heightText = utf8(Ysize->text());
    m_form.terrain = Fill->checkedId();
    m_chosenEntry = m_form.accept(m_viewCols, m_viewRows, m_prompts);
    // Shows what accept() left in the form; otherwise run() would copy the old field texts over
    // it.
    Xsize->setText(qt(m_form.widthText));
    Ysize->setText(qt(m_form.heightText));
    accept(); // also after a size error: the dialog closes, the brush stays as it was
}

} // namespace terravik

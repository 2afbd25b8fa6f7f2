/*
 * Builds the new-scenario dialog and passes its input to the form that creates the map. The form
 * holds the texts between openings; the widgets take their first values from it and are read back
 * only when the create button is clicked.
 */
#include "ui/NewScenarioDialog.h"

#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace terravik {

TNewscn::TNewscn(Session& session, UserPrompts& prompts, std::function<Status()> save,
                 QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts), m_save(std::move(save)) {
    setWindowTitle("Newscn");
    setFixedSize(260, 250);

    auto* pages = new QTabWidget(this);
    pages->setGeometry(8, 8, 244, 198);
    auto* local = new QWidget;
    pages->addTab(local, "Local");

    (new QLabel(tr("Размер карты:"), local))->move(8, 10);
    (new QLabel("X", local))->move(8, 36);
    Xsize = sizeField(qt(m_form.widthText), local, QRect(22, 32, 40, 21));
    (new QLabel("Y", local))->move(76, 36);
    Ysize = sizeField(qt(m_form.heightText), local, QRect(90, 32, 40, 21));

    auto* filling = new QGroupBox(tr("Заполнение:"), local);
    filling->setGeometry(8, 60, 224, 104);
    Filler = new QButtonGroup(this);
    // Buttons run down the columns, three to each: item 4 lands at x = 10 + 104 = 114, y = 22 + 26
    // = 48. The item number is also the button's id, which CreatClick reads back as the filling.
    for (int item = 0; item < int(FillerItems.size()); ++item) {
        auto* choice =
            new QRadioButton(qt(interfaceText("core", FillerItems[std::size_t(item)])), filling);
        choice->move(10 + (item / 3) * 104, 22 + (item % 3) * 26);
        Filler->addButton(choice, item);
    }

    auto* creat = new QPushButton(tr("Создать"), this);
    creat->setGeometry(44, 216, 81, 25);
    creat->setDefault(true);
    auto* canc = new QPushButton(tr("Отмена"), this);
    canc->setGeometry(135, 216, 81, 25);
    connect(creat, &QPushButton::clicked, this, &TNewscn::CreatClick);
    connect(canc, &QPushButton::clicked, this, &QDialog::reject);
}

void TNewscn::CreatClick() {
    m_form.widthText = utf8(Xsize->text());
    m_form.heightText = utf8(Ysize->text());
    // checkedId is -1 while no filling is chosen.
    m_form.filling = Filler->checkedId();
    // When create returns false the dialog stays open with the input as typed.
    if (m_form.create(m_session, m_prompts, m_save))
        accept();
}

} // namespace terravik

/*
 * Edits a scenario's author, description and starting money through a form that stands between the
 * widgets and the session. FormActivate() loads the form and fills the fields, and the accept
 * button sends them back through it. The dialog closes only when the form accepts the values.
 */
#include "ui/SettingsDialog.h"

#include "ui/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace terravik {

Tf_us::Tf_us(EditActions& actions, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_actions(actions), m_prompts(prompts) {
    setWindowTitle(tr("Установки"));
    setFixedSize(330, 260);

    auto* heading = new QLabel(tr("Установки сценария"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->move(8, 8);
    (new QLabel(tr("Автор"), this))->move(8, 36);
    e_autor = new QLineEdit(this);
    e_autor->setGeometry(120, 32, 200, 21);
    (new QLabel(tr("Краткое описание"), this))->move(8, 64);
    m_descr = new QPlainTextEdit(this);
    m_descr->setGeometry(8, 82, 312, 100);
    // The description is stored on one line, so a tab has no place in it; Tab moves on, as in
    // every other field.
    m_descr->setTabChangesFocus(true);
    (new QLabel(tr("Денег в начале:"), this))->move(8, 196);
    // This amount shows only until FormActivate() replaces it with the scenario's own.
    e_money = new QLineEdit("10000", this);
    e_money->setGeometry(120, 192, 100, 21);

    auto* accept = new QPushButton(tr("Принять"), this);
    accept->setGeometry(80, 226, 81, 25);
    auto* cancel = new QPushButton(tr("Отмена"), this);
    cancel->setGeometry(170, 226, 81, 25);
    connect(accept, &QPushButton::clicked, this, &Tf_us::SpeedButton1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Must run before the user edits, since the constructor does not read the scenario. Only the first
// description line is shown, or an empty text when there are none.
void Tf_us::FormActivate() {
    m_form.load(m_actions.session().Scn);
    e_autor->setText(qt(m_form.author));
    e_money->setText(qt(m_form.money));
    m_descr->setPlainText(
        qt(m_form.descriptionLines.empty() ? std::string() : m_form.descriptionLines.front()));
}

void Tf_us::SpeedButton1Click() {
    m_form.author = utf8(e_autor->text());
    m_form.money = utf8(e_money->text());
    m_form.descriptionLines.clear();
    // Each line of the editor becomes one entry, so "a", Enter, "b" gives two. Empty text still
    // gives one empty entry.
    for (const QString& line : m_descr->toPlainText().split('\n'))
        m_form.descriptionLines.push_back(utf8(QString(line).remove('\r')));
    if (m_form.accept(m_actions, m_prompts))
        accept();
}

} // namespace terravik

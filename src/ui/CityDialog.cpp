/*
 * Edits one city through a form model that holds the values and makes the decisions. Data goes
 * round in a fixed cycle: pull copies the fields into the form, a form method works on the
 * session, and push copies the form back into the fields. Each showing that the program asks for
 * loads the current cell afresh, and closing passes through done, which takes the fields a last
 * time and lets the form finish.
 */
#include "ui/CityDialog.h"

#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/ViewOriginOnScreen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace terravik {

namespace {

// "999;1; ": up to three digits, blanks as placeholders.
constexpr char LevelMask[] = "000; ";

} // namespace

TPTown::TPTown(Session& session, UserPrompts& prompts, CellPainter drawiconxy,
               const RaceNameLines& raceNames, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts), m_drawiconxy(std::move(drawiconxy)) {
    setFixedSize(CityDialogWidth, CityDialogHeight);
    createControls();
    if (Status loaded = m_form.loadOwners(raceNames); !loaded)
        m_prompts.showError(loaded.message());
    push();
}

void TPTown::createControls() {
    label(tr("Название"), this, QPoint(8, 8));
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 24, 153, 21);
    Edit1->setMaxLength(CityNameMaxLength);
    SpeedButton1 = new QPushButton(tr("Случайное"), this);
    SpeedButton1->setGeometry(168, 22, 81, 25);
    SpeedButton1->setAutoDefault(false);

    label(tr("Индустриальный уровень"), this, QPoint(8, 54));
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(8, 70, 41, 21);
    Edit2->setInputMask(LevelMask);

    label(tr("Принадлежность"), this, QPoint(8, 100));
    CB1 = new QComboBox(this);
    CB1->setGeometry(8, 116, 241, 21);
    CB1->setEditable(false);
    CB1->setMaxVisibleItems(11);

    Label4 = new QLabel("ID: ", this);
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    Label4->setGeometry(8, 146, 241, 16);

    Button1 = new QPushButton(tr("Сохранить"), this);
    Button1->setGeometry(8, 174, 75, 25);
    Button2 = new QPushButton(tr("Отмена"), this);
    Button2->setGeometry(91, 174, 75, 25);
    Button3 = new QPushButton(tr("Удалить"), this);
    Button3->setGeometry(174, 174, 75, 25);
    Button3->setEnabled(false);
    for (QPushButton* button : {Button1, Button2, Button3})
        button->setAutoDefault(false);

    // The pull comes first so that a level or owner not yet saved survives the push.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        pull();
        m_form.proposeRandomName(m_session);
        push();
    });
    connect(Button1, &QPushButton::clicked, this, &TPTown::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &TPTown::Button3Click);
    // activated comes only from the user's choice, so push can set the current row without calling
    // ownerChanged.
    connect(CB1, &QComboBox::activated, this, [this](int index) {
        m_form.ownerRow = index;
        m_form.ownerChanged(m_session);
    });

    // The dialog sees the keys before its controls.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TPTown::push() {
    setWindowTitle(qt(m_form.caption));
    Edit1->setText(qt(m_form.name));
    Edit2->setText(qt(m_form.level));
    QStringList items;
    for (const std::string& item : m_form.owners)
        items << qt(item);
    QStringList shown;
    for (int i = 0; i < CB1->count(); ++i)
        shown << CB1->itemText(i);
    // The list is refilled only when its lines differ. Clearing it loses the current row, which is
    // why the row is set afterwards.
    if (items != shown) {
        CB1->clear();
        CB1->addItems(items);
    }
    CB1->setCurrentIndex(m_form.ownerRow);
    Label4->setText(qt(m_form.idText));
    Button3->setEnabled(m_form.removable);
}

void TPTown::pull() {
    m_form.name = utf8(Edit1->text());
    // displayText keeps the mask's blanks where text() would drop them: a single 7 in the first
    // place arrives as 7 and two spaces.
    m_form.level = utf8(Edit2->displayText());
    m_form.ownerRow = CB1->currentIndex();
}

void TPTown::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window returns;
    // loading the cell again then would overwrite what the user has typed.
    if (event->spontaneous())
        return;
    pull();
    m_form.takeCurrentCell(m_session);
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    PixelPoint place = m_form.activate(m_session, {screen.width(), screen.height()},
                                       {frameGeometry().width(), frameGeometry().height()},
                                       viewOriginOnScreen(this, screen));
    push();
    // The form is given only the screen's size, so its place counts from the screen's corner: with
    // that corner at 1920,0, a place of 300,200 becomes 2220,200.
    move(screen.left() + place.x, screen.top() + place.y);
    Edit1->setFocus();
    Edit1->selectAll();
}

void TPTown::Button1Click() {
    pull();
    bool closes = m_form.save(m_session, m_prompts, m_drawiconxy);
    // Pushed before closing, because done pulls again and would otherwise put the old field texts
    // back over what save left in the form.
    push();
    if (closes)
        done(Rejected);
}

void TPTown::Button3Click() {
    pull();
    m_form.removeCity(m_session);
    done(Rejected);
}

// Cancel, Escape and the window's close button arrive here through reject, so the form's close
// runs for them too. The result passed in is dropped; a caller cannot tell from it whether the
// city was saved.
void TPTown::done(int) {
    pull();
    m_form.close(m_session);
    QDialog::done(Rejected);
}

bool TPTown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool popupOpen = CB1->view() && CB1->view()->isVisible();
        // Enter saves whichever control has the focus, even the cancel button. While the owner
        // list is open, Enter and Escape are left to it, to choose a line or fold it up.
        if (!popupOpen && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            Button1Click();
            return true;
        }
        if (!popupOpen && key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    // The line edit handles the release only after this filter, so the selection waits for the
    // next turn of the event loop.
    if (watched == Edit1 && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, Edit1, [this] { Edit1->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

} // namespace terravik

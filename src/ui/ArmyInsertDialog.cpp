#include "ui/ArmyInsertDialog.h"

#include "core/dialogs/ArmyTexts.h"
#include "core/dialogs/RaceNameFile.h"
#include "ui/ArmyPicture.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/ViewOriginOnScreen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QValidator>

namespace terravik {

namespace {

// Stops typing at a length without cutting a longer text that the program put there: a
// generated name may be longer than the user may type, and it is inserted whole.
class TypingLimit final : public QValidator {
public:
    TypingLimit(QLineEdit* edit, int limit) : QValidator(edit), m_limit(limit) {
        // The line edit asks with the changed text in place, so the length before the change
        // is kept from the last change it took.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_lastLength = text.size(); });
    }
    State validate(QString& input, int&) const override {
        qsizetype allowed = std::max<qsizetype>(m_limit, m_lastLength);
        return input.size() <= allowed ? Acceptable : Invalid;
    }

private:
    int m_limit;
    qsizetype m_lastLength = 0;
};

// "Уров" takes the digits as they are typed, also those of a number above the last level, and
// brings the number into range when the field loses the focus or the army is inserted: a
// refused second digit would leave "40" as a 4.
class LevelField final : public QSpinBox {
public:
    explicit LevelField(QWidget* parent) : QSpinBox(parent) {}

protected:
    QValidator::State validate(QString& input, int& position) const override {
        static const QRegularExpression digits("^ *[0-9]{0,3} *$");
        if (!digits.match(input).hasMatch())
            return QValidator::Invalid;
        if (QSpinBox::validate(input, position) == QValidator::Acceptable)
            return QValidator::Acceptable;
        return QValidator::Intermediate;
    }
    void fixup(QString& input) const override {
        input = QString::number(levelFromText(utf8(input)));
    }
};

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TUForm::TUForm(EditActions& actions, const ImageLists& lists, UserPrompts& prompts,
               std::function<int()> unitBoxRow, const RaceNameLines& raceNames, QWidget* parent)
    : QDialog(parent), m_model(actions, prompts), m_lists(lists),
      m_unitBoxRow(std::move(unitBoxRow)) {
    setWindowTitle(tr("Вставка войска"));
    createControls();
    setFixedSize(344, 180);

    // Missing, the list stays empty.
    m_model.setRaces(raceNames ? raceListItems(*raceNames) : std::vector<std::string>{});
    for (const std::string& race : m_model.raceNames())
        Rlistb->addItem(qt(race));
    Rlistb->setCurrentRow(m_model.raceSelection());

    connect(Rlistb, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.chooseRace(row);
        showModel();
    });
    connect(named, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.setArmyName(utf8(text)); });
    connect(spl, &QSpinBox::valueChanged, this, [this](int level) { m_model.setLevel(level); });
    connect(upd1Up, &QToolButton::clicked, this, [this] {
        m_model.pressUpDown(UpDownButton::Up);
        showModel();
    });
    connect(upd1Down, &QToolButton::clicked, this, [this] {
        m_model.pressUpDown(UpDownButton::Down);
        showModel();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, &TUForm::insert);
    connect(SpeedButton2, &QToolButton::clicked, this, &QDialog::reject);

    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void TUForm::createControls() {
    Rlistb = new QListWidget(this);
    Rlistb->setGeometry(8, 8, 120, 164);
    unim = new CanvasWidget(QSize(29, 29), palette().color(QPalette::Button), this);
    unim->move(140, 8);
    label(tr("Тип: "), this, QPoint(198, 16));
    Lt = new QLabel(this);
    Lt->setGeometry(228, 16, 110, 16);
    upd1 = new QWidget(this);
    upd1->setGeometry(174, 6, 17, 32);
    upd1Up = new QToolButton(upd1);
    upd1Up->setArrowType(Qt::UpArrow);
    upd1Up->setGeometry(0, 0, 17, 16);
    upd1Up->setAutoRepeat(true);
    upd1Up->setFocusPolicy(Qt::NoFocus);
    upd1Down = new QToolButton(upd1);
    upd1Down->setArrowType(Qt::DownArrow);
    upd1Down->setGeometry(0, 16, 17, 16);
    upd1Down->setAutoRepeat(true);
    upd1Down->setFocusPolicy(Qt::NoFocus);
    label(tr("Имя юнита"), this, QPoint(140, 50));
    named = new QLineEdit(this);
    named->setGeometry(140, 66, 196, 22);
    named->setValidator(new TypingLimit(named, NamedMaxTyped));
    label(tr("Уров"), this, QPoint(140, 102));
    spl = new LevelField(this);
    spl->setGeometry(180, 98, 50, 22);
    spl->setRange(0, LastArmyLevel);
    spl->setValue(m_model.level());
    SpeedButton1 = speedButton(tr("Вставить"), this, QRect(184, 142, 74, 28));
    SpeedButton2 = speedButton(tr("Отмена"), this, QRect(262, 142, 74, 28));
}

void TUForm::showModel() {
    drawArmyPicture(*unim, m_lists, m_model.pictureType(), m_model.pictureOwner());
    Lt->setText(qt(m_model.typeName()));
    named->setText(qt(m_model.armyName()));
    QSignalBlocker keepLevel(spl);
    spl->setValue(m_model.level());
}

void TUForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    QSize size = frameGeometry().size();
    PixelPoint place =
        m_model.activate(m_unitBoxRow ? m_unitBoxRow() : 0, {size.width(), size.height()},
                         {area.width(), area.height()}, viewOriginOnScreen(this, area));
    move(area.left() + place.x, area.top() + place.y);
    Rlistb->setFocus();
    showModel();
}

bool TUForm::eventFilter(QObject* watched, QEvent* event) {
    // A key a child passes on reaches its parent's filter too: act on it once, where it
    // was typed.
    if (event->type() != QEvent::KeyPress || watched != focusWidget())
        return QDialog::eventFilter(watched, event);
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        m_model.stepType(key == Qt::Key_Right ? TypeKey::Right : TypeKey::Left);
        showModel();
        // In the race list the arrows belong to the type alone; in the name field they
        // still move the caret.
        return watched == Rlistb;
    }
    if (isEnter(key) && watched == Rlistb) {
        named->setFocus();
        return true;
    }
    if (isEnter(key) && watched == named) {
        insert();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TUForm::insert() {
    // "Вставить" takes no focus from the level field, so the typed level is read here.
    spl->interpretText();
    m_model.insert();
    showModel();
}

} // namespace terravik

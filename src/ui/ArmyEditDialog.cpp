/*
 * Runs the army list dialog as a loop around its model: adding, removing, a list key or a new
 * current row calls the model, then showModel() refreshes the controls from it. Showing the window
 * activates the model first, which also gives the window's place. The constructor must create the
 * controls before it connects them, and showModel() mutes the list's signals so that a refresh
 * does not count as a selection.
 */
#include "ui/ArmyEditDialog.h"

#include "ui/ArmyInsertDialog.h"
#include "ui/ArmyPicture.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/ViewOriginOnScreen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

namespace terravik {

namespace {

// Keys without a counterpart give nullopt, which leaves them to the normal handling, so Up and
// Down still move the list's row.
std::optional<ListKey> listKey(int key) {
    switch (key) {
    case Qt::Key_Right:
        return ListKey::Right;
    case Qt::Key_Left:
        return ListKey::Left;
    case Qt::Key_Insert:
        return ListKey::Insert;
    case Qt::Key_Delete:
        return ListKey::Delete;
    default:
        return std::nullopt;
    }
}

} // namespace

TUed::TUed(EditActions& actions, const ImageLists& lists, UserPrompts& prompts, TUForm* insertion,
           QWidget* parent)
    : QDialog(parent), m_model(actions, prompts), m_lists(lists) {
    setWindowTitle(tr("Редактирование войска"));
    createControls();
    setFixedSize(324, 200);

    // exec() returns only when the insertion dialog has closed; with a null pointer the call does
    // nothing.
    m_model.showInsertion = [insertion] {
        if (insertion)
            insertion->exec();
    };
    connect(ulb, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.select(row);
        showModel();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        m_model.addArmies();
        showModel();
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        m_model.removeSelected();
        showModel();
    });
    connect(SpeedButton4, &QToolButton::clicked, this, &QDialog::accept);
    ulb->installEventFilter(this);
}

void TUed::createControls() {
    ulb = new QListWidget(this);
    ulb->setGeometry(8, 8, 180, 164);
    unim = new CanvasWidget(QSize(29, 29), palette().color(QPalette::Button), this);
    unim->move(196, 8);
    label(tr("Тип"), this, QPoint(232, 14));
    lt = new QLabel(this);
    lt->setGeometry(196, 42, 122, 16);
    moreArmies = new QLabel(this);
    moreArmies->setGeometry(8, 178, 308, 16);
    moreArmies->hide();
    SpeedButton3 = speedButton(tr("Добавить"), this, QRect(196, 68, 90, 28));
    SpeedButton2 = speedButton(tr("Удалить"), this, QRect(196, 100, 90, 28));
    SpeedButton4 = speedButton(tr("Назад"), this, QRect(196, 144, 90, 28));
}

void TUed::showModel() {
    if (m_model.closeRequested()) {
        // Closing from inside the opening's own show would leave exec() running.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    {
        // clear(), addItem() and setCurrentRow() can emit currentRowChanged, whose handler would
        // select in the model and re-enter showModel() halfway through the refill.
        QSignalBlocker quiet(ulb);
        const auto& entries = m_model.entries();
        // With equal counts the items stay and only their texts change; going from three entries
        // to two rebuilds the list.
        if (ulb->count() != int(entries.size())) {
            ulb->clear();
            for (const std::string& entry : entries)
                ulb->addItem(qt(entry));
        } else {
            for (int i = 0; i < ulb->count(); ++i)
                ulb->item(i)->setText(qt(entries[std::size_t(i)]));
        }
        ulb->setCurrentRow(m_model.selection());
    }
    drawArmyPicture(*unim, m_lists, m_model.pictureType(), m_model.pictureOwner());
    lt->setText(qt(m_model.typeName()));
    moreArmies->setText(qt(m_model.overflowNote()));
    moreArmies->setVisible(!m_model.overflowNote().empty());
}

void TUed::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not activate the model anew.
    if (event->spontaneous())
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    QSize size = frameGeometry().size();
    PixelPoint place =
        m_model.activate({size.width(), size.height()}, {area.width(), area.height()},
                         viewOriginOnScreen(this, area));
    // The place counts from the area's corner: with area.left() 1920 and place.x 100 the window
    // goes to x 2020.
    move(area.left() + place.x, area.top() + place.y);
    ulb->setFocus();
    showModel();
}

bool TUed::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ulb || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
        accept();
        return true;
    }
    std::optional<ListKey> key = listKey(keyEvent->key());
    if (!key)
        return QDialog::eventFilter(watched, event);
    bool ctrl = keyEvent->modifiers().testFlag(Qt::ControlModifier);
    // The model decides whether the list sees the key as well: true stops it here. The controls
    // are refreshed before the list can act on it.
    bool swallowed = m_model.pressKey(*key, ctrl);
    showModel();
    return swallowed;
}

} // namespace terravik

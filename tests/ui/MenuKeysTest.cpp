#include "support/ModalDialog.h"
#include "support/WindowControls.h"
#include "ui/NavigationFixture.h"
#include "ui/RecentScenariosMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <map>

namespace terravik {
namespace {

// The letter a menu text underlines: the one after a single "&" ("&&" is an ampersand).
std::optional<QChar> mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        ++i;
    }
    return std::nullopt;
}

bool hasLetterOrDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A line that only tells something (greyed, with no keys and nothing under it) cannot be
// chosen, so it needs no letter to choose it by.
bool isLabel(const QAction& item) {
    return !item.isEnabled() && item.shortcuts().isEmpty() && !item.menu();
}

// Every item of `items` that has a text to press carries a mnemonic no other item of the same
// menu carries; the submenus in turn.
void expectDistinctMnemonics(const QList<QAction*>& items, const QString& menuName) {
    std::map<QChar, QString> taken;
    for (const QAction* item : items) {
        if (item->isSeparator() || !hasLetterOrDigit(item->text()) || isLabel(*item))
            continue;
        std::optional<QChar> key = mnemonicOf(item->text());
        if (!key) {
            ADD_FAILURE() << "\"" << item->text().toStdString() << "\" in \""
                          << menuName.toStdString() << "\" has no mnemonic";
            continue;
        }
        auto [other, added] = taken.emplace(*key, item->text());
        EXPECT_TRUE(added) << "\"" << item->text().toStdString() << "\" and \""
                           << other->second.toStdString() << "\" in \"" << menuName.toStdString()
                           << "\" share the mnemonic";
        if (item->menu())
            expectDistinctMnemonics(item->menu()->actions(), item->text());
    }
}

class MenuKeysTest : public test::NavigationTest {
protected:
    void SetUp() override { start(60, 50); }
};

TEST_F(MenuKeysTest, EveryMenuAndItemHasAMnemonicOfItsOwnWithinItsMenu) {
    // The recent menu holds items once scenarios were opened: they are held to it too.
    window->recentScenarios().remember(folder.file("north.scn"));
    window->recentScenarios().remember(folder.file("south.scn"));
    expectDistinctMnemonics(window->menuBar()->actions(), "menu bar");
    // After a step the undo item names it, keeping its letter.
    test::control<QAction>(*window, "N5")->trigger();
    expectDistinctMnemonics(window->menuBar()->actions(), "menu bar");
}

TEST_F(MenuKeysTest, EveryItemAndPanelControlSaysWhatItDoesAndNamesItsKeys) {
    for (const QAction* bar : window->menuBar()->actions()) {
        if (!bar->menu())
            continue;
        EXPECT_TRUE(bar->menu()->toolTipsVisible()) << bar->text().toStdString();
        for (const QAction* item : bar->menu()->actions()) {
            if (item->isSeparator() || !bar->menu()->isEnabled())
                continue;
            QString tip = item->toolTip();
            EXPECT_NE(tip, item->text().remove('&'))
                << "no tooltip of its own: " << item->text().toStdString();
            for (const QKeySequence& key : item->shortcuts())
                EXPECT_TRUE(tip.contains(key.toString(QKeySequence::NativeText)))
                    << tip.toStdString();
        }
    }
    auto* panel = test::control<QWidget>(*window, "PanelContents");
    QList<QWidget*> controls = {
        test::control<QWidget>(*window, "SpeedButton7"), test::control<QWidget>(*window, "SmMap"),
        test::control<QWidget>(*window, "SB1"), test::control<QWidget>(*window, "SB2")};
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls << child;
    for (const QWidget* control : controls)
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    // A button that does what a menu item does names the item's keys.
    EXPECT_EQ(test::control<QAbstractButton>(*window, "Button2")->toolTip(),
              "Открыть сценарий (Ctrl+O)");
    EXPECT_EQ(test::control<QAbstractButton>(*window, "SpeedButton7")->toolTip(),
              "Сделать карту из рисунка BMP (Ctrl+I)");
}

TEST_F(MenuKeysTest, CtrlIOpensTheImportFromTheScenarioMenu) {
    window->show();
    QApplication::setActiveWindow(window.get());
    QAction* import = test::control<QAction>(*window, "ImportItem");
    QMenu* scenario = window->menuBar()->actions().front()->menu();
    EXPECT_TRUE(scenario->actions().contains(import));
    EXPECT_EQ(import->text(), "&Импорт из рисунка…");
    QString shown;
    test::whileModal([&] { type(Qt::Key_I, "", Qt::ControlModifier); },
                     [&] {
                         QWidget* dialog = QApplication::activeModalWidget();
                         ASSERT_NE(dialog, nullptr);
                         shown = dialog->objectName();
                         dialog->close();
                     });
    EXPECT_EQ(shown, "f_nmap");
    // The brush key I stays what it was: Ctrl+I chose no army kind.
    EXPECT_TRUE(test::control<QListWidget>(*window, "UnitBox")->isHidden());
}

} // namespace
} // namespace terravik

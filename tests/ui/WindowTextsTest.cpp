/*
 * Compares the texts a user sees on the editor's windows, About box links and Qt's own file dialog
 * with the expected strings. Most windows are found by name under the main window that SetUp
 * starts, while the About box, import window and file dialog are built in the tests themselves.
 * The last two tests call prepareEditorApplication, which acts on the application object shared by
 * the whole test process.
 */
#include "core/session/EditorCommandLine.h"
#include "support/WindowControls.h"
#include "ui/AboutBox.h"
#include "ui/ArmyEditDialog.h"
#include "ui/ArmyInsertDialog.h"
#include "ui/BigMapWindow.h"
#include "ui/BrushDialog.h"
#include "ui/CityDialog.h"
#include "ui/CityListWindow.h"
#include "ui/EditorApplication.h"
#include "ui/FindCityDialog.h"
#include "ui/ImportDialog.h"
#include "ui/NavigationFixture.h"
#include "ui/NewScenarioDialog.h"
#include "ui/PlayersDialog.h"
#include "ui/SettingsDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace terravik::test {
namespace {

// The import window needs an ImportWindow to call back. These empty overrides let it be built just
// to read its caption, with no minimap or scroll bars to act on.
struct NoImportWindow final : ImportWindow {
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

class WindowTextsTest : public NavigationTest {
protected:
    void SetUp() override { start(100, 100); }
};

TEST_F(WindowTextsTest, EveryWindowCarriesItsOwnCaption) {
    TAboutBox about(window.get());
    // The import window takes over the stub through the unique_ptr. Both windows on the stack have
    // the main window as parent, but they are destroyed when the test ends, before the fixture's
    // window, and so are not deleted twice.
    Tf_nmap import(window->editActions(), prompts, std::make_unique<NoImportWindow>(),
                   window.get());
    struct Case {
        QWidget* window;
        QString caption;
    };
    // Captions are compared exactly, so the leading spaces count: the main window's caption has 82
    // of them before its name and version.
    const Case cases[] = {
        {window.get(), QString(82, ' ') + "Terravik v" + EditorVersion},
        {test::control<TPTown>(*window, "PTown"), "                   Параметры города"},
        {test::control<TFindCityDlg>(*window, "FindCityDlg"), "                      Поиск города"},
        {test::control<TListOCity>(*window, "ListOCity"), "ListOCity"},
        {test::control<TchRaceform>(*window, "chRaceform"), "chRaceform"},
        {test::control<TNewscn>(*window, "Newscn"), "Newscn"},
        {&about, "About"},
        {test::control<TFormBigmap>(*window, "FormBigmap"), "Большая карта"},
        {test::control<TUForm>(*window, "UForm"), "Вставка войска"},
        {test::control<TUed>(*window, "Ued"), "Редактирование войска"},
        {test::control<TBrus>(*window, "Brus"), "Параметры кисти"},
        {test::control<Tf_us>(*window, "f_us"), "Установки"},
        {&import, "Экспорт из BMP"},
    };
    for (const Case& c : cases) {
        // Stops before a null window is used, and prints the expected caption to tell which case
        // it was.
        ASSERT_NE(c.window, nullptr) << c.caption.toStdString();
        EXPECT_EQ(c.window->windowTitle(), c.caption);
    }
}

// The links keep their hints and hand cursors; they lead to the project's page and to the
// user guide, which a program not installed beside its share/doc folder reads on the site.
TEST_F(WindowTextsTest, TheAboutBoxLinksLeadToTheProjectsPageAndTheGuide) {
    TAboutBox about(window.get());
    EXPECT_EQ(about.Label2->text(), "https://terravik.org/");
    EXPECT_EQ(about.Label2->toolTip(), "Официальный сайт");
    EXPECT_EQ(about.Label3->toolTip(), "По всем вопросам обращаться сюда...");
    EXPECT_EQ(about.Label3->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(userGuideAddress(), QUrl("https://terravik.org/docs/user-guide.html"));
    // The label is compared with the function's result, so the address shown and the one returned
    // cannot drift apart.
    EXPECT_EQ(about.Label3->text(), userGuideAddress().toString());
}

// The platform appends an application's display name to every caption ("About — Terravik");
// the editor sets none, so the display name follows the application's name.
TEST_F(WindowTextsTest, NoDisplayNameIsAppendedToTheCaptions) {
    prepareEditorApplication(*qApp, InterfaceLanguage::Russian);
    EXPECT_EQ(QApplication::applicationName(), "Terravik");
    // Qt falls back to the application name only while no display name is set. With one set, this
    // change would not show through and the next check would fail.
    QApplication::setApplicationName("probe");
    EXPECT_EQ(QApplication::applicationDisplayName(), "probe");
    // Puts the name back, because later tests in the process use the same application object.
    QApplication::setApplicationName("Terravik");
}

TEST_F(WindowTextsTest, QtsOwnDialogsSpeakRussian) {
    ASSERT_TRUE(prepareEditorApplication(*qApp, InterfaceLanguage::Russian))
        << "qt6-translations-l10n is not installed";
    QFileDialog open(window.get());
    // A native dialog has no Qt child widgets to search, so Qt's own is asked for before the
    // button box and labels are looked up.
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = open.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Отмена");
    EXPECT_EQ(open.windowTitle(), "Открыть");
    // The label is looked for by its text among all labels of the dialog, with its mnemonic mark
    // kept, and a failure prints the whole list.
    QStringList labels;
    for (const QLabel* label : open.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("&Имя файла:")) << labels.join('|').toStdString();
}

} // namespace
} // namespace terravik::test

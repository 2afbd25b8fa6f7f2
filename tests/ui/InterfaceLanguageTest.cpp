/*
 * Compares the editor's menus, settings dialog, counted phrases and saved files under the Russian
 * source texts and under the English catalogue. The catalogue is held by a scoped object, so the
 * end of a block or test brings the Russian texts back. The menu comparison calls start again
 * after each switch, so that it reads a window built in the language then in force. The save
 * comparison keeps one session and one window for both languages, which leaves the language as the
 * only thing that changes.
 */
#include "core/common/InterfaceText.h"
#include "core/dialogs/ResizeMapForm.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/NavigationFixture.h"
#include "ui/SettingsDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <fstream>
#include <iterator>

namespace terravik {
namespace {

// The English catalogue installed for one test, as the editor's start installs it, and taken
// away after it, so that the other tests see the Russian sources.
class EnglishCatalogue {
public:
    EnglishCatalogue() {
        loaded = catalogue.load(":/i18n/terravik_en.qm");
        QCoreApplication::installTranslator(&catalogue);
        // Widgets reach the catalogue through Qt, while core code asks the function set here. The
        // function stays set after the destructor, but once the catalogue is removed translate
        // returns its source argument, so core texts are Russian again.
        setInterfaceTranslator([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        });
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&catalogue); }
    // Kept for the tests to assert on: with a catalogue that failed to load, texts would simply
    // stay Russian.
    bool loaded = false;

private:
    // Qt keeps only a pointer to an installed translator, so this object has to live for as long
    // as it is installed.
    QTranslator catalogue;
};

// Reads raw bytes, whitespace and line ends included. A file that cannot be opened gives an empty
// string, not an error.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class InterfaceLanguageTest : public test::NavigationTest {
protected:
    test::KeepWorkingDirectory keepDirectory;

    QStringList menuTitles() const {
        QStringList titles;
        for (QAction* menu : window->menuBar()->actions())
            titles << menu->text();
        return titles;
    }
    QStringList settingsTexts() {
        // A new dialog is made on each call, so its texts come from the language installed at that
        // moment.
        Tf_us settings(window->editActions(), prompts, window.get());
        QStringList texts{settings.windowTitle()};
        for (const QLabel* label : settings.findChildren<QLabel*>())
            texts << label->text();
        for (const QPushButton* button : settings.findChildren<QPushButton*>())
            texts << button->text();
        return texts;
    }
    // Saved beside the data, as the editor saves, then put aside into `kept`: the names of
    // what the save wrote.
    std::set<std::string> saveInto(const std::string& kept) {
        prompts.files = {folder.file("north")};
        window->saveScenarioAs();
        // The streamed part runs only when the expectation fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(prompts.errors.empty()) << prompts.errors.front();
        std::filesystem::create_directories(folder.file(kept));
        std::set<std::string> names;
        // The match is on the name without its extension, so "north.scn" and "north.map" are moved
        // while the directory just made for them is passed over. Moving them keeps the second save
        // from overwriting the first.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().stem() == "north") {
                names.insert(entry.path().filename().string());
                std::filesystem::rename(entry.path(), folder.file(kept) / entry.path().filename());
            }
        return names;
    }
};

TEST_F(InterfaceLanguageTest, TheMenusAndTheDialogsSpeakTheCataloguesLanguage) {
    start(20, 20);
    const QStringList russianMenus = menuTitles();
    EXPECT_TRUE(russianMenus.contains("&Сценарий")) << russianMenus.join('|').toStdString();
    EXPECT_TRUE(settingsTexts().contains("Денег в начале:"));
    {
        EnglishCatalogue english;
        ASSERT_TRUE(english.loaded);
        start(20, 20);
        const QStringList menus = menuTitles();
        EXPECT_EQ(menus, (QStringList{"&Scenario", "&Edit", "&View", "&Tools", "V&ideo", "&Cities",
                                      "&Races", "&About..."}));
        const QStringList settings = settingsTexts();
        for (const char* text : {"Settings", "Author", "Money at start:", "Accept", "Cancel"})
            EXPECT_TRUE(settings.contains(text))
                << text << ": " << settings.join('|').toStdString();
        EXPECT_EQ(test::control<QAction>(*window, "ShowGrid")->text(), "&Grid\tF9");
        // Checks the core route, which depends on the function set by EnglishCatalogue and not on
        // any widget.
        EXPECT_EQ(interfaceText("core", "Город не найден"), "City not found");
    }
    start(20, 20);
    EXPECT_EQ(menuTitles(), russianMenus);
}

// A count takes the plural of the interface's language: 21 is "город" in Russian, "cities" in
// English.
TEST_F(InterfaceLanguageTest, ACountTakesTheCataloguesPluralRule) {
    RecordsOutside outside;
    outside.cities.resize(21);
    outside.armies.resize(1);
    // Captures by reference, so the sizes changed further down are seen by the next call. Only the
    // text before the first comma or semicolon is compared; with neither present the whole
    // question is returned.
    auto counts = [&outside] {
        const std::string question = dropQuestion(outside);
        return question.substr(0, question.find_first_of(",;"));
    };
    EXPECT_EQ(counts(), "Вне новой карты окажутся 21 город и 1 войско");
    {
        EnglishCatalogue english;
        ASSERT_TRUE(english.loaded);
        EXPECT_EQ(counts(), "Outside the new map would fall 21 cities and 1 army");
        outside.cities.resize(3);
        outside.armies.resize(12);
        EXPECT_EQ(counts(), "Outside the new map would fall 3 cities and 12 armies");
    }
}

// Within each menu every item keeps a mnemonic of its own in English too.
TEST_F(InterfaceLanguageTest, EveryEnglishMenuHasMnemonicsOfItsOwn) {
    EnglishCatalogue english;
    start(20, 20);
    for (QAction* menuItem : window->menuBar()->actions()) {
        if (!menuItem->menu())
            continue;
        std::set<QChar> letters;
        for (QAction* item : menuItem->menu()->actions()) {
            const qsizetype at = item->text().indexOf('&');
            if (item->isSeparator() || at < 0 || at + 1 >= item->text().size())
                continue;
            // insert reports false for a letter already in the set. "V&ideo" would give "i", and
            // lower case makes "&I" and "&i" clash as they do on the keyboard.
            EXPECT_TRUE(letters.insert(item->text()[at + 1].toLower()).second)
                << menuItem->text().toStdString() << ": " << item->text().toStdString();
        }
    }
}

// The scenario's texts are never translated: a save is the same bytes in either language.
TEST_F(InterfaceLanguageTest, TheSavedFilesAreTheSameInEitherLanguage) {
    start(20, 20);
    prompts.errors.clear(); // the small data folder has no race.nm to read at start
    session->Scn.ScnAuthor = "Картограф";
    const std::set<std::string> names = saveInto("russian");
    EXPECT_TRUE(names.contains("north.scn") && names.contains("north.map"));
    {
        EnglishCatalogue english;
        EXPECT_EQ(saveInto("english"), names);
    }
    // The names come from the Russian save, so a file missing from the English one reads as empty
    // and differs from any Russian file that has content.
    for (const std::string& name : names) {
        const std::string russian = fileBytes(folder.file("russian") / name);
        EXPECT_EQ(fileBytes(folder.file("english") / name), russian) << name;
    }
}

} // namespace
} // namespace terravik

/*
 * Builds the menu that picks the interface language and keeps the pick in a settings file. Once
 * the items exist, createLanguageMenu calls keepLanguageIn, which marks the item of the language
 * the file holds. A click goes to chooseLanguage, which writes the file and shows a message
 * without touching the running window. keepLanguageIn walks the menu's items, so the menu has to
 * be created before it is called.
 */
#include "translations/InterfaceTranslation.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

#include <QActionGroup>
#include <QMenu>

namespace terravik {

// Each language is named in itself, so that a user who reads only one of them finds it. The
// window's texts are made once, so a new language takes the next start.
void TMainWin::createLanguageMenu(QMenu* view) {
    view->addSeparator();
    LanguageMenu = view->addMenu(tr("&Язык"));
    LanguageMenu->setObjectName("LanguageMenu");
    LanguageMenu->menuAction()->setToolTip(
        tr("Язык меню, окон и сообщений; меняется при следующем запуске редактора"));
    auto* languages = new QActionGroup(LanguageMenu);
    for (auto [language, name] : {std::pair{InterfaceLanguage::Russian, "&Русский"},
                                  std::pair{InterfaceLanguage::English, "&English"}}) {
        QAction* action = LanguageMenu->addAction(QString::fromUtf8(name));
        // This name is the key keepLanguageIn compares, so both places must build it the same way.
        action->setObjectName(QString("Language_") + languageCode(language));
        action->setCheckable(true);
        languages->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = language] { chooseLanguage(language); });
    }
    keepLanguageIn(m_languageFile);
}

void TMainWin::keepLanguageIn(const QString& file) {
    m_languageFile = file;
    const QString chosen = QString("Language_") + languageCode(chosenLanguage(file));
    for (QAction* action : LanguageMenu->actions())
        action->setChecked(action->objectName() == chosen);
}

void TMainWin::chooseLanguage(InterfaceLanguage language) {
    if (!m_languageFile.isEmpty() && !keepLanguageChoice(m_languageFile, language)) {
        m_prompts.showError(utf8(tr("%1: не удалось записать").arg(m_languageFile)));
        return;
    }
    // These texts bypass tr on purpose: tr would give the language now running, while the message
    // is in the one just picked.
    m_prompts.showMessage(language == InterfaceLanguage::English
                              ? "The editor will speak English from its next start."
                              : "Редактор заговорит по-русски со следующего запуска.");
}

} // namespace terravik

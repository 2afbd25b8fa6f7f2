#include "ui/RecentScenariosMenu.h"

#include "ui/QtText.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

namespace terravik {

namespace {

constexpr auto Group = "RecentScenarios";
constexpr auto ListKey = "scenario";

// Paths are bytes on Linux; the file keeps them as the system names them.
QString pathText(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

std::string pathKey(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

// "&1" … "&9", then "1&0": the digit under the keyboard.
QString itemText(std::size_t position, const std::filesystem::path& path) {
    QString number = QString::number(position + 1);
    number.insert(number.size() - 1, '&');
    return number + " " + pathText(path.filename());
}

} // namespace

QString recentScenariosFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/recent.ini";
}

RecentScenariosMenu::RecentScenariosMenu(QMenu& menu, Open open, QObject* parent)
    : QObject(parent), m_menu(menu), m_open(std::move(open)) {
    m_menu.setToolTipsVisible(true);
    rebuild();
}

void RecentScenariosMenu::keepIn(const QString& file) {
    m_file = file;
    reload();
    rebuild();
}

void RecentScenariosMenu::remember(const std::filesystem::path& descriptor) {
    reload();
    m_scenarios.add(pathKey(descriptor));
    store();
    rebuild();
}

void RecentScenariosMenu::forget(const std::filesystem::path& descriptor) {
    reload();
    m_scenarios.remove(pathKey(descriptor));
    store();
    rebuild();
}

void RecentScenariosMenu::reload() {
    if (m_file.isEmpty())
        return;
    QSettings settings(m_file, QSettings::IniFormat);
    std::vector<std::string> paths;
    int count = settings.beginReadArray(Group);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        paths.push_back(QFile::encodeName(settings.value(ListKey).toString()).toStdString());
    }
    settings.endArray();
    m_scenarios = RecentScenarios(paths);
}

// A list that cannot be written is only not remembered: the menu still shows it.
void RecentScenariosMenu::store() {
    if (m_file.isEmpty())
        return;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.beginWriteArray(Group, int(m_scenarios.paths().size()));
    for (std::size_t i = 0; i < m_scenarios.paths().size(); ++i) {
        settings.setArrayIndex(int(i));
        settings.setValue(ListKey, pathText(m_scenarios.paths()[i]));
    }
    settings.endArray();
}

void RecentScenariosMenu::rebuild() {
    m_menu.clear();
    const auto& paths = m_scenarios.paths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::filesystem::path path(paths[i]);
        QAction* item = m_menu.addAction(itemText(i, path));
        item->setToolTip(pathText(path));
        // Queued: the open rebuilds this menu, whose item is still sending its signal.
        connect(
            item, &QAction::triggered, this, [this, path] { openItem(path); },
            Qt::QueuedConnection);
    }
    m_menu.setEnabled(!paths.empty());
}

// A scenario removed since it was listed leaves the list; the open then says it is gone.
void RecentScenariosMenu::openItem(const std::filesystem::path& descriptor) {
    std::error_code ignored;
    if (!std::filesystem::exists(descriptor, ignored))
        forget(descriptor);
    m_open(descriptor);
}

} // namespace terravik

#pragma once

#include "core/session/RecentScenarios.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

class QMenu;

namespace terravik {

// recent.ini in the user's configuration folder, beside window.ini.
QString recentScenariosFile();

// "Сценарий" → "Недавние": the last scenarios opened or saved, one item each, numbered for
// the keyboard; an item opens its scenario through `open`. The list is kept in a file once
// one is given, read again before every change so that two editors add to one list.
class RecentScenariosMenu final : public QObject {
public:
    using Open = std::function<void(const std::filesystem::path&)>;

    RecentScenariosMenu(QMenu& menu, Open open, QObject* parent);

    // From now on the list lives in `file`; its entries show at once.
    void keepIn(const QString& file);
    void remember(const std::filesystem::path& descriptor);
    void forget(const std::filesystem::path& descriptor);

    const RecentScenarios& scenarios() const { return m_scenarios; }

private:
    void reload();
    void store();
    void rebuild();
    void openItem(const std::filesystem::path& descriptor);

    QMenu& m_menu;
    Open m_open;
    QString m_file;
    RecentScenarios m_scenarios;
};

} // namespace terravik

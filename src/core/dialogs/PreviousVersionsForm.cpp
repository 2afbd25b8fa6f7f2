/*
 * Lists the earlier versions held by a backup store and reads one back on request. The constructor
 * takes the store's list once, moves the open scenario's versions to the front and builds one
 * display row for each version, so a row number indexes both lists. The store is kept by reference
 * and used again by read, so it must outlive the form.
 */
#include "core/dialogs/PreviousVersionsForm.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/recovery/LocalTime.h"

#include <algorithm>

namespace terravik {

namespace {

std::string shownPath(const std::filesystem::path& path, const std::filesystem::path& home) {
    std::string text = path.string();
    std::string inside = home.string();
    // The closing slash keeps a home of "/home/u" from matching "/home/user2". A home that is
    // empty or just "/" shortens nothing, because of the size test below.
    if (!inside.empty() && inside.back() != '/')
        inside += '/';
    if (inside.size() > 1 && text.starts_with(inside))
        text = "~/" + text.substr(inside.size());
    return printableText(text);
}

} // namespace

PreviousVersionsForm::PreviousVersionsForm(const BackupStore& store,
                                           const std::filesystem::path& openScenario,
                                           const std::filesystem::path& home)
    : m_store(store), m_versions(store.versions()) {
    const std::filesystem::path openFolder =
        openScenario.empty() ? std::filesystem::path() : store.scenarioFolder(openScenario);
    auto ofOpen = [&](const BackupVersion& version) {
        return !openFolder.empty() && version.folder.parent_path() == openFolder;
    };
    // Stable, so each group keeps the store's order. It must run before the rows are built, or row
    // numbers would point at other versions.
    std::stable_partition(m_versions.begin(), m_versions.end(), ofOpen);
    for (const BackupVersion& version : m_versions) {
        if (!version.problem.empty())
            m_rows.push_back(
                {"—", shownPath(version.folder, home), version.problem, ofOpen(version)});
        else
            m_rows.push_back({localTimeText(version.savedAt, true),
                              shownPath(version.scenario, home), "", ofOpen(version)});
    }
}

Result<std::unique_ptr<LoadedScenario>> PreviousVersionsForm::read(std::size_t row) const {
    if (row >= m_versions.size())
        return Error(INTERFACE_TEXT("core", "Нет такой версии"));
    auto loaded = m_store.read(m_versions[row]);
    if (!loaded)
        return Error(INTERFACE_TEXT("core", "Предыдущая версия не открывается: ") +
                     loaded.message() +
                     INTERFACE_TEXT("core", "\nОна оставлена на месте, в папке \"") +
                     printableText(m_versions[row].folder.string()) + "\".");
    return loaded;
}

} // namespace terravik

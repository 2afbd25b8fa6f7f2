#pragma once

#include "core/common/InterfaceText.h"
#include "core/common/Result.h"
#include "core/recovery/BackupStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char PreviousVersionsCaption[] = MARKED_TEXT("core", "Предыдущие версии");
inline constexpr char NoPreviousVersions[] =
    MARKED_TEXT("core", "Предыдущих версий пока нет: их оставляет каждое сохранение сценария.");

// "Предыдущие версии…" without its widgets: the earlier versions the saves kept, those of the
// open scenario first, each with the time it had been saved; the chosen one opens as a new
// scenario that has never been saved.
class PreviousVersionsForm {
public:
    struct Row {
        std::string saved;    // when the version had been saved
        std::string scenario; // whose version it is
        std::string problem;  // why it cannot be opened; empty when it can
        bool ofOpenScenario = false;
    };

    // A path inside `home` shows as "~/…".
    PreviousVersionsForm(const BackupStore& store, const std::filesystem::path& openScenario,
                         const std::filesystem::path& home);

    const std::vector<Row>& rows() const { return m_rows; }
    // The version of `row` read in full; one that cannot be read is refused with what is
    // wrong, and stays where it is.
    Result<std::unique_ptr<LoadedScenario>> read(std::size_t row) const;

private:
    const BackupStore& m_store;
    std::vector<BackupVersion> m_versions;
    std::vector<Row> m_rows;
};

} // namespace terravik

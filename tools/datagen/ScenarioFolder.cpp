#include "DataWriters.h"

#include <string>

namespace terravik::datagen {

// The game looks for scenarios here; it ships empty.
Status writeScenarioFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder / "Scenario", failure);
    if (failure)
        return Error("Папка \"" + (folder / "Scenario").string() +
                     "\": не удалось создать: " + failure.message());
    return {};
}

} // namespace terravik::datagen

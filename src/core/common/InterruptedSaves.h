#pragma once

#include "core/common/FileCalls.h"
#include "core/common/Result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

// Finishes, or where it cannot undoes, the saves that a crash, a kill or a lost drive cut
// short in `folder`, as their journals (SaveJournal) show, and says what it did, one line for
// each; then removes what such saves left (removeEndedTemporaries). A journal that a running
// save holds is left alone. One that cannot be settled now (an error of the disk) stays for
// the next try, and its save is the error; one whose files are gone is given up, and said so.
Result<std::vector<std::string>> finishInterruptedSaves(const std::filesystem::path& folder,
                                                        FileCalls& calls = systemFileCalls());

// Removes the program's temporaries in `folder` whose processes have ended: a save that was
// cut short before its journal was whole. A running save's, and any file a user named, stay.
void removeEndedTemporaries(const std::filesystem::path& folder, FileCalls& calls);

} // namespace terravik

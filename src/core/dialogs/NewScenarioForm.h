#pragma once

#include "core/common/Result.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <array>
#include <functional>
#include <string>

namespace terravik {

inline constexpr char MapTooLargeMessage[] = "Больше 200х200 нельзя";
inline constexpr char MapTooSmallMessage[] = "Карта должна быть не меньше 1х1";
// The filling choice; its order differs from the brush list's, where desert comes first.
inline constexpr std::array<const char*, 6> FillerItems = {"Вода",    "Земля",   "Леса",
                                                           "Пустыня", "Арктика", "Горы"};
inline constexpr std::array<std::uint8_t, 6> FillerCodes = {0, 1, 68, 46, 85, 104};

// The new-scenario dialog's contents, kept from one opening to the next.
struct NewScenarioForm {
    std::string Xsize = "100";
    std::string Ysize = "100";
    int Filler = -1; // none chosen: water

    // "Создать": checks the size, offers to save a changed scenario, hands the choice over.
    // True when the dialog closes with OK.
    bool CreatClick(Session& session, UserPrompts& prompts, const std::function<Status()>& save);
};

} // namespace terravik

#pragma once

#include "core/common/InterfaceText.h"
#include "core/common/Result.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <array>
#include <functional>
#include <string>

namespace terravik {

inline constexpr char MapTooLargeMessage[] = MARKED_TEXT("core", "Больше 200х200 нельзя");
inline constexpr char MapTooSmallMessage[] = MARKED_TEXT("core", "Карта должна быть не меньше 1х1");
// The filling choice; its order differs from the brush list's, where desert comes first.
inline constexpr std::array<const char*, 6> FillerItems = {
    MARKED_TEXT("core", "Вода"),    MARKED_TEXT("core", "Земля"),   MARKED_TEXT("core", "Леса"),
    MARKED_TEXT("core", "Пустыня"), MARKED_TEXT("core", "Арктика"), MARKED_TEXT("core", "Горы")};
inline constexpr std::array<std::uint8_t, 6> FillerCodes = {0, 1, 68, 46, 85, 104};

// The new-scenario dialog's contents, kept from one opening to the next.
struct NewScenarioForm {
    std::string widthText = "100";  // Xsize, as typed
    std::string heightText = "100"; // Ysize
    int filling = -1;               // the choice of Filler; none chosen: water

    // "Создать" (Creat): checks the size, offers to save a changed scenario, hands the choice over.
    // True when the dialog closes with OK.
    bool create(Session& session, UserPrompts& prompts, const std::function<Status()>& save);
};

} // namespace terravik

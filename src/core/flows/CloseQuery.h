#pragma once

#include "core/common/InterfaceText.h"
#include "core/common/Result.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <functional>

namespace terravik {

inline constexpr char AreYouSureQuestion[] = MARKED_TEXT("core", "Вы уверены?");
inline constexpr char SaveChangesQuestion[] =
    MARKED_TEXT("core", "Сценарий был изменён,сохранить изменения");

// Decides whether the main window may close. A changed scenario is offered for saving; the
// window closes after No, or after a save that wrote the scenario. Cancel (Esc), a save that
// failed, or one whose file dialog was cancelled, keeps the window open with the changes.
bool closeQuery(const Session& session, UserPrompts& prompts, const std::function<Status()>& save);

} // namespace terravik

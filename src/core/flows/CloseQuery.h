#pragma once

#include "core/common/Result.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <functional>

namespace terravik {

inline constexpr char AreYouSureQuestion[] = "Вы уверены?";
inline constexpr char SaveChangesQuestion[] = "Сценарий был изменён,сохранить изменения";

// Decides whether the main window may close. A changed scenario is offered for saving; the
// window closes after either answer, unless the save itself fails.
bool closeQuery(const Session& session, UserPrompts& prompts, const std::function<Status()>& save);

} // namespace terravik

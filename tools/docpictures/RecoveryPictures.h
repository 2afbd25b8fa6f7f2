#pragma once

#include <filesystem>

namespace terravik {

class ScriptedAnswers;
class TMainWin;
class WindowCamera;

// The question a start asks after an editor was killed, and "Предыдущие версии" over earlier
// versions of the samples, copied into a home folder of their own inside `scratch` (removed
// again), so that the paths and times shown stay the same from run to run.
void takeRecoveryPictures(TMainWin& window, ScriptedAnswers& answers, WindowCamera& camera,
                          const std::filesystem::path& scratch);

} // namespace terravik

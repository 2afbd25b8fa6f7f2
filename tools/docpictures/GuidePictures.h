#pragma once

#include <filesystem>

namespace terravik {

class ScriptedAnswers;
class TMainWin;
class WindowCamera;

// Every window of the user guide in a typical state, taken in an order in which no picture
// changes what a later one shows. The picture the import dialog opens lives in `scratch`
// while it is taken: a folder whose path stays the same from run to run, as the dialog shows it.
void takeGuidePictures(TMainWin& window, ScriptedAnswers& answers, WindowCamera& camera,
                       const std::filesystem::path& scratch);

} // namespace terravik

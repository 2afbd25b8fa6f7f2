#pragma once

namespace terravik {

// What the scenario flows ask of the main window besides questions and file choices.
class ScenarioWindow {
public:
    virtual ~ScenarioWindow() = default;
    // The minimap shows the blank preview (ClearPreview, then the picture).
    virtual void blankMinimap() = 0;
    // The minimap shows the map's preview picture.
    virtual void showMinimap() = 0;
    // The view frame on the minimap, in exclusive-or.
    virtual void toggleMinimapFrame() = 0;
    virtual void drawView() = 0;
    virtual void resetScrollBars() = 0;
    // The players dialog's marks follow RaceOn.
    virtual void showRaceMarks() = 0;
    // The new-scenario dialog, modally; true when it closed with OK.
    virtual bool runNewScenarioDialog() = 0;
    // An open or a new scenario replaced the document: its undo history starts afresh.
    virtual void scenarioReplaced() {}
    // The document was written: the history marks this state as the saved one.
    virtual void scenarioSaved() {}
};

} // namespace terravik

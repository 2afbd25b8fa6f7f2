#pragma once

#include "core/actions/EditActions.h"
#include "core/common/InterfaceText.h"
#include "core/flows/UserPrompts.h"
#include "core/scenario/ScenarioState.h"

#include <string>
#include <vector>

namespace terravik {

inline constexpr char AuthorLabel[] = MARKED_TEXT("core", "Автор");
inline constexpr char DescriptionLabel[] = MARKED_TEXT("core", "Краткое описание");

// The scenario settings dialog: author, description and starting money. It keeps nothing
// of its own between openings.
struct ScenarioSettingsForm {
    std::string author;                        // e_autor
    std::vector<std::string> descriptionLines; // the lines of m_descr
    std::string money = "10000";               // e_money, as typed

    // FormActivate: the scenario's settings into the fields.
    void load(const ScenarioState& scn);
    // "Принять" (SpeedButton1): true when the dialog closes. Money that is no whole number, or an
    // author or description with a character the descriptor cannot store, is refused with a box
    // that says which, and nothing changes. An accepted change is one step.
    bool accept(EditActions& actions, UserPrompts& prompts) const;
};

} // namespace terravik

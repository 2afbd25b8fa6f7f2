/*
 * Walks the user through the recovery copies found and hands back at most one. A copy gets up to
 * two questions, restore and then delete, their texts built from its manifest; the walk ends at
 * the first restore accepted.
 */
#include "core/flows/RecoveryOffer.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/recovery/LocalTime.h"

namespace terravik {

namespace {

std::string quotedName(const std::filesystem::path& scenario) {
    // Appended piece by piece: GCC takes "\"" + text + "\"" for an overlapping copy.
    std::string quoted(1, '"');
    quoted += printableText(scenario.filename().string());
    quoted += '"';
    return quoted;
}

} // namespace

std::string recoveryQuestion(const RecoveryManifest& manifest) {
    std::filesystem::path scenario = manifest.scenario();
    // An empty path stands for a scenario not saved yet, so there is no name to show. Otherwise
    // the full path follows the bare name, which tells apart scenarios with the same file name in
    // different folders.
    std::string when = scenario.empty()
                           ? INTERFACE_TEXT("core", "когда новый сценарий ещё не был сохранён")
                           : INTERFACE_TEXT("core", "когда в сценарии ") + quotedName(scenario) +
                                 " (" + printableText(scenario.string()) +
                                 INTERFACE_TEXT("core", ") были несохранённые изменения");
    return INTERFACE_TEXT("core", "Работа редактора прервалась, ") + when +
           INTERFACE_TEXT("core", ".\nВосстановить сценарий из автосохранения от ") +
           localTimeText(manifest.writtenAt) + "?";
}

std::string deleteRecoveryQuestion(const RecoveryManifest& manifest) {
    std::filesystem::path scenario = manifest.scenario();
    std::string whose = scenario.empty()
                            ? INTERFACE_TEXT("core", "нового сценария")
                            : INTERFACE_TEXT("core", "сценария ") + quotedName(scenario);
    return INTERFACE_TEXT("core", "Удалить автосохранение ") + whose +
           INTERFACE_TEXT("core", " от ") + localTimeText(manifest.writtenAt) +
           INTERFACE_TEXT(
               "core", "?\nПока оно не удалено, его предложат восстановить при следующем запуске.");
}

std::optional<AbandonedRecovery> chooseRecovery(FoundRecoveries& found, UserPrompts& prompts) {
    for (const std::string& refusal : found.refusals)
        prompts.showMessage(refusal);
    for (AbandonedRecovery& copy : found.copies) {
        // The copy is moved out of found.copies, so the caller must go on with the returned one.
        // Copies after it are neither asked about nor touched.
        if (prompts.confirm(recoveryQuestion(copy.manifest)) == Answer::Yes)
            return std::move(copy);
        // Deleting takes an explicit Yes; any other answer keeps this copy and moves on to the
        // next.
        if (prompts.confirm(deleteRecoveryQuestion(copy.manifest), Buttons::YesNo, Answer::No) !=
            Answer::Yes)
            continue;
        // A failed deletion is only reported, and the remaining copies are still offered.
        if (Status removed = copy.slot.remove(); !removed)
            prompts.showError(removed.message());
    }
    return std::nullopt;
}

} // namespace terravik

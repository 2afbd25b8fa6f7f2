#include "core/flows/RecoveryOffer.h"

#include "core/common/FileIo.h"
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
    std::string when = scenario.empty() ? "когда новый сценарий ещё не был сохранён"
                                        : "когда в сценарии " + quotedName(scenario) + " (" +
                                              printableText(scenario.string()) +
                                              ") были несохранённые изменения";
    return "Работа редактора прервалась, " + when +
           ".\nВосстановить сценарий из автосохранения от " + localTimeText(manifest.writtenAt) +
           "?";
}

std::string deleteRecoveryQuestion(const RecoveryManifest& manifest) {
    std::filesystem::path scenario = manifest.scenario();
    std::string whose = scenario.empty() ? "нового сценария" : "сценария " + quotedName(scenario);
    return "Удалить автосохранение " + whose + " от " + localTimeText(manifest.writtenAt) +
           "?\nПока оно не удалено, его предложат восстановить при следующем запуске.";
}

std::optional<AbandonedRecovery> chooseRecovery(FoundRecoveries& found, UserPrompts& prompts) {
    for (const std::string& refusal : found.refusals)
        prompts.showMessage(refusal);
    for (AbandonedRecovery& copy : found.copies) {
        if (prompts.confirm(recoveryQuestion(copy.manifest)) == Answer::Yes)
            return std::move(copy);
        if (prompts.confirm(deleteRecoveryQuestion(copy.manifest), Buttons::YesNo, Answer::No) !=
            Answer::Yes)
            continue;
        if (Status removed = copy.slot.remove(); !removed)
            prompts.showError(removed.message());
    }
    return std::nullopt;
}

} // namespace terravik

/*
 * Turns the editor's arguments into one request, and the operand of a start into a folder or a
 * scenario. The parsing looks only at the text; editorStartFor is the step that asks the file
 * system, so a wrong path is reported there and not as a refusal. The remaining functions make the
 * texts for the help, the version and a missing display.
 */
#include "core/session/EditorCommandLine.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/session/EditorHelp.h"
#include "core/text/HelpText.h"

#include <cerrno>
#include <system_error>

namespace terravik {

namespace {

// A variable set to an empty string counts as not set.
bool given(const char* variable) {
    return variable && *variable;
}

EditorArguments refused(std::string refusal) {
    return {EditorRequest::Refuse,
            {},
            std::move(refusal) + INTERFACE_TEXT("core", " (см. terravik --help)")};
}

} // namespace

EditorArguments parseEditorArguments(const std::vector<std::string>& arguments) {
    bool help = false;
    bool version = false;
    std::string unknownOption;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // A lone "-" and an empty argument are too short to be options and become operands, as
        // does everything after "--".
        if (optionsEnded || argument.size() < 2 || argument.front() != '-')
            operands.push_back(argument);
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "--help" || argument == "-h")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (unknownOption.empty())
            unknownOption = argument;
    }
    if (help)
        return {EditorRequest::Help, {}, {}};
    if (version)
        return {EditorRequest::Version, {}, {}};
    if (!unknownOption.empty())
        return refused(INTERFACE_TEXT("core", "неизвестный параметр \"") + unknownOption + "\"");
    if (operands.size() > 1)
        return refused(INTERFACE_TEXT("core", "лишний аргумент \"") + operands[1] +
                       INTERFACE_TEXT("core", "\": можно указать одну папку или "
                                              "один сценарий"));
    // Without an operand the target is empty, which editorStartFor answers with neither folder nor
    // scenario set.
    return {EditorRequest::Start, operands.empty() ? std::string() : operands.front(), {}};
}

Result<EditorStart> editorStartFor(const std::string& target) {
    EditorStart start;
    if (target.empty())
        return start;
    std::filesystem::path path(target);
    std::error_code failure;
    // Symbolic links are followed, so a link to a folder starts in that folder.
    auto status = std::filesystem::status(path, failure);
    if (status.type() == std::filesystem::file_type::directory) {
        start.folder = path;
    } else if (status.type() == std::filesystem::file_type::regular) {
        start.scenario = std::filesystem::absolute(path, failure);
    } else if (failure || status.type() == std::filesystem::file_type::not_found) {
        // A missing path may come with an error code or only with the not_found type; both end as
        // ENOENT and give the same message. Other failures, such as a denied permission, show the
        // system's reason.
        int reason = failure ? failure.value() : ENOENT;
        return Error("\"" + target + "\": " +
                     (reason == ENOENT
                          ? std::string(INTERFACE_TEXT("core", "нет такой папки или файла"))
                          : systemReason(reason)));
    } else {
        return Error("\"" + target + INTERFACE_TEXT("core", "\": не папка и не файл сценария"));
    }
    return start;
}

std::string missingDisplayReason(const char* qpaPlatform, const char* display,
                                 const char* waylandDisplay) {
    // One value is enough: QT_QPA_PLATFORM=offscreen passes with no display set.
    if (given(qpaPlatform) || given(display) || given(waylandDisplay))
        return {};
    return INTERFACE_TEXT("core",
                          "нет дисплея: не заданы ни DISPLAY, ни WAYLAND_DISPLAY (без экрана: "
                          "QT_QPA_PLATFORM=offscreen)");
}

std::string editorUsage() {
    return plainHelp(editorHelpPage());
}

std::string editorVersionLine() {
    return std::string("Terravik ") + EditorVersion + "\n";
}

} // namespace terravik

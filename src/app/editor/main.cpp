#include "core/session/EditorCommandLine.h"
#include "ui/EditorStartup.h"

#include <iostream>

int main(int argc, char** argv) {
    // Answered before Qt starts: the usage, the version and a refusal need no display and no
    // window.
    auto arguments =
        terravik::parseEditorArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (arguments.request) {
    case terravik::EditorRequest::Help:
        std::cout << terravik::editorUsage();
        return 0;
    case terravik::EditorRequest::Version:
        std::cout << terravik::editorVersionLine();
        return 0;
    case terravik::EditorRequest::Refuse:
        std::cerr << "terravik: " << arguments.refusal << "\n";
        return 2;
    case terravik::EditorRequest::Start:
        break;
    }
    auto start = terravik::editorStartFor(arguments.target);
    if (!start) {
        std::cerr << "terravik: " << start.message() << "\n";
        return 2;
    }
    return terravik::runEditor(*start, argv[0]);
}

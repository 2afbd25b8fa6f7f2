#include "core/app/EditorCommandLine.h"
#include "ui/EditorStartup.h"

#include <iostream>

int main(int argc, char** argv) {
    // Answered before Qt starts: the usage and the version need no display and no window.
    switch (terravik::editorRequest(std::vector<std::string>(argv + 1, argv + argc))) {
    case terravik::EditorRequest::Help:
        std::cout << terravik::editorUsage();
        return 0;
    case terravik::EditorRequest::Version:
        std::cout << terravik::editorVersionLine();
        return 0;
    case terravik::EditorRequest::Start:
        break;
    }
    return terravik::runEditor(argc, argv);
}

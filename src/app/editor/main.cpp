#include "core/session/EditorCommandLine.h"
#include "translations/InterfaceTranslation.h"
#include "ui/EditorStartup.h"

#include <QCoreApplication>
#include <iostream>
#include <malloc.h>

int main(int argc, char** argv) {
    // The threads of the start (fonts, tile sheets) grow their heaps a step at a time, and each
    // step changes the process's memory map, which holds up the page faults of every other
    // thread: steps of a megabyte instead of 128 KiB start the window some 5 ms sooner on a
    // busy machine, at the same peak.
    mallopt(M_TOP_PAD, 1 << 20);
    // The language first, so that the usage and a refusal speak it too; the name places the
    // configuration folder that keeps the choice.
    QCoreApplication::setApplicationName("Terravik");
    terravik::useInterfaceLanguage(terravik::chosenLanguage(terravik::languageSettingsFile()));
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

// Writes the manual pages terravik.1 and terravik-cli.1 from the programs' own help, so that
// the pages say what --help says and cannot fall behind it; in English, or with "ru" in the
// sources' Russian. One language a run: the catalogue is handed to the core once.
#include "app/cli/CliHelp.h"
#include "core/common/FileIo.h"
#include "core/session/EditorCommandLine.h"
#include "core/session/EditorHelp.h"
#include "core/text/HelpText.h"
#include "translations/InterfaceTranslation.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

bool writePage(const std::filesystem::path& file, const std::string& text) {
    terravik::Status written =
        terravik::writeFileAtomically(file, terravik::Bytes(text.begin(), text.end()));
    if (!written)
        std::cerr << "terravik-manpages: " << written.message() << "\n";
    return written.ok();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::string(argv[3]) != "en" && std::string(argv[3]) != "ru")) {
        std::cerr << "Usage: terravik-manpages FOLDER YYYY-MM-DD en|ru\n";
        return 2;
    }
    terravik::useInterfaceLanguage(std::string(argv[3]) == "en"
                                       ? terravik::InterfaceLanguage::English
                                       : terravik::InterfaceLanguage::Russian);
    const std::filesystem::path folder = argv[1];
    const std::string date = argv[2];
    const std::string source = std::string("Terravik ") + terravik::EditorVersion;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    bool written = writePage(folder / "terravik.1",
                             terravik::manualPage(terravik::editorHelpPage(), date, source)) &&
                   writePage(folder / "terravik-cli.1",
                             terravik::manualPage(terravik::cli::cliManualPage(), date, source));
    return written ? 0 : 1;
}

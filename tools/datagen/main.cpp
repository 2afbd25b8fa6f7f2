#include "ScenarioDataFiles.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: terravik-datagen DATA_FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    if (terravik::Status written = terravik::datagen::writeScenarioDataFiles(argv[1]); !written) {
        std::fprintf(stderr, "terravik-datagen: %s\n", written.message().c_str());
        return 1;
    }
    return 0;
}

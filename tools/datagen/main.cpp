/*
 * Fills the folder named on the command line with generated data by running the writers one after
 * another. The exit code is 0 on success, 1 when creating the folder or a writer fails, and 2 for
 * a wrong argument count.
 */
#include "DataWriters.h"
#include "ScenarioDataFiles.h"

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

using namespace terravik;
using namespace terravik::datagen;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: terravik-datagen DATA_FOLDER\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const std::filesystem::path folder = argv[1];
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        std::fprintf(stderr, "terravik-datagen: %s: %s\n", folder.string().c_str(),
                     failure.message().c_str());
        return 1;
    }
    // The first failure ends the run; what earlier writers wrote stays in the folder.
    for (auto write :
         {writeTerrainSheet, writeUnitSheet, writeFlagSheet, writeRoadSheet, writeTileRules,
          writeKindNames, writeScenarioDataFiles, writeScenarioFolder, writeConfiguration}) {
        if (Status written = write(folder); !written) {
            std::fprintf(stderr, "terravik-datagen: %s\n", written.message().c_str());
            return 1;
        }
    }
    return 0;
}

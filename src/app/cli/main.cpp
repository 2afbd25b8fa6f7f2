#include "app/cli/Commands.h"

int main(int argc, char** argv) {
    return terravik::cli::runCli(argc, argv);
}

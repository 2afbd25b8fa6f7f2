#include "ui/EditorStartup.h"

int main(int argc, char** argv) {
    return terravik::runEditor(argc, argv);
}

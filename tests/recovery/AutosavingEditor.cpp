// The editor's window as a process of its own for the recovery tests, which kill it: it opens
// the configured scenario of a data folder, edits it as a user would, writes what a save would
// write into a reference folder, and says "autosaved" on standard output once its autosave (one
// second here) has put a copy on the disk; then it runs on until it is killed.
//
//     terravik_autosaving_editor DATA-FOLDER REFERENCE-FOLDER CELL
//
// CELL sets the column the edits paint in, so that two editors at once edit differently. The
// recovery folder is the editor's own, from XDG_STATE_HOME.

#include "core/actions/SettingsActions.h"
#include "core/flows/Startup.h"
#include "core/recovery/RecoveryStore.h"
#include "core/scenario/ScenarioFiles.h"
#include "render/ImageLists.h"
#include "support/ScriptedPrompts.h"
#include "ui/EditorAutosave.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QListWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace terravik {
namespace {

int fail(const std::string& message) {
    std::cerr << "autosaving editor: " << message << "\n";
    return 1;
}

// What "Сохранить" would write, written beside copies of the scenario's files.
Status writeReference(const Session& session, const std::filesystem::path& reference) {
    std::error_code failure;
    std::filesystem::create_directories(reference, failure);
    for (const auto& entry : std::filesystem::directory_iterator(session.Scn.ScnDir))
        std::filesystem::copy_file(entry.path(), reference / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing, failure);
    auto copy = std::make_unique<Session>(session);
    copy->Scn.ScnDir = reference.string() + "/";
    return saveScenarioInPlace(*copy, "small");
}

void paintAt(TMainWin& window, int column, int row) {
    const ViewState& view = window.session().View;
    window.BMapMouseDown(view.ViewLeft + column * view.CellPx + 10,
                         view.ViewTop + row * view.CellPx + 10, Qt::LeftButton);
    window.BMapMouseUp();
}

int run(const std::filesystem::path& data, const std::filesystem::path& reference, int column) {
    auto session = std::make_unique<Session>();
    if (Status started = runCoreStartup(*session, data, 800); !started)
        return fail(started.message());
    auto lists = loadImageLists(*session);
    if (!lists)
        return fail(lists.message());
    test::ScriptedPrompts prompts;
    TMainWin window(*session, *lists, prompts);
    RecoveryStore store(userRecoveryFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
    auto slot = store.claimSlot(::getpid());
    if (!slot)
        return fail(slot.message());
    window.keepRecoveryIn(std::move(*slot), 1);

    window.findChild<QListWidget*>("LB1")->setCurrentRow(4); // a brush other than the ground
    for (int row = 2; row < 6; ++row)
        paintAt(window, column, row);
    changeSettings(window.editActions(), {123, "Автор " + std::to_string(column), "правка"});
    if (Status written = writeReference(*session, reference); !written)
        return fail(written.message());

    QObject::connect(window.autosave(), &EditorAutosave::copyWritten, [] {
        std::fputs("autosaved\n", stdout);
        std::fflush(stdout);
    });
    return QApplication::exec();
}

} // namespace
} // namespace terravik

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 4)
        return terravik::fail("usage: DATA-FOLDER REFERENCE-FOLDER CELL");
    return terravik::run(argv[1], argv[2], std::atoi(argv[3]));
}

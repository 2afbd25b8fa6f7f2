/*
 * Produces two pictures, the recovery question for an invented manifest and the previous-versions
 * dialog over copied samples whose backups are made on the spot. The dialogs show times and paths,
 * so the time zone, the file times and HOME are fixed before anything is shown. The store is
 * filled first, then the window is pointed at the same folder and a copied descriptor is offered
 * as the file to open. HOME is put back and the temporary home deleted at the end, while TZ stays
 * at UTC for the rest of the process.
 */
#include "RecoveryPictures.h"

#include "ScriptedAnswers.h"
#include "WindowCamera.h"
#include "core/flows/RecoveryOffer.h"
#include "core/recovery/BackupStore.h"
#include "core/recovery/EditorSettings.h"
#include "ui/MainWindow.h"
#include "ui/NamedControl.h"
#include "ui/QtPrompts.h"

#include <QAction>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace terravik {

namespace {

// 12 May 2024, 14:03 universal time, and the hours after it.
constexpr std::int64_t PictureTime = 1715522580;

void setModificationTime(const std::filesystem::path& file, std::int64_t seconds) {
    const timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// Copies of a sample's files in `folder`, whose earlier versions `store` keeps: one for each
// of `saves`, an hour apart, each descriptor with a line of its own so that each is a version.
std::filesystem::path keepVersionsOf(const std::filesystem::path& sample,
                                     const std::filesystem::path& folder, const BackupStore& store,
                                     int saves, std::int64_t firstSave) {
    std::filesystem::create_directories(folder);
    const std::string base = sample.stem().string();
    for (const char* extension : {".scn", ".map", ".cts", ".uts"})
        std::filesystem::copy_file(sample.parent_path() / (base + extension),
                                   folder / (base + extension),
                                   std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path descriptor = folder / sample.filename();
    for (int save = 0; save < saves; ++save) {
        // The temporary stream closes at the end of this statement, so the line is on disk before
        // the time is set; a later write would replace that time with the current one.
        std::ofstream(descriptor, std::ios::app) << "; " << save << "\r\n";
        // With three saves starting at 14:03 the stamps are 14:03, 15:03 and 16:03.
        setModificationTime(descriptor, firstSave + 3600 * save);
        (void)store.keepPreviousVersion(descriptor);
    }
    return descriptor;
}

} // namespace

void takeRecoveryPictures(TMainWin& window, ScriptedAnswers& answers, WindowCamera& camera,
                          const std::filesystem::path& scratch) {
    // The times read the same wherever the pictures are made.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    RecoveryManifest manifest;
    manifest.scenarioFolder = "/home/user/Карты/";
    manifest.descriptorName = "islands.scn";
    // 3 h 17 min after 14:03, so the manifest is dated 17:20 the same day.
    manifest.writtenAt = PictureTime + 3 * 3600 + 17 * 60;
    QtPrompts boxes(&window);
    UserPrompts& prompts = boxes;
    camera.shootModal("recovery-question.png",
                      [&] { prompts.confirm(recoveryQuestion(manifest)); });

    const std::filesystem::path home = scratch / "previous-versions-home";
    const char* realHome = std::getenv("HOME");
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    const std::string keptHome = realHome ? realHome : "";
    ::setenv("HOME", home.c_str(), 1);
    const std::filesystem::path samples = window.session().HomeDir / "Scenario";
    BackupStore store(home / ".local/share/terravik" / BackupFolderName, DefaultBackupsKept);
    std::filesystem::path islands =
        keepVersionsOf(samples / "islands.scn", home / "Карты", store, 3, PictureTime);
    keepVersionsOf(samples / "continent.scn", home / "Карты" / "большие", store, 1,
                   PictureTime - 86400);
    window.keepBackupsIn(store.folder(), store.kept());
    // The scripted answer is used up by the first request for a file, so it is set just before the
    // commands are triggered.
    answers.setFileToOpen(islands);
    namedControl<QAction>(window, "N2")->trigger();
    camera.shootModal("previous-versions.png",
                      [&] { namedControl<QAction>(window, "PreviousVersions")->trigger(); });

    ::setenv("HOME", keptHome.c_str(), 1);
    // With an error code the removal does not throw, so leftovers cannot end the run.
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

} // namespace terravik

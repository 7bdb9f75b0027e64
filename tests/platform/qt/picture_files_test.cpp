// What a Linux file system can put at a picture path: folders, FIFOs, devices,
// symbolic links, files without read permission or locked by a writer. Each
// ends as an open error naming the reason, never a hang.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/hostile_pictures.h"
#include "support/picture_samples.h"

namespace korvanth::testing {
namespace {

namespace fs = std::filesystem;
using namespace korvanth::samples;

// A writer's descriptor held open (and locked) while a case runs.
int heldByWriter = -1;

// Each case gives a name, a step that prepares the picture folder and the message expected when
// Case.jpg is loaded. Some also state what is shown, whether the case depends on file permissions,
// and a step that cleans up afterwards.
std::vector<HostileCase> fileSystemCases() {
    // A well-formed picture, so that in the cases using it only the permission or the lock can
    // stop the load. The lambdas copy it because they run after this function has returned.
    const std::string picture = makeJpeg({.width = 600, .height = 400});
    return {
        {"missing file", [](const fs::path&) {}, kOpenError + "Das System kann die angegebene Datei nicht finden"},
        {"missing folder", [](const fs::path& folder) { fs::remove_all(folder); },
         kOpenError + "Das System kann den angegebenen Pfad nicht finden"},
        {"folder named like a picture", [](const fs::path& folder) { fs::create_directory(folder / "Case.jpg"); },
         kOpenError + "Der angegebene Name bezeichnet einen Ordner und keine Datei"},
        {"FIFO", [](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / "Case.jpg").c_str(), 0644), 0); },
         kOpenError + "Die angegebene Datei ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket"},
        {"endless device", [](const fs::path& folder) { fs::create_symlink("/dev/zero", folder / "Case.jpg"); },
         kOpenError + "Die angegebene Datei ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket"},
        {"dangling symlink", [](const fs::path& folder) { fs::create_symlink("nowhere.jpg", folder / "Case.jpg"); },
         kOpenError + "Das System kann die angegebene Datei nicht finden"},
        {"looping symlink",
         [](const fs::path& folder) {
             // The two links point at each other, so resolving either never reaches a file. The
             // system reports that differently from a link whose target is missing, hence the
             // separate message.
             fs::create_symlink("Loop.jpg", folder / "Case.jpg");
             fs::create_symlink("Case.jpg", folder / "Loop.jpg");
         },
         kOpenError + "Der Name der Datei kann vom System nicht aufgelöst werden"},
        {"unreadable file",
         [picture](const fs::path& folder) {
             writeFile(folder / "Case.jpg", picture);
             // The permissions go last, because the file could not be written once they are gone.
             fs::permissions(folder / "Case.jpg", fs::perms::none);
         },
         kOpenError + "Zugriff verweigert", Shows::Nothing, true},
        {"locked by a writer",
         [picture](const fs::path& folder) {
             writeFile(folder / "Case.jpg", picture);
             // The file must already exist, as this open does not create it. The descriptor stays
             // open past the lambda, since closing it would release the lock before the load is
             // tried; the case's last function closes it and sets the variable back to -1.
             heldByWriter = ::open((folder / "Case.jpg").c_str(), O_WRONLY);
             ASSERT_GE(heldByWriter, 0);
             // An flock lock belongs to the open file description, so a second open in this same
             // process meets it as a conflict. No other process is needed to play the writer.
             ASSERT_EQ(::flock(heldByWriter, LOCK_EX), 0);
         },
         kOpenError + "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen Prozess verwendet wird",
         Shows::Nothing, false, [] { ::close(std::exchange(heldByWriter, -1)); }},
    };
}

class PictureFilesTest : public HostilePictureTest {
protected:
    // Root reads files whatever their permission bits say, so the unreadable file would open after
    // all. The effective user is asked because that is the one the kernel's access check goes by.
    bool privileged() const override { return ::geteuid() == 0; }
};

TEST_F(PictureFilesTest, EveryFileAtAPicturePathHasADefinedOutcome) { expectDefinedOutcomes(fileSystemCases()); }

}  // namespace
}  // namespace korvanth::testing

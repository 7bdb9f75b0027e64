// What a Windows file system can put at a picture path: folders, files held
// open for writing, device names, paths beyond the system's limit. Each ends as
// an open error with the full Windows path and the system's own message, never
// a hang; a reader that only reads does not stand in the way.
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/hostile_pictures.h"
#include "support/picture_samples.h"

namespace korvanth::testing {
namespace {

namespace fs = std::filesystem;
using namespace korvanth::samples;

// The system's own message for an error, in the system's language, without the
// full stop and line break it ends with.
std::string systemMessage(DWORD error) {
    wchar_t text[512] = {};
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                  512, nullptr);
    while (length > 0 && (text[length - 1] == L'.' || text[length - 1] == L'\r' || text[length - 1] == L'\n' ||
                          text[length - 1] == L' '))
        --length;
    char utf8[2048] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8, sizeof utf8 - 1, nullptr, nullptr);
    return utf8;
}

// Another handle on the picture, held while a case runs.
HANDLE held = INVALID_HANDLE_VALUE;

void hold(const fs::path& path, DWORD access, DWORD share) {
    held = CreateFileW(path.wstring().c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
}

void release() {
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    held = INVALID_HANDLE_VALUE;
}

std::vector<HostileCase> fileSystemCases() {
    const std::string picture = makeJpeg({.width = 600, .height = 400});
    return {
        {"missing file", [](const fs::path&) {}, kOpenError + systemMessage(ERROR_FILE_NOT_FOUND)},
        {"missing folder", [](const fs::path& folder) { fs::remove_all(folder); },
         kOpenError + systemMessage(ERROR_PATH_NOT_FOUND)},
        {"folder named like a picture", [](const fs::path& folder) { fs::create_directory(folder / "Case.jpg"); },
         kOpenError + "Der angegebene Name bezeichnet einen Ordner und keine Datei"},
        {"held open for writing elsewhere",
         [picture](const fs::path& folder) {
             writeFile(folder / "Case.jpg", picture);
             hold(folder / "Case.jpg", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
         },
         kOpenError + systemMessage(ERROR_SHARING_VIOLATION), Shows::Nothing, false, release},
        {"read elsewhere at the same time",
         [picture](const fs::path& folder) {
             writeFile(folder / "Case.jpg", picture);
             hold(folder / "Case.jpg", GENERIC_READ, FILE_SHARE_READ);
         },
         "", Shows::Pixels, false, release},
        {"marked read-only",
         [picture](const fs::path& folder) {
             writeFile(folder / "Case.jpg", picture);
             SetFileAttributesW((folder / "Case.jpg").wstring().c_str(), FILE_ATTRIBUTE_READONLY);
         },
         "", Shows::Pixels, false,
         [] { SetFileAttributesW(L"pictures\\Case.jpg", FILE_ATTRIBUTE_NORMAL); }},
    };
}

using PictureFilesTest = HostilePictureTest;

TEST_F(PictureFilesTest, EveryFileAtAPicturePathHasADefinedOutcome) { expectDefinedOutcomes(fileSystemCases()); }

// Names the system reads as devices, and a path longer than it takes, are
// refused at the open: a load never reaches a console or a port.
TEST_F(PictureFilesTest, DeviceNamesAndOverlongPathsAreRefused) {
    struct Row {
        const char* scenario;
        std::string name;  // below ./pictures/
        std::string reason;
    };
    const Row rows[] = {
        {"console", "CON.jpg", systemMessage(ERROR_FILE_NOT_FOUND)},
        {"console, no extension", "CON", systemMessage(ERROR_FILE_NOT_FOUND)},
        {"null device", "NUL.jpg", systemMessage(ERROR_FILE_NOT_FOUND)},
        {"serial port", "COM1.jpg", systemMessage(ERROR_FILE_NOT_FOUND)},
        {"console input", "CONIN$", systemMessage(ERROR_FILE_NOT_FOUND)},
        {"a name beyond the system's limit", std::string(40000, 'a') + ".jpg",
         systemMessage(ERROR_FILENAME_EXCED_RANGE)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        const std::string path = "./pictures/" + row.name;
        try {
            platform::readPictureFile(path);
            ADD_FAILURE() << "read";
        } catch (const platform::Exception& e) {
            const std::string full = (fs::current_path() / "pictures").string() + "\\" + row.name;
            EXPECT_EQ(std::string(e.what()), "Datei " + full + " kann nicht geöffnet werden. " + row.reason);
        }
    }
}

}  // namespace
}  // namespace korvanth::testing

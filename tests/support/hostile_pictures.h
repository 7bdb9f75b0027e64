#pragma once
// A table of things that can lie at a picture path, and the check that a load and
// the first paint of each end in a defined way: an error at load with the previous
// picture kept, or a picture (possibly the placeholder), in bounded time and
// memory. The rows that depend on the file system live with their backend.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace korvanth::testing {

enum class Shows { Nothing, Placeholder, Pixels };

struct HostileCase {
    const char* name;
    // Puts something at ./pictures/Case.jpg (the picture folder is `folder`).
    std::function<void(const std::filesystem::path& folder)> make;
    // The open or JPEG error the load raises, "" when it loads, a text ending in
    // "#" for any JPEG error; "{full}" stands for the full path of the picture.
    std::string error;
    Shows shows = Shows::Nothing;  // after a successful load, at the first paint
    bool needsUnprivileged = false;
    // Undoes what `make` left that the scratch folder's removal cannot (an open handle).
    std::function<void()> cleanUp = {};
};

// The start of every open error; the reason follows.
inline const std::string kOpenError = "Datei {full} kann nicht geöffnet werden. ";

void writeFile(const std::filesystem::path& path, const std::string& bytes);

class HostilePictureTest : public TutorialTest {
protected:
    // Runs every case in a program just started, with a picture already shown.
    void expectDefinedOutcomes(const std::vector<HostileCase>& cases);
    // Whether the process runs with the rights to read any file.
    virtual bool privileged() const { return false; }
};

}  // namespace korvanth::testing

#pragma once
// The open error as the platform words it: the full path as the system writes
// it, then the system's reason. The neutral tests take the reasons for a missing
// file and a missing folder from the platform itself; each backend's own tests
// pin their words.
#include <filesystem>
#include <string>

#include "platform/application.h"
#include "platform/files.h"

namespace korvanth::testing {

enum class Missing { File, Folder };

// The reason the platform gives when a picture, or a folder on its way, is not there.
inline std::string missingReason(Missing what) {
    const std::string marker = " kann nicht geöffnet werden. ";
    try {
        platform::readPictureFile(what == Missing::File ? "./korvanth-no-such-picture.jpg"
                                                        : "./korvanth-no-such-folder/picture.jpg");
    } catch (const platform::Exception& e) {
        const std::string text = e.what();
        if (const auto at = text.find(marker); at != std::string::npos) return text.substr(at + marker.size());
    }
    return "(no open error)";
}

// The open error for `relative` (written with "/") below the working folder.
inline std::string openError(const std::string& relative, const std::string& reason) {
    const std::filesystem::path full = std::filesystem::current_path() / std::filesystem::path(relative).make_preferred();
    return "Datei " + full.string() + " kann nicht geöffnet werden. " + reason;
}

}  // namespace korvanth::testing

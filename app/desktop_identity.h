#pragma once
// The facts of the program's version block, where a Linux desktop looks for
// them: the application object, the desktop entry and the AppStream metainfo.
#include <string_view>

#include "app/korvanth_version.h"

namespace platform {
class TApplication;
}

namespace korvanth {

inline constexpr std::string_view kProductName = "Korvanth  Mapping-Tutorial";
inline constexpr std::string_view kVersion = KORVANTH_VERSION;
inline constexpr std::string_view kExecutableName = "korvanth-mapping-tutorial";
// The desktop entry and metainfo are named after it (reserved .example domain).
inline constexpr std::string_view kDesktopEntryId = "example.korvanth.MappingTutorial";
// Compiled into the binary, so that the icon shows wherever the program runs from.
inline constexpr std::string_view kWindowIcon = ":/icons/korvanth-tutorial-32.png";

// Tells the application object the program's name, version, desktop entry and icon.
void describeToDesktop(platform::TApplication& application);

}  // namespace korvanth

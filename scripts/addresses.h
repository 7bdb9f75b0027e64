#pragma once
#include <string_view>

// Plain literals, so that script lines can embed them at compile time.
#define KORVANTH_EDITOR_DOWNLOAD_ADDRESS "https://downloads.korvanth.example/mapeditor"
#define KORVANTH_FEEDBACK_ADDRESS "tutorial@korvanth.example"

namespace korvanth {

// Where the map editor can be downloaded (installation message).
inline constexpr std::string_view kEditorDownloadAddress = KORVANTH_EDITOR_DOWNLOAD_ADDRESS;
// Where readers send feedback (conclusion page).
inline constexpr std::string_view kFeedbackAddress = KORVANTH_FEEDBACK_ADDRESS;

}  // namespace korvanth

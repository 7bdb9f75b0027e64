#pragma once
#include <array>
#include <cstdint>

namespace korvanth {

enum class Language : std::int32_t { None = 0, German = 1, English = 2 };

enum class MapKind : std::int32_t {
    None = 0,
    Ground = 1,
    Space = 2,
    GalacticConquest = 3,
    Campaign = 4,
    Mods = 5,
};

constexpr int kPageCount = 9;

// The whole mutable state of the tutorial; both windows read and write it.
struct TutorialState {
    Language language = Language::None;
    MapKind mapKind = MapKind::None;
    std::array<std::int32_t, kPageCount> pageStep{};
    std::int32_t secondaryStep = 0;
};

// One instance for the whole run, shared by both windows.
extern TutorialState tutorialState;

}  // namespace korvanth

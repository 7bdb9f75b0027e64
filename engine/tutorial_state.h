#pragma once
#include <array>
#include <cstdint>

#include "scripts/chapters.h"

namespace korvanth {

// The whole mutable state of the tutorial; both windows read and write it. Each
// window has a kind of its own, so neither window's choice stops the other's tutorial.
struct TutorialState {
    Language language = Language::None;
    MapKind mapKind = MapKind::None;
    std::array<std::int32_t, kPageCount> pageStep{};
    SecondaryKind secondaryKind = SecondaryKind::None;
    std::int32_t secondaryStep = 0;
};

// One instance for the whole run, shared by both windows.
extern TutorialState tutorialState;

}  // namespace korvanth

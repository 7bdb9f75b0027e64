#pragma once
#include <array>
#include <cstdint>

#include "scripts/chapters.h"

namespace korvanth {

// The whole mutable state of the tutorial; both windows read it, and only the
// event functions of engine/events.h change it. Each window has a kind of its
// own, so neither window's choice stops the other's tutorial. The application
// object owns the program's one state; a test makes its own.
struct TutorialState {
    Language language = Language::None;
    MapKind mapKind = MapKind::None;
    std::array<std::int32_t, kPageCount> pageStep{};
    SecondaryKind secondaryKind = SecondaryKind::None;
    std::int32_t secondaryStep = 0;
    // A tutorial runs in the secondary window (its panel shows) rather than its notice.
    bool secondaryUnderWay = false;
};

}  // namespace korvanth

#pragma once
// What a step table's entries are chosen by: the language, the main window's map
// kind and the secondary window's tutorial.
#include <cstdint>

namespace korvanth {

enum class Language : std::int32_t { None = 0, German = 1, English = 2 };

// The tutorial the main window's pages teach.
enum class MapKind : std::int32_t { None = 0, Ground = 1, Space = 2 };

// The tutorial the secondary window teaches, chosen by its three opening buttons.
enum class SecondaryKind : std::int32_t { None = 0, GalacticConquest = 1, Campaign = 2, Mods = 3 };

}  // namespace korvanth

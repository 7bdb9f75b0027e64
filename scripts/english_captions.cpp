/*
 * Pairs design names of the main window's controls with their English captions in a constant table
 * and hands it out as a view.
 */
#include "scripts/english_captions.h"

#include "scripts/credits.h"

namespace korvanth {

namespace {

// Each first string has to match a control's design name exactly. The last row takes its text from
// the credits header, so a changed name reaches the caption without an edit here.
constexpr EnglishCaption kCaptions[] = {
    {"Button10", "Creating Maps For Mods"},
    {"Button19", "Groundmaps (Multiplayer)"},
    {"Button20", "Spacemaps (Multiplayer)"},
    {"Button21", "Galactic Conquest Maps"},
    {"Button22", "Campaign Maps"},
    {"Button23", "Using Heightmaps"},
    {"Button24", "Creating Ramps"},
    {"Button25", "Creating Bridges/Platforms"},
    {"Button26", "Creating Waterfalls"},
    {"Button29", "Skip Introduction"},
    {"Button30", "The Installation"},
    {"GroupBox2", "Type Selection"},
    {"GroupBox3", "Advanced Tutorials"},
    {"Label1", kEnglishCreditLine},
};

}  // namespace

// The span points into the constant table above, which lives as long as the program, so a caller
// may keep it.
std::span<const EnglishCaption> englishCaptions() { return kCaptions; }

}  // namespace korvanth

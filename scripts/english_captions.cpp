#include "scripts/english_captions.h"

#include "scripts/credits.h"

namespace korvanth {

namespace {

constexpr EnglishCaption kCaptions[] = {
    {"Weiter", "Next"},
    {"Button1", "Next"},
    {"Button2", "Back"},
    {"Button3", "Next"},
    {"Button4", "Back"},
    {"Button5", "Back"},
    {"Button6", "Next"},
    {"Button7", "Back"},
    {"Button8", "Next"},
    {"Button9", "Back"},
    {"Button13", "Next"},
    {"Button14", "Back"},
    {"Button15", "Next"},
    {"Button16", "Back"},
    {"Button17", "Next"},
    {"Button18", "Back"},
    {"Button10", "Creating Maps For Mods"},
    {"Button19", "Groundmaps (Multiplayer)"},
    {"Button20", "Spacemaps (Multiplayer)"},
    {"Button21", "Galactic Conquest Maps"},
    {"Button22", "Campaign Maps"},
    {"Button23", "Using Heightmaps"},
    {"Button24", "Creating Ramps"},
    {"Button25", "Creating Bridges/Platforms"},
    {"Button26", "Creating Waterfalls"},
    {"Button27", "Next"},
    {"Button28", "Back"},
    {"Button29", "Skip Introduction"},
    {"Button30", "The Installation"},
    {"GroupBox2", "Type Selection"},
    {"GroupBox3", "Advanced Tutorials"},
    {"Label1", kEnglishCreditLine},
};

constexpr std::string_view kTabs[] = {
    "Introduction", "Map Properties", "Textures", "Height", "Passability",
    "Water",        "Nature",         "Objects",  "Conclusion",
};

}  // namespace

std::span<const EnglishCaption> englishCaptions() { return kCaptions; }
std::span<const std::string_view> englishTabCaptions() { return kTabs; }

}  // namespace korvanth

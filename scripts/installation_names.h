#pragma once
// The folder paths, folders and menu names of the Korvanth installation and its
// map editor, kept once. The picture generator draws them from here, and the
// step lines may quote a path, folder or menu only if it stands here, so that
// the texts and the pictures cannot drift apart.
// Plain literals and string views only: the generator, a program of its own,
// includes this header too.
#include <string_view>

#define KORVANTH_GAME_FOLDER "C:\\Games\\Korvanth"
#define KORVANTH_DATA_FOLDER KORVANTH_GAME_FOLDER "\\Data"
#define KORVANTH_CUSTOM_MAPS_FOLDER KORVANTH_DATA_FOLDER "\\CustomMaps"

// The file names the texts suggest: the conclusion saves the test map under the
// first, in the reader's language; the galactic-conquest tutorial saves its copy
// under the second, which the planet file's picture shows.
#define KORVANTH_FIRST_MAP_NAME_DE "Testkarte"
#define KORVANTH_FIRST_MAP_NAME_EN "Test_Map"
#define KORVANTH_CONQUEST_MAP_NAME "Ridge_of_Tarsa"

namespace korvanth::names {

// A menu entry: its name, its key, and whether it opens a submenu. The name "-" is a separator.
struct MenuEntry {
    std::string_view name;
    std::string_view key = {};
    bool submenu = false;
};

// What the pictures show.

// Folders of a default installation ("Load Texture Set" looks in the texture
// sets; the planet file's name heads the text editor).
inline constexpr std::string_view kGameFolder = KORVANTH_GAME_FOLDER;
inline constexpr std::string_view kDataFolder = KORVANTH_DATA_FOLDER;
inline constexpr std::string_view kTextureSetsFolder = KORVANTH_DATA_FOLDER "\\Art\\Terrain";
inline constexpr std::string_view kPlanetFile = KORVANTH_DATA_FOLDER "\\planets.kvx";

// The editor's menu bar, its View menu, its Edit menu and the Passability submenu.
inline constexpr std::string_view kMenuBar[] = {"File", "Edit", "View", "Mode", "Tools", "Window", "Help"};
inline constexpr MenuEntry kViewMenu[] = {
    {"Top View", "T"}, {"Free Camera", "F"},          {"Reset Camera", "Home"},    {"-"},
    {"Show Grid", "G"}, {"Show Playable Border", "B"}, {"Show Passability", "P"},
};
inline constexpr MenuEntry kEditMenu[] = {
    {"Undo", "Ctrl+Z"}, {"Redo", "Ctrl+Y"},  {"-"},     {"Cut", "Ctrl+X"}, {"Copy", "Ctrl+C"},
    {"Paste", "Ctrl+V"}, {"Delete", "Del"}, {"-"},     {"Passability", {}, true},
};
inline constexpr MenuEntry kPassabilityMenu[] = {{"Reset (derive from terrain)"}, {"Clear All"}, {"Show Overlay"}};
// The window that the File menu's "Map Properties" opens.
inline constexpr std::string_view kMapPropertiesWindow = "Map Properties";

// The Object Browser's folders, top to bottom, and the climate folders of "Scenery".
inline constexpr std::string_view kSceneryFolder = "Scenery";
inline constexpr std::string_view kStructuresFolder = "Structures";
inline constexpr std::string_view kStructureMarkersFolder = "Structure Markers";
inline constexpr std::string_view kMarkersFolder = "Markers";
inline constexpr std::string_view kResourcesFolder = "Resources";
inline constexpr std::string_view kConquestMarkersFolder = "Conquest Markers";
inline constexpr std::string_view kUnitsFolder = "Units";
inline constexpr std::string_view kBrowserFolders[] = {kSceneryFolder,   kStructuresFolder,      kStructureMarkersFolder,
                                                       kMarkersFolder,   kResourcesFolder,       kConquestMarkersFolder,
                                                       kUnitsFolder};
inline constexpr std::string_view kAridScenery = "Arid";
inline constexpr std::string_view kSpaceScenery = "Space";
inline constexpr std::string_view kTemperateScenery = "Temperate";
inline constexpr std::string_view kSceneryFolders[] = {kAridScenery, kSpaceScenery, kTemperateScenery};

// What no picture shows: the game's own menu and folders for custom maps and
// mods, outside the editor, and the File menu's entries, which no picture opens.
inline constexpr std::string_view kCustomMapsFolder = KORVANTH_CUSTOM_MAPS_FOLDER;
inline constexpr std::string_view kModsFolder = KORVANTH_GAME_FOLDER "\\Mods";
inline constexpr std::string_view kGameMenus[] = {"Skirmish", "Custom Maps"};
inline constexpr std::string_view kFileMenu[] = {"New Land Map", "New Space Map", kMapPropertiesWindow};
inline constexpr std::string_view kConquestMapName = KORVANTH_CONQUEST_MAP_NAME;

}  // namespace korvanth::names

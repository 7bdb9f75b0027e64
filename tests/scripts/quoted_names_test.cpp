// The folder paths, folders and menus the step lines quote: every one must stand
// in the installation's list of names, the list the picture generator draws from,
// so a German page can no longer send a reader to a folder or menu that the
// pictured installation does not have. And the map names the texts suggest
// keep the reader's finished map apart from the copy a later tutorial edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/installation_names.h"
#include "scripts/pages.h"
#include "scripts/recorded_window.h"
#include "scripts/secondary.h"
#include "support/text_checks.h"

namespace korvanth::testing {
namespace {

enum class Called { Path, Folder, Menu };

struct Quote {
    std::string text;
    Called as;
    bool operator==(const Quote&) const = default;
};

const char* calledName(Called c) { return c == Called::Path ? "path" : c == Called::Folder ? "folder" : "menu"; }

// The quoted paths, folders and menus of one step's lines. A line that runs on
// continues its sentence in the next, so the lines are read as one text. A
// quote holding a backslash is a path; one right after "Ordner" or right before
// "folder" is a folder, and so is the subfolder named right after it; in a
// sentence that names a menu, every quote is a menu or one of its entries.
std::vector<Quote> quotedNames(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + ' ';
    std::vector<std::string> sentences(1);
    bool inQuote = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        sentences.back() += text[i];
        if (text[i] == '"') inQuote = !inQuote;
        const bool end = std::string_view(".!?:;").find(text[i]) != std::string_view::npos;
        if (!inQuote && end && (i + 1 == text.size() || text[i + 1] == ' ')) sentences.emplace_back();
    }
    std::vector<Quote> quotes;
    for (const std::string& s : sentences) {
        const bool namesMenu = s.find("Menü \"") != std::string::npos || s.find("\" menu") != std::string::npos;
        for (std::size_t open = s.find('"'); open != std::string::npos; open = s.find('"', open + 1)) {
            const std::size_t close = s.find('"', open + 1);
            if (close == std::string::npos) break;
            const std::string quoted = s.substr(open + 1, close - open - 1);
            const std::string before = s.substr(0, open);
            if (quoted.find('\\') != std::string::npos) {
                quotes.push_back({quoted, Called::Path});
            } else if (before.ends_with("Ordner ") || before.ends_with("ordner ") || before.ends_with("\" und darin ") ||
                       before.ends_with("\" folder and then ") || s.compare(close + 1, 7, " folder") == 0) {
                quotes.push_back({quoted, Called::Folder});
            } else if (namesMenu) {
                quotes.push_back({quoted, Called::Menu});
            }
            open = close;
        }
    }
    return quotes;
}

// Whether the installation's list holds the name. A path without a drive lies in the game's folder.
bool listed(const Quote& q) {
    using namespace names;
    const std::string_view paths[] = {kGameFolder,  kDataFolder,       kTextureSetsFolder,
                                      kPlanetFile,  kCustomMapsFolder, kModsFolder};
    switch (q.as) {
        case Called::Path: {
            const std::string path = q.text.starts_with("C:\\") ? q.text : std::string(kGameFolder) + "\\" + q.text;
            return std::find(std::begin(paths), std::end(paths), path) != std::end(paths);
        }
        case Called::Folder: {
            std::set<std::string_view> folders(std::begin(kBrowserFolders), std::end(kBrowserFolders));
            folders.insert(std::begin(kSceneryFolders), std::end(kSceneryFolders));
            for (std::string_view path : paths) {
                if (path == kPlanetFile) continue;
                for (std::size_t start = path.find('\\') + 1; start != 0; start = path.find('\\', start) + 1)
                    folders.insert(path.substr(start, path.find('\\', start) - start));
            }
            return folders.count(q.text) != 0;
        }
        case Called::Menu: {
            std::set<std::string_view> menus(std::begin(kMenuBar), std::end(kMenuBar));
            using Menu = std::span<const MenuEntry>;
            for (Menu menu : {Menu(kViewMenu), Menu(kEditMenu), Menu(kPassabilityMenu)})
                for (const MenuEntry& e : menu) menus.insert(e.name);
            menus.insert(std::begin(kGameMenus), std::end(kGameMenus));
            menus.insert(std::begin(kFileMenu), std::end(kFileMenu));
            return menus.count(q.text) != 0;
        }
    }
    return false;
}

TEST(QuotedNames, AreFoundAsTheSentenceCallsThemAndOnlyListedOnesPass) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<Quote> quotes;
        std::vector<bool> pass;
    };
    const Case cases[] = {
        {"a German install path the pictures do not have",
         {"Bei einer Standardinstallation ist das \"C:\\Spiele\\Korvanth\\Daten\\EigeneKarten\"."},
         {{"C:\\Spiele\\Korvanth\\Daten\\EigeneKarten", Called::Path}},
         {false}},
        {"German game menus",
         {"Im Spiel findet ihr die fertige Karte dann im Menü \"Gefecht\" unter \"Eigene Karten\"."},
         {{"Gefecht", Called::Menu}, {"Eigene Karten", Called::Menu}},
         {false, false}},
        {"the game's menus as the installation names them",
         {"In the game you will then find the finished map in the \"Skirmish\" menu under \"Custom Maps\"."},
         {{"Skirmish", Called::Menu}, {"Custom Maps", Called::Menu}},
         {true, true}},
        {"a menu sentence that runs on into the next line",
         {"Öffnet im Menü \"Edit\" den Eintrag \"Passability\",", "wo ihr auf \"Reset (derive from terrain)\" klickt."},
         {{"Edit", Called::Menu}, {"Passability", Called::Menu}, {"Reset (derive from terrain)", Called::Menu}},
         {true, true, true}},
        {"dots inside a quote do not end the sentence; a sentence without a menu quotes no menu",
         {"Klickt links auf \"Load Textures...\". Wählt dann \"Top View\" im Menü \"Vue\"."},
         {{"Top View", Called::Menu}, {"Vue", Called::Menu}},
         {true, false}},
        {"folders by either language's word, and what is not a folder",
         {"Öffnet den Ordner \"Resources\" und setzt ein \"Outpost Pad\".", "Copy the mod's \"Daten\" folder.",
          "Open the \"Scenery\" folder and then \"Temperate\"."},
         {{"Resources", Called::Folder}, {"Daten", Called::Folder}, {"Scenery", Called::Folder},
          {"Temperate", Called::Folder}},
         {true, false, true, true}},
        {"paths inside the game's folder",
         {"Öffnet \"Data\\planets.kvx\", nicht \"Daten\\planets.kvx\", und sichert \"C:\\Games\\Korvanth\\Data\"."},
         {{"Data\\planets.kvx", Called::Path}, {"Daten\\planets.kvx", Called::Path},
          {"C:\\Games\\Korvanth\\Data", Called::Path}},
         {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Quote> quotes = quotedNames(c.lines);
        ASSERT_EQ(quotes, c.quotes);
        for (std::size_t i = 0; i < quotes.size(); ++i) EXPECT_EQ(listed(quotes[i]), c.pass[i]) << quotes[i].text;
    }
}

// The lines a step leaves in its text box.
std::vector<std::string> stepLines(Script script, int step, bool german, MapKind kind) {
    RecordedWindow window;
    runStep(script, step, german, kind, {.memo = "Memo"}, window);
    return window.linesOf("Memo");
}

// Every quoted text of a step's lines, in order.
std::vector<std::string> quotedTexts(Script script, int step, bool german) {
    std::vector<std::string> quoted;
    for (const std::string& line : stepLines(script, step, german, MapKind::Ground)) {
        for (std::size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open + 1)) {
            const std::size_t close = line.find('"', open + 1);
            if (close == std::string::npos) break;
            quoted.push_back(line.substr(open + 1, close - open - 1));
            open = close;
        }
    }
    return quoted;
}

bool quotes(const std::vector<std::string>& quoted, std::string_view text) {
    return std::find(quoted.begin(), quoted.end(), text) != quoted.end();
}

// The conclusion has the reader save the map under a name in the custom-maps
// folder; the galactic-conquest tutorial then works on a copy under another name,
// the one its planet file is edited to load, so the original stays as it was.
TEST(QuotedNames, TheConquestCopyGetsAnotherNameThanTheConclusionGaveTheMap) {
    for (bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        const std::vector<std::string> saved = quotedTexts(pageScript(kConclusionPage), 0, german);
        ASSERT_EQ(saved.size(), 2u);
        const std::string& mapName = saved[0];
        EXPECT_EQ(saved[1], names::kCustomMapsFolder);

        const Script conquest = secondaryScript(SecondaryKind::GalacticConquest);
        const std::vector<std::string> copied = quotedTexts(conquest, 1, german);
        ASSERT_GE(copied.size(), 2u);
        EXPECT_EQ(copied[0], mapName) << "the copy starts from the map the conclusion saved";
        const std::string& copyName = copied[1];
        EXPECT_NE(copyName, mapName);
        EXPECT_TRUE(quotes(quotedTexts(conquest, 6, german), copyName)) << "the planet entry loads " << copyName;
    }
}

TEST(QuotedNames, EveryStepOfEveryPageAndTutorialQuotesOnlyListedNames) {
    struct Table {
        const char* name;
        Script script;
        std::vector<MapKind> kinds;
    };
    const std::vector<MapKind> mainKinds = {MapKind::Ground, MapKind::Space};
    std::vector<Table> tables;
    for (int page = 0; page < kPageCount; ++page) tables.push_back({"page", pageScript(page), mainKinds});
    // The secondary tutorials' entries carry no map-kind label.
    tables.push_back({"galactic conquest", secondaryScript(SecondaryKind::GalacticConquest), {MapKind::None}});
    tables.push_back({"campaign", secondaryScript(SecondaryKind::Campaign), {MapKind::None}});
    tables.push_back({"mods", secondaryScript(SecondaryKind::Mods), {MapKind::None}});

    for (std::size_t t = 0; t < tables.size(); ++t) {
        const Table& table = tables[t];
        std::set<int> steps;
        for (const ScriptEntry& e : table.script) steps.insert(e.step);
        for (bool german : {true, false}) {
            for (MapKind kind : table.kinds) {
                for (int step : steps) {
                    SCOPED_TRACE(::testing::Message() << table.name << " " << (t < static_cast<std::size_t>(kPageCount) ? std::to_string(t) : "") << ", "
                                                      << (german ? "German" : "English") << ", " << kindName(kind)
                                                      << ", step " << step);
                    const std::vector<std::string> lines = stepLines(table.script, step, german, kind);
                    for (const std::string& line : lines)
                        EXPECT_EQ(std::count(line.begin(), line.end(), '"') % 2, 0) << "unpaired quote: " << line;
                    for (const Quote& q : quotedNames(lines))
                        EXPECT_TRUE(listed(q)) << calledName(q.as) << " \"" << q.text << "\" is not in the list";
                }
            }
        }
    }
}

}  // namespace
}  // namespace korvanth::testing

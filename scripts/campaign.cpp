// Secondary window: campaign maps. German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

// Steps 1 to 3 are the pages to read; 0 and 4, the values just outside them, hold only what closes
// the window. Next on step 3 takes the counter to 4, where it is set back to 0. Each page clears
// the box before its lines, so that its text replaces the previous step's. Both languages share
// the entries: where a sentence runs on into the next line, as the German one does in step 2,
// changing where it breaks means changing both lines of that language together.
constexpr ScriptEntry kEntries[] = {
    // Back at step 1: the window closes, the counter stays 0.
    {0, hidePanel()},
    {0, closeWindow()},

    {1, picture("Logo.jpg")},
    {1, clear()},
    {1, line("Bei Kampagnenkarten müssen Kartenbauer und Programmierer der Kampagne eng zusammenarbeiten.",
             "Campaign maps need the mapper and the coder of the campaign to work closely together.")},
    {1, line("Plant für jede taktische Karte vorher, welchen Weg der Spieler nimmt und wie die Geschichte dabei weitergeht.",
             "For every tactical map, plan ahead which path the player takes and how the story unfolds along it.")},

    {2, picture("Logo.jpg")},
    {2, clear()},
    {2, line("Für besondere Zwecke, etwa um Ereignisse zu starten, setzt ihr Auslösezonen (\"Trigger Zone\") und allgemeine Marker (\"Generic Marker\"), die",
             "For special jobs such as starting events, you place a \"Trigger Zone\" or a \"Generic Marker\", and each of them")},
    {2, line("einen Namen bekommen müssen. Seht euch dazu eine Kampagnenkarte des Spiels an; ihr holt sie mit dem Archivwerkzeug \"KVPack\" aus den Spielarchiven.",
             "needs a name. To see how it is done, study one of the game's own campaign maps: the archive tool \"KVPack\" extracts it from the game's archives.")},
    {2, line("Programmierer sehen sich ebenso die Missionsdateien und Handlungsskripte der Kampagne an.",
             "Coders, in turn, should study the campaign's mission definition files and story scripts.")},
    // Coming back from the last step restores the Next caption.
    {2, caption("Button3", "Weiter", "Next")},

    {3, picture("Logo.jpg")},
    {3, caption("Button3", "Fertig!", "Finish!")},
    {3, clear()},
    {3, line("In der galaktischen Eroberung gibt es zwei Wege, taktische Missionen zu laden.",
             "There are two ways to load tactical missions in galactic conquest.")},
    {3, line("Der erste bietet viele Parameter, darunter das Laden einer eigenen Karte; der zweite hängt nur eine Handlungsdatei an die normale Karte an,",
             "The first has many parameters, among them loading a custom map; the second only attaches a story file to the normal map,")},
    {3, line("und solche Handlungsdateien enthalten meist allgemeine Ereignisse, die sich auf kein bestimmtes Objekt der Karte beziehen.",
             "and such story files mostly hold general events that refer to no particular object on the map.")},
    {3, emptyLine()},
    {3, line("Habt ihr einen Programmierer an eurer Seite oder lernt ihr selbst das Skripten, steht eurer Kampagne nichts mehr im Weg.",
             "Team up with a coder, or learn scripting yourself, and nothing stands in the way of your campaign.")},

    // Next on the last step: the tutorial starts over at the next opening.
    {4, setSecondaryStep(0)},
    {4, caption("Button3", "Weiter", "Next")},
    {4, hidePanel()},
    {4, closeWindow()},
};

}  // namespace

// A further page after step 3 means moving three things together: "Fertig!" goes to the new last
// step, the step before it takes over restoring "Weiter", and the four closing entries move up to
// 5. Left at 4, they would close the window in place of the new page.
Script campaignScript() { return kEntries; }

}  // namespace korvanth

// Page 0: the introduction. German and English stand side by side in each entry.
#include "scripts/installation_names.h"
#include "scripts/chapters.h"

namespace korvanth {

namespace {

// Button5 is off at step 0 and on from step 1; steps 2 to 6 leave it alone, so step 0 has to
// switch it off again for a reader who goes back. At step 3 the folder macro works because the
// compiler joins adjacent literals; a string_view such as kCustomMapsFolder could not be joined
// this way. The line after it spells out the parent folder and CustomMaps by hand, so a changed
// macro means editing that line too. Step 6 disables Weiter and shows both group boxes, which
// leaves the map type choice as the way on.
constexpr ScriptEntry kIntroduction[] = {
    {0, clear()},
    {0, line("Willkommen zum Mapping-Tutorial! Hier lernt ihr Schritt für Schritt und ganz ohne Vorwissen die Grundlagen des Korvanth-Karteneditors.",
             "Welcome to the Mapping-Tutorial! Step by step, and without any prior knowledge, you will learn the basics of the Korvanth map editor.")},
    {0, line("Klickt unten auf \"Weiter\", um zu beginnen.",
             "Click \"Next\" below to begin.")},
    {0, disable("Button5")},

    {1, clear()},
    {1, line("Wenn ihr das Tutorial durchgearbeitet habt, könnt ihr eigene Karten bauen und mit euren Freunden spielen.",
             "Once you have worked through the tutorial, you will be able to build maps of your own and play them with your friends.")},
    {1, enable("Button5")},

    {2, clear()},
    {2, line("Dabei baut ihr gemeinsam mit uns eine kleine Testkarte, an der ihr alle wichtigen Funktionen des Editors kennenlernt.",
             "Along the way you will build a small test map that uses every important function of the editor.")},

    {3, clear()},
    {3, line("Allgemeines:",
             "Basics:")},
    {3, line("Der Editor speichert Karten im eigenen Format \".kvm\". Damit ihr eine Karte spielen könnt, muss sie im Ordner für eigene Karten des Spiels liegen.",
             "The editor saves maps in its own \".kvm\" format. To play a map, you must put it into the game's folder for custom maps.")},
    {3, line("Bei einer Standardinstallation ist das \"" KORVANTH_CUSTOM_MAPS_FOLDER "\". Fehlt der Ordner, legt ihr ihn einfach selbst an, indem ihr",
             "In a default installation this is \"" KORVANTH_CUSTOM_MAPS_FOLDER "\". If the folder is missing, simply create it yourself:")},
    {3, line("\"C:\\Games\\Korvanth\\Data\" öffnet, mit der rechten Maustaste auf eine freie Stelle klickt, \"Neu\" und dann \"Ordner\" wählt, ihn \"CustomMaps\" nennt und eure Karte hineinkopiert.",
             "open \"C:\\Games\\Korvanth\\Data\", right-click an empty spot, choose \"New\" and then \"Folder\", name it \"CustomMaps\" and copy your map into it.")},

    {4, clear()},
    {4, line("Im Spiel findet ihr die fertige Karte dann im Menü \"Skirmish\" unter \"Custom Maps\".",
             "In the game you will then find the finished map in the \"Skirmish\" menu under \"Custom Maps\".")},

    {5, clear()},
    {5, line("Genug der Vorrede: Jetzt beginnt eure erste kleine Karte!",
             "Enough talk: your first small map starts now!")},

    {6, clear()},
    {6, line("Startet den Korvanth-Karteneditor über seine Verknüpfung auf dem Desktop oder über das Startmenü.",
             "Start the Korvanth map editor from its desktop shortcut or from the Start menu.")},
    {6, line("Wählt im Menü \"File\" des Editors \"New Land Map\" für eine Bodenkarte oder \"New Space Map\" für eine Weltraumkarte.",
             "In the editor's \"File\" menu, choose \"New Land Map\" for a ground map or \"New Space Map\" for a space map.")},
    {6, line("Wählt nun auch den entsprechenden Kartentyp in diesem Tutorial, um fortzufahren.",
             "Select now the corresponding map type in this tutorial to move on.")},
    {6, disable("Weiter")},
    {6, show("GroupBox2")},
    {6, show("GroupBox3")},
};

// The type selection hands over from step 5 and below too: `Weiter` is then
// disabled as at step 6, whose lines the next pass shows.
constexpr ScriptEntry kTransitions[] = {
    {7, toNextPage()}, {7, setOwnStep(6)}, {7, disable("Button2")}, {7, disable("Weiter")},
};

}  // namespace

// No row here names an Only, since the reader is not asked for the map kind until step 6; a row
// limited to Ground or Space would stay hidden from a reader who has yet to choose.
Script introductionScript() { return kIntroduction; }
// The key 7 is one past the last step. Its rows open the next page and put this counter back to 6,
// the step that asks for the map type. There is no row for -1, as page 0 has no page before it.
// Button2 is disabled here and once more by step 0 of the map properties, whose step 1 enables it.
Script introductionTransitions() { return kTransitions; }

}  // namespace korvanth

// Secondary window: galactic conquest maps. German and English stand side by side in each entry.
#include "scripts/installation_names.h"
#include "scripts/pages.h"

namespace korvanth {

namespace {

// Steps 1 to 6 are the pages to read, and 0 and 7 lie just outside them to close the window. Next
// on step 6 takes the counter to 7, which sets it back to 0; without that, the next opening would
// find the counter past the last page. Step 7 also restores the Next caption, because step 1 does
// not set it and would otherwise open under "Fertig!". The map name that step 1 tells the reader
// to save under is the same macro that step 6 has them enter in the planet file, so the two cannot
// drift apart; step 6 also says that its picture shows this name, so changing the macro calls for
// a new xml.jpg.
constexpr ScriptEntry kEntries[] = {
    // Back at step 1: the window closes, the counter stays 0.
    {0, hidePanel()},
    {0, closeWindow()},

    {1, picture("GalacticConquest1.jpg")},
    {1, clear()},
    {1, line("Karten für die galaktische Eroberung unterscheiden sich von Gefechtskarten nur durch ein paar zusätzliche Marker.",
             "Galactic conquest maps differ from skirmish maps only in a few extra markers.")},
    {1, line("Öffnet eure fertige Karte \"" KORVANTH_FIRST_MAP_NAME_DE "\" und speichert sie mit Strg+Umschalt+S unter einem anderen Namen, etwa \"" KORVANTH_CONQUEST_MAP_NAME "\"; an dieser Kopie arbeitet ihr weiter. Markiert als Erstes die Stelle, an der die angreifenden Truppen eintreffen.",
             "Open your finished map \"" KORVANTH_FIRST_MAP_NAME_EN "\" and press Ctrl+Shift+S to save it under another name, such as \"" KORVANTH_CONQUEST_MAP_NAME "\"; keep working on that copy. First, mark the spot where the attacking troops arrive.")},
    {1, line("Setzt dort aus \"Structures\" einen \"Reinforcement Point\" und stellt im \"Object Inspector\" \"Owner\" auf \"Neutral\".",
             "Place a \"Reinforcement Point\" from \"Structures\" there and set its \"Owner\" to \"Neutral\" in the \"Object Inspector\".")},
    {1, line("Stellt dann den Marker \"GC Entry\" aus \"Conquest Markers\", den Eintrittspunkt der Angreifer, genau in diesen Verstärkungspunkt.",
             "Then put the \"GC Entry\" marker from \"Conquest Markers\", the attackers' entry point, exactly inside that reinforcement point.")},

    {2, picture("GalacticConquest2.jpg")},
    {2, clear()},
    {2, line("Nun folgt die Basis der Verteidiger. Sie braucht die Marker \"GC Command\", \"GC Barracks\", \"GC Factory\" und",
             "Next comes the defenders' base. It needs the markers \"GC Command\", \"GC Barracks\", \"GC Factory\" and")},
    {2, line("\"GC Structure\"; dieser letzte steht für die meisten übrigen Gebäude einer Basis.",
             "\"GC Structure\"; this last one stands for most of the other buildings of a base.")},
    {2, line("Im Spiel werden die Marker zu den Gebäuden der Fraktion, der die Karte gehört, ob Concord oder Varn Hegemony. Legt die Basis also so an, wie sie später aussehen soll.",
             "In the game the markers turn into the buildings of the faction that holds the map, be it Concord or the Varn Hegemony. So lay out the base just as it should look.")},

    {3, picture("GalacticConquest3.jpg")},
    {3, clear()},
    {3, line("Etwas außerhalb der Basis setzt ihr die Marker \"GC Special\" für Sonderbauten.",
             "A little outside the base, place \"GC Special\" markers for special structures.")},
    {3, line("Weitere Verstärkungspunkte (\"Reinforcement Point\") und Geschütztürme (\"Turret Slot\") könnt ihr setzen, müsst ihr aber nicht.",
             "More reinforcement points and turrets (\"Turret Slot\") are optional.")},
    {3, line("Verteilt außerdem etwa vier \"GC Defender\" für die Verteidigungstruppen und acht \"GC Garrison\" für die Garnison.",
             "Also spread about four \"GC Defender\" markers for the defending forces and eight \"GC Garrison\" markers.")},
    {3, line("Zum Schluss kommt \"GC Retreat\", der Rückzugspunkt der Verteidiger; er steht am besten hinter der Basis.",
             "Finally, add \"GC Retreat\", the defenders' retreat point, best placed behind the base.")},

    {4, picture("GalacticConquest5.jpg")},
    {4, clear()},
    {4, line("Klickt ganz rechts oben auf den Modus \"AI Zones\", um die \"AI Zone Tools\" zu öffnen. Die meisten davon braucht ihr für eine einfache Karte nicht.",
             "Click the \"AI Zones\" mode at the far top right to open the \"AI Zone Tools\". You won't need most of them for a simple map.")},
    {4, line("Hier genügt ein Klick auf \"Generate Hint Zones\": Der Editor erzeugt die Hinweiszonen für die KI dann selbst.",
             "One click on \"Generate Hint Zones\" is all it takes: the editor creates the AI hint zones for you.")},
    {4, line("Wer mehr will, setzt mit \"Add Zone\" eigene Zonen und verbindet sie mit \"Connect\".",
             "For more control, add your own zones with \"Add Zone\" and link them with \"Connect\".")},
    {4, line("Die Hinweise unter \"Hints\", etwa \"Choke Point\" oder \"Cover\", helfen der KI, besonderes Gelände richtig zu nutzen, und lenken ihr Verhalten.",
             "Hints from the \"Hints\" list, such as \"Choke Point\" or \"Cover\", help the AI handle special terrain and shape how it behaves.")},

    {5, picture("GalacticConquest4.jpg")},
    {5, clear()},
    {5, line("Öffnet mit Strg+P wieder das Fenster \"Map Properties\" und stellt \"Owner\" auf \"Any faction\", damit jede Fraktion die Karte halten kann.",
             "Press Ctrl+P to reopen the \"Map Properties\" window and set \"Owner\" to \"Any faction\", so that every faction can hold the map.")},
    {5, line("Wählt unter \"Players\" die Option \"Single player\" und speichert die Karte im Ordner für eigene Karten, \"Data\\CustomMaps\".",
             "Under \"Players\", choose \"Single player\" and save the map in the custom maps folder, \"Data\\CustomMaps\".")},
    {5, line("Damit ein Planet eure Karte lädt, öffnet ihr die Planetendatei \"Data\\planets.kvx\" mit einem Texteditor und ändert sie.",
             "To make a planet load your map, open the planet definition file \"Data\\planets.kvx\" in a text editor and edit it.")},
    {5, line("Legt dafür keinen neuen Planeten an, sondern nehmt einfach den ersten Planeten der Datei, \"Aurelis\".",
             "Don't create a new planet for this: simply use the first planet in the file, \"Aurelis\".")},
    // Coming back from the last step restores the Next caption.
    {5, caption("Button3", "Weiter", "Next")},

    {6, picture("xml.jpg")},
    {6, clear()},
    {6, line("Sucht den Eintrag <Planet Name=\"Aurelis\"> und darin den Eintrag <GroundMap> für eine Bodenkarte oder",
             "Find the entry <Planet Name=\"Aurelis\">, and in it the <GroundMap> entry for a ground map or")},
    {6, line("<SpaceMap> für eine Weltraumkarte. Ersetzt dort den Kartennamen durch den Dateinamen eurer Karte ohne \".kvm\", im Bild \"" KORVANTH_CONQUEST_MAP_NAME "\".",
             "the <SpaceMap> entry for a space map. Replace the map name there with your map's file name without \".kvm\": \"" KORVANTH_CONQUEST_MAP_NAME "\" in the picture.")},
    {6, emptyLine()},
    {6, line("Fertig! Speichert die Datei, und eure Karte lässt sich in der galaktischen Eroberung spielen.",
             "Done! Save the file, and your map can now be played in galactic conquest.")},
    {6, caption("Button3", "Fertig!", "Finish!")},

    // Next on the last step: the tutorial starts over at the next opening.
    {7, setSecondaryStep(0)},
    {7, caption("Button3", "Weiter", "Next")},
    {7, hidePanel()},
    {7, closeWindow()},
};

}  // namespace

// The numbering ties the table's end together: step 6 sets "Fertig!", step 5 restores "Weiter" for
// a reader who comes back, and step 7 closes. A page added after 6 takes number 7, so the closing
// entries move to 8, "Fertig!" goes to 7 and the restoring entry to 6. A page inserted earlier
// shifts all the later numbers by one, the closing entries included. An empty line takes no text
// and therefore counts for both languages, while each other line needs its German and its English
// half.
Script galacticConquestScript() { return kEntries; }

}  // namespace korvanth

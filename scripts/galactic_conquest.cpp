// Secondary window: galactic conquest maps. German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    // Back at step 1: the window closes, the counter stays 0.
    {0, hidePanel()},
    {0, closeWindow()},

    {1, picture("GalacticConquest1.jpg")},
    {1, clear()},
    {1, line("Karten für die galaktische Eroberung unterscheiden sich von Gefechtskarten nur durch ein paar zusätzliche Markierungen.",
             "Galactic conquest maps differ from skirmish maps only in a few extra markers.")},
    {1, line("Nehmt eure fertige Karte und markiert als Erstes die Stelle, an der die angreifenden Truppen eintreffen.",
             "Start from your finished map. First, mark the spot where the attacking troops arrive.")},
    {1, line("Setzt dort einen Verstärkungspunkt (\"Reinforcement Beacon\") und stellt seinen Besitzer auf \"Neutral\".",
             "Place a reinforcement point (\"Reinforcement Beacon\") there and set its owner to \"Neutral\".")},
    {1, line("Stellt dann die Eintrittsmarkierung der Angreifer (\"Attacker Entry\") genau in diesen Verstärkungspunkt hinein.",
             "Then put the attackers' entry marker (\"Attacker Entry\") exactly inside that reinforcement point.")},

    {2, picture("GalacticConquest2.jpg")},
    {2, clear()},
    {2, line("Nun folgt die Basis der Verteidiger. Sie braucht die Markierungen \"Base Core\", \"Shield Slot\", \"Factory Slot\" und",
             "Next comes the defenders' base. It needs the markers \"Base Core\", \"Shield Slot\", \"Factory Slot\" and")},
    {2, line("\"Generic Structure\"; diese letzte steht für die meisten übrigen Gebäude einer Basis.",
             "\"Generic Structure\"; this last one stands for most of the other buildings of a base.")},
    {2, line("Im Spiel werden die Markierungen zu den Gebäuden der Fraktion, der die Karte gehört, ob Concord oder Varn Hegemony. Legt die Basis also so an, wie sie später aussehen soll.",
             "In the game the markers turn into the buildings of the faction that holds the map, be it Concord or the Varn Hegemony. So lay out the base just as it should look.")},

    {3, picture("GalacticConquest3.jpg")},
    {3, clear()},
    {3, line("Etwas außerhalb der Basis setzt ihr die Markierungen für Sonderbauten (\"Special Structure\").",
             "A little outside the base, place the markers for special structures (\"Special Structure\").")},
    {3, line("Weitere Verstärkungspunkte und Geschütztürme (\"Turret Slot\") könnt ihr setzen, müsst ihr aber nicht.",
             "More reinforcement points and turrets (\"Turret Slot\") are optional.")},
    {3, line("Verteilt außerdem etwa vier Markierungen für Verteidigungstruppen (\"Defender Squad\") und acht Garnisonsmarkierungen (\"Garrison Post\").",
             "Also spread about four markers for defending forces (\"Defender Squad\") and eight garrison markers (\"Garrison Post\").")},
    {3, line("Zum Schluss kommt die Rückzugsmarkierung der Verteidiger (\"Defender Retreat\"); sie steht am besten hinter der Basis.",
             "Finally, add the defenders' retreat marker (\"Defender Retreat\"), best placed behind the base.")},

    {4, picture("GalacticConquest5.jpg")},
    {4, clear()},
    {4, line("Im Menü \"View\" findet ihr unter \"AI Zones\" die Werkzeuge für KI-Zonen. Für eine einfache Karte braucht ihr sie nicht.",
             "The \"View\" menu holds the editor's AI zone tools under \"AI Zones\". A simple map does not need them.")},
    {4, line("Hier genügt es, die Hinweiszonen für die KI mit \"Generate Hints\" automatisch erzeugen zu lassen.",
             "Here it is enough to let the editor generate the AI hint zones automatically with \"Generate Hints\".")},
    {4, line("Wer mehr will, setzt mit \"Add Zone\" eigene Zonen und verbindet sie mit \"Connect Zones\".",
             "If you want more, add zones of your own with \"Add Zone\" and join them with \"Connect Zones\".")},
    {4, line("Solche Hinweise helfen der KI mit besonderem Gelände wie Engpässen und Brücken und lenken ihr Verhalten dort.",
             "Such hints help the AI with special terrain such as choke points and bridges, and guide how it behaves there.")},

    {5, picture("GalacticConquest4.jpg")},
    {5, clear()},
    {5, line("Öffnet erneut das Fenster der Kartenparameter (Menü \"File\", \"Map Properties\") und stellt den Besitzer auf \"Any Faction\", damit jede Fraktion die Karte halten kann.",
             "Open the map properties window again (\"File\" menu, \"Map Properties\") and set the owner to \"Any Faction\", so that every faction can hold the map.")},
    {5, line("Wählt als Spielmodus \"Single Player\" und speichert die Karte im Kartenordner des Spiels, \"Daten\\EigeneKarten\".",
             "Choose \"Single Player\" as the player mode and save the map in the game's maps folder, \"Data\\CustomMaps\".")},
    {5, line("Damit ein Planet eure Karte lädt, öffnet ihr die Planetendatei \"Daten\\planets.kvx\" mit einem Texteditor und ändert sie.",
             "To make a planet load your map, open the planet definition file \"Data\\planets.kvx\" in a text editor and edit it.")},
    {5, line("Legt dafür keinen neuen Planeten an, sondern nehmt einfach den ersten Planeten der Datei.",
             "Don't create a new planet for this: simply use the first planet in the file.")},
    // Coming back from the last step restores the Next caption.
    {5, caption("Button3", "Weiter", "Next")},

    {6, picture("xml.jpg")},
    {6, clear()},
    {6, line("Sucht den Eintrag dieses Planeten und darin den Eintrag \"<GroundMap>\" für eine Bodenkarte oder",
             "Find that planet's entry, and in it the \"<GroundMap>\" entry for a ground map or")},
    {6, line("\"<SpaceMap>\" für eine Weltraumkarte. Ersetzt dort den Kartennamen durch den Namen eurer neuen Karte.",
             "the \"<SpaceMap>\" entry for a space map. Replace the map name there with the name of your new map.")},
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

Script galacticConquestScript() { return kEntries; }

}  // namespace korvanth

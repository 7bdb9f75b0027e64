// Page 1: map properties (Memo2, Image1). German and English stand side by side in each entry.
// Memo2 is narrow and has no scroll bar: every step must fit in its 233 x 209 pixels.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr const char* kGround1 = "Map Content1_G.jpg";
constexpr const char* kSpace1 = "Map Content1_S.jpg";

constexpr ScriptEntry kEntries[] = {
    // The same two lines for both kinds; only where the picture is loaded differs.
    {0, disable("Button2")},
    {0, clear()},
    {0, Only::Ground, line("Links seht ihr das Fenster, in dem alle Eigenschaften der Karte festgelegt werden. Jede Einstellung ist wichtig, doch eine vergessene könnt ihr später nachholen.",
                           "On the left is the window in which all of the map's properties are set. Every setting matters, but one you forget can be fixed later.")},
    {0, Only::Ground, line("Ihr öffnet es jederzeit wieder mit Strg+P oder im Menü \"File\" unter \"Map Properties\".",
                           "You can reopen it at any time with Ctrl+P or from the \"File\" menu under \"Map Properties\".")},
    {0, Only::Ground, picture(kGround1)},
    {0, Only::Space, picture(kSpace1)},
    {0, Only::Space, line("Links seht ihr das Fenster, in dem alle Eigenschaften der Karte festgelegt werden. Jede Einstellung ist wichtig, doch eine vergessene könnt ihr später nachholen.",
                          "On the left is the window in which all of the map's properties are set. Every setting matters, but one you forget can be fixed later.")},
    {0, Only::Space, line("Ihr öffnet es jederzeit wieder mit Strg+P oder im Menü \"File\" unter \"Map Properties\".",
                          "You can reopen it at any time with Ctrl+P or from the \"File\" menu under \"Map Properties\".")},

    {1, enable("Button2")},
    {1, clear()},
    {1, Only::Ground, picture(kGround1)},
    {1, Only::Ground, line("\"Map Type\" bestimmt die Klimazone der Karte. Nehmt für die Testkarte \"Temperate\", die gemäßigte Zone.",
                           "\"Map Type\" chooses the map's climate zone. Take \"Temperate\" for the test map.")},
    {1, Only::Space, picture(kSpace1)},
    {1, Only::Space, line("\"Map Type\" bestimmt die Klimazone der Karte. Eine Weltraumkarte bekommt den Typ \"Space\".",
                          "\"Map Type\" chooses the map's climate zone. A space map takes the type \"Space\".")},

    {2, clear()},
    {2, line("\"Owner\", die Fraktion, der die Karte gehört, zählt nur bei Karten für die galaktische Eroberung. Bei dieser Gefechtskarte lasst ihr es, wie es ist.",
             "\"Owner\", the faction that holds the map, only matters for galactic conquest maps. Leave it as it is for this skirmish map.")},
    {2, Only::Ground, picture(kGround1)},
    {2, Only::Space, picture(kSpace1)},

    {3, clear()},
    {3, line("Stellt \"Player Mode\" auf \"Multiplayer\" und tragt darunter bei \"Max Players\" 2 ein. Zwei Spieler reichen für die erste Karte.",
             "Set \"Player Mode\" to \"Multiplayer\" and type 2 into \"Max Players\" below it. Two players are enough for a first map.")},
    {3, Only::Ground, picture(kGround1)},
    {3, Only::Space, picture(kSpace1)},

    {4, clear()},
    {4, line("Gebt bei \"Map Name\" den Namen ein, den das Spiel anzeigen soll, zum Beispiel \"Meine Testkarte\".",
             "Under \"Map Name\", type the name the game will show, for example \"My Test Map\".")},
    {4, Only::Ground, picture(kGround1)},
    {4, Only::Space, picture(kSpace1)},

    {5, clear()},
    {5, Only::Ground, line("Tragt bei \"Terrain Size\" in eines der beiden Felder 2 ein. Die Skala reicht von 1 (\"Tiny\") bis 6 (\"Huge\"); das andere Feld passt sich von selbst an.",
                           "Under \"Terrain Size\", type 2 into one of its two boxes. The scale runs from 1 (\"Tiny\") to 6 (\"Huge\"); the other box follows by itself.")},
    {5, Only::Ground, picture(kGround1)},
    {5, Only::Space, line("Wählt bei \"Space Size\" die Größe \"Small\". Für die erste Karte reicht das völlig.",
                          "Under \"Space Size\", choose \"Small\". That is plenty for a first map.")},
    {5, Only::Space, picture(kSpace1)},

    {6, clear()},
    {6, line("\"Playable Area\" legt den unbespielbaren Rand der Karte fest. Er muss so breit sein, dass die Kamera nie über den Rand der Welt hinausblickt.",
             "\"Playable Area\" sets the unplayable border around the map. It must be wide enough that the camera never looks past the edge of the world.")},
    {6, Only::Ground, line("Lasst vorerst in jedem Feld den Wert 16 stehen.",
                           "For now, leave 16 in every field.")},
    {6, Only::Ground, picture(kGround1)},
    {6, Only::Space, line("Lasst vorerst in jedem Feld den Wert 32 stehen.",
                          "For now, leave 32 in every field.")},
    {6, Only::Space, picture(kSpace1)},

    {7, clear()},
    {7, Only::Ground, picture("Map Content2_G.jpg")},
    {7, Only::Space, picture("Map Content2_S.jpg")},
    {7, line("Das Fenster im Editor sollte jetzt so aussehen wie links im Bild. Klickt dann hier auf \"Weiter\".",
             "The editor's window should now look like the picture on the left. Then click \"Next\" here.")},
};

}  // namespace

Script mapPropertiesScript() { return kEntries; }

}  // namespace korvanth

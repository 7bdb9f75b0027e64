// Page 1: map properties (Memo2, Image1). German and English stand side by side in each entry.
// Memo2 is narrow and has no scroll bar: every step must fit in its 233 x 209 pixels.
#include "scripts/chapters.h"

namespace korvanth {

namespace {

// Ground picture for steps 0 to 6; step 7 switches to Map Content2_G.jpg. Each of the seven steps
// loads it anew, so a reader who goes back from 7 to 6 does not keep the picture of step 7.
constexpr const char* kGround1 = "Map Content1_G.jpg";
// Space counterpart, loaded in the same seven steps. The two go in pairs: a step with a row for
// just one of them would leave readers of the other kind with whatever picture was loaded before.
constexpr const char* kSpace1 = "Map Content1_S.jpg";

// Step 0 shows the same two lines for both kinds; only where the picture loads differs.
constexpr Effect kWindowLine =
    line("Links seht ihr das Fenster, in dem alle Eigenschaften der Karte festgelegt werden. Jede Einstellung ist wichtig, doch eine vergessene könnt ihr später nachholen.",
         "On the left is the window in which all of the map's properties are set. Every setting matters, but one you forget can be fixed later.");
// Held once so that the ground and space rows of step 0 cannot differ in wording. The sentence
// says "it" for the window that kWindowLine introduces, so it has to come right after that line.
constexpr Effect kReopenLine =
    line("Ihr öffnet es jederzeit wieder mit Strg+P oder im Menü \"File\" unter \"Map Properties\".",
         "You can reopen it at any time with Ctrl+P or from the \"File\" menu under \"Map Properties\".");

// Shared rows and Only rows are mixed, and a reader gets the matching ones in table order. At step
// 6 a ground map gets the border line, then the line with 12 and kGround1; a space map gets the
// same border line, then the line with 20 and kSpace1. Before a kind is chosen, step 0 comes down
// to disabling Button2 and clearing the box. Step 1 enables Button2 and steps 2 to 7 do not touch
// it, so step 0 must disable it each time the reader comes back.
constexpr ScriptEntry kEntries[] = {
    // Back is disabled before the text box is cleared.
    {0, disable("Button2")},
    {0, clear()},
    {0, Only::Ground, kWindowLine},
    {0, Only::Ground, kReopenLine},
    {0, Only::Ground, picture(kGround1)},
    {0, Only::Space, picture(kSpace1)},
    {0, Only::Space, kWindowLine},
    {0, Only::Space, kReopenLine},

    {1, enable("Button2")},
    {1, clear()},
    {1, Only::Ground, picture(kGround1)},
    {1, Only::Ground, line("Bei \"Map Type\" wählt ihr unter \"Climate zone\" die Klimazone der Karte. Nehmt für die Testkarte \"Temperate\", die gemäßigte Zone.",
                           "In \"Map Type\", the \"Climate zone\" field sets the map's climate zone. Take \"Temperate\" for the test map.")},
    {1, Only::Space, picture(kSpace1)},
    {1, Only::Space, line("Bei \"Map Type\" wählt ihr unter \"Climate zone\" die Klimazone der Karte. Wählt für eine Weltraumkarte \"Space\".",
                          "In \"Map Type\", the \"Climate zone\" field sets the map's climate zone. For a space map, choose \"Space\".")},

    {2, clear()},
    {2, line("\"Owner\", die Fraktion, der die Karte gehört, zählt nur bei Karten für die galaktische Eroberung. Bei dieser Gefechtskarte lasst ihr die Einstellung, wie sie ist.",
             "\"Owner\", the faction that holds the map, only matters for galactic conquest maps. Leave it as it is for this skirmish map.")},
    {2, Only::Ground, picture(kGround1)},
    {2, Only::Space, picture(kSpace1)},

    {3, clear()},
    {3, line("Stellt bei \"Players\" \"Multiplayer\" ein und tragt darunter bei \"Max players\" 2 ein. Zwei Spieler reichen für die erste Karte.",
             "Under \"Players\", choose \"Multiplayer\" and type 2 into \"Max players\" below it. Two players are enough for a first map.")},
    {3, Only::Ground, picture(kGround1)},
    {3, Only::Space, picture(kSpace1)},

    {4, clear()},
    {4, line("Gebt bei \"Map Name\" unter \"Shown as\" den Namen ein, den das Spiel anzeigt, zum Beispiel \"Ridge of Tarsa\" für eine Bodenkarte oder \"Velkar Drift\" für eine Weltraumkarte.",
             "Under \"Map Name\", type the name the game will show into \"Shown as\", for example \"Ridge of Tarsa\" for a ground map or \"Velkar Drift\" for a space map.")},
    {4, Only::Ground, picture(kGround1)},
    {4, Only::Space, picture(kSpace1)},

    {5, clear()},
    {5, Only::Ground, line("Tragt bei \"Terrain Size\" in eines der beiden Felder 96 ein, auf der Skala von \"Tiny\" bis \"Huge\" ist das \"Small\". Das andere Feld passt sich von selbst an.",
                           "Under \"Terrain Size\", type 96 into either box; on the scale from \"Tiny\" to \"Huge\" that is \"Small\". The other box updates itself.")},
    {5, Only::Ground, picture(kGround1)},
    {5, Only::Space, line("Wählt bei \"Space Size\" die Größe \"Small\". Für die erste Karte reicht das völlig.",
                          "Under \"Space Size\", choose \"Small\". That is plenty for a first map.")},
    {5, Only::Space, picture(kSpace1)},

    {6, clear()},
    {6, line("\"Playable Area Border\" legt den unbespielbaren Rand der Karte fest. Er muss so breit sein, dass die Kamera nie über den Rand der Welt hinausblickt.",
             "\"Playable Area Border\" sets the unplayable border around the map. It must be wide enough that the camera never looks past the edge of the world.")},
    {6, Only::Ground, line("Setzt vorerst jedes Feld auf 12 und lasst es dabei.",
                           "For now, set every field to 12 and leave it there.")},
    {6, Only::Ground, picture(kGround1)},
    {6, Only::Space, line("Setzt vorerst jedes Feld auf 20 und lasst es dabei.",
                          "For now, set every field to 20 and leave it there.")},
    {6, Only::Space, picture(kSpace1)},

    {7, clear()},
    {7, Only::Ground, picture("Map Content2_G.jpg")},
    {7, Only::Space, picture("Map Content2_S.jpg")},
    {7, line("Das Fenster im Editor sollte jetzt so aussehen wie links im Bild. Klickt dort auf \"OK\" und dann hier auf \"Weiter\".",
             "The editor's window should now look like the picture on the left. Click \"OK\" there, then \"Next\" here.")},
};

// Under Space the water page's counter is put past its rows, so that page stays
// out of the way of a space map.
constexpr ScriptEntry kTransitions[] = {
    {-1, setOwnStep(0)},
    {8, Only::Ground, toNextPage()}, {8, Only::Ground, setOwnStep(7)},
    {8, Only::Space, toNextPage()},  {8, Only::Space, setStep(5, 7)}, {8, Only::Space, setOwnStep(7)},
};

}  // namespace

// Covers steps 0 to 7 for both kinds in one table. A new step has to serve both, through shared
// rows or a pair of Only rows.
Script mapPropertiesScript() { return kEntries; }
// At -1 the counter just returns to 0: with no toPreviousPage() row, this page does not lead back
// to the introduction. At 8, one past the last step, both kinds move on and leave 7 here. The rows
// are still split by kind because a space map must also set the water page's counter, which a
// ground map has to find untouched. Without a chosen kind no row for 8 applies.
Script mapPropertiesTransitions() { return kTransitions; }

}  // namespace korvanth

// Page 2: textures (Memo3, Image2). German and English stand side by side in each entry.
#include "scripts/chapters.h"

namespace korvanth {

namespace {

// Steps 0 to 5. A picture that fails to load ends the run, so its place in a step decides what
// stays on screen: an empty box in steps 0 and 1, the first line without the second in steps 2, 3
// and 5, and the full text in step 4. On a space map step 0 runs clear() alone and loads no
// picture. Step 1 loads Textur1_G.jpg again for every kind, so it doesn't rely on step 0 having
// shown it.
constexpr ScriptEntry kEntries[] = {
    // Until ground maps are chosen this step only clears the box, long before the reader gets here.
    {0, clear()},
    {0, Only::Ground, picture("Textur1_G.jpg")},
    {0, Only::Ground, line("Der Editor sollte jetzt so aussehen wie oben im Bild. Das ist der Texturmodus (Schaltfläche \"Texture\" oben rechts), in dem ihr den Boden mit Texturen in verschiedenen Farben bemalt.",
                           "The editor should now look like the picture above. This is texture mode (the \"Texture\" button at the top right), in which you paint the ground with textures of different colours.")},

    {1, clear()},
    {1, picture("Textur1_G.jpg")},
    {1, line("Zuerst müsst ihr Texturen laden: Klickt dazu links im Editor auf \"Load Textures...\".",
             "First you have to load textures: click \"Load Textures...\" on the left of the editor.")},

    {2, clear()},
    {2, line("Bei einer Standardinstallation liegen die Textursätze in \"C:\\Games\\Korvanth\\Data\\Art\\Terrain\"; dieser Ordner ist schon ausgewählt. Jeder Satz enthält die Texturen einer Klimazone.",
             "The dialog opens on \"C:\\Games\\Korvanth\\Data\\Art\\Terrain\", where a default installation keeps its texture sets. Each set holds the textures of one climate zone.")},
    {2, picture("Textur2_G.jpg")},
    {2, line("Wählt den Satz, der zur Klimazone von der Seite \"Kartenparameter\" passt, für die Testkarte also \"Temperate.kts\".",
             "Pick the set for the climate zone you chose on the \"Map Properties\" page: \"Temperate.kts\" for the test map.")},

    {3, clear()},
    {3, line("Wählt oben links in der \"Palette\" eine Textur und bemalt damit den Boden (Objekte kommen später). Benutzt niemals das Werkzeug \"Fill\": Es bringt den Editor zum Absturz!",
             "Pick a texture from the \"Palette\" at the top left and paint the ground with it (objects come later). Never use the \"Fill\" tool: it crashes the editor!")},
    {3, picture("Textur3_G.jpg")},
    {3, line("Natürlich wirkende Karten leben von vielen Texturen. Mischt ruhig mehrere, etwa für Gras oder Berge.",
             "Natural-looking maps thrive on many textures. Mix several, for grass or mountains for example.")},

    {4, clear()},
    {4, line("Kamera: Haltet die rechte Maustaste gedrückt, um die Kamera zu verschieben; haltet zusätzlich Strg, um sie zu drehen. Mit dem Mausrad fahrt ihr näher heran oder weiter weg.",
             "Camera: hold the right mouse button to move the camera, and hold Ctrl as well to turn it. Use the mouse wheel to zoom in and out.")},
    {4, picture("Textur4_G.jpg")},

    {5, clear()},
    {5, line("Für einen besseren Überblick betrachtet ihr die ganze Karte von oben: im Menü \"View\" mit \"Top View\" (Taste T).",
             "For a better overview, look at the whole map from above: choose \"Top View\" in the \"View\" menu (key T).")},
    {5, picture("Textur5_G.jpg")},
    {5, line("Macht das oft, damit ihr die ganze Karte nicht aus den Augen verliert, während ihr an einer kleinen Stelle arbeitet.",
             "Do this often, so that you don't lose sight of the whole map while you work on one small part of it.")},
};

// The keys sit one below and one above the steps of kEntries. Step 6 gives toNextPage() and then
// setOwnStep(5), and -1 gives toPreviousPage() and then setOwnStep(0). A step added at the end of
// kEntries has to move the upper key and its reset value together: with a new step 6, they become
// 7 and 6.
constexpr ScriptEntry kTransitions[] = {
    {-1, toPreviousPage()}, {-1, setOwnStep(0)}, {6, toNextPage()}, {6, setOwnStep(5)},
};

}  // namespace

Script texturesScript() { return kEntries; }
// Every effect in this table goes to flow, so running it without one changes nothing.
Script texturesTransitions() { return kTransitions; }

}  // namespace korvanth

// Page 5: water (Memo6, Image5). German and English stand side by side in each entry.
#include "scripts/chapters.h"

namespace korvanth {

namespace {

// The file names' letter case differs between the first two pictures and the last two.
constexpr ScriptEntry kEntries[] = {
    {0, clear()},
    {0, Only::Ground, line("Klickt oben rechts auf \"Water\" (die Wellen) und dann links auf \"Water Settings...\", um die Wassereinstellungen des Editors zu öffnen.",
                           "Click \"Water\" (the waves) at the top right, then \"Water Settings...\" on the left to open the editor's water settings.")},
    {0, Only::Ground, picture("Wasser1_G.jpg")},

    {1, clear()},
    {1, line("\"Sea level\" legt die Höhe der Wasseroberfläche fest, und unter \"Kind\" wählt ihr normales Wasser oder",
             "\"Sea level\" sets how high the water stands, and \"Kind\" picks plain water or,")},
    {1, line("für besondere Karten Lava oder Eis. \"Clarity\" bestimmt, wie klar das Wasser ist, \"Gloss\", wie stark es glänzt.",
             "for special maps, lava or ice. \"Clarity\" sets how clear the water is, and \"Gloss\" how much it shines.")},
    {1, line("\"Translucency\" bestimmt, wie tief man ins Wasser sieht, \"Shore fade\", wie weich es am Ufer ausläuft, und \"Reflection\"",
             "\"Translucency\" sets how far you can see into the water, \"Shore fade\" how softly it fades out at the shore, and \"Reflection\"")},
    {1, line("schaltet die Spiegelung ein, deren Stärke ihr bei \"Refl. strength\" einstellt; \"Refraction\" bricht das Licht unter der Oberfläche.",
             "turns on reflections, and \"Refl. strength\" sets how strong they are; \"Refraction\" bends the light beneath the surface.")},
    {1, picture("Wasser2_G.jpg")},

    {2, clear()},
    {2, line("Unter \"Colour\" färbt \"Sky colour\" den gespiegelten Himmel und \"Water colour\" das Wasser selbst, während \"Tint bias\"",
             "Under \"Colour\", \"Sky colour\" tints the mirrored sky and \"Water colour\" the water itself, while \"Tint bias\"")},
    {2, line("nichts bewirkt; ihr könnt es also übergehen. \"Texture 1\" und \"Texture 2\" sind die beiden Texturen, aus denen die Wasseroberfläche besteht.",
             "does nothing, so you can ignore it. \"Texture 1\" and \"Texture 2\" are the two textures that make up the surface of the water.")},
    {2, picture("wasser3_G.jpg")},

    {3, clear()},
    {3, line("Unter \"Wave Motion\" stellt ihr die Bewegung des Wassers ein: \"Roughness\" macht die Oberfläche unruhig, \"Wave size\" bestimmt die Größe der Wellen,",
             "Under \"Wave Motion\" you set how the water moves: \"Roughness\" makes the surface choppy, \"Wave size\" sets how big the waves are,")},
    {3, line("\"Distortion\", wie stark sie das Bild verzerren, und \"Flow speed\" und \"Direction\", wie schnell und wohin das Wasser fließt.",
             "\"Distortion\" how much they warp the view, and \"Flow speed\" and \"Direction\" how fast and which way the water flows.")},
    {3, line("\"Texture Scroll\" hat fast dieselben Einstellungen wie \"Wave Motion\", bewegt aber die Texturen des Wassers.",
             "\"Texture Scroll\" has much the same settings as \"Wave Motion\", but moves the water's textures instead.")},
    {3, picture("wasser4_G.jpg")},
};

// handlesStep on this table is true for -1 and 4 alone, so steps 0 to 3 find no transition here.
// The pages are relative markers (kPreviousPage, kNextPage, kThisPage) that flow has to turn into
// real indexes. The page change is handed over before the counter is set, so kThisPage must still
// mean the page this table belongs to, not the one just brought to the front.
constexpr ScriptEntry kTransitions[] = {
    {-1, toPreviousPage()}, {-1, setOwnStep(0)}, {4, toNextPage()}, {4, setOwnStep(3)},
};

}  // namespace

// Each step clears the box, adds its lines and loads its picture last, so a failed load still
// leaves the text complete. Several sentences in steps 1 to 3 run on from one entry to the next,
// in both languages at once, so a row moved or dropped breaks the text in German and English
// alike. On a space map step 0 only clears the box, while steps 1 to 3 run in full.
Script waterScript() { return kEntries; }
// Only this table holds effects for flow; running waterScript() changes neither the page nor a
// counter.
Script waterTransitions() { return kTransitions; }

}  // namespace korvanth

// Page 5: water (Memo6, Image5). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

// The file names' letter case differs between the first two pictures and the last two.
constexpr ScriptEntry kEntries[] = {
    {0, clear()},
    {0, Only::Ground, line("Öffnet jetzt im Menü \"Edit\" des Editors das Fenster \"Water Settings\": Dort stellt ihr das Wasser der Karte ein.",
                           "Now open the \"Water Settings\" window from the editor's \"Edit\" menu: this is where you set up the map's water.")},
    {0, Only::Ground, picture("Wasser1_G.jpg")},

    {1, clear()},
    {1, line("\"Water Table\" stellt auch hier den Meeresspiegel ein. Unter \"Type\" wählt ihr normales Wasser oder",
             "\"Water Table\" sets the sea level here too. Under \"Type\" you choose ordinary water or,")},
    {1, line("für besondere Karten Lava oder Eis. \"Clarity\" bestimmt, wie klar das Wasser ist, \"Gloss\", wie stark es glänzt.",
             "for special maps, lava or ice. \"Clarity\" sets how clear the water is, \"Gloss\" how much it shines.")},
    {1, line("\"Depth\" bestimmt, wie tief man ins Wasser sieht, \"Shore Fade\", wie weich es am Ufer ausläuft, und \"Reflection\",",
             "\"Depth\" sets how far you can see into the water, \"Shore Fade\" how softly it fades out at the shore, and \"Reflection\"")},
    {1, line("wie stark es die Umgebung spiegelt; \"Refraction\" bricht das Licht unter der Oberfläche.",
             "how strongly it mirrors its surroundings; \"Refraction\" bends the light below the surface.")},
    {1, picture("Wasser2_G.jpg")},

    {2, clear()},
    {2, line("\"Sky Colour\" färbt den gespiegelten Himmel, \"Water Colour\" das Wasser selbst. Das Feld \"Foam Tint\"",
             "\"Sky Colour\" tints the mirrored sky, \"Water Colour\" the water itself. The field \"Foam Tint\"")},
    {2, line("bewirkt nichts, ihr könnt es also übergehen. \"Texture 1\" und \"Texture 2\" sind die beiden Texturen, aus denen die Wasseroberfläche besteht.",
             "does nothing, so you can ignore it. \"Texture 1\" and \"Texture 2\" are the two textures that make up the surface of the water.")},
    {2, picture("wasser3_G.jpg")},

    {3, clear()},
    {3, line("Unter \"Waves\" stellt ihr die Bewegung des Wassers ein: \"Roughness\" macht die Oberfläche unruhig, \"Wave Size\" bestimmt die Größe der Wellen,",
             "Under \"Waves\" you set how the water moves: \"Roughness\" makes the surface choppy, \"Wave Size\" sets how big the waves are,")},
    {3, line("\"Distortion\", wie stark sie das Bild verzerren, und \"Speed\" und \"Direction\", wie schnell und wohin das Wasser fließt.",
             "\"Distortion\" how much they warp the view, and \"Speed\" and \"Direction\" how fast and which way the water flows.")},
    {3, line("\"Texture Scroll\" hat dieselben Einstellungen wie \"Waves\", bewegt aber die Texturen des Wassers.",
             "\"Texture Scroll\" has the same settings as \"Waves\", but moves the water's textures instead.")},
    {3, picture("wasser4_G.jpg")},
};

}  // namespace

Script waterScript() { return kEntries; }

}  // namespace korvanth

// Page 6: nature (Memo7, Image6). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
    {0, line("Bevor die Objekte an der Reihe sind, öffnet ihr im Menü \"Edit\" das Fenster \"Environment\".",
             "Before you move on to the objects, open the \"Environment\" window from the \"Edit\" menu.")},
    {0, line("Diese Werte bestimmen das Aussehen der ganzen Karte: Licht, Himmel, Nebel und Wetter.",
             "Its values shape the look of the whole map: light, sky, fog and weather.")},
    {0, line("Eine beste Einstellung gibt es nicht: Probiert einfach Werte aus, bis euch die Karte gefällt.",
             "There is no best setting: try out values until you like the look.")},
    // The English text brings the set counter at the start of step 1 instead.
    {0, germanLine("Ganz oben zeigt ein Zähler, wie viele Umgebungssätze es gibt.")},
    {0, Only::Ground, picture("Natur1_G.jpg")},
    {0, Only::Space, picture("Natur1_S.jpg")},

    {1, clear()},
    {1, line("Mit \"Add\" und \"Remove\" fügt ihr Umgebungssätze hinzu oder entfernt sie, und die Anzeige \"Current\"",
             "At the top, a counter shows how many environment sets there are; \"Add\" and \"Remove\" create and delete sets, and \"Current\"")},
    {1, line("zeigt den Satz, den ihr gerade bearbeitet.",
             "shows the set you are looking at right now.")},
    {1, Only::Ground, picture("Natur1_G.jpg")},
    {1, Only::Ground, line("\"Weather Label\" ist nur der Name, den das Spiel vor dem Gefecht anzeigt; welches Wetter wirklich herrscht, stellt ihr unter \"Weather\" ein.",
                           "\"Weather Label\" is only the name the game shows before the battle; the weather that really applies is set under \"Weather\".")},
    {1, Only::Ground, line("Zur Wahl stehen sechs Wetterarten: klar, bewölkt, Regen, Gewitter, Schnee und Sandsturm.",
                           "There are six kinds of weather to choose from: clear, cloudy, rain, thunderstorm, snow and sandstorm.")},
    {1, Only::Ground, line("Unter \"Duration\" legt ihr fest, ob das Wetter ständig herrscht oder nur ab und zu einsetzt.",
                           "\"Duration\" sets whether the weather is constant or comes and goes.")},
    {1, Only::Space, picture("Natur1_S.jpg")},
    {1, Only::Space, line("Die Wettereinstellungen haben auf einer Weltraumkarte keine Wirkung.",
                          "The weather settings have no effect on a space map.")},

    {2, clear()},
    {2, line("Unter \"Sun\" stellt ihr das Hauptlicht der Karte ein; \"Intensity\" bestimmt, wie hell es scheint.",
             "Under \"Sun\" you set the map's main light; \"Intensity\" sets how brightly it shines.")},
    {2, line("\"Heading\" dreht die Sonne am Horizont entlang, \"Elevation\" hebt sie höher an den Himmel.",
             "\"Heading\" turns the sun along the horizon, \"Elevation\" raises it higher in the sky.")},
    {2, line("\"Ambient\" und \"Specular\" legen die Farben des Umgebungslichts und der Spiegelungen fest, und \"Diffuse\"",
             "\"Ambient\" and \"Specular\" set the colours of the ambient light and of reflections, and \"Diffuse\"")},
    {2, line("bestimmt die Farbe, die die ganze Oberfläche beleuchtet, auch die Schatten.",
             "sets the colour that lights the whole surface, shadows included.")},
    {2, Only::Ground, picture("Natur1_G.jpg")},
    {2, Only::Space, picture("Natur1_S.jpg")},

    {3, clear()},
    {3, line("\"Shadow\" legt die Farbe der Schatten fest; die Lichteinstellungen färben sie immer mit.",
             "\"Shadow\" sets the colour of the shadows, which the light settings always tint as well.")},
    {3, line("\"Fog Start\", \"Fog End\" und \"Fog Colour\" bestimmen Entfernung und Farbe des Nebels, doch der Nebel",
             "\"Fog Start\", \"Fog End\" and \"Fog Colour\" set the distance and colour of the fog, but the fog")},
    {3, line("erscheint nur, wenn das Kästchen \"Fog\" angehakt ist.",
             "only shows when the \"Fog\" box is ticked.")},
    {3, line("Damit ihr die Werte ändern könnt, entfernt zuerst den Haken bei \"Lock\"; der Editor setzt ihn bei jedem Schließen wieder.",
             "To change these values, first clear the \"Lock\" box; the editor ticks it again whenever it closes.")},
    {3, Only::Ground, picture("Natur1_G.jpg")},
    {3, Only::Space, picture("Natur1_S.jpg")},

    {4, clear()},
    {4, line("\"Fill Light\" bietet einen Teil der Einstellungen, die ihr von \"Sun\" kennt.",
             "\"Fill Light\" offers some of the settings you know from \"Sun\".")},
    {4, line("Es wirkt wie eine zweite, gespiegelte Sonne gegenüber der ersten und wird genauso eingestellt.",
             "It works like a second, mirrored sun opposite the first and is set up the same way.")},
    {4, line("Für die Beispielkarte lasst ihr hier die Standardwerte stehen.",
             "For the example map, keep the default values here.")},
    {4, Only::Ground, picture("Natur1_G.jpg")},
    {4, Only::Space, picture("Natur1_S.jpg")},

    {5, clear()},
    {5, Only::Ground, line("\"Sky Dome\" legt das Bild des Himmels rund um die Karte fest.",
                           "\"Sky Dome\" sets the picture of the sky around the map.")},
    {5, Only::Ground, line("\"Dome Angle\" dreht diese Himmelskuppel; eine zweite Kuppel, \"Sky Dome 2\", verändert die erste leicht.",
                           "\"Dome Angle\" turns this dome; a second dome, \"Sky Dome 2\", slightly alters the first.")},
    {5, Only::Ground, line("Wählt für die Beispielkarte als erste Kuppel den Abendhimmel \"Sky_Evening\".",
                           "For the example map, choose the evening sky \"Sky_Evening\" as the first dome.")},
    {5, Only::Ground, picture("Natur2_G.jpg")},
    {5, Only::Space, line("Auf einer Weltraumkarte legt \"Sky Dome\" das Sternenfeld rund um die Karte fest.",
                          "On a space map, \"Sky Dome\" sets the star field around the map.")},
    {5, Only::Space, line("\"Dome Angle\" dreht diese Kuppel; eine zweite Kuppel, \"Sky Dome 2\", verändert die erste.",
                          "\"Dome Angle\" turns this dome; a second dome, \"Sky Dome 2\", alters the first.")},
    {5, Only::Space, line("Wählt für die Beispielkarte das Sternenfeld \"Stars_Deep\" und als zweite Kuppel den Nebel \"Nebula_Red\".",
                          "For the example map, choose the star field \"Stars_Deep\" and, as the second dome, the nebula \"Nebula_Red\".")},
    {5, Only::Space, picture("Natur2_S.jpg")},

    {6, clear()},
    {6, Only::Ground, line("\"Wind Direction\" und \"Wind Speed\" lassen Pflanzen und Bäume im Wind schwanken.",
                           "\"Wind Direction\" and \"Wind Speed\" make plants and trees sway in the wind.")},
    {6, Only::Ground, line("Unter \"Clouds\" stellt ihr die Wolken ein und die Textur ihrer Schatten, die über den Boden ziehen.",
                           "Under \"Clouds\" you set the clouds and the texture of the shadows they cast on the ground.")},
    {6, Only::Ground, picture("Natur2_G.jpg")},
    {6, Only::Space, picture("Natur2_S.jpg")},
    {6, line("Die Kategorie \"Glow\" könnt ihr übergehen. Mit \"Save\", \"Load\" und \"Merge\" speichert, ladet oder vereint ihr Umgebungssätze.",
             "You can ignore the \"Glow\" category. \"Save\", \"Load\" and \"Merge\" save environment sets, load them or merge them together.")},
};

}  // namespace

Script natureScript() { return kEntries; }

}  // namespace korvanth

// Page 6: nature (Memo7, Image6). German and English stand side by side in each entry.
#include "scripts/chapters.h"

namespace korvanth {

namespace {

// Some sentences run over two rows, which must stay adjacent and in order in both languages:
// "Viewing set" at step 1, "Diffuse" at step 2 and the fog at step 3. The kinds share steps 0 to 4
// almost wholly, while step 5 has nothing in common but clear(). At step 6 a space map gets only
// its picture and the closing "Glow" line; a ground map gets two lines on wind and clouds first.
// The angles quoted at step 4 bear out the word "opposite": 315 - 135 = 180, half a turn, so
// neither number can change alone.
constexpr ScriptEntry kEntries[] = {
    {0, clear()},
    {0, line("Bevor die Objekte an der Reihe sind, klickt ihr oben rechts auf \"Environment\" (die Sonne), um das Fenster \"Environment Settings\" zu öffnen.",
             "Before you move on to the objects, click \"Environment\" (the sun) at the top right to open the \"Environment Settings\" window.")},
    {0, line("Diese Werte bestimmen das Aussehen der ganzen Karte: Licht, Himmel, Nebel und Wetter.",
             "Its values shape the look of the whole map: light, sky, fog and weather.")},
    {0, line("Die perfekte Einstellung gibt es nicht: Probiert einfach Werte aus, bis euch die Karte gefällt.",
             "There is no best setting: try out values until you like the look.")},
    // The English text brings the set counter at the start of step 1 instead.
    {0, germanLine("Oben links zeigt \"Sets in map\", wie viele Umgebungssätze die Karte hat.")},
    {0, Only::Ground, picture("Natur1_G.jpg")},
    {0, Only::Space, picture("Natur1_S.jpg")},

    {1, clear()},
    {1, line("Mit \"Add\" und \"Remove\" fügt ihr Umgebungssätze hinzu oder entfernt sie, und \"Viewing set\"",
             "\"Sets in map\" counts the environment sets; \"Add\" and \"Remove\" create and delete sets, and \"Viewing set\"")},
    {1, line("zeigt den Satz, den ihr gerade bearbeitet.",
             "shows the set you are looking at right now.")},
    {1, Only::Ground, picture("Natur1_G.jpg")},
    {1, Only::Ground, line("\"Shown as\" ist nur das Wetter, das das Spiel vor dem Gefecht ankündigt; welches Wetter wirklich herrscht, legt \"Actual\" fest.",
                           "\"Shown as\" is only the weather the game announces before the battle; \"Actual\" sets the weather that really applies.")},
    {1, Only::Ground, line("Zur Wahl stehen sechs Wetterarten: \"Clear\", \"Cloudy\", \"Light rain\", \"Thunderstorm\", \"Snow\" und \"Sandstorm\".",
                           "There are six kinds of weather to choose from: \"Clear\", \"Cloudy\", \"Light rain\", \"Thunderstorm\", \"Snow\" and \"Sandstorm\".")},
    {1, Only::Ground, line("Mit \"Constant\" herrscht das Wetter ständig, mit \"Intermittent\" setzt es nur ab und zu ein.",
                           "\"Constant\" keeps the weather going all the time, \"Intermittent\" makes it come and go.")},
    {1, Only::Space, picture("Natur1_S.jpg")},
    {1, Only::Space, line("Die Wettereinstellungen haben auf einer Weltraumkarte keine Wirkung.",
                          "The weather settings have no effect on a space map.")},

    {2, clear()},
    {2, line("Unter \"Sun\" stellt ihr das Hauptlicht der Karte ein; \"Intensity\" bestimmt, wie hell es scheint.",
             "Under \"Sun\" you set the map's main light; \"Intensity\" sets how brightly it shines.")},
    {2, line("\"Horizon angle\" dreht die Sonne am Horizont entlang, \"Elevation\" hebt sie höher an den Himmel.",
             "\"Horizon angle\" turns the sun along the horizon, \"Elevation\" raises it higher in the sky.")},
    {2, line("Unter \"Colours\" legen \"Ambient\" und \"Reflection\" die Farben des Umgebungslichts und der Spiegelungen fest, und \"Diffuse\"",
             "Under \"Colours\", \"Ambient\" and \"Reflection\" set the colours of the ambient light and of reflections, and \"Diffuse\"")},
    {2, line("bestimmt die Farbe, die die ganze Oberfläche beleuchtet, auch die Schatten.",
             "sets the colour that lights the whole surface, shadows included.")},
    {2, Only::Ground, picture("Natur1_G.jpg")},
    {2, Only::Space, picture("Natur1_S.jpg")},

    {3, clear()},
    {3, line("\"Shadow\" legt die Farbe der Schatten fest; die Lichteinstellungen färben sie immer mit.",
             "\"Shadow\" sets the colour of the shadows, which the light settings always tint as well.")},
    {3, line("Unter \"Fog\" bestimmen \"Distance\" und \"Colour\" Entfernung und Farbe des Nebels, doch der Nebel",
             "Under \"Fog\", \"Distance\" and \"Colour\" set where the fog begins and what colour it is, but the fog")},
    {3, line("erscheint nur, wenn \"Show fog\" angehakt ist.",
             "only shows when \"Show fog\" is ticked.")},
    {3, line("Damit ihr die Werte ändern könnt, entfernt zuerst den Haken bei \"Lock fog values\"; der Editor setzt ihn bei jedem Schließen wieder.",
             "To change these values, first clear \"Lock fog values\"; the editor ticks it again whenever it closes.")},
    {3, Only::Ground, picture("Natur1_G.jpg")},
    {3, Only::Space, picture("Natur1_S.jpg")},

    {4, clear()},
    {4, line("Unter \"Fill Lights\" findet ihr alle drei Felder von \"Sun\" wieder: \"Intensity\", \"Horizon angle\" und \"Elevation\".",
             "\"Fill Lights\" has all three fields of \"Sun\": \"Intensity\", \"Horizon angle\" and \"Elevation\".")},
    {4, line("\"Light 1\" steht der Sonne genau gegenüber (\"Horizon angle\" 315, die Sonne 135) und wirkt wie eine zweite, gespiegelte Sonne; \"Light 2\" hat dieselben Felder mit anderen Werten.",
             "\"Light 1\" sits opposite the sun (\"Horizon angle\" 315, the sun 135), like a second, mirrored sun; \"Light 2\" has the same fields with other values.")},
    {4, line("Für die Testkarte lasst ihr hier die Standardwerte stehen.",
             "For the test map, keep the default values here.")},
    {4, Only::Ground, picture("Natur1_G.jpg")},
    {4, Only::Space, picture("Natur1_S.jpg")},

    {5, clear()},
    {5, Only::Ground, line("Auf der Registerkarte \"Sky and Wind\" legt \"Dome 1\" unter \"Sky Dome\" das Bild des Himmels fest.",
                           "On the \"Sky and Wind\" tab, \"Dome 1\" under \"Sky Dome\" sets the picture of the sky.")},
    {5, Only::Ground, line("\"Angles\" dreht die Himmelskuppel; \"Dome 2\" ist eine zweite Kuppel, die die erste leicht verändert.",
                           "\"Angles\" turns the dome; \"Dome 2\" is a second dome that slightly alters the first.")},
    {5, Only::Ground, line("Wählt für die Testkarte bei \"Dome 1\" den Abendhimmel \"sky_evening_02\".",
                           "For the test map, choose the evening sky \"sky_evening_02\" for \"Dome 1\".")},
    {5, Only::Ground, picture("Natur2_G.jpg")},
    {5, Only::Space, line("Auf der Registerkarte \"Sky and Wind\" legt \"Dome 1\" unter \"Sky Dome\" das Sternenfeld fest.",
                          "On the \"Sky and Wind\" tab, \"Dome 1\" under \"Sky Dome\" sets the star field.")},
    {5, Only::Space, line("\"Angles\" dreht die Kuppel; \"Dome 2\" ist eine zweite Kuppel, die die erste verändert.",
                          "\"Angles\" turns the dome; \"Dome 2\" is a second dome that alters the first.")},
    {5, Only::Space, line("Wählt für die Testkarte bei \"Dome 1\" das Sternenfeld \"stars_dense_01\" und bei \"Dome 2\" den Gasnebel \"nebula_violet\".",
                          "For the test map, choose the star field \"stars_dense_01\" for \"Dome 1\" and the nebula \"nebula_violet\" for \"Dome 2\".")},
    {5, Only::Space, picture("Natur2_S.jpg")},

    {6, clear()},
    {6, Only::Ground, line("\"Wind direction\" und \"Wind speed\" bestimmen, woher und wie stark der Wind weht, der die Pflanzen schwanken lässt.",
                           "Plants sway in the wind: \"Wind direction\" sets where it blows from, \"Wind speed\" how hard.")},
    {6, Only::Ground, line("\"Cloud cover\" stellt die Wolken ein, \"Cloud shadow\" die Textur ihrer Schatten auf dem Boden.",
                           "\"Cloud cover\" sets how cloudy the sky is, and \"Cloud shadow\" picks the texture of the cloud shadows on the ground.")},
    {6, Only::Ground, picture("Natur2_G.jpg")},
    {6, Only::Space, picture("Natur2_S.jpg")},
    {6, line("Die Gruppe \"Glow\" könnt ihr übergehen. Mit \"Save...\", \"Load...\" und \"Merge...\" speichert ihr Umgebungssätze, ladet sie oder führt sie zusammen.",
             "You can skip the \"Glow\" group. \"Save...\", \"Load...\" and \"Merge...\" save, load and combine environment sets.")},
};

// A space map came to the nature page from the map properties, so Back leads there.
constexpr ScriptEntry kTransitions[] = {
    {-1, Only::Ground, toPreviousPage()}, {-1, Only::Space, toPreviousPage()}, {-1, setOwnStep(0)},
    {7, toNextPage()}, {7, setOwnStep(6)},
};

}  // namespace

// Covers steps 0 to 6 for both kinds. Steps 0 to 4 load Natur1 and steps 5 and 6 load Natur2, with
// _G or _S by kind; each step loads its own, so going back from 5 to 4 brings Natur1 back. The set
// counter is explained at step 0 in German but at step 1 in English, so an edit to the German row
// at step 0 belongs with the English half of the first line at step 1. German readers thus see
// four lines at step 0, English readers three.
Script natureScript() { return kEntries; }
// Step 6 + 1 = 7 opens the next page and leaves 6 here, for both kinds alike; 0 - 1 = -1 goes back
// and leaves 0. Going back has one row for each kind, so before a kind is chosen -1 would only
// reset the counter. The way back for a space map matches its way in: the map properties put the
// water page's counter past its rows when they send a space map on, so a change to either route
// has to be checked against the other. A new step 7 in the table above would need these rows moved
// to 8, with setOwnStep(7).
Script natureTransitions() { return kTransitions; }

}  // namespace korvanth

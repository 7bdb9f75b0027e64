// Page 3: height (Memo4, Image3). German and English stand side by side in each entry.
#include "scripts/chapters.h"

namespace korvanth {

namespace {

// Rows belong to the step in their first field, 0 to 5 here, and take effect in table order. Each
// step therefore opens with clear(): placed after a line, it would wipe that line again. Rows
// without an Only hold for either map kind. Each step also names its picture, even when the step
// before shows the same one: step 1 repeats Hoehe1_G.jpg because a reader going back from step 2
// arrives with Hoehe2_G.jpg loaded. At step 4 a German reader gets one line and an English reader
// two, so the languages need not have equal line counts.
constexpr ScriptEntry kEntries[] = {
    // Until ground maps are chosen this step only clears the box, long before the reader gets here.
    {0, clear()},
    {0, Only::Ground, picture("Hoehe1_G.jpg")},
    {0, Only::Ground, line("Jetzt geht es um die Höhe des Geländes: Eine Landschaft ohne Hügel und Täler beeindruckt nur selten.",
                           "Now for the height of the terrain: a landscape without hills or valleys rarely impresses anyone.")},
    {0, Only::Ground, line("Klickt oben rechts im Editor auf \"Height\", das Symbol mit dem Berg.",
                           "Click \"Height\", the mountain symbol at the top right of the editor.")},

    // The second line runs on into the third.
    {1, clear()},
    {1, line("Wählt zuerst die Einstellungen des Pinsels. Die linke Maustaste hebt den Boden an, mit gedrückter Umschalttaste senkt sie ihn.",
             "First choose the brush settings. The left mouse button raises the ground; hold Shift to lower it instead.")},
    {1, line("Bei \"Brush style\" sind zwei Pinsel am wichtigsten: \"Additive\" für runde Hügel und Täler und \"Level\", der den Boden auf eine feste Höhe bringt,",
             "Under \"Brush style\" two brushes matter most: \"Additive\" for rounded hills and valleys, and \"Level\", which lifts the ground to a fixed height")},
    {1, line("die ihr im Feld \"Level\" einstellt. \"Passability\" folgt später; alle anderen Pinsel wirken wie \"Additive\", nur mit anderen Formen.",
             "that you set in the \"Level\" field. \"Passability\" comes later; all other brushes work like \"Additive\", just with other shapes.")},
    {1, picture("Hoehe1_G.jpg")},

    {2, clear()},
    {2, line("\"Radius\" bestimmt die Größe des Pinsels, \"Intensity\", wie stark er den Boden hebt oder senkt.",
             "\"Radius\" sets the size of the brush, \"Intensity\" how strongly it raises or lowers the ground.")},
    {2, line("\"Smoothing\" bestimmt, wie weich der Pinsel den Boden um sich herum angleicht.",
             "\"Smoothing\" sets how gently the brush blends in the ground around it.")},
    {2, picture("Hoehe2_G.jpg")},

    {3, clear()},
    {3, line("\"Water table\" legt die Höhe des Meeresspiegels fest. Ihr könnt auch Heightmaps laden (\"Import Height Map...\"), doch die sind schwieriger und freiwillig; sie bekommen ein eigenes Tutorial, \"Verwendung von Heightmaps\".",
             "\"Water table\" sets the sea level. You can also import heightmaps (\"Import Height Map...\"), but they are harder and optional, so they get a tutorial of their own: \"Using Heightmaps\".")},
    {3, picture("Hoehe3_G.jpg")},

    // German keeps the reminder in the exercise's line; English gives it a line of its own.
    {4, clear()},
    {4, germanLine("Übung: Baut quer durch die Mitte der Karte einen Gebirgszug wie im Bild, der in seiner Mitte flach und von zwei gegenüberliegenden Seiten erreichbar ist. Bemalt ihn danach mit Texturen.")},
    {4, englishLine("Exercise: build a mountain range across the middle of the map like the one in the picture, flat in its centre and reachable from two opposite sides.")},
    {4, englishLine("Don't forget to texture it afterwards.")},
    {4, picture("Hoehe4_G.jpg")},

    // The first line runs on into the second.
    {5, clear()},
    {5, line("Die Basen liegen später zu beiden Seiten des Gebirges. Damit mehr als ein Weg zum Gegner führt, baut ihr links, nahe am gelben Rand der Karte, einen erhöhten Übergang,",
             "The bases will sit on either side of the range. To give the armies a second way to the enemy, build a raised crossing on the left, near the map's yellow border,")},
    {5, line("indem ihr den Boden zuerst mit \"Level\" ebnet und dann mit \"Additive\" anhebt. Hinüber kommt dort nur Infanterie.",
             "levelling the ground with \"Level\" first and then raising it with \"Additive\". Only infantry will be able to use it.")},
    {5, line("Senkt außerdem unten rechts am Rand der Karte den Boden ab, damit ein kleiner See entsteht.",
             "Also lower the ground at the bottom right edge of the map to make a small lake.")},
    {5, picture("Hoehe5_G.jpg")},
};

// The keys lie just outside the table above: -1 is one before its first step, 6 one after its
// last. Both turn the page and put this page's counter back on a step that has rows: 5 + 1 = 6
// opens the next page and leaves 5 here, 0 - 1 = -1 opens the previous page and leaves 0. Without
// the reset the counter would stay on a number with no content. A new step 6 above would collide
// with these rows; they would have to move to 7, with setOwnStep(6).
constexpr ScriptEntry kTransitions[] = {
    {-1, toPreviousPage()}, {-1, setOwnStep(0)}, {6, toNextPage()}, {6, setOwnStep(5)},
};

}  // namespace

// Hands out the rows for steps 0 to 5. The array has static storage, so it stays valid for the
// whole run, whatever Script keeps of it.
Script heightScript() { return kEntries; }
// Kept apart from heightScript(): no step number occurs in both tables, so a counter value either
// has content rows or turns the page, not both.
Script heightTransitions() { return kTransitions; }

}  // namespace korvanth

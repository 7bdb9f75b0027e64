// Page 4: passability (Memo5, Image4). German and English stand side by side in each entry.
#include "scripts/chapters.h"

namespace korvanth {

namespace {

// Steps 0 to 2. Each opens with clear() because added lines are appended to what the box already
// holds. In step 0 the picture comes before the text, so a failed load throws while the box is
// still empty; in steps 1 and 2 it comes last, with the text already in place. Step 1 runs its
// sentences on from entry to entry, so those rows must keep their order.
constexpr ScriptEntry kEntries[] = {
    // Only a ground map gets text here; the others see an empty box over their picture.
    {0, clear()},
    {0, Only::Ground, picture("Begehbarkeit1_G.jpg")},
    {0, Only::Ground, line("Jetzt legt ihr die Begehbarkeit fest: Wählt im Höhenmodus den Pinselstil \"Passability\" und öffnet im Menü \"Edit\" den Eintrag \"Passability\",",
                           "Now it is time to set the passability: in height mode, pick the brush style \"Passability\", then open \"Passability\" in the \"Edit\" menu")},
    {0, Only::Ground, line("wo ihr auf \"Reset (derive from terrain)\" klickt. Dann berechnet der Editor selbst aus dem Gelände, wo welche Einheiten fahren und laufen können.",
                           "and click \"Reset (derive from terrain)\". The editor then works out by itself from the terrain where each kind of unit can go.")},

    {1, clear()},
    {1, line("Die Farben bedeuten: Grün ist freies Gelände für alle Einheiten, Orange ist steiles Gelände nur für fliegende Einheiten, und Blau ist Wasser,",
             "The colours mean: green is open ground for every unit, orange is steep ground for flying units only, and blue is water,")},
    {1, line("das nur fliegende und schwebende Einheiten überqueren können; Violett ist Gelände, das nur",
             "which only flying and hovering units can cross; violet is ground that only")},
    {1, line("die Infanterie betreten kann, und Rot ist unpassierbares Gelände, für alle Einheiten gesperrt.",
             "infantry can enter, and red is impassable ground, closed to every unit.")},
    {1, picture("Begehbarkeit2_G.jpg")},

    {2, clear()},
    {2, line("Wählt unter \"Paint as\" den Eintrag \"Infantry only\" und malt damit über den erhöhten Übergang, den ihr im Kapitel \"Höhe\" gebaut habt: Dann kommt dort nur Infanterie hinüber.",
             "Under \"Paint as\", choose \"Infantry only\" and paint over the raised crossing you built in the \"Height\" chapter: then only infantry can get across.")},
    {2, picture("Begehbarkeit3_G.jpg")},
};

// The keys -1 and 3 lie just outside steps 0 to 2. Step 3 hands flow toNextPage() and then
// setOwnStep(2), which puts the counter back on the last step that has text.
constexpr ScriptEntry kTransitions[] = {
    {-1, toPreviousPage()}, {-1, setOwnStep(0)}, {3, toNextPage()}, {3, setOwnStep(2)},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
Script passabilityScript() { return kEntries; }
Script passabilityTransitions() { return kTransitions; }

}  // namespace korvanth

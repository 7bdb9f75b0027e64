// Page 8: conclusion (Memo9, Button27). German and English stand side by side in each entry.
#include "scripts/addresses.h"
#include "scripts/installation_names.h"
#include "scripts/chapters.h"

namespace korvanth {

namespace {

// Every kind sees the same lines. In steps 1 and 2 the German tip runs on into its
// second line, where the English one starts a new sentence.
constexpr ScriptEntry kEntries[] = {
    {0, clear()},
    {0, line("Geschafft: Das Tutorial ist zu Ende! Speichert eure Karte jetzt mit Strg+S unter dem Namen \"" KORVANTH_FIRST_MAP_NAME_DE "\" im Ordner \"" KORVANTH_CUSTOM_MAPS_FOLDER "\", dann kann sie gespielt werden.",
             "Well done: the tutorial is finished! Press Ctrl+S and save your map as \"" KORVANTH_FIRST_MAP_NAME_EN "\" in the folder \"" KORVANTH_CUSTOM_MAPS_FOLDER "\", and it is ready to play.")},
    {0, line("Wie ihr sie im Spiel öffnet, steht in der Einführung; schlagt dort einfach nach.",
             "The introduction explains how to open it in the game, so look it up there.")},
    {0, line("Zum Schluss noch ein paar Tipps:",
             "Finally, here are a few tips:")},

    {1, clear()},
    {1, line("- Verwendet auf Bodenkarten viele Texturen, für eine Wiese ruhig zehn Sorten Gras,",
             "- Use lots of textures on ground maps, even ten kinds of grass for a single meadow,")},
    {1, line("denn das macht die Karte abwechslungsreich. Meidet aber Texturen, die nicht zur Landschaft passen.",
             "because that makes the map varied. But avoid textures that do not belong in the landscape.")},
    {1, emptyLine()},
    {1, line("- Nutzt das Höhenwerkzeug ausgiebig: Kleine Buckel und Hügel formt ihr mit dem Pinsel \"Additive\",",
             "- Use the height tool a lot: a broad \"Additive\" brush makes small bumps and hills.")},
    {1, line("und zwar mit niedriger \"Intensity\" und großem \"Radius\". Städte verteilt ihr auf mehrere Ebenen, die ihr mit Rampen verbindet.",
             "Spread cities over several levels and join them with ramps.")},

    {2, clear()},
    {2, line("- Prüft, ob gesetzte Geschützplattformen in die richtige Richtung zeigen: Das verraten zwei kleine Punkte.",
             "- Check that the gun platforms you placed face the right way: two small dots show their direction.")},
    {2, emptyLine()},
    {2, line("- Lasst euch nicht entmutigen, wenn eure erste Karte schlechter aussieht als die Karten des Spiels,",
             "- Do not lose heart if your first map looks worse than the maps that come with the game.")},
    {2, line("denn Übung macht den Meister, und mit jeder Karte sammelt ihr mehr Erfahrung.",
             "Keep at it: every map you build gives you more experience.")},
    {2, caption("Button27", "Weiter", "Next")},

    {3, clear()},
    {3, line("Fragen, Kritik und Vorschläge sind jederzeit willkommen.",
             "Questions, criticism and suggestions are always welcome.")},
    {3, line("Schreibt uns einfach eine E-Mail an " KORVANTH_FEEDBACK_ADDRESS ".",
             "Just send us an e-mail at " KORVANTH_FEEDBACK_ADDRESS ".")},
    {3, caption("Button27", "Fertig!", "Finish!")},
};

// The steps around the content: Back at step 0 leads to -1, Next at step 3 to 4. At -1 the
// previous page is 7 for either map kind and with none chosen, because that chapter is taught to
// all; this page's own counter returns to 0, so that it opens on its first step next time instead
// of at -1. Step 4 has no page to lead to, as this is the last chapter, so it restarts the
// tutorial. It must stay one above the last content step: a new step 4 in the other table would
// need the restart moved to 5.
constexpr ScriptEntry kTransitions[] = {
    {-1, toPreviousPage()}, {-1, setOwnStep(0)}, {4, restart()},
};

}  // namespace

// Called through the last row of kChapters for steps 0 to 3. Step 3 puts "Fertig!" on Button27 and
// step 2 sets "Weiter" again, which undoes it when the reader goes back from 3 to 2. If a step is
// added at the end, both captions have to move along with it.
Script conclusionScript() { return kEntries; }
// Shares no step number with the content script: -1 and 4 stand only here, 0 to 3 only there, so a
// given counter value finds entries in one of the two tables.
Script conclusionTransitions() { return kTransitions; }

}  // namespace korvanth

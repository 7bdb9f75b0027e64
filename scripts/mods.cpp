// Secondary window: maps for mods. German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    // Back at step 1, which is also the last step: restore the Next caption, then close.
    {0, caption("Button3", "Weiter", "Next")},
    {0, hidePanel()},
    {0, closeWindow()},

    // "logo.jpg" is the campaign's "Logo.jpg"; the lookup ignores letter case.
    {1, picture("logo.jpg")},
    {1, caption("Button3", "Fertig!", "Finish!")},
    {1, clear()},
    {1, line("Karten für Mods erstellt ihr wie alle anderen Karten, nur dürfen sie die Objekte der Mod verwenden. Dass die Mod im Ordner \"Mods\" liegt,",
             "Maps for mods are made like any other map, except that they may use the mod's objects. Simply having the mod in the \"Mods\" folder")},
    {1, line("genügt aber nicht, um Karten für sie zu bauen.",
             "is not enough to build maps for it.")},
    {1, line("Sichert zuerst den Datenordner des Spiels, \"C:\\Games\\Korvanth\\Data\", und kopiert dann den Ordner \"Data\" der Mod",
             "First back up the game's data folder, \"C:\\Games\\Korvanth\\Data\". Then copy the mod's \"Data\" folder")},
    {1, line("über den Datenordner des Spiels und lasst dabei alle Dateien überschreiben.",
             "over the game's data folder and let it overwrite every file.")},
    {1, line("Danach bietet euch der Karteneditor auch die Objekte der Mod an.",
             "The map editor will then offer you the mod's objects as well.")},

    // Next on the last step: the tutorial starts over at the next opening.
    {2, setSecondaryStep(0)},
    {2, caption("Button3", "Weiter", "Next")},
    {2, hidePanel()},
    {2, closeWindow()},
};

}  // namespace

Script modsScript() { return kEntries; }

}  // namespace korvanth

#pragma once
// The step tables of the main window's nine pages and of the secondary window's
// three tutorials. Each table holds the content steps; the back and leave-forward
// steps of the main window's pages live with the engine's transitions.
#include "scripts/script.h"

namespace korvanth {

Script introductionScript();    // page 0, Memo1
Script mapPropertiesScript();   // page 1, Memo2 / Image1
Script texturesScript();        // page 2, Memo3 / Image2
Script heightScript();          // page 3, Memo4 / Image3
Script passabilityScript();     // page 4, Memo5 / Image4
Script waterScript();           // page 5, Memo6 / Image5
Script natureScript();          // page 6, Memo7 / Image6
Script objectsScript();         // page 7, Memo8 / Image7
Script conclusionScript();      // page 8, Memo9 and Button27's caption

// The content script of main-window page 0 to 8.
Script pageScript(int page);

// Secondary window (Form2's tutorial panel: Memo1 / Image1 / Button3).
Script galacticConquestScript();
Script campaignScript();
Script modsScript();

}  // namespace korvanth

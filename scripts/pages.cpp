/*
 * Picks the step table for a page index from 0 to 8.
 */
#include "scripts/pages.h"

namespace korvanth {

Script pageScript(int page) {
    switch (page) {
        case 0: return introductionScript();
        case 1: return mapPropertiesScript();
        case 2: return texturesScript();
        case 3: return heightScript();
        case 4: return passabilityScript();
        case 5: return waterScript();
        case 6: return natureScript();
        case 7: return objectsScript();
        case 8: return conclusionScript();
        // Any other index gives an empty span, in which runStep finds no entry, so nothing is
        // written.
        default: return {};
    }
}

}  // namespace korvanth

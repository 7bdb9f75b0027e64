/*
 * Finds a page's content steps and transitions by calling the functions in its chapter row, with
 * an empty script for a page outside the table.
 */
#include "scripts/chapters.h"

namespace korvanth {

// The range check must come first, since chapter() indexes the table unchecked: with nine rows,
// page 8 is the last and page 9 gives an empty script.
Script pageScript(int page) { return page >= 0 && page < kPageCount ? chapter(page).script() : Script{}; }
// The row's function pointer is called without a null test, so a row must set transitions as well
// as script, even though both default to null.
Script pageTransitions(int page) { return page >= 0 && page < kPageCount ? chapter(page).transitions() : Script{}; }

}  // namespace korvanth

// Page 5: water (Memo6, Image5). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script waterScript() { return kEntries; }

}  // namespace korvanth

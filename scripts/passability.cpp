// Page 4: passability (Memo5, Image4). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script passabilityScript() { return kEntries; }

}  // namespace korvanth

// Secondary window: galactic conquest maps. German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script galacticConquestScript() { return kEntries; }

}  // namespace korvanth

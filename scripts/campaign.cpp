// Secondary window: campaign maps. German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script campaignScript() { return kEntries; }

}  // namespace korvanth

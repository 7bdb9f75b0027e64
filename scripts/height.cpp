// Page 3: height (Memo4, Image3). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script heightScript() { return kEntries; }

}  // namespace korvanth

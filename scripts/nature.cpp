// Page 6: nature (Memo7, Image6). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script natureScript() { return kEntries; }

}  // namespace korvanth

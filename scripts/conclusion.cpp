// Page 8: conclusion (Memo9, Button27). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script conclusionScript() { return kEntries; }

}  // namespace korvanth

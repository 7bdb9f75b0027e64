// Page 1: map properties (Memo2, Image1). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script mapPropertiesScript() { return kEntries; }

}  // namespace korvanth

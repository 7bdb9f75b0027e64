// Page 7: objects (Memo8, Image7). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script objectsScript() { return kEntries; }

}  // namespace korvanth

// Page 2: textures (Memo3, Image2). German and English stand side by side in each entry.
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr ScriptEntry kEntries[] = {
    {0, clear()},
};

}  // namespace

Script texturesScript() { return kEntries; }

}  // namespace korvanth

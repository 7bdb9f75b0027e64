#pragma once
// The few phrases of the step tables that point at the program's own window
// (its Next button, the picture on the left, "this tutorial"), and the words
// the handbook says instead. Applied to the handbook only; the program keeps
// its lines.
#include <string>
#include <string_view>
#include <vector>

#include "scripts/labels.h"

namespace korvanth::handbook {

struct Rewording {
    std::string_view program;   // as the step table has it
    std::string_view handbook;  // what the handbook prints
};

// In the order they are tried: longer phrases before the shorter ones they hold.
const std::vector<Rewording>& rewordings(Language language);

// `line` with every program-only phrase in it replaced by its handbook wording.
std::string handbookWording(Language language, std::string line);

// A phrase of a step that names another chapter, and that chapter's page.
struct ChapterReference {
    std::string_view phrase;
    int page;
};
const std::vector<ChapterReference>& chapterReferences(Language language);

}  // namespace korvanth::handbook

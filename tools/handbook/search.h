#pragma once
// The offline search: every step of every page of one language as an entry of
// a script that the pages load when a reader first searches. A script and not
// a request, so that it works from the file system too.
#include <filesystem>
#include <string>
#include <vector>

#include "scripts/labels.h"

namespace korvanth::handbook {

struct SearchEntry {
    std::string address;  // "de-ground.html#texturen-3"
    std::string title;    // "Bodenkarten (Mehrspieler) › Texturen › Schritt 3"
    std::string text;     // the step's words and its picture's caption
};

// "search-de.js", beside the pages.
std::string searchIndexFile(Language language);

void writeSearchIndex(const std::filesystem::path& dir, Language language, const std::vector<SearchEntry>& entries);

}  // namespace korvanth::handbook

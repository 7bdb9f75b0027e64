/*
 * Writes the search entries of one language as a script that stores an array of [address, title,
 * text] rows under window.korvanthSearch. Each field goes through quoted, so quotes, backslashes
 * and control characters in a step's text cannot end the literal early.
 */
#include "handbook/search.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace korvanth::handbook {

namespace {

// A JavaScript string literal; the text is UTF-8 and stays so.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string searchIndexFile(Language language) {
    return language == Language::German ? "search-de.js" : "search-en.js";
}

void writeSearchIndex(const std::filesystem::path& dir, Language language, const std::vector<SearchEntry>& entries) {
    const std::string code = language == Language::German ? "de" : "en";
    std::ofstream file(dir / searchIndexFile(language), std::ios::binary | std::ios::trunc);
    // handbook.js reads it from here once the script has run.
    file << "(window.korvanthSearch = window.korvanthSearch || {})." << code << " = [\n";
    for (const SearchEntry& e : entries)
        file << "[" << quoted(e.address) << "," << quoted(e.title) << "," << quoted(e.text) << "],\n";
    file << "];\n";
    // Closing flushes the buffer, so the check below catches late write errors as well as a failed
    // open.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + (dir / searchIndexFile(language)).string());
}

}  // namespace korvanth::handbook

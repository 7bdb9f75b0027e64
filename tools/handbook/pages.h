#pragma once
// The handbook's pages and the words of its own that they need, per language.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "handbook/recording.h"

namespace korvanth::handbook {

// A picture file of the picture folder and its natural size in pixels.
struct PictureFile {
    std::string file;
    int width = 0;
    int height = 0;
};
// Picture names as the scripts spell them, looked up without regard to case as
// the program does, to the files that exist.
class PictureSet {
public:
    void add(const std::string& file, int width, int height);
    const PictureFile& find(const std::string& name) const;  // throws for a name without a file

private:
    std::map<std::string, PictureFile> byLowerName_;
};

struct Words {
    const char* lang;
    const char* language;      // the language's own name
    const char* handbook;      // the handbook's title
    const char* intro;         // the index's line about the handbook
    const char* contents;
    const char* step;
    const char* overview;      // the link back to the index
    const char* printable;     // the link to the PDF
    const char* screenshot;    // a picture's alternative text, before the step's number
    const char* notice;        // the skipped chapters' picture's alternative text
};
const Words& words(Language language);

struct Page {
    Language language;
    std::string file;  // e.g. "de-ground.html"
    std::string pdf;   // the printable copy beside it, "" for none
    std::string title;
    std::vector<Chapter> chapters;
};

// Consecutive chapters that the kind skips are one notice.
struct Part {
    std::vector<const Chapter*> chapters;
    bool skipped() const { return chapters.front()->steps.empty(); }
};
std::vector<Part> parts(const std::vector<Chapter>& chapters);

void writePage(const std::filesystem::path& dir, const Page& page, const PictureSet& pictures);

struct IndexSection {
    Language language;
    std::vector<const Page*> main;       // ground and space
    std::string advanced;                // heading of the secondary tutorials
    std::vector<const Page*> secondary;
};
void writeIndex(const std::filesystem::path& dir, const std::vector<IndexSection>& sections);
void writeStyleSheet(const std::filesystem::path& dir);

}  // namespace korvanth::handbook

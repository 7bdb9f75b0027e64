#pragma once
// The handbook's pages and the words of its own that they need, per language.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "handbook/recording.h"
#include "handbook/search.h"

namespace korvanth::handbook {

// A picture file of the picture folder, its natural size in pixels and its
// captions (pictures/CAPTIONS.md).
struct PictureFile {
    std::string file;
    int width = 0;
    int height = 0;
    std::string german;
    std::string english;
    const std::string& caption(Language language) const { return language == Language::German ? german : english; }
};
// Picture names as the scripts spell them, looked up without regard to case as
// the program does, to the files that exist.
class PictureSet {
public:
    void add(const std::string& file, int width, int height);
    // Reads the captions table; every row must name a file of the set.
    void readCaptions(const std::filesystem::path& table);
    const PictureFile& find(const std::string& name) const;  // throws for a name without a file or caption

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
    const char* stepId;        // a step's anchor without its chapter, on a page of one chapter
    const char* overview;      // the link back to the index
    const char* printable;     // the link to the PDF
    const char* stepLink;      // the link sign's name, before the step's number
    const char* samePicture;   // "(... step N)" in place of a picture the step before shows
    const char* page;          // "..., page N)" where that step is on an earlier page of a PDF
    const char* previous;      // after a chapter: the chapter before
    const char* next;          // ... the one after
    const char* backToContents;
    const char* search;        // the search box's label
    const char* noMatch;       // ... and what it says of its results
    const char* oneMatch;
    const char* matches;       // "{n} ..."
    const char* author;
    const char* subject;       // the PDF's subject
};
const Words& words(Language language);

struct Page {
    Language language;
    std::string file;  // e.g. "de-ground.html"
    std::string pdf;   // the printable copy beside it, "" for none
    std::string title;
    std::vector<Chapter> chapters;
    const Page* other = nullptr;  // the same page in the other language
};

// Consecutive chapters that the kind skips are one notice.
struct Part {
    std::vector<const Chapter*> chapters;
    bool skipped() const { return chapters.front()->steps.empty(); }
    std::string caption() const;
};
std::vector<Part> parts(const std::vector<Chapter>& chapters);

// Readable anchors: "Höhe" -> "hoehe", "Map Properties" -> "map-properties".
std::string slug(const std::string& text);

// Writes the page and adds an entry per step to the search index of its language.
void writePage(const std::filesystem::path& dir, const Page& page, const PictureSet& pictures,
               std::vector<SearchEntry>& index);

// The installation hint, a page of its own per language.
struct InstallationPage {
    Language language;
    std::string file;
    std::string title;
    std::string message;  // as the program's message box shows it
    std::string otherFile;
};
void writeInstallationPage(const std::filesystem::path& dir, const InstallationPage& page,
                           std::vector<SearchEntry>& index);

struct IndexSection {
    Language language;
    std::vector<const Page*> main;       // ground and space
    std::string advanced;                // heading of the secondary tutorials
    std::vector<const Page*> secondary;
    const InstallationPage* installation = nullptr;
};
void writeIndex(const std::filesystem::path& dir, const std::vector<IndexSection>& sections);
void writeStyleSheet(const std::filesystem::path& dir);
void writeScript(const std::filesystem::path& dir);

}  // namespace korvanth::handbook

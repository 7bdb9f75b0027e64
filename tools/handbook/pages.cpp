/*
 * Renders recorded chapters as HTML pages and writes the index page, style sheet and script that
 * go with them. writePage groups the chapters with parts(), derives ids with anchors(), and turns
 * a step into blocks whose text passes through richText for escaping and links. Contents list,
 * section ids and links from the other language take their step ids from Anchors::step, so they
 * agree as long as none spells an id itself. A PictureSet needs add, then readCaptions, before
 * pages are written, because find throws for a picture without a file or caption. The page writers
 * also append search entries to a list the caller owns, and build their text in memory before
 * writeFile stores it.
 */
#include "handbook/pages.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "handbook/blocks.h"
#include "handbook/search.h"
#include "handbook/wording.h"
#include "scripts/addresses.h"

namespace korvanth::handbook {

namespace {

// Most of these words go into the HTML as they stand, some inside attribute values, so they must
// hold no markup characters and no double quotes. handbook.js puts the count in place of {n}. The
// designated initializers have to follow the order of the fields in Words.
constexpr Words kGerman = {
    .lang = "de",
    .language = "Deutsch",
    .handbook = "Handbuch zum Korvanth Mapping-Tutorial",
    .intro = "Alle Schritte des Tutorials zum Nachlesen neben dem Editor: auf dem Handy, auf einem zweiten "
             "Bildschirm oder ausgedruckt.",
    .contents = "Inhalt",
    .step = "Schritt",
    .stepId = "schritt",
    .overview = "Übersicht",
    .printable = "PDF zum Ausdrucken",
    .stepLink = "Link zu Schritt",
    .samePicture = "dasselbe Bild wie",
    .page = "Seite",
    .previous = "Voriges Kapitel",
    .next = "Nächstes Kapitel",
    .backToContents = "Zum Inhalt",
    .search = "Im Handbuch suchen",
    .noMatch = "Nichts gefunden",
    .oneMatch = "1 Schritt gefunden",
    .matches = "{n} Schritte gefunden",
    .author = "Jorin Halde",
    .subject = "Karten für Korvanth bauen, Schritt für Schritt mit dem Karteneditor",
};
// stepId differs from the German one: on pages without chapters the third step is step-3 here and
// schritt-3 there. A link across languages therefore has to take its id from the other page's
// Anchors.
constexpr Words kEnglish = {
    .lang = "en",
    .language = "English",
    .handbook = "Korvanth Mapping-Tutorial Handbook",
    .intro = "Every step of the tutorial, to read beside the editor: on a phone, on a second screen or on paper.",
    .contents = "Contents",
    .step = "Step",
    .stepId = "step",
    .overview = "Overview",
    .printable = "PDF for printing",
    .stepLink = "Link to step",
    .samePicture = "same picture as",
    .page = "page",
    .previous = "Previous chapter",
    .next = "Next chapter",
    .backToContents = "Back to the contents",
    .search = "Search the handbook",
    .noMatch = "No step found",
    .oneMatch = "1 step found",
    .matches = "{n} steps found",
    .author = "Jorin Halde",
    .subject = "Building maps for Korvanth, step by step with the map editor",
};

// Changes ASCII letters only. The bytes of a UTF-8 umlaut pass through untouched, so the text
// stays valid, but an upper case and a lower case umlaut still count as different in a picture
// name.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// Text as HTML spells it; inside an attribute value the double quote too.
std::string escape(const std::string& text, bool attribute = false) {
    std::string out;
    // One pass over the input, so the & of an inserted entity is not escaped again. Escaping a
    // text twice would do that: & would become &amp;amp;.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += attribute ? "&quot;" : "\""; break;
            default: out += c;
        }
    }
    return out;
}

// Picture files keep their names, spaces included; a link spells a space as %20.
std::string href(const std::string& file) {
    std::string out;
    // "map one.jpg" becomes "map%20one.jpg". This is no HTML escaping; writeFigure applies escape
    // to the result for that.
    for (char c : file) out += c == ' ' ? std::string("%20") : std::string(1, c);
    return out;
}

const Words& otherWords(Language language) { return words(language == Language::German ? Language::English : Language::German); }

// Leaves the body element open for the caller to close. The title is escaped here, so callers pass
// it as plain text. Style sheet and script are linked by bare name and must lie in the same folder
// as the page; defer lets the page be parsed before the script runs.
void writeHead(std::ostream& out, const char* lang, const std::string& title) {
    out << "<!DOCTYPE html>\n<html lang=\"" << lang << "\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<meta name=\"color-scheme\" content=\"light dark\">\n"
        << "<title>" << escape(title) << "</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n"
        << "<script src=\"handbook.js\" defer></script>\n</head>\n<body>\n";
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps the line ends as \n on Windows too, and an existing file is replaced.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing first flushes the buffer, so the one check below catches a failed open, a failed
    // write and a disk that fills up at the last moment.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

// Replaces each whole occurrence of `phrase` in escaped HTML text by `replacement`.
void replaceAll(std::string& html, const std::string& phrase, const std::string& replacement) {
    // The search goes on behind the replacement, because the link put in contains the phrase
    // itself and would otherwise be found again without end. The phrase must not be empty: an
    // empty one matches at every position and the loop would never finish.
    for (std::size_t at = html.find(phrase); at != std::string::npos; at = html.find(phrase, at + replacement.size()))
        html.replace(at, phrase.size(), replacement);
}

// A step's text as HTML: escaped, with the addresses and the chapters it names
// made links. `chapterAnchors` holds each page index's anchor on this page.
std::string richText(const std::string& text, Language language, const std::map<int, std::string>& chapterAnchors) {
    // Escaping comes first; done after the links are in, it would turn their tags into visible
    // text.
    std::string html = escape(text);
    for (const ChapterReference& reference : chapterReferences(language)) {
        const auto anchor = chapterAnchors.find(reference.page);
        // A chapter that has no anchor on this page stays plain text instead of becoming a link to
        // nowhere.
        if (anchor == chapterAnchors.end()) continue;
        // The phrase is escaped as well, since it is looked up in text that already is: a phrase
        // with & would not be found in its raw form.
        const std::string phrase = escape(std::string(reference.phrase));
        replaceAll(html, phrase, "<a href=\"#" + anchor->second + "\">" + phrase + "</a>");
    }
    // Both addresses are looked up unescaped in escaped text, so they match only while they
    // contain no &, < or >.
    const std::string mail(kFeedbackAddress);
    replaceAll(html, mail, "<a href=\"mailto:" + mail + "\">" + mail + "</a>");
    const std::string web(kEditorDownloadAddress);
    replaceAll(html, web, "<a href=\"" + web + "\">" + web + "</a>");
    return html;
}

// The picture links to its own file, so that a reader can open it at full size. Width and height
// let the browser keep the space free before the picture has loaded, so the text, and a step
// jumped to by its link, does not shift.
void writeFigure(std::ostream& out, const PictureFile& picture, Language language) {
    const std::string& caption = picture.caption(language);
    // The same spelling serves link and source. href comes before escape, the first for the URL
    // and the second for the attribute around it.
    const std::string file = escape(href(picture.file), true);
    out << "<figure><a href=\"pictures/" << file << "\"><img src=\"pictures/" << file << "\" width=\""
        << picture.width << "\" height=\"" << picture.height << "\" alt=\"" << escape(caption, true)
        << "\"></a><figcaption>" << escape(caption) << "</figcaption></figure>\n";
}

// The anchors of a page's chapters and steps, and the same places on the page
// in the other language.
struct Anchors {
    // An entry is empty when the page has a single part, which gets no chapter section and so
    // needs no id.
    std::vector<std::string> chapters;  // by part
    // `part` counts from 0, `number` from 1 as readers see it. With the chapter anchor "terrain"
    // the third step is "terrain-3"; with an empty one it is "step-3" on an English page. `part`
    // must be within `chapters`.
    std::string step(std::size_t part, std::size_t number) const {
        return (chapters[part].empty() ? std::string(stepId) : chapters[part]) + "-" + std::to_string(number);
    }
    const char* stepId = "";
};

// A part of several chapters takes its anchor from the first one's caption. Nothing is added to
// tell equal anchors apart, so the captions that open a page's parts must still differ after
// slug().
Anchors anchors(const Page& page, const std::vector<Part>& all) {
    Anchors a;
    a.stepId = words(page.language).stepId;
    for (const Part& part : all) a.chapters.push_back(all.size() > 1 ? slug(part.chapters.front()->caption) : "");
    return a;
}

// `language` is that of the page the link stands on; text, hreflang and lang come from the other
// one. An empty place links to the top of the page. The place needs no escaping, because slug()
// yields just a to z, digits and hyphens.
void writeLanguageLink(std::ostream& out, const std::string& file, Language language, const std::string& place = "") {
    const Words& w = otherWords(language);
    out << "<a href=\"" << href(file) << (place.empty() ? "" : "#" + place) << "\" hreflang=\"" << w.lang
        << "\" lang=\"" << w.lang << "\">" << w.language << "</a>";
}

// Hidden until handbook.js shows it: without the script it cannot search.
void writeSearchBox(std::ostream& out, Language language) {
    // The ids carry the language because the index page holds one box per language, and an id may
    // occur once in a document. The data attributes hand the script its index file and its
    // messages, so the script itself has no wording to translate.
    const Words& w = words(language);
    out << "<form class=\"search\" role=\"search\" aria-labelledby=\"search-" << w.lang << "-label\" hidden data-index=\""
        << searchIndexFile(language) << "\">\n<label for=\"search-" << w.lang << "\" id=\"search-" << w.lang
        << "-label\">" << w.search << "</label>\n"
        << "<input type=\"search\" id=\"search-" << w.lang << "\" autocomplete=\"off\">\n"
        << "<div class=\"found\" aria-live=\"polite\" data-none=\"" << w.noMatch << "\" data-one=\"" << w.oneMatch
        << "\" data-some=\"" << w.matches << "\"></div>\n</form>\n";
}

}  // namespace

// The key is in lower case while the entry keeps the file's real spelling for links. Adding a name
// again, even in other case, replaces the entry and empties its captions, so all files have to be
// added before readCaptions runs.
void PictureSet::add(const std::string& file, int width, int height) {
    byLowerName_[lower(file)] = {file, width, height, {}, {}};
}

// Fills in captions for pictures already added. A picture that has no row goes unnoticed here;
// find reports it once a page uses it.
void PictureSet::readCaptions(const std::filesystem::path& table) {
    std::ifstream in(table, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + table.string());
    // Rows "| File | Deutsch | English |"; the header and its rule name no .jpg.
    auto cell = [](const std::string& s) {
        // Trims spaces at both ends. A cell of nothing but spaces becomes empty, which find later
        // treats as a missing caption.
        const std::size_t first = s.find_first_not_of(' ');
        const std::size_t last = s.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    };
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("| ")) continue;
        std::vector<std::string> cells;
        // Dropping the first bar avoids an empty cell in front, and the closing bar ends the third
        // cell without starting a fourth: "| a.jpg | Bild | Picture |" gives exactly three. A
        // caption cannot contain a bar, since the extra cell would make the row be passed over.
        std::istringstream row(line.substr(1));
        for (std::string c; std::getline(row, c, '|');) cells.push_back(cell(c));
        if (cells.size() != 3 || !lower(cells[0]).ends_with(".jpg")) continue;
        const auto it = byLowerName_.find(lower(cells[0]));
        // A row for a picture that is not in the folder stops the run, so a renamed or deleted
        // file cannot leave its captions behind unseen.
        if (it == byLowerName_.end()) throw std::runtime_error(table.string() + ": no picture file " + cells[0]);
        it->second.german = cells[1];
        it->second.english = cells[2];
    }
}

// The name may differ from the file's in upper and lower case. Both captions are required
// whichever language is being written, so a missing translation shows up with the first page that
// uses the picture.
const PictureFile& PictureSet::find(const std::string& name) const {
    const auto it = byLowerName_.find(lower(name));
    if (it == byLowerName_.end()) throw std::runtime_error("no picture file for \"" + name + "\"");
    if (it->second.german.empty() || it->second.english.empty())
        throw std::runtime_error("no caption for the picture \"" + name + "\"");
    return it->second;
}

// The tables are constants, so the reference stays valid for the whole run.
const Words& words(Language language) { return language == Language::German ? kGerman : kEnglish; }

std::string Part::caption() const {
    std::string text;
    for (const Chapter* chapter : chapters) text += (text.empty() ? "" : ", ") + chapter->caption;
    return text;
}

// Neighbouring chapters without steps share one part; a chapter with steps gets its own. Chapters
// with 5, 0, 0 and 3 steps give three parts, the middle one holding two chapters. The parts keep
// pointers into `chapters`, which must outlive them and not be resized meanwhile.
std::vector<Part> parts(const std::vector<Chapter>& chapters) {
    std::vector<Part> out;
    for (const Chapter& chapter : chapters) {
        const bool skipped = chapter.steps.empty();
        if (!out.empty() && skipped && out.back().skipped()) {
            out.back().chapters.push_back(&chapter);
        } else {
            out.push_back({{&chapter}});
        }
    }
    return out;
}

// Makes an id from a caption: "Straßen & Wege" becomes "strassen-wege". A text without letters or
// digits gives an empty result.
std::string slug(const std::string& text) {
    std::string out;
    // A separator is only noted here and written by put() before the next character. A run such as
    // " & " thus gives one hyphen, and none appears at the start or the end.
    bool dash = false;
    auto put = [&](std::string_view s) {
        if (dash && !out.empty()) out += '-';
        dash = false;
        out += s;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            put(std::string(1, static_cast<char>(c)));
        } else if (c >= 'A' && c <= 'Z') {
            put(std::string(1, static_cast<char>(c - 'A' + 'a')));
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // In UTF-8 the umlauts and ß are two bytes starting with 0xC3. The ++i consumes the
            // second byte, so the loop does not meet it again as a separator; upper and lower case
            // give the same letters. A lone 0xC3 at the end of the text falls to the last branch.
            switch (static_cast<unsigned char>(text[++i])) {
                case 0xA4: case 0x84: put("ae"); break;
                case 0xB6: case 0x96: put("oe"); break;
                case 0xBC: case 0x9C: put("ue"); break;
                case 0x9F: put("ss"); break;
                default: dash = true;
            }
        } else {
            // Bytes of other non-ASCII characters land here one by one, and together still make a
            // single hyphen.
            dash = true;
        }
    }
    return out;
}

// Adds one search entry per step, in page order; chapters without steps add none. The counterpart
// in page.other must already have its chapters, since its step ids are computed here. If a picture
// or caption is missing, find throws before the page's file is touched.
void writePage(const std::filesystem::path& dir, const Page& page, const PictureSet& pictures,
               std::vector<SearchEntry>& index) {
    const Words& w = words(page.language);
    const std::vector<Part> all = parts(page.chapters);
    // Decides the page's shape: contents list, chapter sections and neighbour links exist only
    // with several parts. anchors() tests the same condition, so a chapter anchor is never empty
    // where one is written out.
    const bool chapters = all.size() > 1;
    const Anchors here = anchors(page, all);
    // Without a counterpart this stays empty, and the range check on otherParts below then keeps
    // `there` from being used.
    const std::vector<Part> otherParts = page.other ? parts(page.other->chapters) : std::vector<Part>{};
    const Anchors there = page.other ? anchors(*page.other, otherParts) : Anchors{};
    std::map<int, std::string> chapterAnchors;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Maps the page index that a chapter reference carries to an anchor here. Chapters without
        // steps and those with a negative page index are left out, so text naming them stays
        // unlinked.
        if (!all[i].skipped() && all[i].chapters.front()->page >= 0)
            chapterAnchors[all[i].chapters.front()->page] = here.chapters[i];
    }

    std::ostringstream out;
    writeHead(out, w.lang, page.title + " | " + w.handbook);
    out << "<header>\n<p class=\"links\"><a href=\"index.html\">" << w.overview << "</a>";
    // The Windows release leaves the PDFs out and strips their links in this form.
    if (!page.pdf.empty()) out << " | <a href=\"" << href(page.pdf) << "\">" << w.printable << "</a>";
    if (page.other) {
        out << " | ";
        writeLanguageLink(out, page.other->file, page.language);
    }
    out << "</p>\n<h1>" << escape(page.title) << "</h1>\n";
    writeSearchBox(out, page.language);
    out << "</header>\n<div class=\"layout\">\n";

    if (chapters) {
        out << "<nav class=\"contents\" id=\"contents\" aria-labelledby=\"contents-heading\">\n<h2 id=\"contents-heading\">"
            << w.contents << "</h2>\n<ol>\n";
        for (std::size_t i = 0; i < all.size(); ++i) {
            // A joined part lists all its chapter names, "A, B", behind one link.
            out << "<li><a href=\"#" << here.chapters[i] << "\">" << escape(all[i].caption()) << "</a>";
            if (!all[i].skipped()) {
                out << "<ol class=\"steps\">";
                // Counts from 1, because step() expects the number a reader sees. The script also
                // finds the entry to mark by comparing these links with the section ids.
                for (std::size_t s = 1; s <= all[i].chapters.front()->steps.size(); ++s)
                    out << "<li><a href=\"#" << here.step(i, s) << "\">" << w.step << " " << s << "</a></li>";
                out << "</ol>";
            }
            out << "</li>\n";
        }
        out << "</ol>\n</nav>\n";
    }
    out << "<main>\n";
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Part& part = all[i];
        // A page of one chapter is that chapter: its steps are the page's sections.
        const char* stepHeading = chapters ? "h3" : "h2";
        if (chapters)
            out << "<section class=\"chapter\" id=\"" << here.chapters[i] << "\">\n<h2>" << escape(part.caption())
                << "</h2>\n";
        // The whole part is represented by the notice picture of its first chapter, which
        // therefore has to be in the picture set.
        if (part.skipped()) {
            writeFigure(out, pictures.find(part.chapters.front()->notice), page.language);
        } else {
            // parts() joins only chapters without steps, so here the first chapter is the whole
            // part.
            const Chapter& chapter = *part.chapters.front();
            // The counterpart is found by position, which relies on both languages having their
            // parts in the same order.
            const Chapter* otherChapter =
                i < otherParts.size() && !otherParts[i].skipped() ? otherParts[i].chapters.front() : nullptr;
            for (std::size_t s = 0; s < chapter.steps.size(); ++s) {
                const std::size_t number = s + 1;
                const std::string id = here.step(i, number);
                out << "<section class=\"step\" id=\"" << id << "\">\n<" << stepHeading << ">" << w.step << " "
                    << number << " <a class=\"sign\" href=\"#" << id << "\"><span aria-hidden=\"true\">#</span>"
                    << "<span class=\"hidden\">" << w.stepLink << " " << number << "</span></a>";
                // With 7 steps here and 5 in the other language, steps 6 and 7 get no language
                // link rather than one to a missing id.
                if (otherChapter && s < otherChapter->steps.size()) {
                    out << " <span class=\"other\">";
                    writeLanguageLink(out, page.other->file, page.language, there.step(i, number));
                    out << "</span>";
                }
                out << "</" << stepHeading << ">\n";
                // Takes the index from 0 and gives back a step number from 1, or 0 when the
                // picture is not a repeat.
                const std::vector<Block> stepBlocks = blocks(chapter.steps[s], page.language, samePictureAs(chapter, s));
                // Holds the link, a path such as "Page › Chapter › Step 3", and the text collected
                // below. These stay plain text without HTML escaping, since the script inserts
                // title and text as textContent.
                SearchEntry entry{page.file + "#" + id,
                                  page.title + (chapters ? " › " + part.caption() : "") + " › " + w.step + " " +
                                      std::to_string(number),
                                  {}};
                // The words, then the picture's caption, which is no sentence, in brackets.
                std::string caption;
                for (const Block& block : stepBlocks) {
                    if (block.kind == Block::Kind::Paragraph || block.kind == Block::Kind::ListItem)
                        entry.text += (entry.text.empty() ? "" : " ") + block.text;
                    // A repeated picture comes as SamePicture and adds no caption, so a search for
                    // its caption leads to the step that really shows it. If a step has several
                    // pictures, the last caption is kept.
                    if (block.kind == Block::Kind::Picture) caption = pictures.find(block.text).caption(page.language);
                }
                // "Open the menu." with the caption "The menu" becomes "Open the menu. (The
                // menu)"; a step without words gets just "(The menu)".
                if (!caption.empty()) entry.text += (entry.text.empty() ? "(" : " (") + caption + ")";
                index.push_back(std::move(entry));
                for (std::size_t b = 0; b < stepBlocks.size(); ++b) {
                    const Block& block = stepBlocks[b];
                    switch (block.kind) {
                        case Block::Kind::Paragraph:
                            out << "<p>" << richText(block.text, page.language, chapterAnchors) << "</p>\n";
                            break;
                        case Block::Kind::ListItem:
                            // The list has no block of its own, so its tags depend on the
                            // neighbours: for item, item, paragraph it opens before the first and
                            // closes after the second. Testing b == 0 first keeps b - 1 from
                            // wrapping around.
                            if (b == 0 || stepBlocks[b - 1].kind != Block::Kind::ListItem) out << "<ul>\n";
                            out << "<li>" << richText(block.text, page.language, chapterAnchors) << "</li>\n";
                            if (b + 1 == stepBlocks.size() || stepBlocks[b + 1].kind != Block::Kind::ListItem)
                                out << "</ul>\n";
                            break;
                        case Block::Kind::Break: out << "<br>\n"; break;
                        case Block::Kind::Picture: writeFigure(out, pictures.find(block.text), page.language); break;
                        case Block::Kind::SamePicture:
                            // The number refers to a step of this same chapter, hence the anchor
                            // with the current part.
                            out << "<p class=\"same\">(" << w.samePicture << " <a href=\"#"
                                << here.step(i, static_cast<std::size_t>(block.step)) << "\">" << w.step << " "
                                << block.step << "</a>)</p>\n";
                            break;
                    }
                }
                out << "</section>\n";
            }
        }
        if (chapters) {
            // Where the contents column is not beside the steps: on to the neighbours, or back up.
            out << "<p class=\"chapter-links\">";
            // The first part has no previous link and the last no next one, which also keeps the
            // index within range.
            if (i > 0)
                out << "<a href=\"#" << here.chapters[i - 1] << "\">" << w.previous << ": " << escape(all[i - 1].caption())
                    << "</a> ";
            if (i + 1 < all.size())
                out << "<a href=\"#" << here.chapters[i + 1] << "\">" << w.next << ": " << escape(all[i + 1].caption())
                    << "</a> ";
            // The target exists whenever this is written, because the contents list depends on the
            // same condition.
            out << "<a href=\"#contents\">" << w.backToContents << "</a></p>\n</section>\n";
        }
    }
    out << "</main>\n</div>\n</body>\n</html>\n";
    writeFile(dir / page.file, out.str());
}

// Writes a page without chapters or steps, so the search gets a single entry that leads to the
// page as a whole.
void writeInstallationPage(const std::filesystem::path& dir, const InstallationPage& page,
                           std::vector<SearchEntry>& index) {
    const Words& w = words(page.language);
    std::ostringstream out;
    writeHead(out, w.lang, page.title + " | " + w.handbook);
    out << "<header>\n<p class=\"links\"><a href=\"index.html\">" << w.overview << "</a> | ";
    writeLanguageLink(out, page.otherFile, page.language);
    out << "</p>\n<h1>" << escape(page.title) << "</h1>\n";
    writeSearchBox(out, page.language);
    out << "</header>\n<main>\n";
    // The message box breaks its text where a window would; a page lets it flow.
    std::string text;
    // Joins the lines with single spaces, dropping indentation and blank lines: "Copy the files",
    // an empty line and "  to the folder" become "Copy the files to the folder".
    std::istringstream lines(page.message);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        text += (text.empty() ? "" : " ") + line.substr(first);
    }
    // The empty map means no chapter can be linked from here, while mail and web addresses still
    // become links.
    out << "<p>" << richText(text, page.language, {}) << "</p>\n</main>\n</body>\n</html>\n";
    // The search gets the joined text before links are put in, so no tags turn up among the
    // results.
    index.push_back({page.file, page.title, text});
    writeFile(dir / page.file, out.str());
}

// The document as a whole is marked German, and the section elements set their own language again.
// The sections point to pages owned by the caller, which must still exist and not have moved.
void writeIndex(const std::filesystem::path& dir, const std::vector<IndexSection>& sections) {
    std::ostringstream out;
    writeHead(out, words(Language::German).lang,
              std::string(words(Language::German).handbook) + " | " + words(Language::English).handbook);
    out << "<main>\n";
    auto link = [&](const Page* page, const Words& w) {
        out << "<li><a href=\"" << href(page->file) << "\">" << escape(page->title) << "</a>";
        // The Windows release leaves the PDFs out and strips their links in this form.
        if (!page->pdf.empty()) out << " | <a href=\"" << href(page->pdf) << "\">" << w.printable << "</a>";
        out << "</li>\n";
    };
    for (const IndexSection& section : sections) {
        const Words& w = words(section.language);
        out << "<section lang=\"" << w.lang << "\">\n<h1>" << w.handbook << "</h1>\n<p>" << w.intro << "</p>\n";
        writeSearchBox(out, section.language);
        out << "<ul>\n";
        for (const Page* page : section.main) link(page, w);
        // A null pointer means that this language has no installation page, and the entry is left
        // out.
        if (section.installation)
            out << "<li><a href=\"" << href(section.installation->file) << "\">" << escape(section.installation->title)
                << "</a></li>\n";
        out << "</ul>\n<h2>" << escape(section.advanced) << "</h2>\n<ul>\n";
        for (const Page* page : section.secondary) link(page, w);
        out << "</ul>\n</section>\n";
    }
    out << "</main>\n</body>\n</html>\n";
    writeFile(dir / "index.html", out.str());
}

// The selectors rely on the class names and nesting the writers produce: the two-column layout
// needs the figure as a direct child of its step. The print block has to follow the dark colours,
// because both set the same variables and the later one wins. Within the raw string a closing
// bracket followed directly by a double quote would end the text.
void writeStyleSheet(const std::filesystem::path& dir) {
    // Readable on a phone and on a wide screen alike; the pictures shrink to fit,
    // never grow. On a wide screen the contents stand beside the steps and each
    // picture beside its text, as in the program.
    writeFile(dir / "style.css", R"(:root {
  color-scheme: light dark;
  --text: #1b1b1b;
  --muted: #555;
  --page: #fff;
  --link: #0b4f9c;
  --rule: #bbb;
  --frame: #ccc;
  --mark: #eef3fa;
}
@media (prefers-color-scheme: dark) {
  :root {
    --text: #e8e8e8;
    --muted: #b4b4b4;
    --page: #161616;
    --link: #8cb8f2;
    --rule: #555;
    --frame: #444;
    --mark: #24303f;
  }
}
body {
  margin: 0 auto;
  max-width: 44em;
  padding: 0 1em 3em;
  font-family: sans-serif;
  line-height: 1.5;
  color: var(--text);
  background: var(--page);
}
h1 { font-size: 1.6em; margin: 1em 0 0.4em; }
h2 { font-size: 1.3em; margin: 2em 0 0.6em; padding-bottom: 0.2em; border-bottom: 1px solid var(--rule); }
nav h2 { margin-top: 1em; }
h3, .step h2 { font-size: 1em; margin: 1.6em 0 0.4em; padding: 0; border: 0; color: var(--muted); }
p, li { margin: 0 0 0.6em; overflow-wrap: anywhere; }
ul { padding-left: 1.4em; }
figure { margin: 0.8em 0; }
figcaption { font-size: 0.9em; color: var(--muted); margin-top: 0.3em; }
img { display: block; max-width: 100%; height: auto; border: 1px solid var(--frame); }
a { color: var(--link); }
.links { margin: 1em 0 0; }
.sign, .other { font-weight: normal; margin-left: 0.4em; }
.sign { text-decoration: none; }
.other { font-size: 0.85em; }
.hidden {
  position: absolute; width: 1px; height: 1px; overflow: hidden;
  clip: rect(0 0 0 0); clip-path: inset(50%); white-space: nowrap;
}
.same { color: var(--muted); }
.chapter-links { margin-top: 1.5em; font-size: 0.9em; }
.chapter-links a { display: inline-block; margin: 0 1em 0.4em 0; }
.search { margin: 0.6em 0 1em; }
.search label { margin-right: 0.5em; }
.search input {
  font: inherit; width: 16em; max-width: 100%; box-sizing: border-box; padding: 0.2em 0.4em;
  color: var(--text); background: var(--page); border: 1px solid var(--muted);
}
.found { color: var(--muted); font-size: 0.9em; margin-top: 0.3em; }
.results { padding-left: 1.4em; margin: 0.4em 0 0; }
.results p { margin: 0 0 0.5em; font-size: 0.9em; color: var(--muted); }
.contents ol { padding-left: 1.4em; }
.contents .steps { display: none; }
.contents a[aria-current] { font-weight: bold; background: var(--mark); }
:target { scroll-margin-top: 0.5em; }
@media (min-width: 75em) {
  body { max-width: 86em; }
  .layout { display: grid; grid-template-columns: 14em minmax(0, 1fr); column-gap: 2.5em; }
  .contents {
    position: sticky; top: 0; align-self: start;
    max-height: 100vh; overflow-y: auto; box-sizing: border-box; padding-bottom: 1em; font-size: 0.9em;
  }
  .contents .steps { display: block; margin: 0.2em 0 0.6em; }
  .contents li { margin: 0 0 0.15em; }
  .chapter-links { display: none; }
  .step:has(> figure) {
    display: grid; grid-template-columns: fit-content(513px) minmax(16em, 1fr);
    column-gap: 1.5em; grid-auto-flow: row dense; align-items: start;
  }
  .step:has(> figure) > * { grid-column: 2; }
  .step:has(> figure) > h3, .step:has(> figure) > h2 { grid-column: 1 / -1; }
  .step:has(> figure) > figure { grid-column: 1; grid-row: 2 / span 40; margin-top: 0; }
}
@media print {
  :root { --text: #000; --muted: #444; --page: #fff; --link: #000; }
  nav, .links, .sign, .other, .chapter-links, .search { display: none; }
  .chapter + .chapter { break-before: page; }
  h1, h2, h3 { break-after: avoid; }
  figure, li { break-inside: avoid; }
}
)");
}

// Search boxes start before the early return, since the index and one-chapter pages have no
// contents list. Visible steps are kept in document order, and the topmost is marked. The search
// index has to fill window.korvanthSearch under the language code with link, title and text. When
// it has loaded, run() repeats the query typed meanwhile. Queries under two letters show nothing;
// beyond 30 hits the count goes on but the list does not. For a first word at position 100 the
// excerpt starts after the next space from 60; a word found only in the title starts it at 0.
void writeScript(const std::filesystem::path& dir) {
    // Marks in the contents the chapter and step being read, and runs the
    // search boxes. The pages work without it.
    writeFile(dir / "handbook.js", R"(document.addEventListener("DOMContentLoaded", function () {
  document.querySelectorAll("form.search").forEach(search);
  var contents = document.getElementById("contents");
  if (!contents || !("IntersectionObserver" in window)) return;
  var links = {};
  contents.querySelectorAll("a[href^='#']").forEach(function (a) { links[a.getAttribute("href").slice(1)] = a; });
  var shown = [];
  function mark() {
    contents.querySelectorAll("a[aria-current]").forEach(function (a) { a.removeAttribute("aria-current"); });
    var step = shown.length ? shown[0] : null;
    if (!step) return;
    var chapter = step.closest(".chapter");
    [step.id, chapter && chapter.id].forEach(function (id) {
      if (id && links[id]) links[id].setAttribute("aria-current", "location");
    });
  }
  var observer = new IntersectionObserver(function (entries) {
    entries.forEach(function (e) {
      var at = shown.indexOf(e.target);
      if (e.isIntersecting && at < 0) shown.push(e.target);
      if (!e.isIntersecting && at >= 0) shown.splice(at, 1);
    });
    shown.sort(function (a, b) { return a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1; });
    mark();
  }, { rootMargin: "0px 0px -60% 0px" });
  document.querySelectorAll(".step, .chapter > figure").forEach(function (s) {
    observer.observe(s.tagName === "FIGURE" ? s.parentNode : s);
  });
});

// Every word of the query, in any case, in the step's words; the index is a
// script beside the pages, loaded at the first search.
function search(form) {
  var input = form.querySelector("input"), found = form.querySelector(".found");
  var lang = form.getAttribute("data-index").replace(/^search-|\.js$/g, "");
  var list = document.createElement("ol"), loading = false;
  list.className = "results";
  form.hidden = false;
  form.addEventListener("submit", function (e) { e.preventDefault(); });
  function index() { return window.korvanthSearch && window.korvanthSearch[lang]; }
  function load() {
    if (index() || loading) return;
    loading = true;
    var script = document.createElement("script");
    script.src = form.getAttribute("data-index");
    script.onload = run;
    document.head.appendChild(script);
  }
  function say(n) {
    var text = found.getAttribute(n === 0 ? "data-none" : n === 1 ? "data-one" : "data-some");
    found.textContent = text.replace("{n}", n);
  }
  function run() {
    var query = input.value.toLowerCase().split(/\s+/).filter(function (w) { return w.length > 0; });
    list.textContent = "";
    if (query.join("").length < 2 || !index()) {
      found.textContent = "";
      if (list.parentNode) form.removeChild(list);
      return;
    }
    var n = 0;
    index().forEach(function (entry) {
      var text = entry[2].toLowerCase();
      if (!query.every(function (w) { return text.indexOf(w) >= 0 || entry[1].toLowerCase().indexOf(w) >= 0; })) return;
      if (++n > 30) return;
      var item = document.createElement("li"), link = document.createElement("a"), words = document.createElement("p");
      link.href = entry[0];
      link.textContent = entry[1];
      // A few words either side of the first word's place, cut between words.
      var at = text.indexOf(query[0]);
      at = at > 40 ? entry[2].indexOf(" ", at - 40) + 1 : 0;
      var end = at + 140 < text.length ? entry[2].lastIndexOf(" ", at + 140) : text.length;
      words.textContent = (at > 0 ? "\u2026" : "") + entry[2].slice(at, end) + (end < text.length ? " \u2026" : "");
      item.appendChild(link);
      item.appendChild(words);
      list.appendChild(item);
    });
    say(n);
    if (n > 0) form.appendChild(list);
    else if (list.parentNode) form.removeChild(list);
  }
  input.addEventListener("focus", load);
  input.addEventListener("input", function () { load(); run(); });
}
)");
}

}  // namespace korvanth::handbook

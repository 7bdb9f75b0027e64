#include "handbook/pages.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "handbook/blocks.h"

namespace korvanth::handbook {

namespace {

constexpr Words kGerman = {
    .lang = "de",
    .language = "Deutsch",
    .handbook = "Handbuch zum Korvanth Mapping-Tutorial",
    .intro = "Alle Schritte des Tutorials zum Nachlesen neben dem Editor: auf dem Handy, auf einem zweiten "
             "Bildschirm oder ausgedruckt.",
    .contents = "Inhalt",
    .step = "Schritt",
    .overview = "Übersicht",
    .printable = "PDF zum Ausdrucken",
    .screenshot = "Bild zu Schritt",
    .notice = "Hinweis: Dieses Kapitel gilt nur für Bodenkarten.",
};
constexpr Words kEnglish = {
    .lang = "en",
    .language = "English",
    .handbook = "Korvanth Mapping-Tutorial Handbook",
    .intro = "Every step of the tutorial, to read beside the editor: on a phone, on a second screen or on paper.",
    .contents = "Contents",
    .step = "Step",
    .overview = "Overview",
    .printable = "PDF for printing",
    .screenshot = "Picture for step",
    .notice = "Notice: this chapter is for ground maps only.",
};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// Text as HTML spells it; inside an attribute value the double quote too.
std::string escape(const std::string& text, bool attribute = false) {
    std::string out;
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
    for (char c : file) out += c == ' ' ? std::string("%20") : std::string(1, c);
    return out;
}

void writeHead(std::ostream& out, const char* lang, const std::string& title) {
    out << "<!DOCTYPE html>\n<html lang=\"" << lang << "\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>" << escape(title) << "</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n";
}

void writeFigure(std::ostream& out, const PictureFile& picture, const std::string& alt) {
    out << "<figure><img src=\"pictures/" << escape(href(picture.file), true) << "\" width=\"" << picture.width
        << "\" height=\"" << picture.height << "\" alt=\"" << escape(alt, true) << "\"></figure>\n";
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string captions(const Part& part) {
    std::string text;
    for (const Chapter* chapter : part.chapters) text += (text.empty() ? "" : ", ") + chapter->caption;
    return text;
}

}  // namespace

void PictureSet::add(const std::string& file, int width, int height) {
    byLowerName_[lower(file)] = {file, width, height};
}

const PictureFile& PictureSet::find(const std::string& name) const {
    const auto it = byLowerName_.find(lower(name));
    if (it == byLowerName_.end()) throw std::runtime_error("no picture file for \"" + name + "\"");
    return it->second;
}

const Words& words(Language language) { return language == Language::German ? kGerman : kEnglish; }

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

void writePage(const std::filesystem::path& dir, const Page& page, const PictureSet& pictures) {
    const Words& w = words(page.language);
    const std::vector<Part> all = parts(page.chapters);
    const bool chapters = all.size() > 1;
    std::ostringstream out;
    writeHead(out, w.lang, page.title + " | " + w.handbook);
    out << "<header>\n<p class=\"links\"><a href=\"index.html\">" << w.overview << "</a>";
    // The Windows release leaves the PDFs out and strips their links in this form.
    if (!page.pdf.empty()) out << " | <a href=\"" << href(page.pdf) << "\">" << w.printable << "</a>";
    out << "</p>\n<h1>" << escape(page.title) << "</h1>\n</header>\n";

    if (chapters) {
        out << "<nav>\n<h2>" << w.contents << "</h2>\n<ol>\n";
        for (std::size_t i = 0; i < all.size(); ++i)
            out << "<li><a href=\"#k" << i + 1 << "\">" << escape(captions(all[i])) << "</a></li>\n";
        out << "</ol>\n</nav>\n";
    }
    out << "<main>\n";
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Part& part = all[i];
        const std::string id = "k" + std::to_string(i + 1);
        // A page of one chapter is that chapter: its steps are the page's sections.
        const char* stepHeading = chapters ? "h3" : "h2";
        if (chapters) out << "<section class=\"chapter\" id=\"" << id << "\">\n<h2>" << escape(captions(part)) << "</h2>\n";
        if (part.skipped()) {
            writeFigure(out, pictures.find(part.chapters.front()->notice), w.notice);
            if (chapters) out << "</section>\n";
            continue;
        }
        const Chapter& chapter = *part.chapters.front();
        for (std::size_t s = 0; s < chapter.steps.size(); ++s) {
            const std::string number = std::to_string(s + 1);
            out << "<section class=\"step\" id=\"" << id << "s" << number << "\">\n<" << stepHeading << ">" << w.step
                << " " << number << "</" << stepHeading << ">\n";
            for (const Block& block : blocks(chapter.steps[s])) {
                switch (block.kind) {
                    case Block::Kind::Paragraph: out << "<p>" << escape(block.text) << "</p>\n"; break;
                    case Block::Kind::Break: out << "<br>\n"; break;
                    case Block::Kind::Picture:
                        writeFigure(out, pictures.find(block.text), std::string(w.screenshot) + " " + number);
                        break;
                }
            }
            out << "</section>\n";
        }
        if (chapters) out << "</section>\n";
    }
    out << "</main>\n</body>\n</html>\n";
    writeFile(dir / page.file, out.str());
}

void writeIndex(const std::filesystem::path& dir, const std::vector<IndexSection>& sections) {
    std::ostringstream out;
    writeHead(out, words(Language::German).lang,
              std::string(words(Language::German).handbook) + " | " + words(Language::English).handbook);
    out << "<main>\n";
    for (const IndexSection& section : sections) {
        const Words& w = words(section.language);
        out << "<section lang=\"" << w.lang << "\">\n<h1>" << w.handbook << "</h1>\n<p>" << w.intro << "</p>\n<ul>\n";
        for (const Page* page : section.main) {
            out << "<li><a href=\"" << href(page->file) << "\">" << escape(page->title) << "</a>";
            // The Windows release leaves the PDFs out and strips their links in this form.
            if (!page->pdf.empty()) out << " | <a href=\"" << href(page->pdf) << "\">" << w.printable << "</a>";
            out << "</li>\n";
        }
        out << "</ul>\n<h2>" << escape(section.advanced) << "</h2>\n<ul>\n";
        for (const Page* page : section.secondary)
            out << "<li><a href=\"" << href(page->file) << "\">" << escape(page->title) << "</a></li>\n";
        out << "</ul>\n</section>\n";
    }
    out << "</main>\n</body>\n</html>\n";
    writeFile(dir / "index.html", out.str());
}

void writeStyleSheet(const std::filesystem::path& dir) {
    // Readable on a phone and on a wide screen alike; the pictures shrink to fit, never grow.
    writeFile(dir / "style.css", R"(body {
  margin: 0 auto;
  max-width: 44em;
  padding: 0 1em 3em;
  font-family: sans-serif;
  line-height: 1.5;
  color: #1b1b1b;
  background: #fff;
}
h1 { font-size: 1.6em; margin: 1em 0 0.4em; }
h2 { font-size: 1.3em; margin: 2em 0 0.6em; padding-bottom: 0.2em; border-bottom: 1px solid #bbb; }
nav h2 { margin-top: 1em; }
h3, .step h2 { font-size: 1em; margin: 1.6em 0 0.4em; padding: 0; border: 0; color: #555; }
p { margin: 0 0 0.6em; overflow-wrap: anywhere; }
figure { margin: 0.8em 0; }
img { display: block; max-width: 100%; height: auto; border: 1px solid #ccc; }
a { color: #0b4f9c; }
.links { margin: 1em 0 0; }
@media print {
  nav, .links { display: none; }
  .chapter { break-before: page; }
  figure { break-inside: avoid; }
}
)");
}

}  // namespace korvanth::handbook

// The handbook as written by the build: every step of every chapter and
// secondary tutorial, in both languages and kinds, shows in its page what the
// program's own windows show at that step, in the handbook's wording, in the
// program's order and under the step's own number, and nothing else; run-on
// lines make one paragraph; every picture is described by its caption; every
// link and picture stays inside the handbook's folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "handbook/wording.h"
#include "scripts/pages.h"
#include "scripts/recorded_window.h"
#include "scripts/secondary.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kHandbook = KORVANTH_HANDBOOK_DIR;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string unescape(std::string s) {
    for (const auto& [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"%20", " "}, {"&amp;", "&"}}) {
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, strlen(from), to);
    }
    return s;
}

// What a reader sees at one step.
struct Shown {
    std::vector<std::string> lines;
    std::string picture;         // lower-case file name, "" for none
    std::size_t pictureAt = 0;   // lines the row adds before it loads the picture
};

struct ShownChapter {
    std::string caption;
    std::vector<Shown> steps;
    std::string notice;  // a chapter the kind skips: the picture its page shows
};

// Counts the lines a row adds before its picture, as its table orders them.
class LinesBeforePicture final : public RecordedWindow {
public:
    static constexpr PageBoxes kBoxes{.memo = "Memo", .image = "Image"};
    std::size_t at = 0;
    void loadPicture(std::string_view image, std::string_view path) override {
        RecordedWindow::loadPicture(image, path);
        at = linesOf(kBoxes.memo).size();
    }
};

std::string pictureFile(const std::string& path) {
    return lower(path.starts_with("./pictures/") ? path.substr(11) : path);
}

const fs::path kCaptionTable = KORVANTH_CAPTION_TABLE;

// pictures/CAPTIONS.md: lower-case file name -> German and English caption.
const std::map<std::string, std::pair<std::string, std::string>>& captionTable() {
    static const auto table = [] {
        std::map<std::string, std::pair<std::string, std::string>> t;
        std::istringstream in(readFile(kCaptionTable));
        const std::regex row(R"(\| ([^|]+\.jpg) \| ([^|]+) \| ([^|]+) \|)");
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_match(line, m, row)) t[lower(m[1])] = {m[2], m[3]};
        }
        return t;
    }();
    return table;
}

std::string caption(const std::string& picture, Language language) {
    const auto it = captionTable().find(lower(picture));
    if (it == captionTable().end()) return "(no caption for " + picture + ")";
    return language == Language::German ? it->second.first : it->second.second;
}

// Text without its inline links, as a reader reads it.
std::string plain(const std::string& html) { return unescape(std::regex_replace(html, std::regex("<[^>]+>"), "")); }

// The page as parsed back: title, then chapters of steps of paragraphs, list
// items, breaks, pictures and notes of a picture shown before.
struct Item {
    enum Kind { Paragraph, ListItem, Break, Picture, SamePicture } kind;
    std::string text;     // words; a picture's lower-case file
    std::string alt;      // a picture's alternative text
    std::string caption;  // ... and its visible caption
    int number = 0;       // SamePicture: the step it names
    std::string target;   // SamePicture: the place it links to
};
struct PageStep {
    int number = 0;         // in its heading
    std::string id;
    std::string sign;       // the link sign's address
    std::string otherLink;  // the same step in the other language, "" for none
    std::vector<Item> items;
};
struct PageChapter {
    std::string caption;
    std::string id;
    std::vector<PageStep> steps;
    std::string notice;
    std::string noticeAlt;
};
struct ParsedPage {
    std::string title;
    std::vector<PageChapter> chapters;
};

ParsedPage parse(const std::string& html) {
    ParsedPage page;
    const std::regex h1("<h1>(.*)</h1>"), chapter(R"re(<section class="chapter" id="([a-z0-9-]+)">)re"),
        heading("<h2>(.*)</h2>"), step(R"re(<section class="step" id="([a-z0-9-]+)">)re"),
        stepHeading(R"re(<(h[23])>[A-Za-z]+ (-?\d+) <a class="sign" href="([^"]+)"><span aria-hidden="true">#</span><span class="hidden">[^<]+</span></a>(?: <span class="other"><a href="([^"]+)" hreflang="[a-z]+" lang="[a-z]+">[^<]+</a></span>)?</\1>)re"),
        paragraph("<p>(.*)</p>"), listItem("<li>(.*)</li>"),
        same(R"re(<p class="same">\([^<]+ <a href="#([^"]+)">[A-Za-z]+ (-?\d+)</a>\)</p>)re"),
        picture(R"re(<figure><a href="pictures/([^"]+)"><img src="pictures/([^"]+)" width="\d+" height="\d+" alt="([^"]*)"></a><figcaption>(.*)</figcaption></figure>)re");
    std::istringstream in(html.substr(html.find("<main>")));
    std::string line;
    std::smatch m;
    PageStep* current = nullptr;
    std::getline(in, line);  // <main>
    if (std::regex_search(html, m, h1)) page.title = unescape(m[1]);
    while (std::getline(in, line)) {
        if (line == "</main>") break;
        if (std::regex_match(line, m, chapter)) {
            page.chapters.push_back({});
            page.chapters.back().id = m[1];
        } else if (!current && std::regex_match(line, m, heading)) {
            page.chapters.back().caption = unescape(m[1]);
        } else if (std::regex_match(line, m, step)) {
            if (page.chapters.empty()) page.chapters.push_back({});  // a page of one chapter
            page.chapters.back().steps.push_back({});
            current = &page.chapters.back().steps.back();
            current->id = m[1];
        } else if (current && std::regex_match(line, m, stepHeading)) {
            current->number = std::stoi(m[2]);
            current->sign = m[3];
            current->otherLink = m[4];
        } else if (current && std::regex_match(line, m, same)) {
            current->items.push_back({Item::SamePicture, {}, {}, {}, std::stoi(m[2]), "#" + std::string(m[1])});
        } else if (current && std::regex_match(line, m, paragraph)) {
            current->items.push_back({Item::Paragraph, plain(m[1]), {}, {}, 0, {}});
        } else if (current && std::regex_match(line, m, listItem)) {
            current->items.push_back({Item::ListItem, plain(m[1]), {}, {}, 0, {}});
        } else if (current && (line == "<ul>" || line == "</ul>")) {
        } else if (current && line == "<br>") {
            current->items.push_back({Item::Break, {}, {}, {}, 0, {}});
        } else if (std::regex_match(line, m, picture)) {
            EXPECT_EQ(m[1], m[2]) << "the picture links to another file than it shows";
            if (current) {
                current->items.push_back({Item::Picture, lower(unescape(m[2])), unescape(m[3]), unescape(m[4]), 0, {}});
            } else {
                page.chapters.back().notice = lower(unescape(m[2]));
                page.chapters.back().noticeAlt = unescape(m[3]);
            }
        } else if (line.starts_with("<p class=\"chapter-links\">")) {
        } else if (line == "</section>") {
            current = nullptr;
        } else {
            ADD_FAILURE() << "unexpected in the page: " << line;
        }
    }
    return page;
}

// The step in the page holds the lines in the handbook's wording, in order,
// each once, joined into paragraphs only with their neighbours, "- " lines as
// list items, empty lines as breaks (but between two list items), and the
// picture where the row loads it (after the paragraph it falls into), captioned
// from the table; a picture the step before showed is named instead.
void expectStep(const std::vector<Item>& items, const Shown& shown, Language language, int samePictureAs) {
    std::vector<std::string> lines;
    for (const std::string& line : shown.lines) lines.push_back(handbook::handbookWording(language, line));
    std::size_t next = 0;
    std::size_t lastStart = 0;  // the first line of the item before
    bool pictureSeen = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const bool picture = item.kind == Item::Picture || item.kind == Item::SamePicture;
        if (!picture) lastStart = next;
        // The spacing line between two tips.
        if (item.kind == Item::ListItem && i > 0 && items[i - 1].kind == Item::ListItem && next < lines.size() &&
            lines[next].empty())
            ++next;
        switch (item.kind) {
            case Item::Break:
                ASSERT_LT(next, lines.size()) << "a break after the last line";
                EXPECT_EQ(lines[next], "") << "a break where line " << next + 1 << " stands";
                ++next;
                break;
            case Item::Paragraph:
            case Item::ListItem: {
                std::string joined;
                const std::size_t first = next;
                const std::string expected = item.kind == Item::ListItem ? "- " + item.text : item.text;
                while (next < lines.size() && !lines[next].empty() && joined.size() < expected.size())
                    joined += (joined.empty() ? "" : " ") + lines[next++];
                EXPECT_EQ(expected, joined) << (item.kind == Item::ListItem ? "list item" : "paragraph")
                                            << " from line " << first + 1;
                break;
            }
            case Item::Picture:
            case Item::SamePicture:
                EXPECT_FALSE(pictureSeen) << "a second picture";
                if (samePictureAs > 0) {
                    EXPECT_EQ(item.kind, Item::SamePicture) << "the picture of step " << samePictureAs << " again";
                    EXPECT_EQ(item.number, samePictureAs) << "the note names another step";
                } else {
                    ASSERT_EQ(item.kind, Item::Picture) << "a note of a picture shown before, where none was";
                    EXPECT_EQ(item.text, shown.picture);
                    EXPECT_EQ(item.alt, caption(shown.picture, language)) << "alternative text";
                    EXPECT_EQ(item.caption, item.alt) << "the visible caption";
                }
                EXPECT_TRUE(next == shown.pictureAt || (next > shown.pictureAt && lastStart < shown.pictureAt))
                    << "the picture stands after line " << next << ", the row loads it after line " << shown.pictureAt;
                pictureSeen = true;
                break;
        }
    }
    EXPECT_EQ(next, lines.size()) << "lines missing from the page";
    EXPECT_EQ(pictureSeen, !shown.picture.empty()) << "picture " << shown.picture;
}

// The step numbers of a chapter: each heading, its anchor and its link sign
// name the step's place in the program's walk, and a note of a picture shown
// before names the step that shows it, and links there.
void expectNumbers(const PageChapter& chapter, std::size_t expectedSteps, const std::vector<int>& samePictureAs,
                   const std::string& stepId) {
    ASSERT_EQ(chapter.steps.size(), expectedSteps);
    const std::string prefix = (chapter.id.empty() ? stepId : chapter.id) + "-";
    for (std::size_t s = 0; s < chapter.steps.size(); ++s) {
        const PageStep& step = chapter.steps[s];
        const int number = static_cast<int>(s) + 1;
        SCOPED_TRACE(::testing::Message() << "step " << number);
        EXPECT_EQ(step.number, number) << "the heading's number";
        EXPECT_EQ(step.id, prefix + std::to_string(number)) << "the anchor";
        EXPECT_EQ(step.sign, "#" + step.id) << "the link sign";
        if (!step.otherLink.empty()) {
            EXPECT_TRUE(step.otherLink.ends_with("-" + std::to_string(number))) << step.otherLink;
        }
        for (const Item& item : step.items) {
            if (item.kind != Item::SamePicture) continue;
            EXPECT_EQ(item.number, samePictureAs[s]);
            EXPECT_EQ(item.target, "#" + prefix + std::to_string(item.number));
        }
    }
}

// For each step of a walk: the number of the step whose picture it shows again
// when the step before shows the same one, else 0.
std::vector<int> samePictures(const std::vector<Shown>& steps) {
    std::vector<int> out(steps.size(), 0);
    for (std::size_t s = 1; s < steps.size(); ++s) {
        if (!steps[s].picture.empty() && steps[s].picture == steps[s - 1].picture)
            out[s] = out[s - 1] > 0 ? out[s - 1] : static_cast<int>(s);
    }
    return out;
}

class HandbookTest : public TutorialTest {
protected:
    // Walks the main window by its buttons as a reader does, from the language
    // choice through the conclusion's last step, noting each step once.
    std::vector<ShownChapter> walkMainWindow(Language language, MapKind kind) {
        fresh();
        click(language == Language::German ? f1().Button11 : f1().Button12);
        std::vector<ShownChapter> chapters(kPageCount);
        std::set<std::pair<int, int>> seen;
        bool chosen = false;
        for (int clicks = 0; clicks < 500; ++clicks) {
            const int page = f1().PageControl1->activePageIndex();
            const int step = state().pageStep[static_cast<std::size_t>(page)];
            if (handlesStep(pageScript(page), step) && seen.insert({page, step}).second) {
                Shown s{lines(memo(page)), image(page) ? pictureFile(shown(image(page))) : "", 0};
                LinesBeforePicture count;
                runStep(pageScript(page), step, language == Language::German, kind, LinesBeforePicture::kBoxes, count);
                s.pictureAt = count.at;
                chapters[static_cast<std::size_t>(page)].steps.push_back(s);
            }
            if (page == 0 && !f1().Weiter->enabled()) {
                click(kind == MapKind::Ground ? f1().Button19 : f1().Button20);
                chosen = true;
            } else {
                click(nextButton(page));
            }
            if (chosen && state().mapKind == MapKind::None) break;  // the finish
        }
        for (int page = 0; page < kPageCount; ++page) {
            ShownChapter& c = chapters[static_cast<std::size_t>(page)];
            c.caption = f1().PageControl1->page(page)->caption();
            if (c.steps.empty() && image(page) != nullptr) c.notice = pictureFile(shown(image(page)));
        }
        return chapters;
    }

    ShownChapter walkSecondary(Language language, SecondaryKind kind) {
        fresh();
        startTutorial(language, kind);
        ShownChapter chapter;
        chapter.caption = f2().caption();
        click(f2().Button2);
        for (int clicks = 0; clicks < 100 && f2().visible(); ++clicks) {
            Shown s{lines(f2().Memo1), pictureFile(shown(f2().Image1)), 0};
            LinesBeforePicture count;
            runStep(secondaryScript(kind), state().secondaryStep, language == Language::German, MapKind::None,
                    LinesBeforePicture::kBoxes, count);
            s.pictureAt = count.at;
            chapter.steps.push_back(s);
            click(f2().Button3);
        }
        return chapter;
    }
};

const char* code(Language language) { return language == Language::German ? "de" : "en"; }

TEST_F(HandbookTest, EveryStepOfTheGroundAndSpacePagesShowsWhatTheWindowShows) {
    for (Language language : {Language::German, Language::English}) {
        for (MapKind kind : {MapKind::Ground, MapKind::Space}) {
            const std::string file = std::string(code(language)) + (kind == MapKind::Ground ? "-ground" : "-space") + ".html";
            SCOPED_TRACE(file);
            const std::vector<ShownChapter> expected = walkMainWindow(language, kind);
            const std::string title = (kind == MapKind::Ground ? f1().Button19 : f1().Button20)->caption();
            const ParsedPage page = parse(readFile(kHandbook / file));
            EXPECT_EQ(page.title, title);

            // Chapters in page order; a run of chapters the kind skips is one notice.
            std::vector<ShownChapter> merged;
            for (const ShownChapter& c : expected) {
                if (c.steps.empty() && !merged.empty() && merged.back().steps.empty()) {
                    merged.back().caption += ", " + c.caption;
                    EXPECT_EQ(c.notice, merged.back().notice);
                } else {
                    merged.push_back(c);
                }
            }
            ASSERT_EQ(page.chapters.size(), merged.size());
            for (std::size_t c = 0; c < merged.size(); ++c) {
                SCOPED_TRACE(merged[c].caption);
                EXPECT_EQ(page.chapters[c].caption, merged[c].caption);
                EXPECT_EQ(page.chapters[c].notice, merged[c].notice);
                if (!merged[c].notice.empty()) {
                    EXPECT_EQ(page.chapters[c].noticeAlt, caption(merged[c].notice, language));
                }
                const std::vector<int> same = samePictures(merged[c].steps);
                expectNumbers(page.chapters[c], merged[c].steps.size(), same, "");
                for (std::size_t s = 0; s < merged[c].steps.size() && s < page.chapters[c].steps.size(); ++s) {
                    SCOPED_TRACE(::testing::Message() << "step " << s + 1);
                    expectStep(page.chapters[c].steps[s].items, merged[c].steps[s], language, same[s]);
                }
            }
        }
    }
}

TEST_F(HandbookTest, EveryStepOfTheSecondaryTutorialsShowsWhatTheWindowShows) {
    const std::pair<SecondaryKind, const char*> tutorials[] = {{SecondaryKind::GalacticConquest, "galactic-conquest"},
                                                               {SecondaryKind::Campaign, "campaign"},
                                                               {SecondaryKind::Mods, "mods"}};
    for (Language language : {Language::German, Language::English}) {
        for (const auto& [kind, name] : tutorials) {
            const std::string file = std::string(code(language)) + "-" + name + ".html";
            SCOPED_TRACE(file);
            const ShownChapter expected = walkSecondary(language, kind);
            const ParsedPage page = parse(readFile(kHandbook / file));
            EXPECT_EQ(page.title, expected.caption);
            // The index lists it under the caption of the main window's group of these tutorials.
            const std::string index = readFile(kHandbook / "index.html");
            const std::size_t group = index.find("<h2>" + f1().GroupBox3->caption() + "</h2>");
            EXPECT_NE(group, std::string::npos);
            const std::size_t link = index.find("<a href=\"" + file + "\">" + expected.caption + "</a>");
            EXPECT_NE(link, std::string::npos);
            EXPECT_GT(link, group);
            ASSERT_EQ(page.chapters.size(), 1u);
            const std::vector<int> same = samePictures(expected.steps);
            expectNumbers(page.chapters[0], expected.steps.size(), same, language == Language::German ? "schritt" : "step");
            for (std::size_t s = 0; s < expected.steps.size() && s < page.chapters[0].steps.size(); ++s) {
                SCOPED_TRACE(::testing::Message() << "step " << s + 1);
                expectStep(page.chapters[0].steps[s].items, expected.steps[s], language, same[s]);
            }
        }
    }
}

// Rows whose lines run on: a sentence split across lines reads as one paragraph,
// a list item or a new sentence stays a paragraph of its own.
TEST_F(HandbookTest, LinesThatRunOnMakeOneParagraph) {
    struct Row {
        const char* file;
        std::size_t chapter;
        std::size_t step;
        std::vector<Item::Kind> items;
    };
    using K = Item::Kind;
    const Row rows[] = {
        // The general notes: the third line's sentence ends in the fourth.
        {"de-ground.html", 0, 3, {K::Paragraph, K::Paragraph, K::Paragraph}},
        {"en-space.html", 0, 3, {K::Paragraph, K::Paragraph, K::Paragraph}},
        // The tips: a list item each; the German second tip's line runs on, and
        // the English second tip's next sentence stays with it.
        {"de-ground.html", kConclusionPage, 1, {K::ListItem, K::ListItem}},
        {"en-ground.html", kConclusionPage, 1, {K::ListItem, K::ListItem}},
        // The objects' list, on the picture of the step before: one list item per object.
        {"en-ground.html", 7, 7, {K::SamePicture, K::ListItem, K::ListItem, K::ListItem, K::ListItem, K::ListItem,
                                  K::ListItem, K::ListItem, K::ListItem}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.file << " chapter " << row.chapter + 1 << " step " << row.step + 1);
        const ParsedPage page = parse(readFile(kHandbook / row.file));
        ASSERT_LT(row.chapter, page.chapters.size());
        ASSERT_LT(row.step, page.chapters[row.chapter].steps.size());
        std::vector<Item::Kind> kinds;
        for (const Item& item : page.chapters[row.chapter].steps[row.step].items) kinds.push_back(item.kind);
        EXPECT_EQ(kinds, row.items);
    }
}

// The handbook's words for the program's: no step of any page, in either
// language, points at the program's buttons or at where its window puts things.
TEST(HandbookWording, NoStepPointsAtTheProgramsButtonsOrLayout) {
    struct Row {
        const char* lang;
        const char* phrase;
    };
    const Row rows[] = {
        {"de", "\"Weiter\""},        {"de", "\"Zurück\""},        {"de", "\"Fertig!\""},
        {"de", "links im Bild"},     {"de", "rechts im Bild"},    {"de", "Links seht ihr"},
        {"de", "Rechts seht ihr"},   {"de", "unten auf"},         {"de", "hier auf"},
        {"de", "in diesem Tutorial"}, {"de", "der Seite \""},
        {"en", "\"Next\""},          {"en", "\"Back\""},          {"en", "\"Finish!\""},
        {"en", "picture on the left"}, {"en", "picture on the right"}, {"en", "On the left is"},
        {"en", "On the right is"},   {"en", "below to"},          {"en", "\" here"},
        {"en", "in this tutorial"},   {"en", "\" page"},
    };
    const std::regex lang(R"re(<html lang="([a-z]+)">)re"), text("<(p|li)>(.*)</(p|li)>");
    std::size_t pages = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kHandbook)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".html" || file == "index.html") continue;
        ++pages;
        const std::string html = readFile(entry.path());
        std::smatch m;
        ASSERT_TRUE(std::regex_search(html, m, lang)) << file;
        const std::string language = m[1];
        std::istringstream in(html);
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_match(line, m, text)) continue;
            const std::string words = plain(m[2]);
            for (const Row& row : rows) {
                if (row.lang == language) {
                    EXPECT_EQ(words.find(row.phrase), std::string::npos) << file << ": " << words;
                }
            }
        }
    }
    EXPECT_EQ(pages, 12u);
}

// Where a step names another chapter of its page or an address, the words link there.
TEST(HandbookWording, ChaptersAndAddressesAStepNamesAreLinks) {
    const std::string mail = "<a href=\"mailto:tutorial@korvanth.example\">tutorial@korvanth.example</a>";
    const std::string download =
        "<a href=\"https://downloads.korvanth.example/mapeditor\">https://downloads.korvanth.example/mapeditor</a>";
    const std::pair<const char*, std::string> rows[] = {
        {"de-ground.html", "<a href=\"#einfuehrung\">in der Einführung</a>"},
        {"de-ground.html", "<a href=\"#hoehe\">im Kapitel \"Höhe\"</a>"},
        {"de-ground.html", "<a href=\"#kartenparameter\">aus dem Kapitel \"Kartenparameter\"</a>"},
        {"de-space.html", "<a href=\"#einfuehrung\">in der Einführung</a>"},
        {"en-ground.html", "<a href=\"#introduction\">The introduction</a>"},
        {"en-ground.html", "<a href=\"#height\">the \"Height\" chapter</a>"},
        {"en-ground.html", "<a href=\"#map-properties\">the \"Map Properties\" chapter</a>"},
        {"en-space.html", "<a href=\"#introduction\">The introduction</a>"},
        {"de-ground.html", mail},
        {"en-space.html", mail},
        {"de-installation.html", download},
        {"en-installation.html", download},
    };
    for (const auto& [file, link] : rows) EXPECT_NE(readFile(kHandbook / file).find(link), std::string::npos) << file << ": " << link;
}

// Every address in every page is a file of the handbook's folder, a place in
// one of its pages, or a mail or web address a step names; the index reaches
// every page and PDF, and nothing is loaded from outside.
TEST(HandbookFolder, EveryLinkAndPictureResolvesInsideTheFolder) {
    const fs::path root = fs::canonical(kHandbook);
    const std::regex address(R"re((href|src)="([^"]*)")re");
    const std::regex id(R"re(id="([^"]+)")re");
    std::map<std::string, std::set<std::string>> ids;  // page -> its places
    std::map<std::string, std::string> pages;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.path().extension() != ".html") continue;
        const std::string file = entry.path().filename().string();
        pages[file] = readFile(entry.path());
        const std::string& html = pages[file];
        for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
            ids[file].insert((*it)[1]);
    }
    EXPECT_EQ(pages.size(), 13u);
    std::set<std::string> linkedFromIndex;
    for (const auto& [file, html] : pages) {
        SCOPED_TRACE(file);
        // The one script is the file beside the pages; no styles of a page's own.
        const std::string script = "<script src=\"handbook.js\" defer></script>";
        EXPECT_EQ(html.find("<script"), html.find(script));
        EXPECT_EQ(html.find("<script", html.find(script) + 1), std::string::npos);
        EXPECT_EQ(html.find("<style"), std::string::npos);
        EXPECT_EQ(html.find("style=\""), std::string::npos);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), address); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[2];
            SCOPED_TRACE(target);
            ASSERT_FALSE(target.empty());
            if ((*it)[1] == "href" && (target.starts_with("mailto:") || target.starts_with("https://"))) {
                EXPECT_NE(target.find(".example"), std::string::npos) << "an address not of the tutorial's own";
                continue;
            }
            EXPECT_EQ(target.find(':'), std::string::npos) << "an address with a scheme";
            EXPECT_NE(target.front(), '/') << "an absolute address";
            const std::size_t hash = target.find('#');
            const std::string path = target.substr(0, hash);
            const std::string place = hash == std::string::npos ? "" : target.substr(hash + 1);
            if (path.empty()) {
                EXPECT_TRUE(ids[file].contains(place)) << "no such place in the page";
                continue;
            }
            const fs::path resolved = fs::weakly_canonical(root / unescape(path));
            EXPECT_TRUE(fs::is_regular_file(resolved)) << "no such file";
            const std::string inside = fs::relative(resolved, root).string();
            EXPECT_FALSE(inside.empty() || inside.starts_with("..")) << "outside the folder";
            if (!place.empty()) {
                EXPECT_TRUE(ids[inside].contains(place)) << "no such place in " << inside;
            }
            if (file == "index.html") linkedFromIndex.insert(inside);
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (name != "index.html" && (extension == ".html" || extension == ".pdf")) {
            EXPECT_TRUE(linkedFromIndex.contains(name)) << name << " is not linked from the index";
        }
    }
    for (const char* file : {"style.css", "handbook.js"}) {
        const std::string text = readFile(root / file);
        for (const char* outside : {"url(", "@import", "@font-face", "http", "fetch(", "XMLHttpRequest"})
            EXPECT_EQ(text.find(outside), std::string::npos) << file << ": " << outside;
    }
}

// The search index of each language leads to every step of every page in that
// language and to its installation page, once each, and to nothing else; every
// page searches the index of its own language.
TEST(HandbookFolder, TheSearchIndexLeadsToEveryStepOfItsLanguage) {
    const std::regex entry(R"re(^\["([^"#]+)(?:#([^"]+))?","((?:[^"\\]|\\.)+)","((?:[^"\\]|\\.)+)"\],$)re");
    const std::regex step(R"re(<section class="step" id="([^"]+)">)re"), lang(R"re(<html lang="([a-z]+)">)re");
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        const std::string index = std::string("search-") + language + ".js";
        std::multiset<std::string> expected, listed;
        for (const fs::directory_entry& file : fs::directory_iterator(kHandbook)) {
            const std::string name = file.path().filename().string();
            if (file.path().extension() != ".html" || name == "index.html") continue;
            const std::string html = readFile(file.path());
            std::smatch m;
            ASSERT_TRUE(std::regex_search(html, m, lang)) << name;
            if (m[1] != language) continue;
            EXPECT_NE(html.find("data-index=\"" + index + "\""), std::string::npos) << name << " searches another index";
            if (name.ends_with("-installation.html")) expected.insert(name);
            for (auto it = std::sregex_iterator(html.begin(), html.end(), step); it != std::sregex_iterator(); ++it)
                expected.insert(name + "#" + (*it)[1].str());
        }
        std::istringstream in(readFile(kHandbook / index));
        std::string line;
        std::getline(in, line);  // the assignment
        while (std::getline(in, line) && line != "];") {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(line, m, entry)) << line;
            listed.insert(m[2].matched ? m[1].str() + "#" + m[2].str() : m[1].str());
        }
        EXPECT_EQ(listed, expected);
    }
}

// Each page links to the same page in the other language, as that language's own name.
TEST(HandbookFolder, EveryPageLinksToItsOtherLanguage) {
    const std::regex link(R"re(<header>\n<p class="links">.*<a href="([a-z]+)(-[a-z-]+\.html)" hreflang="([a-z]+)" lang="([a-z]+)">(\w+)</a></p>)re");
    for (const fs::directory_entry& entry : fs::directory_iterator(kHandbook)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".html" || file == "index.html") continue;
        SCOPED_TRACE(file);
        const std::string html = readFile(entry.path());
        std::smatch m;
        ASSERT_TRUE(std::regex_search(html, m, link));
        const bool german = file.starts_with("de-");
        EXPECT_EQ(m[1], german ? "en" : "de");
        EXPECT_EQ(std::string(m[1]) + std::string(m[2]), (german ? "en" : "de") + file.substr(2));
        EXPECT_EQ(m[3], m[1]);
        EXPECT_EQ(m[4], m[1]);
        EXPECT_EQ(m[5], german ? "English" : "Deutsch");
    }
}

}  // namespace
}  // namespace korvanth::testing

// The handbook as written by the build: every step of every chapter and
// secondary tutorial, in both languages and kinds, shows in its page what the
// program's own windows show at that step, in the program's order, and nothing
// else; run-on lines make one paragraph; every link and picture stays inside the
// handbook's folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "scripts/pages.h"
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
class LinesBeforePicture final : public ScriptTarget {
public:
    std::size_t at = 0;
    void clearLines() override { lines_ = 0; }
    void addLine(std::string_view) override { ++lines_; }
    void loadPicture(std::string_view) override { at = lines_; }
    void setEnabled(std::string_view, bool) override {}
    void setVisible(std::string_view, bool) override {}
    void setCaption(std::string_view, std::string_view) override {}
    void activatePage(int) override {}
    void setStep(int, int) override {}
    void restart() override {}
    void hidePanel() override {}
    void closeWindow() override {}

private:
    std::size_t lines_ = 0;
};

std::string pictureFile(const std::string& path) {
    return lower(path.starts_with("./pictures/") ? path.substr(11) : path);
}

// The page as parsed back: title, then chapters of steps of paragraphs, breaks and pictures.
struct Item {
    enum Kind { Paragraph, Break, Picture } kind;
    std::string text;
};
struct PageChapter {
    std::string caption;
    std::vector<std::vector<Item>> steps;
    std::string notice;
};
struct ParsedPage {
    std::string title;
    std::vector<PageChapter> chapters;
};

ParsedPage parse(const std::string& html) {
    ParsedPage page;
    const std::regex h1("<h1>(.*)</h1>"), chapter(R"(<section class="chapter" id="[a-z0-9]+">)"),
        heading("<h2>(.*)</h2>"), step(R"(<section class="step" id="[a-z0-9]+">)"), stepHeading("<h[23]>.*</h[23]>"),
        paragraph("<p>(.*)</p>"), picture(R"re(<figure><img src="pictures/([^"]+)" width="\d+" height="\d+" alt="[^"]+"></figure>)re");
    std::istringstream in(html.substr(html.find("<main>")));
    std::string line;
    std::smatch m;
    bool inStep = false;
    std::getline(in, line);  // <main>
    if (std::regex_search(html, m, h1)) page.title = unescape(m[1]);
    while (std::getline(in, line)) {
        if (line == "</main>") break;
        if (std::regex_match(line, chapter)) {
            page.chapters.push_back({});
        } else if (!inStep && std::regex_match(line, m, heading)) {
            page.chapters.back().caption = unescape(m[1]);
        } else if (std::regex_match(line, step)) {
            if (page.chapters.empty()) page.chapters.push_back({});  // a page of one chapter
            page.chapters.back().steps.push_back({});
            inStep = true;
        } else if (inStep && std::regex_match(line, stepHeading)) {
        } else if (inStep && std::regex_match(line, m, paragraph)) {
            page.chapters.back().steps.back().push_back({Item::Paragraph, unescape(m[1])});
        } else if (inStep && line == "<br>") {
            page.chapters.back().steps.back().push_back({Item::Break, {}});
        } else if (std::regex_match(line, m, picture)) {
            if (inStep) {
                page.chapters.back().steps.back().push_back({Item::Picture, lower(unescape(m[1]))});
            } else {
                page.chapters.back().notice = lower(unescape(m[1]));
            }
        } else if (line == "</section>") {
            inStep = false;
        } else {
            ADD_FAILURE() << "unexpected in the page: " << line;
        }
    }
    return page;
}

// The step in the page holds the lines in order, each once, joined into
// paragraphs only with their neighbours, empty lines as breaks, and the
// picture where the row loads it (after the paragraph it falls into).
void expectStep(const std::vector<Item>& items, const Shown& shown) {
    std::size_t next = 0;
    std::size_t lastStart = 0;  // the first line of the item before
    bool pictureSeen = false;
    for (const Item& item : items) {
        if (item.kind != Item::Picture) lastStart = next;
        switch (item.kind) {
            case Item::Break:
                ASSERT_LT(next, shown.lines.size()) << "a break after the last line";
                EXPECT_EQ(shown.lines[next], "") << "a break where line " << next + 1 << " stands";
                ++next;
                break;
            case Item::Paragraph: {
                std::string joined;
                const std::size_t first = next;
                while (next < shown.lines.size() && !shown.lines[next].empty() && joined.size() < item.text.size())
                    joined += (joined.empty() ? "" : " ") + shown.lines[next++];
                EXPECT_EQ(item.text, joined) << "paragraph from line " << first + 1;
                break;
            }
            case Item::Picture:
                EXPECT_FALSE(pictureSeen) << "a second picture";
                EXPECT_EQ(item.text, shown.picture);
                EXPECT_TRUE(next == shown.pictureAt || (next > shown.pictureAt && lastStart < shown.pictureAt))
                    << "the picture stands after line " << next << ", the row loads it after line " << shown.pictureAt;
                pictureSeen = true;
                break;
        }
    }
    EXPECT_EQ(next, shown.lines.size()) << "lines missing from the page";
    EXPECT_EQ(pictureSeen, !shown.picture.empty()) << "picture " << shown.picture;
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
                runStep(pageScript(page), step, language == Language::German, kind, count);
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
            runStep(secondaryScript(kind), state().secondaryStep, language == Language::German, MapKind::None, count);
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
                ASSERT_EQ(page.chapters[c].steps.size(), merged[c].steps.size());
                for (std::size_t s = 0; s < merged[c].steps.size(); ++s) {
                    SCOPED_TRACE(::testing::Message() << "step " << s + 1);
                    expectStep(page.chapters[c].steps[s], merged[c].steps[s]);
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
            ASSERT_EQ(page.chapters[0].steps.size(), expected.steps.size());
            for (std::size_t s = 0; s < expected.steps.size(); ++s) {
                SCOPED_TRACE(::testing::Message() << "step " << s + 1);
                expectStep(page.chapters[0].steps[s], expected.steps[s]);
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
        // The tips: the German second tip runs on, the English one starts a new sentence.
        {"de-ground.html", 8, 1, {K::Paragraph, K::Break, K::Paragraph}},
        {"en-ground.html", 8, 1, {K::Paragraph, K::Break, K::Paragraph, K::Paragraph}},
        // The objects' list: one paragraph per item.
        {"en-ground.html", 7, 7, {K::Picture, K::Paragraph, K::Paragraph, K::Paragraph, K::Paragraph, K::Paragraph,
                                  K::Paragraph, K::Paragraph, K::Paragraph}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.file << " chapter " << row.chapter + 1 << " step " << row.step + 1);
        const ParsedPage page = parse(readFile(kHandbook / row.file));
        ASSERT_LT(row.chapter, page.chapters.size());
        ASSERT_LT(row.step, page.chapters[row.chapter].steps.size());
        std::vector<Item::Kind> kinds;
        for (const Item& item : page.chapters[row.chapter].steps[row.step]) kinds.push_back(item.kind);
        EXPECT_EQ(kinds, row.items);
    }
}

// Every address in every page is a file of the handbook's folder (or a place in
// the page itself), the index reaches every page, and nothing comes from outside.
TEST(HandbookFolder, EveryLinkAndPictureResolvesInsideTheFolder) {
    const fs::path root = fs::canonical(kHandbook);
    const std::regex address(R"re((href|src)="([^"]*)")re");
    const std::regex id(R"re(id="([^"]+)")re");
    std::set<std::string> linkedFromIndex;
    std::size_t pages = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        const std::string html = readFile(entry.path());
        EXPECT_EQ(html.find("<script"), std::string::npos);
        EXPECT_EQ(html.find("<style"), std::string::npos);
        EXPECT_EQ(html.find("style=\""), std::string::npos);
        std::set<std::string> ids;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
            ids.insert((*it)[1]);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), address); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[2];
            SCOPED_TRACE(target);
            ASSERT_FALSE(target.empty());
            EXPECT_EQ(target.find(':'), std::string::npos) << "an address with a scheme";
            EXPECT_NE(target.front(), '/') << "an absolute address";
            const std::size_t hash = target.find('#');
            if (hash == 0) {
                EXPECT_TRUE(ids.contains(target.substr(1))) << "no such place in the page";
                continue;
            }
            EXPECT_EQ(hash, std::string::npos) << "a place in another page";
            const fs::path resolved = fs::weakly_canonical(root / unescape(target));
            EXPECT_TRUE(fs::is_regular_file(resolved)) << "no such file";
            const std::string inside = fs::relative(resolved, root).string();
            EXPECT_FALSE(inside.empty() || inside.starts_with("..")) << "outside the folder";
            if (file == "index.html") linkedFromIndex.insert(inside);
        }
    }
    EXPECT_EQ(pages, 11u);
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (name != "index.html" && (extension == ".html" || extension == ".pdf")) {
            EXPECT_TRUE(linkedFromIndex.contains(name)) << name << " is not linked from the index";
        }
    }
    const std::string css = readFile(root / "style.css");
    for (const char* outside : {"url(", "@import", "@font-face"}) EXPECT_EQ(css.find(outside), std::string::npos) << outside;
}

}  // namespace
}  // namespace korvanth::testing

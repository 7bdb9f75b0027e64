// Pages 4 to 8 (passability, water, nature, objects, conclusion): lines per step,
// language and kind, that every step fits its text box, pictures and where they
// stand among the lines, the conclusion's captions, the chains of leave-forward
// steps that keep the user's page in front, and the finish.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/steps.h"
#include "scripts/addresses.h"
#include "scripts/recorded_window.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using LaterChaptersTest = TutorialTest;

// German comes first because the line test keeps the German lines and compares the English ones
// with them.
constexpr Language kLanguages[] = {Language::German, Language::English};
constexpr MapKind kKinds[] = {MapKind::Ground, MapKind::Space, MapKind::None};








// Looks at the last byte only: a colon counts as an end, while a closing quote or bracket after
// the full stop does not. An empty line gives false.
bool endsSentence(const std::string& line) {
    return !line.empty() && std::string_view(".!?:").find(line.back()) != std::string_view::npos;
}

// Puts the tutorial at `step` of `page` for the language and kind, then renders,
// as the pass after any click would, and brings the widgets up to date as the
// platform does when a handler returns. A failing picture load throws out of it.

constexpr unsigned bit(int i) { return 1u << i; }
bool has(unsigned mask, std::size_t i) { return (mask >> i) & 1u; }

// Lines a content step shows per kind (German adds `germanExtra`). Masks name lines
// by their index as the kind sees them: lines that run on into the next in both
// languages or in German only, empty lines, and the first lines of closing tips.
struct Count {
    int page;
    int step;
    int ground;
    int space;
    // The count for MapKind::None, which the tests render as a third kind.
    int other;
    // Added to the count of whichever kind is shown, in German only. Page 6 step 0 has 3 + 1 = 4
    // German lines and 3 English ones.
    int germanExtra = 0;
    unsigned runOn = 0;
    unsigned runOnGerman = 0;
    unsigned empty = 0;
    unsigned tips = 0;
};
// A count of 0 means that the text box stays empty for that kind. Page 7 step 7 shows 8 lines for
// a ground map, 1 for a space map and none without a kind. One mask serves all three kinds, and
// bits beyond the lines a kind shows are never looked at.
const Count kCounts[] = {
    {4, 0, 2, 0, 0, 0, bit(0)},
    {4, 1, 3, 3, 3, 0, bit(0) | bit(1)},
    {4, 2, 1, 1, 1},
    {5, 0, 1, 0, 0},
    {5, 1, 4, 4, 4, 0, bit(0) | bit(2)},
    {5, 2, 2, 2, 2, 0, bit(0)},
    {5, 3, 3, 3, 3, 0, bit(0)},
    {6, 0, 3, 3, 3, 1},
    {6, 1, 5, 3, 2, 0, bit(0)},
    {6, 2, 4, 4, 4, 0, bit(2)},
    {6, 3, 4, 4, 4, 0, bit(1)},
    {6, 4, 3, 3, 3},
    {6, 5, 3, 3, 0},
    {6, 6, 3, 1, 1},
    {7, 0, 1, 1, 1},
    {7, 1, 4, 4, 1},
    {7, 2, 3, 3, 0},
    {7, 3, 3, 3, 3, 0, bit(1)},
    {7, 4, 2, 2, 2},
    {7, 5, 4, 4, 0},
    {7, 6, 6, 3, 0},
    {7, 7, 8, 1, 0},
    {7, 8, 2, 2, 0},
    {7, 9, 4, 4, 0},
    {7, 10, 3, 2, 0},
    {7, 11, 4, 4, 4},
    {kConclusionPage, 0, 3, 3, 3},
    {kConclusionPage, 1, 5, 5, 5, 0, bit(0), bit(3), bit(2), bit(0) | bit(3)},
    {kConclusionPage, 2, 4, 4, 4, 0, 0, bit(2), bit(1), bit(0) | bit(2)},
    {kConclusionPage, 3, 2, 2, 2},
};

TEST_F(LaterChaptersTest, EveryStepShowsItsLinesPerLanguageAndKind) {
    for (MapKind kind : kKinds) {
        for (const Count& c : kCounts) {
            // Filled by the German pass and read by the English one that follows, for the same
            // kind and step.
            std::vector<std::string> german;
            for (Language language : kLanguages) {
                SCOPED_TRACE(::testing::Message() << languageName(language) << ", " << kindName(kind) << ", page "
                                                  << c.page << " step " << c.step);
                renderAt(language, kind, c.page, c.step);
                const int expected = (kind == MapKind::Ground  ? c.ground
                                      : kind == MapKind::Space ? c.space
                                                               : c.other) +
                                     (language == Language::German ? c.germanExtra : 0);
                const std::vector<std::string> shown = lines(memo(c.page));
                // Stops the test on a wrong count, since the masks below name lines by index and
                // would then speak of other lines.
                ASSERT_EQ(static_cast<int>(shown.size()), expected);
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    SCOPED_TRACE(::testing::Message() << "line " << i + 1 << ": " << shown[i]);
                    const std::string& line = shown[i];
                    EXPECT_TRUE(windows1252(line));
                    // Checked both ways: a line the mask names must be empty, and a line it does
                    // not name must hold text.
                    EXPECT_EQ(line.empty(), has(c.empty, i));
                    if (line.empty()) continue;
                    // List items on the chapter pages may end without punctuation. On the
                    // conclusion page a dash marks the start of a closing tip, so there the mask
                    // says exactly which lines have one, and these must end their sentence like
                    // the rest.
                    const bool list = line.starts_with("- ");
                    if (c.page == kConclusionPage) { EXPECT_EQ(list, has(c.tips, i)); }
                    const bool runsOn = has(c.runOn, i) || (language == Language::German && has(c.runOnGerman, i));
                    if (runsOn) {
                        EXPECT_FALSE(endsSentence(line)) << "should run on into the next line";
                        // The last line of a step has nothing to run on into, so a run-on bit
                        // there is an error in the table or the text.
                        EXPECT_LT(i + 1, shown.size());
                    } else if (!list || c.page == kConclusionPage) {
                        EXPECT_TRUE(endsSentence(line)) << "should end its sentence";
                    }
                }
                // The message after << is evaluated only when the check fails, so front() is never
                // called on an empty list.
                EXPECT_TRUE(boxes.empty()) << boxes.front().text;
                // Keeps one step's error from being reported again at each step after it.
                boxes.clear();
                if (language == Language::German) {
                    german = shown;
                } else {
                    // Each language has its own wording (the German step 0 of page 6 has one more line).
                    for (std::size_t i = 0; i < shown.size() && i < german.size(); ++i) {
                        // Pairs are compared by index up to the shorter list: on page 6 step 0
                        // that is three pairs of 4 German and 3 English lines. Empty lines are
                        // equal in both languages and are left out.
                        if (!shown[i].empty()) { EXPECT_NE(shown[i], german[i]) << "line " << i + 1; }
                    }
                }
            }
        }
    }
}

// Takes its steps from the table of line counts, so a row added there is meant for both tests.
TEST_F(LaterChaptersTest, EveryStepFitsItsTextBox) {
    expectEveryStepFits(kCounts);
}

// The picture of each step per kind; "" for Space means the start block's notice.
struct Pic {
    int page;
    int step;
    const char* ground;
    const char* space;
    // True where the picture also loads without a kind. In those rows the ground and space names
    // are the same, so either may stand for the expected picture.
    bool everyKind;
};
// The names are compared letter by letter, so the mixed case of "Wasser2_G.jpg" and
// "wasser3_G.jpg" matters. The two kinds need not change pictures at the same step: at page 7 step
// 10 the ground map moves on to Objekt7_G.jpg while the space map keeps Objekt6_S.jpg from step 9.
const Pic kPictures[] = {
    {4, 0, "Begehbarkeit1_G.jpg", "", false},
    {4, 1, "Begehbarkeit2_G.jpg", "Begehbarkeit2_G.jpg", true},
    {4, 2, "Begehbarkeit3_G.jpg", "Begehbarkeit3_G.jpg", true},
    {5, 0, "Wasser1_G.jpg", "", false},
    {5, 1, "Wasser2_G.jpg", "Wasser2_G.jpg", true},
    {5, 2, "wasser3_G.jpg", "wasser3_G.jpg", true},
    {5, 3, "wasser4_G.jpg", "wasser4_G.jpg", true},
    {6, 0, "Natur1_G.jpg", "Natur1_S.jpg", false},
    {6, 1, "Natur1_G.jpg", "Natur1_S.jpg", false},
    {6, 2, "Natur1_G.jpg", "Natur1_S.jpg", false},
    {6, 3, "Natur1_G.jpg", "Natur1_S.jpg", false},
    {6, 4, "Natur1_G.jpg", "Natur1_S.jpg", false},
    {6, 5, "Natur2_G.jpg", "Natur2_S.jpg", false},
    {6, 6, "Natur2_G.jpg", "Natur2_S.jpg", false},
    {7, 0, "Objekt1_G.jpg", "Objekt1_S.jpg", false},
    {7, 1, "Objekt2_G.jpg", "Objekt2_S.jpg", false},
    {7, 2, "Objekt3_G.jpg", "Objekt3_S.jpg", false},
    {7, 3, "Objekt3_G.jpg", "Objekt3_S.jpg", false},
    {7, 4, "Objekt3_G.jpg", "Objekt3_S.jpg", false},
    {7, 5, "Objekt4_G.jpg", "Objekt4_S.jpg", false},
    {7, 6, "Objekt4_G.jpg", "Objekt4_S.jpg", false},
    {7, 7, "Objekt4_G.jpg", "Objekt4_S.jpg", false},
    {7, 8, "Objekt5_G.jpg", "Objekt5_S.jpg", false},
    {7, 9, "Objekt6_G.jpg", "Objekt6_S.jpg", false},
    {7, 10, "Objekt7_G.jpg", "Objekt6_S.jpg", false},
    {7, 11, "Objekt8_G.jpg", "Objekt7_S.jpg", false},
};

// Reads in binary mode, so that a picture written back later has the same bytes, with no line ends
// translated.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(LaterChaptersTest, EveryStepShowsItsPicturePerKind) {
    for (Language language : kLanguages) {
        for (const Pic& p : kPictures) {
            SCOPED_TRACE(::testing::Message() << languageName(language) << ", page " << p.page << " step " << p.step);
            // The order of the three renders matters. The one without a kind may leave the image
            // alone, and what it then shows is what the space render just before it put there.
            renderAt(language, MapKind::Ground, p.page, p.step);
            EXPECT_EQ(shown(image(p.page)), "./pictures/" + std::string(p.ground));
            renderAt(language, MapKind::Space, p.page, p.step);
            // An empty name stands for the notice in the render's language, as at page 4 step 0;
            // otherwise the path is built from the name.
            const std::string space = *p.space ? "./pictures/" + std::string(p.space) : spaceNotice(language);
            EXPECT_EQ(shown(image(p.page)), space);

            // Another kind loads only the pictures meant for every kind: with the
            // kinds' own files gone, any load of them would report an error.
            std::vector<std::pair<std::string, std::string>> kept;
            if (!p.everyKind) {
                for (const char* name : {p.ground, p.space}) {
                    if (*name == '\0') continue;
                    // The bytes are taken before the file goes, since nothing else in the test
                    // holds them.
                    kept.emplace_back(name, readFile(pictures() / name));
                    removePicture(name);
                }
            }
            renderAt(language, MapKind::None, p.page, p.step);
            // For a picture not meant for every kind, the image must still show what the space map
            // left: at page 6 step 0 that is Natur1_S.jpg, although its file is gone by now.
            EXPECT_EQ(shown(image(p.page)), p.everyKind ? "./pictures/" + std::string(p.ground) : space);
            // Put back before the next row, which may need the same file: Natur1_G.jpg serves page
            // 6 from step 0 to step 4.
            for (const auto& [name, bytes] : kept) writePicture(name, bytes);
            EXPECT_TRUE(boxes.empty());
            boxes.clear();
        }
    }
}

TEST_F(LaterChaptersTest, APictureThatFailsLeavesTheLinesBeforeItAndNoneAfter) {
    struct Case {
        int page;
        int step;
        MapKind kind;
        Language language;
        const char* picture;
        // The lines already in the text box when the load throws, which shows where the picture
        // stands among them. For the German ground map, page 6 step 0 has all 4 of its lines by
        // then, page 6 step 1 has 2 of its 5, and page 7 step 7 has none of its 8.
        int linesBefore;
    };
    const Case cases[] = {
        {4, 0, MapKind::Ground, Language::German, "Begehbarkeit1_G.jpg", 0},
        {4, 1, MapKind::Ground, Language::English, "Begehbarkeit2_G.jpg", 3},
        {5, 0, MapKind::Ground, Language::German, "Wasser1_G.jpg", 1},
        {5, 3, MapKind::Space, Language::English, "wasser4_G.jpg", 3},
        {6, 0, MapKind::Ground, Language::German, "Natur1_G.jpg", 4},
        {6, 0, MapKind::Space, Language::English, "Natur1_S.jpg", 3},
        {6, 1, MapKind::Ground, Language::German, "Natur1_G.jpg", 2},
        {6, 1, MapKind::Space, Language::English, "Natur1_S.jpg", 2},
        {6, 5, MapKind::Space, Language::German, "Natur2_S.jpg", 3},
        {6, 6, MapKind::Ground, Language::English, "Natur2_G.jpg", 2},
        {6, 6, MapKind::Space, Language::German, "Natur2_S.jpg", 0},
        {7, 1, MapKind::Space, Language::German, "Objekt2_S.jpg", 1},
        {7, 2, MapKind::Ground, Language::English, "Objekt3_G.jpg", 0},
        {7, 7, MapKind::Ground, Language::German, "Objekt4_G.jpg", 0},
        {7, 10, MapKind::Space, Language::English, "Objekt6_S.jpg", 0},
        {7, 11, MapKind::Ground, Language::German, "Objekt8_G.jpg", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << languageName(c.language) << ", " << kindName(c.kind) << ", page " << c.page
                                          << " step " << c.step);
        const std::string bytes = readFile(pictures() / c.picture);
        removePicture(c.picture);
        // The reports of earlier cases stay in the list, so the check is for one more than before,
        // not for a total of one.
        const std::size_t reported = boxes.size();
        renderAt(c.language, c.kind, c.page, c.step);
        EXPECT_EQ(boxes.size(), reported + 1) << "the load fails";
        EXPECT_EQ(static_cast<int>(lines(memo(c.page)).size()), c.linesBefore);
        // Later cases load some of the same files, such as Natur1_G.jpg at steps 0 and 1 of page
        // 6. Without this their bytes would be read from a missing file.
        writePicture(c.picture, bytes);
    }
}

TEST_F(LaterChaptersTest, TheConclusionTurnsNextIntoFinishAndBackAgain) {
    for (Language language : kLanguages) {
        fresh();
        SCOPED_TRACE(languageName(language));
        const bool german = language == Language::German;
        const std::string nextCaption = german ? "Weiter" : "Next";
        const std::string finishCaption = german ? "Fertig!" : "Finish!";
        startTutorial(language, MapKind::Ground);
        walkToPage(kConclusionPage);
        // step reached, by which button, the caption then
        struct Case {
            int step;
            bool byNext;
            std::string caption;
        };
        // One continuous walk, not separate cases: from step 0 forward to 3, back to 2 and forward
        // to 3 again. Each row starts where the one before it ended, so the rows cannot be
        // reordered. The way back shows that the caption is set anew at step 2 and does not stay
        // at the finish wording.
        const Case cases[] = {{1, true, nextCaption},  {2, true, nextCaption}, {3, true, finishCaption},
                              {2, false, nextCaption}, {3, true, finishCaption}};
        EXPECT_EQ(f1().Button27->caption(), nextCaption);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.step);
            c.byNext ? next(kConclusionPage) : back(kConclusionPage);
            // Ends the test on a wrong step, because the remaining rows of the walk would start
            // from the wrong place.
            ASSERT_EQ(state().pageStep[kConclusionPage], c.step);
            EXPECT_EQ(f1().PageControl1->activePageIndex(), kConclusionPage);
            EXPECT_EQ(f1().Button27->caption(), c.caption);
        }
        // The contact line names the feedback address.
        const auto contact = lines(f1().Memo9);
        // The walk ends at step 3 of the conclusion, whose two lines are also the count in the
        // table above.
        ASSERT_EQ(contact.size(), 2u);
        EXPECT_NE(contact[1].find(kFeedbackAddress), std::string::npos) << contact[1];
    }
}

// Every page left forward is passive: a pass that no click moved on brings no
// page to the front, on any step of the way to the conclusion.
TEST_F(LaterChaptersTest, APassThatNoClickMovedBringsNoPageToTheFront) {
    for (MapKind kind : {MapKind::Ground, MapKind::Space}) {
        fresh();
        SCOPED_TRACE(kindName(kind));
        startTutorial(Language::German, kind);
        // Every chapter of the kind left forward, then the conclusion's three steps.
        int path = 3;
        // Adds the presses each page takes: a page entered at step 0 is left when its counter
        // would reach its leave-forward step. Page 0 is not counted because the tutorial has
        // already started on page 1, and chapters the kind does not teach take no presses.
        for (int page = 1; page < kConclusionPage; ++page)
            if (teaches(chapter(page), kind)) path += leaveForwardStep(page);
        for (int presses = 0; presses < path; ++presses) {
            // Read anew for each press, since the press before it may have brought the next page
            // to the front.
            const int front = f1().PageControl1->activePageIndex();
            SCOPED_TRACE(::testing::Message() << "page " << front << " step " << state().pageStep[front]);
            // The extra pass works on a copy of the state and on a recorder in place of the
            // window, so it cannot move the running tutorial. Only the press at the end of the
            // loop does that.
            TutorialState copy = state();
            RecordedWindow recorder;
            steps(copy, recorder);
            EXPECT_TRUE(recorder.activated.empty()) << recorder.activated.front();
            next(front);
        }
        // Also proves the number of presses right: a wrong sum would end on another page or at
        // another step.
        EXPECT_EQ(f1().PageControl1->activePageIndex(), kConclusionPage);
        EXPECT_EQ(state().pageStep[kConclusionPage], 3);
    }
}

TEST_F(LaterChaptersTest, BackToAPageLeftForwardShowsItsLastStepAndNextLeavesAgain) {
    // page returned to, its last content step, the kind, whether Next is pressed first
    struct Case {
        int page;
        int last;
        MapKind kind;
        bool nextFirst;
    };
    const Case cases[] = {
        {7, 11, MapKind::Ground, true}, {7, 11, MapKind::Ground, false}, {7, 11, MapKind::Space, true},
        {7, 11, MapKind::Space, false}, {6, 6, MapKind::Ground, true},   {6, 6, MapKind::Ground, false},
        {6, 6, MapKind::Space, true},   {6, 6, MapKind::Space, false},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(::testing::Message() << "page " << c.page << ", " << kindName(c.kind)
                                          << (c.nextFirst ? ", Next first" : ", Back first"));
        startTutorial(Language::English, c.kind);
        walkToPage(c.page);
        // Stops one step short of the last to note its lines first. For page 7, 10 presses lead
        // from step 0 to step 10, the next one to step 11, and one more leaves for page 8.
        next(c.page, c.last - 1);
        const std::vector<std::string> beforeLast = lines(memo(c.page));
        next(c.page);
        const std::vector<std::string> last = lines(memo(c.page));
        const std::string picture = shown(image(c.page));
        next(c.page);
        ASSERT_EQ(f1().PageControl1->activePageIndex(), c.page + 1);
        back(c.page + 1);
        EXPECT_EQ(f1().PageControl1->activePageIndex(), c.page);
        EXPECT_EQ(state().pageStep[c.page], c.last);
        // Back from the first step of the following page leaves that page's counter at 0 and does
        // not take it below.
        EXPECT_EQ(state().pageStep[c.page + 1], 0);
        EXPECT_EQ(lines(memo(c.page)), last);
        EXPECT_EQ(shown(image(c.page)), picture);
        if (c.nextFirst) {
            next(c.page);  // the first press leaves the page again
            EXPECT_EQ(f1().PageControl1->activePageIndex(), c.page + 1);
            // Leaving the page a second time leaves its counter at the last content step, not one
            // beyond it.
            EXPECT_EQ(state().pageStep[c.page], c.last);
        } else {
            back(c.page);  // the step before the last
            EXPECT_EQ(f1().PageControl1->activePageIndex(), c.page);
            EXPECT_EQ(state().pageStep[c.page], c.last - 1);
            EXPECT_EQ(lines(memo(c.page)), beforeLast);
            // The first press returns to the last step, the second leaves the page: for page 6
            // from step 5 to 6, then on to page 7.
            next(c.page, 2);
            EXPECT_EQ(f1().PageControl1->activePageIndex(), c.page + 1);
        }
        EXPECT_TRUE(boxes.empty());
    }
}

// A space map came to the nature page from the map properties: Back leads there,
// to the step it was left from; a ground map goes back to the water page.
TEST_F(LaterChaptersTest, BackFromNatureReturnsToThePageTheKindCameFrom) {
    struct Case {
        Language language;
        MapKind kind;
        int from;      // page in front after Back
        int step;      // its counter
        const char* picture;  // its picture
    };
    const Case cases[] = {
        {Language::German, MapKind::Space, 1, 7, "./pictures/Map Content2_S.jpg"},
        {Language::English, MapKind::Space, 1, 7, "./pictures/Map Content2_S.jpg"},
        {Language::German, MapKind::Ground, 5, 3, "./pictures/wasser4_G.jpg"},
        {Language::English, MapKind::Ground, 5, 3, "./pictures/wasser4_G.jpg"},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(::testing::Message() << languageName(c.language) << ", " << kindName(c.kind));
        startTutorial(c.language, c.kind);
        walkToPage(6);
        ASSERT_EQ(f1().PageControl1->activePageIndex(), 6);
        // Taken while the nature page is in front, so these are the lines the earlier page was
        // left with. Back must show the same ones.
        const std::vector<std::string> left = lines(memo(c.from));
        // The second round starts from the state the first one left behind, and so catches a
        // counter that shifts a little with each return.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            back(6);
            EXPECT_EQ(f1().PageControl1->activePageIndex(), c.from);
            EXPECT_EQ(state().pageStep[6], 0);
            EXPECT_EQ(state().pageStep[c.from], c.step);
            EXPECT_EQ(lines(memo(c.from)), left);
            EXPECT_EQ(shown(image(c.from)), c.picture);
            // A single press is enough to come back, because Back led to the last content step of
            // the earlier page.
            next(c.from);
            EXPECT_EQ(f1().PageControl1->activePageIndex(), 6);
            EXPECT_EQ(shown(f1().Image6), c.kind == MapKind::Space ? "./pictures/Natur1_S.jpg" : "./pictures/Natur1_G.jpg");
            // The water page is passed over for a space map, and its counter must hold the same
            // value after both rounds.
            if (c.kind == MapKind::Space) { EXPECT_EQ(state().pageStep[5], 7); }
        }
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(LaterChaptersTest, FinishAfterAFullRunRestartsAtTheTypeSelection) {
    struct Case {
        Language language;
        MapKind kind;
        // The pictures of the last step of each page, which the restart leaves in place. A space
        // map has the notice on pages 4 and 5 instead, as it skips both.
        std::vector<std::string> lastPictures;  // Image4 to Image7
    };
    const Case cases[] = {
        {Language::German, MapKind::Ground,
         {"./pictures/Begehbarkeit3_G.jpg", "./pictures/wasser4_G.jpg", "./pictures/Natur2_G.jpg",
          "./pictures/Objekt8_G.jpg"}},
        {Language::English, MapKind::Ground,
         {"./pictures/Begehbarkeit3_G.jpg", "./pictures/wasser4_G.jpg", "./pictures/Natur2_G.jpg",
          "./pictures/Objekt8_G.jpg"}},
        {Language::German, MapKind::Space,
         {spaceNotice(Language::German), spaceNotice(Language::German), "./pictures/Natur2_S.jpg", "./pictures/Objekt7_S.jpg"}},
        {Language::English, MapKind::Space,
         {spaceNotice(Language::English), spaceNotice(Language::English), "./pictures/Natur2_S.jpg",
          "./pictures/Objekt7_S.jpg"}},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(::testing::Message() << languageName(c.language) << ", " << kindName(c.kind));
        const bool german = c.language == Language::German;
        startTutorial(c.language, c.kind);
        walkToPage(kConclusionPage);
        next(kConclusionPage, 3);
        ASSERT_EQ(f1().Button27->caption(), german ? "Fertig!" : "Finish!");
        // A mark in the other window's text box, set before the finish so that clearing it would
        // be noticed.
        f2().Memo1->addLine("left over");
        next(kConclusionPage);
        // The secondary window is not the main window's to clear.
        EXPECT_EQ(lines(f2().Memo1), std::vector<std::string>{"left over"});

        EXPECT_EQ(f1().PageControl1->activePageIndex(), 0);
        EXPECT_EQ(state().pageStep[0], 6);
        // The user has to choose a type again before going on: the forward button is off while
        // both type buttons are on.
        EXPECT_FALSE(f1().Weiter->enabled());
        EXPECT_TRUE(f1().Button19->enabled());
        EXPECT_TRUE(f1().Button20->enabled());
        EXPECT_EQ(state().mapKind, MapKind::None);
        // The restart forgets the kind but keeps the language, so the captions below are still in
        // the language chosen first.
        EXPECT_EQ(state().language, c.language);
        for (int p = 1; p < kPageCount; ++p) {
            EXPECT_EQ(state().pageStep[p], 0) << "page " << p;
            EXPECT_FALSE(f1().PageControl1->page(p)->enabled()) << "page " << p;
        }
        EXPECT_EQ(f1().Button27->caption(), german ? "Weiter" : "Next");
        std::vector<std::string> pictures;
        for (int p = 4; p <= 7; ++p) pictures.push_back(shown(image(p)));
        EXPECT_EQ(pictures, c.lastPictures);
        // Pages 4 to 8 hold their step-0 lines for no kind.
        EXPECT_TRUE(lines(f1().Memo5).empty());
        EXPECT_TRUE(lines(f1().Memo6).empty());
        // These are the step 0 rows of the count table for no kind: none for pages 4 and 5, 3 for
        // page 6 with one more in German, 1 for page 7 and 3 for the conclusion.
        EXPECT_EQ(lines(f1().Memo7).size(), german ? 4u : 3u);
        EXPECT_EQ(lines(f1().Memo8).size(), 1u);
        EXPECT_EQ(lines(f1().Memo9).size(), 3u);
        EXPECT_TRUE(boxes.empty());

        // A second tutorial starts at page 1, step 0.
        click(c.kind == MapKind::Ground ? f1().Button20 : f1().Button19);
        // The second run takes the kind the first one did not have, so a kind left over from the
        // first run would show up in the last check.
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 1);
        EXPECT_EQ(state().pageStep[1], 0);
        EXPECT_EQ(state().mapKind, c.kind == MapKind::Ground ? MapKind::Space : MapKind::Ground);
    }
}

}  // namespace
}  // namespace korvanth::testing

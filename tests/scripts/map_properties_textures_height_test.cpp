// Pages 1 to 3 (map properties, textures, height): lines per step, language and
// kind, that every step fits its text box, pictures, what a missing picture
// leaves, and the content the hand-overs show.
#include <string>
#include <vector>

#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using PagesOneToThreeTest = TutorialTest;

// Lines each content step shows, per kind; English adds `englishExtra`.
struct Count {
    // Zero-based page index, the same number used to index pageStep and to compare with
    // activePageIndex.
    int page;
    int step;
    int ground;
    int space;
    // Expected lines for MapKind::None, the value left over once Ground and Space are ruled out.
    int other;
    // Non-zero in one row, page 3 step 4, where German shows 1 line and English 1 + 1 = 2.
    int englishExtra = 0;
};
// Row order matters: the eight rows of page 1 come first, in step order, so kCounts[step] is the
// row for that step of page 1. The secondary tutorial test indexes the table this way, and a row
// inserted ahead of them would shift its expectations.
const Count kCounts[] = {
    {1, 0, 2, 2, 0}, {1, 1, 1, 1, 0}, {1, 2, 1, 1, 1}, {1, 3, 1, 1, 1},
    {1, 4, 1, 1, 1}, {1, 5, 1, 1, 0}, {1, 6, 2, 2, 1}, {1, 7, 1, 1, 1},
    {2, 0, 1, 0, 0}, {2, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {2, 3, 2, 2, 2}, {2, 4, 1, 1, 1}, {2, 5, 2, 2, 2},
    {3, 0, 2, 0, 0}, {3, 1, 3, 3, 3}, {3, 2, 2, 2, 2}, {3, 3, 1, 1, 1}, {3, 4, 1, 1, 1, 1}, {3, 5, 3, 3, 3},
};
constexpr MapKind kKinds[] = {MapKind::Ground, MapKind::Space, MapKind::None};
// German has to come first, because the wording comparison keeps the German lines and checks the
// English ones against them in the next pass.
constexpr Language kLanguages[] = {Language::German, Language::English};

TEST_F(PagesOneToThreeTest, EveryStepShowsItsLinesPerLanguageAndKind) {
    for (MapKind kind : kKinds) {
        for (const Count& c : kCounts) {
            // Declared outside the language loop so the German lines survive into the English
            // pass, yet renewed for each kind and step so that no lines of another step are
            // compared.
            std::vector<std::string> german;
            for (Language language : kLanguages) {
                SCOPED_TRACE(::testing::Message() << languageName(language) << ", " << kindName(kind) << ", page "
                                                  << c.page << " step " << c.step);
                // Jumps straight to a step instead of clicking there. This also covers
                // combinations the walk-through skips, such as Space at page 2 step 3, where the
                // table expects two lines although Next leads a space map past that page.
                renderAt(language, kind, c.page, c.step);
                const int expected = (kind == MapKind::Ground  ? c.ground
                                      : kind == MapKind::Space ? c.space
                                                               : c.other) +
                                     (language == Language::English ? c.englishExtra : 0);
                const auto shown = lines(memo(c.page));
                EXPECT_EQ(static_cast<int>(shown.size()), expected);
                for (const std::string& line : shown) {
                    EXPECT_FALSE(line.empty());
                    EXPECT_TRUE(windows1252(line)) << line;
                }
                // The message is evaluated only when the check fails, so front() is never called
                // on an empty list.
                EXPECT_TRUE(boxes.empty()) << boxes.front().text;
                // Without this, a box raised by one step would be reported again for the steps
                // that follow.
                boxes.clear();
                // The comparison below stops at the shorter list, so at page 3 step 4 the second
                // English line has no German partner and is covered by the count check alone.
                if (language == Language::German) {
                    german = shown;
                } else {
                    // Each language has its own wording, line by line.
                    for (std::size_t i = 0; i < shown.size() && i < german.size(); ++i)
                        EXPECT_NE(shown[i], german[i]) << "line " << i + 1 << " is the German one";
                }
            }
        }
    }
}

TEST_F(PagesOneToThreeTest, EveryStepFitsItsTextBox) {
    expectEveryStepFits(kCounts);
}

TEST_F(PagesOneToThreeTest, MapPropertiesShowsTheKindsPicturesAndGuardsBack) {
    for (Language language : kLanguages) {
        // MapKind::None has to stay out of this list: the suffix is a two-way choice and would
        // give it the space pictures.
        for (MapKind kind : {MapKind::Ground, MapKind::Space}) {
            fresh();
            SCOPED_TRACE(::testing::Message() << languageName(language) << ", " << kindName(kind));
            startTutorial(language, kind);
            const std::string suffix = kind == MapKind::Ground ? "_G.jpg" : "_S.jpg";
            for (int step = 0; step <= 7; ++step) {
                SCOPED_TRACE(step);
                // Stops the test if a click did not advance exactly one step, since the picture
                // and button checks below assume the loop counter is the page's step.
                ASSERT_EQ(state().pageStep[1], step);
                // Steps 0 to 6 share the first picture and step 7 has the second, so Ground
                // expects "Map Content1_G.jpg" at step 6 and "Map Content2_G.jpg" at step 7.
                EXPECT_EQ(shown(f1().Image1), "./pictures/Map Content" + std::string(step < 7 ? "1" : "2") + suffix);
                EXPECT_EQ(f1().Button2->enabled(), step > 0);
                // After the checks of step 7 this is the eighth Next, which leaves the page; that
                // is why the tab is clicked before going back.
                next(1);
            }
            // Back from step 1 to step 0 disables Back again.
            clickTab(1);
            // The click count is worked out from the current step so that it lands on step 1; from
            // step 7 it is six clicks.
            back(1, state().pageStep[1] - 1);
            ASSERT_EQ(state().pageStep[1], 1);
            EXPECT_TRUE(f1().Button2->enabled());
            back(1);
            EXPECT_EQ(state().pageStep[1], 0);
            EXPECT_FALSE(f1().Button2->enabled());
            EXPECT_TRUE(boxes.empty());
        }
    }
}

// A secondary tutorial opened on the way changes nothing on the map's pages:
// every later step shows the kind's own lines and pictures.
TEST_F(PagesOneToThreeTest, ASecondaryTutorialOpenedOnTheWayKeepsTheKindsLinesAndPictures) {
    struct Case {
        Language language;
        MapKind kind;
        SecondaryKind opened;
    };
    const Case cases[] = {
        {Language::German, MapKind::Ground, SecondaryKind::GalacticConquest},
        {Language::English, MapKind::Space, SecondaryKind::Campaign},
        {Language::English, MapKind::Ground, SecondaryKind::Mods},
        {Language::German, MapKind::Space, SecondaryKind::Mods},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(::testing::Message() << languageName(c.language) << ", " << kindName(c.kind));
        startTutorial(c.language, c.kind);
        clickTab(0);  // the type selection lives on the introduction
        openSecondary(c.opened);
        clickTab(1);
        const std::string suffix = c.kind == MapKind::Ground ? "_G.jpg" : "_S.jpg";
        // Starts at 1 because the click comes before the checks, and the page is still at step 0
        // when the loop begins.
        for (int step = 1; step <= 7; ++step) {
            next(1);
            SCOPED_TRACE(step);
            const Count& count = kCounts[step];
            EXPECT_EQ(static_cast<int>(lines(f1().Memo2).size()), c.kind == MapKind::Ground ? count.ground : count.space);
            EXPECT_EQ(shown(f1().Image1), "./pictures/Map Content" + std::string(step < 7 ? "1" : "2") + suffix);
        }
        EXPECT_EQ(state().mapKind, c.kind);
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    }
}

TEST_F(PagesOneToThreeTest, AMissingPictureLeavesWhatTheStepShowedBeforeIt) {
    struct Case {
        MapKind kind;
        const char* missing;
        int page;
        int step;
        int germanLines;
        int englishLines;
    };
    // The line counts record where the picture load sits in each step, since nothing after a
    // failed load is shown. Textures step 2 normally has two lines, so the 1 here means one line
    // precedes the picture and one follows it. Height step 5 keeps its full three because they all
    // come first.
    const Case cases[] = {
        {MapKind::Ground, "Map Content1_G.jpg", 1, 0, 2, 2},  // lines first
        {MapKind::Space, "Map Content1_S.jpg", 1, 0, 0, 0},   // picture first
        {MapKind::Ground, "Map Content1_G.jpg", 1, 1, 0, 0},
        {MapKind::Space, "Map Content1_S.jpg", 1, 2, 1, 1},
        {MapKind::Ground, "Map Content1_G.jpg", 1, 5, 1, 1},
        {MapKind::Space, "Map Content1_S.jpg", 1, 6, 2, 2},
        {MapKind::Ground, "Map Content2_G.jpg", 1, 7, 0, 0},
        {MapKind::Space, "Map Content2_S.jpg", 1, 7, 0, 0},
        {MapKind::Ground, "Textur1_G.jpg", 2, 0, 0, 0},
        {MapKind::Ground, "Textur1_G.jpg", 2, 1, 0, 0},
        {MapKind::Ground, "Textur2_G.jpg", 2, 2, 1, 1},
        {MapKind::Ground, "Textur3_G.jpg", 2, 3, 1, 1},
        {MapKind::Ground, "Textur4_G.jpg", 2, 4, 1, 1},
        {MapKind::Ground, "Textur5_G.jpg", 2, 5, 1, 1},
        {MapKind::Ground, "Hoehe1_G.jpg", 3, 0, 0, 0},
        {MapKind::Ground, "Hoehe1_G.jpg", 3, 1, 3, 3},
        {MapKind::Ground, "Hoehe4_G.jpg", 3, 4, 1, 2},
        {MapKind::Ground, "Hoehe5_G.jpg", 3, 5, 3, 3},
    };
    for (Language language : kLanguages) {
        for (const Case& c : cases) {
            fresh();
            SCOPED_TRACE(::testing::Message() << languageName(language) << ", " << kindName(c.kind) << ", "
                                              << c.missing << " missing at page " << c.page << " step " << c.step);
            // The file must be gone before the tutorial starts, because the rows with step 0 load
            // their picture on arrival at the page.
            removePicture(c.missing);
            startTutorial(language, c.kind);
            walkToPage(c.page);
            ASSERT_EQ(f1().PageControl1->activePageIndex(), c.page);
            // For later steps the walk halts one step short and clears the boxes, so the box
            // checked below comes from the last click. For step 2 that is one Next, the clear,
            // then one more Next. Rows with step 0 skip this, as their box was raised on arrival
            // and must be kept.
            if (c.step > 0) {
                next(c.page, c.step - 1);
                boxes.clear();
                next(c.page);
            }
            // A failed picture does not hold the step back: the counter has still moved on.
            ASSERT_EQ(state().pageStep[c.page], c.step);
            const int expected = language == Language::German ? c.germanLines : c.englishLines;
            EXPECT_EQ(static_cast<int>(lines(memo(c.page)).size()), expected);
            EXPECT_NE(shown(image(c.page)), std::string("./pictures/") + c.missing);
            // An assertion that stops the test, because back() on an empty list would be undefined
            // behaviour.
            ASSERT_FALSE(boxes.empty());
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix. It runs for both languages, so the English tutorial is expected to open this
            // message with the German word too.
            EXPECT_EQ(boxes.back().text.rfind("Datei ", 0), 0u) << boxes.back().text;
            EXPECT_NE(boxes.back().text.find(c.missing), std::string::npos) << boxes.back().text;
        }
    }
}

TEST_F(PagesOneToThreeTest, GroundHandOversShowTheNextPagesContent) {
    for (Language language : kLanguages) {
        fresh();
        SCOPED_TRACE(languageName(language));
        startTutorial(language, MapKind::Ground);
        // Seven clicks go from step 0 to step 7, and the eighth hands over to the textures page.
        next(1, 8);
        ASSERT_EQ(f1().PageControl1->activePageIndex(), 2);
        EXPECT_EQ(lines(f1().Memo3).size(), 1u);
        EXPECT_EQ(shown(f1().Image2), "./pictures/Textur1_G.jpg");
        // Back at the textures page's step 0: page 1 again, at step 7, with step 7's content.
        back(2);
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 1);
        EXPECT_EQ(state().pageStep[1], 7);
        EXPECT_EQ(lines(f1().Memo2).size(), 1u);
        EXPECT_EQ(shown(f1().Image1), "./pictures/Map Content2_G.jpg");
        next(1);
        ASSERT_EQ(f1().PageControl1->activePageIndex(), 2);
        // Next at step 5 of textures: the height page at step 0; textures keeps step 5.
        next(2, 6);
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 3);
        // The textures page was left at step 5, so its two lines and last picture must still stand
        // after the height page has been filled.
        EXPECT_EQ(lines(f1().Memo3).size(), 2u);
        EXPECT_EQ(shown(f1().Image2), "./pictures/Textur5_G.jpg");
        EXPECT_EQ(lines(f1().Memo4).size(), 2u);
        EXPECT_EQ(shown(f1().Image3), "./pictures/Hoehe1_G.jpg");
        // The height page is at step 0, so Back returns to textures, whose two lines show that it
        // was not reset.
        back(3);
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 2);
        EXPECT_EQ(lines(f1().Memo3).size(), 2u);
        next(2);
        // Next at step 5 of height: the passability page; height keeps step 5.
        next(3, 6);
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 4);
        EXPECT_EQ(state().pageStep[3], 5);
        EXPECT_EQ(lines(f1().Memo4).size(), 3u);
        EXPECT_EQ(shown(f1().Image3), "./pictures/Hoehe5_G.jpg");
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(PagesOneToThreeTest, SpaceSkipsTheTerrainPagesWhichShowOnlyTheErrorPicture) {
    for (Language language : kLanguages) {
        fresh();
        SCOPED_TRACE(languageName(language));
        startTutorial(language, MapKind::Space);
        // The same eight clicks that bring a ground map to page 2 must land on page 6 here.
        next(1, 8);
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 6);
        EXPECT_EQ(lines(f1().Memo2).size(), 1u);
        EXPECT_EQ(shown(f1().Image1), "./pictures/Map Content2_S.jpg");
        const std::string notice = std::string("./pictures/Spacemap_error_") +
                                   (language == Language::German ? "D" : "E") + ".jpg";
        // Keeps each sheet with its own controls, since the numbers do not line up: TabSheet2 goes
        // with Image2 but Memo3.
        struct Page {
            platform::TTabSheet* sheet;
            platform::TImage* image;
            platform::TMemo* memo;
        };
        for (const Page& p : {Page{f1().TabSheet2, f1().Image2, f1().Memo3}, Page{f1().TabSheet3, f1().Image3, f1().Memo4},
                              Page{f1().TabSheet4, f1().Image4, f1().Memo5}}) {
            SCOPED_TRACE(p.sheet->name());
            EXPECT_FALSE(p.sheet->enabled());
            EXPECT_EQ(shown(p.image), notice);
            EXPECT_TRUE(lines(p.memo).empty());
        }
        // Brought to the front by its tab, the textures page ignores its buttons.
        clickTab(2);
        click(f1().Button3);
        // The step counter and the empty text box are checked together, so a click that moved the
        // step without writing lines would be noticed as well.
        EXPECT_EQ(state().pageStep[2], 0);
        EXPECT_TRUE(lines(f1().Memo3).empty());
        EXPECT_TRUE(boxes.empty());
    }
}

}  // namespace
}  // namespace korvanth::testing

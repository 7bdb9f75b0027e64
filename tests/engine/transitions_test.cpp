// The back and leave-forward steps of every page, the chains of leave-forward
// steps that keep the user's page in front, and the tutorial restart.
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using TransitionsTest = TutorialTest;

int active(TForm1& f) { return f.PageControl1->activePageIndex(); }

TEST_F(TransitionsTest, GroundLeavesEveryPageForwardAndComesBackByBack) {
    // page, presses of Next that leave it, the counter it keeps afterwards
    struct Case {
        int page;
        int leaveAfter;
        int keeps;
    };
    const Case cases[] = {{1, 8, 7}, {2, 6, 5}, {3, 6, 5}, {4, 3, 2}, {5, 4, 3}, {6, 7, 6}, {7, 12, 11}};
    for (Language language : {Language::German, Language::English}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "language " << static_cast<int>(language) << ", page " << c.page);
            // Each row walks to its page afresh, so that one row's fault leaves the others' checks standing.
            fresh();
            startTutorial(language, MapKind::Ground);
            walkToPage(c.page);
            if (active(f1()) != c.page) {
                ADD_FAILURE() << "the walk did not reach the page; page " << active(f1()) << " is in front";
                continue;
            }
            next(c.page, c.leaveAfter);
            EXPECT_EQ(active(f1()), c.page + 1);
            EXPECT_EQ(state().pageStep[c.page], c.keeps);
            EXPECT_EQ(state().pageStep[c.page + 1], 0);
            // Back at the next page's step 0 returns, with that page's counter at 0 again.
            back(c.page + 1);
            EXPECT_EQ(active(f1()), c.page);
            EXPECT_EQ(state().pageStep[c.page + 1], 0);
            EXPECT_EQ(state().pageStep[c.page], c.keeps);
            // From there the first Next leaves again; after a Back it takes two.
            next(c.page);
            EXPECT_EQ(active(f1()), c.page + 1);
            back(c.page + 1);
            back(c.page);
            EXPECT_EQ(active(f1()), c.page);
            next(c.page, 2);
            EXPECT_EQ(active(f1()), c.page + 1);
            for (int p = 0; p < kPageCount; ++p) EXPECT_GE(state().pageStep[p], 0) << p;
        }
    }
}

// A page left forward keeps no row that runs again: a page opened later by its
// tab stays in front when its own buttons are pressed.
TEST_F(TransitionsTest, AnEarlierPageOpenedByItsTabStaysInFrontUnderItsButtons) {
    struct Case {
        const char* name;
        Language language;
        MapKind kind;
        int tab;
        bool pressNext;
        int front;  // the page in front afterwards
        int step;   // the tab's page counter afterwards
    };
    const Case cases[] = {
        {"ground, water page, Back", Language::German, MapKind::Ground, 5, false, 5, 2},
        {"ground, textures, Back", Language::English, MapKind::Ground, 2, false, 2, 4},
        {"ground, nature, Back", Language::English, MapKind::Ground, 6, false, 6, 5},
        {"ground, objects, Back", Language::German, MapKind::Ground, 7, false, 7, 10},
        {"ground, nature, Next leaves it", Language::German, MapKind::Ground, 6, true, 7, 6},
        {"space, map properties, Back", Language::English, MapKind::Space, 1, false, 1, 6},
        {"space, nature, Back", Language::German, MapKind::Space, 6, false, 6, 5},
        {"space, map properties, Next leaves it", Language::German, MapKind::Space, 1, true, 6, 7},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.name);
        startTutorial(c.language, c.kind);
        walkToPage(kConclusionPage);
        next(kConclusionPage, 2);
        clickTab(c.tab);
        c.pressNext ? next(c.tab) : back(c.tab);
        EXPECT_EQ(active(f1()), c.front);
        EXPECT_EQ(state().pageStep[c.tab], c.step);
        EXPECT_EQ(state().pageStep[kConclusionPage], 2);
        // Another click on the page in front keeps it there.
        back(c.front);
        EXPECT_EQ(active(f1()), c.front);
    }
}

TEST_F(TransitionsTest, SpaceSkipsTheTerrainPagesAndKeepsTheWaterCounterAside) {
    for (Language language : {Language::German, Language::English}) {
        fresh();
        startTutorial(language, MapKind::Space);
        const std::string notice =
            language == Language::German ? "./pictures/Spacemap_error_D.jpg" : "./pictures/Spacemap_error_E.jpg";
        next(1, 7);
        const auto mapProperties = lines(f1().Memo2);
        next(1);
        EXPECT_EQ(active(f1()), 6);
        EXPECT_EQ(state().pageStep[1], 7);
        EXPECT_EQ(state().pageStep[5], 7);
        for (platform::TTabSheet* sheet : {f1().TabSheet2, f1().TabSheet3, f1().TabSheet4})
            EXPECT_FALSE(sheet->enabled()) << sheet->name();
        for (platform::TTabSheet* sheet :
             {f1().Kartenparameter, f1().TabSheet5, f1().TabSheet6, f1().TabSheet7, f1().TabSheet8})
            EXPECT_TRUE(sheet->enabled()) << sheet->name();
        for (platform::TImage* image : {f1().Image2, f1().Image3, f1().Image4, f1().Image5})
            EXPECT_EQ(shown(image), notice) << image->name();

        // Back at page 6 step 0 returns to page 1 where it was left; Next there leads on again.
        for (int round = 0; round < 2; ++round) {
            back(6);
            EXPECT_EQ(active(f1()), 1);
            EXPECT_EQ(state().pageStep[6], 0);
            EXPECT_EQ(state().pageStep[1], 7);
            EXPECT_EQ(lines(f1().Memo2), mapProperties);
            next(1);
            EXPECT_EQ(active(f1()), 6);
            EXPECT_EQ(state().pageStep[5], 7);
        }
        // The terrain pages stay disabled: their buttons do not respond.
        clickTab(2);
        next(2);
        EXPECT_EQ(state().pageStep[2], 0);
    }
}

TEST_F(TransitionsTest, SpaceOnTheLastPageKeepsItInFront) {
    startTutorial(Language::German, MapKind::Space);
    walkToPage(kConclusionPage);
    ASSERT_EQ(active(f1()), kConclusionPage);
    next(kConclusionPage);
    EXPECT_EQ(active(f1()), kConclusionPage);
    back(kConclusionPage);
    EXPECT_EQ(active(f1()), kConclusionPage);  // step 0 again: not yet the back step
    back(kConclusionPage);
    // Back on the chapter before, at its last content step.
    const int before = kConclusionPage - 1;
    EXPECT_EQ(active(f1()), before);
    EXPECT_EQ(state().pageStep[before], leaveForwardStep(before) - 1);
}

// Opening a secondary tutorial while a map is under way leaves the main window's
// kind alone: page 1 still hands over to that kind's next page.
TEST_F(TransitionsTest, ASecondaryTutorialOpenedOnTheWayKeepsPageOnesHandOver) {
    struct Case {
        Language language;
        MapKind kind;
        SecondaryKind opened;
        int nextPage;
    };
    const Case cases[] = {
        {Language::English, MapKind::Ground, SecondaryKind::GalacticConquest, 2},
        {Language::German, MapKind::Ground, SecondaryKind::Campaign, 2},
        {Language::German, MapKind::Space, SecondaryKind::Mods, 6},
        {Language::English, MapKind::Space, SecondaryKind::GalacticConquest, 6},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(::testing::Message() << languageName(c.language) << ", " << kindName(c.kind) << ", secondary "
                                          << static_cast<int>(c.opened));
        startTutorial(c.language, c.kind);
        next(1, 7);
        clickTab(0);  // the type selection lives on the introduction
        openSecondary(c.opened);
        EXPECT_EQ(state().mapKind, c.kind);
        EXPECT_EQ(state().secondaryKind, c.opened);
        EXPECT_TRUE(f2().isShowing());
        clickTab(1);
        next(1);
        EXPECT_EQ(active(f1()), c.nextPage);
        EXPECT_EQ(state().pageStep[1], 7);
        // The kind stays chosen until the restart.
        EXPECT_FALSE(f1().Button19->enabled());
        EXPECT_FALSE(f1().Button20->enabled());
    }
}

TEST_F(TransitionsTest, BackAtStepZeroOfPagesTwoToFiveReturnsWithTheCounterReset) {
    startTutorial(Language::German, MapKind::Ground);
    walkToPage(5);
    for (int page = 5; page >= 2; --page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(active(f1()), page);
        back(page);
        EXPECT_EQ(state().pageStep[page], 0);
        EXPECT_EQ(active(f1()), page - 1);
        back(page - 1, state().pageStep[page - 1]);  // down to step 0 of the earlier page
    }
    // Page 1 offers no way back: its Back button is disabled at step 0.
    EXPECT_FALSE(f1().Button2->enabled());
}

TEST_F(TransitionsTest, FinishRestartsAtTheTypeSelection) {
    struct Case {
        Language language;
        MapKind kind;
        const char* next;
    };
    for (const Case& c : {Case{Language::German, MapKind::Ground, "Weiter"}, Case{Language::English, MapKind::Ground, "Next"},
                          Case{Language::German, MapKind::Space, "Weiter"}, Case{Language::English, MapKind::Space, "Next"}}) {
        fresh();
        SCOPED_TRACE(::testing::Message() << c.next << " " << static_cast<int>(c.kind));
        startTutorial(c.language, c.kind);
        walkToPage(kConclusionPage);
        f2().Memo1->addLine("left over");
        std::vector<std::string> pictures;
        for (platform::TImage* image : {f1().Image1, f1().Image2, f1().Image5, f1().Image7}) pictures.push_back(shown(image));
        next(kConclusionPage, 4);
        EXPECT_EQ(active(f1()), 0);
        EXPECT_EQ(state().mapKind, MapKind::None);
        EXPECT_EQ(state().language, c.language);
        EXPECT_EQ(state().pageStep[0], 6);
        for (int p = 1; p < kPageCount; ++p) {
            EXPECT_EQ(state().pageStep[p], 0) << p;
            EXPECT_FALSE(f1().PageControl1->page(p)->enabled()) << p;
        }
        EXPECT_EQ(f1().Button27->caption(), c.next);
        EXPECT_FALSE(f1().Weiter->enabled());
        EXPECT_TRUE(f1().Button19->enabled());
        EXPECT_TRUE(f1().Button20->enabled());
        EXPECT_TRUE(f1().Memo1->visible());
        EXPECT_EQ(lines(f1().Memo1).size(), 3u);
        EXPECT_TRUE(f1().GroupBox2->visible());
        EXPECT_EQ(lines(f2().Memo1), std::vector<std::string>{"left over"});
        // The images keep their last pictures.
        std::vector<std::string> after;
        for (platform::TImage* image : {f1().Image1, f1().Image2, f1().Image5, f1().Image7}) after.push_back(shown(image));
        EXPECT_EQ(after, pictures);
        // A new tutorial starts at page 1, step 0.
        click(c.kind == MapKind::Ground ? f1().Button20 : f1().Button19);
        EXPECT_EQ(active(f1()), 1);
        EXPECT_EQ(state().pageStep[1], 0);
        EXPECT_FALSE(f1().Button2->enabled());
    }
}

TEST_F(TransitionsTest, SpaceWithItsNoticeMissingStopsEveryPassInTheStartBlock) {
    removePicture("Spacemap_error_E.jpg");
    click(f1().Button12);
    click(f1().Button29);
    click(f1().Button20);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().kind, platform::MessageBoxKind::Error);
    EXPECT_EQ(boxes.back().caption, "Mapping-Tutorial");
    // The pass stopped before the page scripts: no hand-over to page 1.
    EXPECT_EQ(active(f1()), 0);
    EXPECT_EQ(state().pageStep[0], 7);
    EXPECT_TRUE(f1().Kartenparameter->enabled());
    const std::size_t reported = boxes.size();
    clickTab(1);
    next(1);
    EXPECT_EQ(boxes.size(), reported + 1);
    EXPECT_EQ(active(f1()), 1);
    EXPECT_TRUE(lines(f1().Memo2).empty());
}

// With every pass stopped before the page scripts, the introduction's Next and
// Back still follow its counter: Next stays off at the type selection, so no
// hand-over starts without a kind, and Back stops at the first step.
TEST_F(TransitionsTest, WithTheSpaceNoticeMissingTheIntroductionsButtonsFollowItsCounter) {
    removePicture("Spacemap_error_E.jpg");
    click(f1().Button12);
    click(f1().Button29);
    click(f1().Button20);  // the pass stops; the counter stays at the hand-over
    struct Case {
        const char* name;
        bool pressNext;  // else Back
        int times;
        int step;
        bool nextEnabled;
        bool backEnabled;
    };
    const Case cases[] = {
        {"Back from the hand-over", false, 1, 6, false, true},
        {"Back before the type selection", false, 1, 5, true, true},
        {"Next to the type selection", true, 1, 6, false, true},
        {"Next at the type selection", true, 1, 6, false, true},
        {"Back to the first step", false, 6, 0, true, false},
        {"Back at the first step", false, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.times; ++i) click(c.pressNext ? f1().Weiter : f1().Button5);
        EXPECT_EQ(state().pageStep[0], c.step);
        EXPECT_EQ(f1().Weiter->enabled(), c.nextEnabled);
        EXPECT_EQ(f1().Button5->enabled(), c.backEnabled);
        EXPECT_EQ(active(f1()), 0);
    }
}

}  // namespace
}  // namespace korvanth::testing

// Page 0: the language choice, the introduction's steps, the skip button and
// the type selection's hand-over.
#include "scripts/installation.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using IntroductionTest = TutorialTest;

TEST_F(IntroductionTest, StartsWithOnlyTheLanguageSelectionAndTheCreditLine) {
    EXPECT_TRUE(f1().GroupBox1->visible());
    EXPECT_TRUE(f1().Label1->visible());
    // The element type is spelled out so that memo, button and group box pointers convert to their
    // common base; a bare braced list would need one type for all.
    for (platform::TControl* hidden : std::initializer_list<platform::TControl*>{
             f1().Memo1, f1().Weiter, f1().Button5, f1().Button29, f1().Button30, f1().Button10, f1().GroupBox2,
             f1().GroupBox3})
        EXPECT_FALSE(hidden->visible()) << hidden->name();
    EXPECT_EQ(f1().PageControl1->activePageIndex(), 0);
    // Counting starts at 1 because page 0 is the one in front; the tabs behind it stay disabled
    // until the tutorial opens them.
    for (int page = 1; page < kPageCount; ++page) EXPECT_FALSE(f1().PageControl1->page(page)->enabled()) << page;
    EXPECT_EQ(state().language, Language::None);
    EXPECT_EQ(state().mapKind, MapKind::None);
}

TEST_F(IntroductionTest, BeforeALanguageOnlyTheLanguageButtonsAnswer) {
    clickTab(1);
    click(f1().Button1);
    clickTab(kConclusionPage);
    click(f1().Button27);
    // The braces build a zeroed set of counters of the same type, so the comparison covers each
    // page without naming how many there are. One click that got through and moved a counter would
    // break it.
    EXPECT_EQ(state().pageStep, decltype(state().pageStep){});
    EXPECT_TRUE(lines(f1().Memo2).empty());
}

TEST_F(IntroductionTest, ChoosingALanguageShowsStepZeroAndLocksTheChoice) {
    struct Case {
        Language language;
        const char* next;
        const char* firstTab;
    };
    for (const Case& c : {Case{Language::German, "Weiter", "Einführung"}, Case{Language::English, "Next", "Introduction"}}) {
        // New windows are needed in each round: the first choice disables both language buttons,
        // so the English round could choose nothing on the windows the German round used.
        fresh();
        SCOPED_TRACE(c.next);
        click(c.language == Language::German ? f1().Button11 : f1().Button12);
        EXPECT_EQ(state().language, c.language);
        EXPECT_EQ(lines(f1().Memo1).size(), 2u);
        EXPECT_FALSE(f1().Button11->enabled());
        EXPECT_FALSE(f1().Button12->enabled());
        for (platform::TControl* shown : std::initializer_list<platform::TControl*>{
                 f1().Memo1, f1().Weiter, f1().Button5, f1().Button29, f1().Button30, f1().Button10})
            EXPECT_TRUE(shown->visible()) << shown->name();
        EXPECT_FALSE(f1().GroupBox2->visible());
        // Step 0 has nothing before it, so Back is shown but disabled. The type selection stays
        // hidden until step 6.
        EXPECT_FALSE(f1().Button5->enabled());
        EXPECT_EQ(f1().Weiter->caption(), c.next);
        EXPECT_EQ(f1().TabSheet1->caption(), c.firstTab);
        // The other language button stays locked.
        click(c.language == Language::German ? f1().Button12 : f1().Button11);
        EXPECT_EQ(state().language, c.language);
    }
}

// Line counts and control states of every step, walked forward and back.
TEST_F(IntroductionTest, WalksForwardAndBackThroughItsSteps) {
    // One row per step, with the step number as index. The typeSelection value is compared on the
    // way forward only, since both group boxes stay up once step 6 has shown them.
    struct Step {
        std::size_t lines;
        bool backEnabled;
        bool nextEnabled;
        bool typeSelection;
    };
    // Only step 0 disables Back and only step 6 disables Next, where choosing a map type is the
    // way on. A change in the number of text lines of a step has to be entered here too.
    const Step steps[] = {
        {2, false, true, false}, {1, true, true, false}, {1, true, true, false}, {4, true, true, false},
        {1, true, true, false},  {1, true, true, false}, {3, true, false, true},
    };
    for (Language language : {Language::German, Language::English}) {
        fresh();
        click(language == Language::German ? f1().Button11 : f1().Button12);
        for (int step = 0; step <= 6; ++step) {
            SCOPED_TRACE(::testing::Message() << "language " << static_cast<int>(language) << ", forward to step " << step);
            // Step 0 is checked as the language click left it, so six presses cover steps 1 to 6.
            if (step > 0) click(f1().Weiter);
            EXPECT_EQ(state().pageStep[0], step);
            EXPECT_EQ(lines(f1().Memo1).size(), steps[step].lines);
            EXPECT_EQ(f1().Button5->enabled(), steps[step].backEnabled);
            EXPECT_EQ(f1().Weiter->enabled(), steps[step].nextEnabled);
            EXPECT_EQ(f1().GroupBox2->visible(), steps[step].typeSelection);
            EXPECT_EQ(f1().GroupBox3->visible(), steps[step].typeSelection);
        }
        // The forward walk ended at 6, and each round presses Back before it checks: the first
        // press lands on 5, the sixth on 0.
        for (int step = 5; step >= 0; --step) {
            SCOPED_TRACE(::testing::Message() << "back to step " << step);
            click(f1().Button5);
            EXPECT_EQ(state().pageStep[0], step);
            EXPECT_EQ(lines(f1().Memo1).size(), steps[step].lines);
            EXPECT_EQ(f1().Button5->enabled(), steps[step].backEnabled);
            // Going back has to enable Next again after step 6 disabled it; without that the user
            // would be stuck at step 5.
            EXPECT_TRUE(f1().Weiter->enabled());
            // Nothing hides the type selection again once it was shown.
            EXPECT_TRUE(f1().GroupBox2->visible());
        }
    }
}

TEST_F(IntroductionTest, SkipJumpsToTheTypeSelectionFromAnyStep) {
    for (int from = 0; from <= 5; ++from) {
        fresh();
        SCOPED_TRACE(from);
        click(f1().Button12);
        for (int i = 0; i < from; ++i) click(f1().Weiter);
        // The skip sets the step and does not add to it: with from = 3, three presses of Next
        // bring the counter to 3, and this click must still land on 6.
        click(f1().Button29);
        EXPECT_EQ(state().pageStep[0], 6);
        EXPECT_EQ(lines(f1().Memo1).size(), 3u);
        EXPECT_EQ(lines(f1().Memo1)[2], "Select now the corresponding map type in this tutorial to move on.");
        EXPECT_TRUE(f1().Button5->enabled());
        EXPECT_FALSE(f1().Weiter->enabled());
        EXPECT_TRUE(f1().GroupBox2->visible());
        EXPECT_TRUE(f1().GroupBox3->visible());
    }
}

// The text box has no scroll bar: every step must fit it, in both languages.
TEST_F(IntroductionTest, EveryStepFitsItsTextBox) {
    f1().show();
    for (Language language : {Language::German, Language::English}) {
        for (int step = 0; step <= 6; ++step) {
            SCOPED_TRACE(::testing::Message() << languageName(language) << ", step " << step);
            // The step is rendered directly, without clicks, so the language lock does not matter
            // and both languages can share one pair of windows. No map type is passed, because the
            // introduction runs before one is chosen.
            renderAt(language, MapKind::None, 0, step);
            expectLinesFit(0);
            for (const std::string& line : lines(f1().Memo1)) EXPECT_TRUE(windows1252(line)) << line;
        }
    }
}

TEST_F(IntroductionTest, TheQuotedLinesStandAsDesigned) {
    click(f1().Button11);
    // The skip leads to step 6, whose last line is the one compared. Its English counterpart is
    // checked in the skip test.
    click(f1().Button29);
    EXPECT_EQ(lines(f1().Memo1).back(), "Wählt nun auch den entsprechenden Kartentyp in diesem Tutorial, um fortzufahren.");
}

TEST_F(IntroductionTest, GermanAndEnglishShowTheSameNumberOfLinesAtEveryStepInTheirOwnWords) {
    // Index 0 holds the German text and index 1 the English, each as a list of lines per step.
    std::vector<std::vector<std::string>> shown[2];
    for (int i = 0; i < 2; ++i) {
        fresh();
        click(i == 0 ? f1().Button11 : f1().Button12);
        for (int step = 0; step <= 6; ++step) {
            // The lines are stored before the click, so entry n belongs to step n. The seventh
            // click falls on the disabled Next button at step 6, and nothing is read after it.
            shown[i].push_back(lines(f1().Memo1));
            click(f1().Weiter);
        }
    }
    for (std::size_t step = 0; step < shown[0].size(); ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        const std::vector<std::string>& german = shown[0][step];
        const std::vector<std::string>& english = shown[1][step];
        // This has to be an ASSERT: the loop below indexes the English lines by the German count
        // and would run past the end if the English text were shorter.
        ASSERT_EQ(english.size(), german.size());
        for (std::size_t i = 0; i < german.size(); ++i)
            EXPECT_NE(english[i], german[i]) << "line " << i + 1 << " is the German one";
    }
}

// The type selection stays visible once shown; choosing from any step it is
// pressed at hands over to page 1.
TEST_F(IntroductionTest, TheTypeSelectionHandsOverFromEveryStepItIsPressedAt) {
    // The step at which the type is pressed is 6 minus backsFromSix, so 5 means step 1 and 6 means
    // step 0.
    struct Case {
        const char* name;
        Language language;
        int backsFromSix;
        bool space;
    };
    const Case cases[] = {
        {"German, ground at 6", Language::German, 0, false}, {"English, space at 6", Language::English, 0, true},
        {"German, ground at 5", Language::German, 1, false}, {"English, space at 5", Language::English, 1, true},
        {"English, ground at 1", Language::English, 5, false}, {"German, space at 0", Language::German, 6, true},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.name);
        click(c.language == Language::German ? f1().Button11 : f1().Button12);
        // The case starts from step 6 and walks back, because the type buttons appear only once
        // that step has been reached.
        click(f1().Button29);
        for (int i = 0; i < c.backsFromSix; ++i) click(f1().Button5);
        // If the selection were hidden, the click below would do nothing and each later check
        // would fail for a misleading reason, so the test stops here.
        ASSERT_TRUE(f1().GroupBox2->visible());
        click(c.space ? f1().Button20 : f1().Button19);
        EXPECT_EQ(state().mapKind, c.space ? MapKind::Space : MapKind::Ground);
        // Both type buttons lock, the one pressed and the other, so the map type cannot be
        // switched halfway through the tutorial.
        EXPECT_FALSE(f1().Button19->enabled());
        EXPECT_FALSE(f1().Button20->enabled());
        // The counter ends at 6 wherever the button was pressed: after five steps back it stood at
        // 1, and it must not go on to 2.
        EXPECT_EQ(state().pageStep[0], 6);
        EXPECT_FALSE(f1().Weiter->enabled());
        EXPECT_TRUE(f1().Kartenparameter->enabled());
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 1);
        EXPECT_EQ(state().pageStep[1], 0);
        EXPECT_FALSE(f1().Button2->enabled());
        // The next pass shows the introduction at the type selection again.
        click(f1().Button1);
        // Three lines is the count of step 6. The cases that stepped back left one line (steps 5
        // and 1) or two (step 0), so the count also shows that the text was written anew.
        EXPECT_EQ(lines(f1().Memo1).size(), 3u);
        EXPECT_FALSE(f1().Weiter->enabled());
    }
}

TEST_F(IntroductionTest, TheInstallationMessageShowsTheChosenLanguage) {
    click(f1().Button30);  // hidden before a language is chosen: nothing happens
    EXPECT_TRUE(boxes.empty());
    for (Language language : {Language::German, Language::English}) {
        fresh();
        click(language == Language::German ? f1().Button11 : f1().Button12);
        // This is a copy taken before the click, so that the counters can be compared afterwards;
        // the message must not move the tutorial.
        const TutorialState before = state();
        click(f1().Button30);
        // Exactly one box is expected in both rounds, which also relies on fresh() emptying the
        // list. The ASSERT guards the index 0 used below.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, platform::MessageBoxKind::Plain);
        EXPECT_EQ(boxes[0].caption, "Mapping-Tutorial");
        EXPECT_EQ(boxes[0].text, installationMessage(language));
        EXPECT_EQ(state().pageStep, before.pageStep);
    }
    EXPECT_EQ(installationMessage(Language::None), "");
    const std::string german = installationMessage(Language::German);
    // The part before the first line break is compared whole, so an addition to the opening line
    // fails here. Without a line break, substr would return the entire message.
    EXPECT_EQ(german.substr(0, german.find('\n')), "Ladet zuerst den Karteneditor aus dem Internet herunter");
    // Only the beginning of the address and its ending are checked, so the part between may
    // change. The leading line break requires the address to start a line of its own.
    EXPECT_NE(german.find("\n(z.B.: https://"), std::string::npos);
    EXPECT_NE(german.find(".example"), std::string::npos);
    // The space after the line break belongs to the expected text; tidying it away in the message
    // would fail this check and the English one.
    EXPECT_NE(german.find(").\n Klickt anschließend auf die heruntergeladene Datei, dann auf \"Ausführen\" und folgt den "
                          "Installationsanweisungen."),
              std::string::npos);
    const std::string english = installationMessage(Language::English);
    EXPECT_EQ(english.substr(0, english.find('\n')), "Download the map editor");
    EXPECT_NE(english.find(").\n Open the downloaded file, click \"Run\" and follow the installation instructions."), std::string::npos);
}

}  // namespace
}  // namespace korvanth::testing

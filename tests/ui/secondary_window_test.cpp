// The secondary window: the notice, the three short tutorials walked both ways,
// closing by the title bar and reopening, missing pictures, and the main window's
// own tutorial going on beside an open window.
#include <cstdint>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using SecondaryWindowTest = TutorialTest;
using Opener = platform::TButton* TForm1::*;


// What the tutorial panel shows once a content step has rendered.
struct StepView {
    // Compared with its exact letter case, so "logo.jpg" of the mods tutorial and "Logo.jpg" of
    // the campaign are different values here.
    const char* picture;
    // The empty line counts too: the xml.jpg step has 4 lines, of which the one at index 2 is
    // empty.
    int lines;
    int emptyAt;  // index of the one empty line, -1 for none
    const char* nextDe;
    const char* nextEn;
};

// The expected course of one tutorial. The notice is step 0 and has no entry in steps. The opener
// is a pointer to member, so the table names a button without holding a form, and f1() supplies
// the form at the moment of the click.
struct Tutorial {
    const char* name;
    SecondaryKind kind;
    Opener opener;
    const char* captionDe;
    const char* captionEn;
    std::vector<StepView> steps;  // content steps 1, 2, ...
};

// The table is built on the first call and lives until the program ends, so the references that
// tutorial() and the tests keep into it stay valid.
const std::vector<Tutorial>& tutorials() {
    static const std::vector<Tutorial> all = {
        {"galactic conquest",
         SecondaryKind::GalacticConquest,
         &TForm1::Button21,
         "Galaktische Eroberungskarten",
         "Galactic Conquest Maps",
         {{"GalacticConquest1.jpg", 4, -1, "Weiter", "Next"},
          {"GalacticConquest2.jpg", 3, -1, "Weiter", "Next"},
          {"GalacticConquest3.jpg", 4, -1, "Weiter", "Next"},
          {"GalacticConquest5.jpg", 4, -1, "Weiter", "Next"},
          {"GalacticConquest4.jpg", 4, -1, "Weiter", "Next"},
          {"xml.jpg", 4, 2, "Fertig!", "Finish!"}}},
        {"campaign",
         SecondaryKind::Campaign,
         &TForm1::Button22,
         "Kampagnenkarten",
         "Campaign Maps",
         {{"Logo.jpg", 2, -1, "Weiter", "Next"},
          {"Logo.jpg", 3, -1, "Weiter", "Next"},
          {"Logo.jpg", 5, 3, "Fertig!", "Finish!"}}},
        {"mods",
         SecondaryKind::Mods,
         &TForm1::Button10,
         "Karten für Mods",
         "Maps for Mods",
         {{"logo.jpg", 5, -1, "Fertig!", "Finish!"}}},
    };
    return all;
}

const Tutorial& tutorial(SecondaryKind kind) {
    for (const Tutorial& t : tutorials())
        if (t.kind == kind) return t;
    // Reached when a kind has no row in the table. The exception fails the test that asked, where
    // a reference to some other row would check the wrong texts.
    throw std::logic_error("no such tutorial");
}

std::string picturePath(const char* name) { return std::string("./pictures/") + name; }

// The helpers describe the three states the window moves between: the notice, a content step and
// closed. Each one checks the window, the panel and the state's step counter together, so a test
// reads as a chain of clicks and states.
class SecondaryTest : public SecondaryWindowTest {
protected:
    void open(const Tutorial& t) { click(f1().*(t.opener)); }

    // The panel after content step `step` (1-based) has rendered.
    void expectStep(const Tutorial& t, Language language, int step) {
        // Steps count from 1 and the vector from 0: step 6 of the galactic conquest tutorial reads
        // steps[5], the xml.jpg row. Step 0 must not be passed, since the index would wrap to a
        // huge value.
        const StepView& v = t.steps[static_cast<std::size_t>(step - 1)];
        SCOPED_TRACE(::testing::Message() << "step " << step);
        EXPECT_EQ(state().secondaryStep, step);
        EXPECT_TRUE(f2().isShowing());
        EXPECT_TRUE(f2().Panel2->visible());
        EXPECT_TRUE(state().secondaryUnderWay);
        EXPECT_EQ(shown(f2().Image1), picturePath(v.picture));
        const std::vector<std::string> text = lines(f2().Memo1);
        // Fatal because the loop below indexes text up to v.lines. It leaves this helper only, and
        // the calling test carries on.
        ASSERT_EQ(static_cast<int>(text.size()), v.lines);
        // Works in both directions: the line at emptyAt must be empty and the others must not be.
        // With -1 no index matches, so an empty line anywhere fails.
        for (int i = 0; i < v.lines; ++i) EXPECT_EQ(text[static_cast<std::size_t>(i)].empty(), i == v.emptyAt) << "line " << i;
        const bool german = language == Language::German;
        EXPECT_EQ(f2().Button3->caption(), german ? v.nextDe : v.nextEn);
        EXPECT_EQ(f2().Button4->caption(), german ? "Zurück" : "Back");
    }

    // The close and finish rows: the window gone, the counter 0, Next reading Next again.
    void expectClosed(Language language, const StepView& left) {
        // The parameter left is the step on show when the window closed: the last one after the
        // finish row, the first one after Back on step 1.
        EXPECT_FALSE(f2().isShowing());
        EXPECT_FALSE(f2().visible());
        EXPECT_FALSE(f2().Panel2->visible());
        EXPECT_FALSE(state().secondaryUnderWay);
        EXPECT_EQ(state().secondaryStep, 0);
        // The last step sets this button to "Fertig!" or "Finish!", so closing has to put the
        // ordinary caption back, even though the button is now hidden.
        EXPECT_EQ(f2().Button3->caption(), language == Language::German ? "Weiter" : "Next");
        // What the panel showed stays for the next time it is seen.
        EXPECT_EQ(shown(f2().Image1), picturePath(left.picture));
        // Closing does not empty the text box. The text goes away at the next opening, which the
        // title bar test below checks.
        EXPECT_EQ(static_cast<int>(lines(f2().Memo1).size()), left.lines);
    }

    void expectNotice() {
        EXPECT_TRUE(f2().isShowing());
        EXPECT_FALSE(f2().Panel2->visible());
        EXPECT_FALSE(state().secondaryUnderWay);
        EXPECT_EQ(state().secondaryStep, 0);
    }
};

TEST_F(SecondaryTest, OpeningShowsTheNoticeInTheChosenLanguage) {
    struct Notice {
        const char* groupBox;
        const char* label1;
        const char* label2;
        const char* label3;
        const char* back;
        const char* next;
    };
    const Notice german{"Hinweis",
                        "Die Tutorials \"Bodenkarten\" und \"Weltraumkarten\" sollten unbedingt vorher absolviert werden,",
                        "da dieses Tutorial Grundkenntnisse über das Erstellen dieser Karten voraussetzt.",
                        "Fortfahren?",
                        "Zurück",
                        "Weiter"};
    const Notice english{"Information",
                         "It is recommended to finish the tutorials \"Groundmaps\" and \"Spacemaps\",",
                         "since this chapter requires basic mapping skills.",
                         "Continue?",
                         "Back",
                         "Next"};
    struct Case {
        Language language;
        SecondaryKind kind;
        const char* openerCaption;  // what the main window's button reads
    };
    // Three kinds in two languages. The button's caption needs its own column because it can
    // differ from the window's title: for mods the button reads "Karten für Mods erstellen" and
    // the window "Karten für Mods".
    const Case cases[] = {
        {Language::German, SecondaryKind::GalacticConquest, "Galaktische Eroberungskarten"},
        {Language::German, SecondaryKind::Campaign, "Kampagnenkarten"},
        {Language::German, SecondaryKind::Mods, "Karten für Mods erstellen"},
        {Language::English, SecondaryKind::GalacticConquest, "Galactic Conquest Maps"},
        {Language::English, SecondaryKind::Campaign, "Campaign Maps"},
        {Language::English, SecondaryKind::Mods, "Creating Maps For Mods"},
    };
    for (const Case& c : cases) {
        fresh();
        const Tutorial& t = tutorial(c.kind);
        SCOPED_TRACE(::testing::Message() << languageName(c.language) << ", " << t.name);
        const bool isGerman = c.language == Language::German;
        const Notice& n = isGerman ? german : english;
        // The caption before the first opening is neither language's title, so the check further
        // down proves that opening the window sets it.
        EXPECT_EQ(f2().caption(), "FORM2");
        EXPECT_FALSE(f2().isShowing());
        startTutorial(c.language, c.kind);
        EXPECT_EQ((f1().*(t.opener))->caption(), c.openerCaption);
        expectNotice();
        EXPECT_EQ(state().secondaryKind, c.kind);
        // A secondary tutorial is not a map kind, so opening one must leave the main window's
        // choice unset.
        EXPECT_EQ(state().mapKind, MapKind::None);
        EXPECT_EQ(f2().caption(), isGerman ? t.captionDe : t.captionEn);
        EXPECT_EQ(f2().GroupBox1->caption(), n.groupBox);
        EXPECT_EQ(f2().Label1->caption(), n.label1);
        EXPECT_EQ(f2().Label2->caption(), n.label2);
        EXPECT_EQ(f2().Label3->caption(), n.label3);
        EXPECT_EQ(f2().Button1->caption(), n.back);
        EXPECT_EQ(f2().Button2->caption(), n.next);
        // The hidden panel keeps its German captions until its first render.
        EXPECT_EQ(f2().Button3->caption(), "Weiter");
        EXPECT_EQ(f2().Button4->caption(), "Zurück");

        // Back on the notice closes the window; so does the title bar.
        click(f2().Button1);
        EXPECT_FALSE(f2().isShowing());
        EXPECT_FALSE(f2().Panel2->visible());
        EXPECT_EQ(state().secondaryStep, 0);
        // Reopened without fresh(), so this is the same window after a close, and it must come
        // back to the notice just as on its first opening.
        open(t);
        expectNotice();
        f2().close();
        EXPECT_FALSE(f2().isShowing());
        EXPECT_EQ(state().secondaryStep, 0);

        // Continue uncovers the panel at step 1.
        open(t);
        expectNotice();
        click(f2().Button2);
        expectStep(t, c.language, 1);
        EXPECT_EQ(f2().caption(), isGerman ? t.captionDe : t.captionEn);
    }
}

TEST_F(SecondaryTest, EachTutorialWalksToItsFinishRowAndBackToItsCloseRow) {
    for (const Tutorial& t : tutorials()) {
        for (Language language : {Language::German, Language::English}) {
            fresh();
            SCOPED_TRACE(::testing::Message() << languageName(language) << ", " << t.name);
            const int last = static_cast<int>(t.steps.size());
            startTutorial(language, t.kind);
            click(f2().Button2);
            expectStep(t, language, 1);
            // Continue has already rendered step 1, so the walk begins at 2. The mods tutorial has
            // a single step and skips this loop.
            for (int step = 2; step <= last; ++step) {
                click(f2().Button3);
                expectStep(t, language, step);
            }
            {
                SCOPED_TRACE("finish row");
                // One press beyond the last step. For galactic conquest, Continue and five presses
                // of Next reach step 6, and the sixth press lands on the finish row.
                click(f2().Button3);
                expectClosed(language, t.steps.back());
            }

            // The next opening starts again from the notice.
            open(t);
            expectNotice();
            click(f2().Button2);
            expectStep(t, language, 1);
            // The way forward was checked above, so this pass only gets to the last step, from
            // where the walk back begins.
            for (int step = 2; step <= last; ++step) click(f2().Button3);
            for (int step = last - 1; step >= 1; --step) {
                click(f2().Button4);
                expectStep(t, language, step);
            }
            {
                SCOPED_TRACE("close row");
                // Back on step 1 closes the window instead of returning to the notice, and the
                // first step's picture and text are what remains in the panel.
                click(f2().Button4);
                expectClosed(language, t.steps.front());
            }
            open(t);
            expectNotice();
        }
    }
}

TEST_F(SecondaryTest, EveryStepFitsItsTextBoxInBothLanguages) {
    for (const Tutorial& t : tutorials()) {
        // Holds the German texts by step, starting at index 0. The German pass fills it and the
        // English pass reads it, so German has to stay first in the language loop.
        std::vector<std::vector<std::string>> german;
        for (Language language : {Language::German, Language::English}) {
            fresh();
            startTutorial(language, t.kind);
            click(f2().Button2);
            for (int step = 1; step <= static_cast<int>(t.steps.size()); ++step) {
                SCOPED_TRACE(::testing::Message() << languageName(language) << ", " << t.name << ", step " << step);
                // Continue has already put step 1 on show, and a press before the first check
                // would skip it.
                if (step > 1) click(f2().Button3);
                ASSERT_EQ(state().secondaryStep, step);
                // A box that has not been laid out would pass any text.
                ASSERT_GT(f2().Memo1->visibleHeight(), 100);
                EXPECT_LE(f2().Memo1->textHeight(), f2().Memo1->visibleHeight());
                const std::vector<std::string> text = lines(f2().Memo1);
                for (const std::string& line : text) EXPECT_TRUE(windows1252(line)) << line;
                if (language == Language::German) {
                    german.push_back(text);
                } else {
                    // Each language has its own wording.
                    const std::vector<std::string>& de = german[static_cast<std::size_t>(step - 1)];
                    // The shorter text sets the end of the comparison, and line counts are left to
                    // expectStep. Empty lines are passed over because they are the same in any
                    // language.
                    for (std::size_t i = 0; i < text.size() && i < de.size(); ++i) {
                        if (!text[i].empty()) { EXPECT_NE(text[i], de[i]) << "line " << i; }
                    }
                }
            }
        }
    }
}

// Closing the window by its title bar ends its tutorial as its own close rows do,
// and so does opening a tutorial while one is under way: the window then shows
// the notice of the tutorial opened, and Continue starts it at step 1.
TEST_F(SecondaryTest, TheTitleBarCloseAndAnotherOpeningEndTheTutorialUnderWay) {
    struct Case {
        const char* name;
        Language language;
        SecondaryKind first;
        int stepReached;     // content step of the first tutorial when it is left
        bool titleBarClose;  // false: a main-window button opens a tutorial while the window is open
        SecondaryKind second;
    };
    // Leaving on a last step matters because Next then reads "Fertig!" or "Finish!": step 6 for
    // galactic conquest, 3 for the campaign, 1 for mods. Only there can a caption that was not
    // reset be noticed.
    const Case cases[] = {
        {"German, last step closed, another kind", Language::German, SecondaryKind::GalacticConquest, 6, true,
         SecondaryKind::Campaign},
        {"German, campaign's last step closed", Language::German, SecondaryKind::Campaign, 3, true,
         SecondaryKind::GalacticConquest},
        {"German, mods closed, mods again", Language::German, SecondaryKind::Mods, 1, true, SecondaryKind::Mods},
        {"English, last step closed", Language::English, SecondaryKind::GalacticConquest, 6, true,
         SecondaryKind::Campaign},
        {"German, reopened while open", Language::German, SecondaryKind::GalacticConquest, 2, false,
         SecondaryKind::Campaign},
        {"English, reopened while open", Language::English, SecondaryKind::Mods, 1, false,
         SecondaryKind::GalacticConquest},
    };
    for (const Case& c : cases) {
        const Tutorial& second = tutorial(c.second);
        const bool german = c.language == Language::German;
        // Both continuations start from the same reopened window.
        for (bool goBack : {false, true}) {
            fresh();
            SCOPED_TRACE(::testing::Message() << c.name << (goBack ? ", then Back" : ", then Continue"));
            startTutorial(c.language, c.first);
            click(f2().Button2);
            // Continue counts as the first step, so reaching step 6 takes five presses and
            // reaching step 1 takes none.
            for (int step = 2; step <= c.stepReached; ++step) click(f2().Button3);
            ASSERT_EQ(state().secondaryStep, c.stepReached);
            // Without the title bar close, the window is still open on a content step when the
            // next opening comes. The checks after that opening are the same for both ways, since
            // both must end the first tutorial.
            if (c.titleBarClose) {
                f2().close();
                EXPECT_FALSE(f2().isShowing());
                EXPECT_FALSE(f2().Panel2->visible());
                EXPECT_EQ(state().secondaryStep, 0);
                EXPECT_EQ(f2().Button3->caption(), german ? "Weiter" : "Next");
            }
            open(second);
            expectNotice();
            EXPECT_EQ(state().secondaryKind, c.second);
            EXPECT_EQ(f2().caption(), german ? second.captionDe : second.captionEn);
            // Closing leaves the old text in place, so it is the opening that must clear it.
            // Otherwise the first tutorial's words would still be in the panel of the second.
            EXPECT_TRUE(lines(f2().Memo1).empty());
            EXPECT_EQ(f2().Button3->caption(), german ? "Weiter" : "Next");

            if (!goBack) {
                click(f2().Button2);
                expectStep(second, c.language, 1);
                // Where the second tutorial is mods, its one step is also its last, and a further
                // press would close the window instead of showing step 2.
                if (second.steps.size() > 1) {
                    click(f2().Button3);
                    expectStep(second, c.language, 2);
                }
            } else {
                // The notice's Back closes the window; the counter stays 0.
                click(f2().Button1);
                EXPECT_FALSE(f2().isShowing());
                EXPECT_EQ(state().secondaryStep, 0);
                open(second);
                expectNotice();
            }
        }
    }
}

TEST_F(SecondaryTest, AMissingPictureKeepsThePreviousStepAndTheNextClickGoesOn) {
    struct Case {
        Language language;
        const char* missing;
        int nextsBefore;           // Next presses after Continue before the failing click; -1: Continue fails
        const char* pictureLeft;   // "" when none was ever shown
        int linesLeft;
        const char* captionLeft;
        bool nextFinishes;         // the click after the failure reaches the finish row
    };
    // In the xml.jpg rows Continue and four presses reach step 5, which shows
    // GalacticConquest4.jpg, and the next press asks for the missing file. In the last row
    // Continue itself fails, so no picture, no text and a counter still at 0 come before it.
    const Case cases[] = {
        {Language::German, "xml.jpg", 4, "GalacticConquest4.jpg", 4, "Weiter", true},
        {Language::English, "xml.jpg", 4, "GalacticConquest4.jpg", 4, "Next", true},
        {Language::German, "GalacticConquest1.jpg", -1, "", 0, "Weiter", false},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(::testing::Message() << languageName(c.language) << ", " << c.missing);
        startTutorial(c.language, SecondaryKind::GalacticConquest);
        if (c.nextsBefore >= 0) {
            click(f2().Button2);
            for (int i = 0; i < c.nextsBefore; ++i) click(f2().Button3);
        }
        const std::vector<std::string> before = lines(f2().Memo1);
        // The step the failing click is about to enter: 5 + 1 = 6 for xml.jpg, and 0 + 1 = 1 when
        // Continue fails.
        const int failingStep = state().secondaryStep + 1;
        removePicture(c.missing);
        click(c.nextsBefore >= 0 ? f2().Button3 : f2().Button2);

        // Fatal because boxes[0] is read straight after.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, platform::MessageBoxKind::Error);
        EXPECT_EQ(boxes[0].caption, "Mapping-Tutorial");
        EXPECT_NE(boxes[0].text.find(c.missing), std::string::npos) << boxes[0].text;
        // The counter has moved on although the picture did not load. This is why the next click
        // goes on to the following step and does not try the failed one again.
        EXPECT_EQ(state().secondaryStep, failingStep);
        EXPECT_TRUE(f2().isShowing());
        // Holds for the failing Continue as well: the panel is uncovered although step 1 could not
        // load its picture.
        EXPECT_TRUE(f2().Panel2->visible());
        EXPECT_EQ(shown(f2().Image1), c.pictureLeft[0] ? picturePath(c.pictureLeft) : std::string());
        EXPECT_EQ(lines(f2().Memo1), before);
        EXPECT_EQ(static_cast<int>(before.size()), c.linesLeft);
        // At the failed last step the button still reads "Weiter" or "Next" and not the finish
        // caption, so the failed load also kept the step's new caption from being set.
        EXPECT_EQ(f2().Button3->caption(), c.captionLeft);

        click(f2().Button3);
        // The list is not cleared after the failure, so a count of 1 means that this click raised
        // no further error.
        EXPECT_EQ(boxes.size(), 1u);
        if (c.nextFinishes) {
            // A stand-alone StepView for what the panel still shows. expectClosed reads the
            // picture and the line count, so the empty-line index and the two captions are
            // fillers.
            expectClosed(c.language, {c.pictureLeft, c.linesLeft, -1, "", ""});
        } else {
            // After a failed step 1 the next press shows step 2, with its picture, text and
            // captions complete.
            expectStep(tutorial(SecondaryKind::GalacticConquest), c.language, failingStep + 1);
        }
    }
}

// The two windows have a kind each: choosing a map kind or finishing it in the
// main window leaves an open secondary tutorial working where it was.
TEST_F(SecondaryTest, TheMainWindowsTutorialLeavesTheOpenTutorialWorking) {
    struct Case {
        const char* name;
        Language language;
        Opener kindButton;
        MapKind kind;
        bool finish;  // the main window's tutorial also runs to its restart
    };
    const Case cases[] = {
        {"German, ground chosen", Language::German, &TForm1::Button19, MapKind::Ground, false},
        {"English, space chosen", Language::English, &TForm1::Button20, MapKind::Space, false},
        {"German, ground finished", Language::German, &TForm1::Button19, MapKind::Ground, true},
        {"English, space finished", Language::English, &TForm1::Button20, MapKind::Space, true},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.name);
        const Tutorial& t = tutorial(SecondaryKind::GalacticConquest);
        startTutorial(c.language, t.kind);
        click(f2().Button2);
        // Continue and four presses give step 5 of 6, which leaves room to go both forward and
        // back once the main window has been used.
        for (int i = 0; i < 4; ++i) click(f2().Button3);
        expectStep(t, c.language, 5);
        const std::vector<std::string> before = lines(f2().Memo1);

        click(f1().*(c.kindButton));
        ASSERT_EQ(state().mapKind, c.kind);
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 1);
        if (c.finish) {
            walkToPage(kConclusionPage);
            next(kConclusionPage, 4);
            // No map kind and page 0 are the signs that the main window's tutorial has run through
            // and started over. Fatal, because without them the case would not test a finished
            // tutorial.
            ASSERT_EQ(state().mapKind, MapKind::None);
            ASSERT_EQ(f1().PageControl1->activePageIndex(), 0);
        }
        EXPECT_EQ(state().secondaryKind, t.kind);
        EXPECT_EQ(state().secondaryStep, 5);
        EXPECT_TRUE(f2().isShowing());
        // The text is compared with the copy taken before the main window was touched, so a render
        // triggered from there with another step's text would show up.
        EXPECT_EQ(lines(f2().Memo1), before);

        // The tutorial goes on to its last step and its finish row.
        click(f2().Button3);
        expectStep(t, c.language, 6);
        click(f2().Button4);
        expectStep(t, c.language, 5);
        click(f2().Button3);
        // The first of these two presses returns to step 6 and the second passes it, onto the
        // finish row.
        click(f2().Button3);
        expectClosed(c.language, t.steps.back());
    }
}

}  // namespace
}  // namespace korvanth::testing

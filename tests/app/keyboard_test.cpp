// The keyboard: the designed tab order, Space and Enter on a focused button, and
// the step keys that press the visible page's Next and Back.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using platform::probe::Key;
using namespace platform::probe;  // the modifiers

class KeyboardTest : public TutorialTest {
protected:
    // Shows a window and makes it the active one, as a user's click would.
    void activate(platform::TForm& form) { ASSERT_TRUE(platform::probe::activate(form)) << form.name(); }
    void focus(platform::TControl* control) { ASSERT_TRUE(platform::probe::focus(*control)) << control->name(); }
    // A key as the user types it: to the focused control, through the window's shortcuts.
    static void press(Key key, unsigned modifiers = NoModifier) { platform::probe::press(key, modifiers); }
    static std::string focusedName() {
        const platform::TControl* c = platform::probe::focusedControl();
        return c == nullptr ? std::string("(none)") : c->name();
    }
};

// The designed focus order, per container: what the Tab key walks through.
TEST_F(KeyboardTest, FocusChainFollowsTheDesignedTabOrder) {
    struct Row {
        const char* where;
        platform::TForm* form;
        std::vector<std::string> order;
    };
    const std::vector<Row> rows = {
        {"page 0", &f1(),
         {"Memo1", "Weiter", "Button5", "Button11", "Button12", "Button19", "Button20", "Button21", "Button22",
          "Button23", "Button24", "Button25", "Button26", "Button29", "Button30", "Button10"}},
        {"page 1", &f1(), {"Button2", "Button1", "Memo2"}},
        {"page 2", &f1(), {"Memo3", "Button3", "Button4"}},
        {"page 6", &f1(), {"Memo7", "Button15", "Button16"}},
        {"page 7 (Next first)", &f1(), {"Button17", "Button18", "Memo8"}},
        {"page 8", &f1(), {"Memo9", "Button27", "Button28"}},
        {"pages in page order", &f1(), {"Button10", "Button2", "Memo3", "Memo4", "Memo5", "Memo6", "Memo7", "Button17", "Memo9"}},
        {"secondary window", &f2(), {"Button1", "Button2", "Memo1", "Button3", "Button4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        // One full turn of the focus chain, reduced to the names the row lists.
        std::vector<std::string> seen;
        for (const platform::TControl* c : platform::probe::focusChain(*row.form)) {
            const std::string& name = c->name();
            if (std::find(row.order.begin(), row.order.end(), name) != row.order.end() &&
                std::find(seen.begin(), seen.end(), name) == seen.end())
                seen.push_back(name);
        }
        EXPECT_EQ(seen, row.order);
    }
}

// Tab itself, on live windows: it follows the design and skips what cannot take inpu
TEST_F(KeyboardTest, TabKeyMovesFocusInDesignedOrder) {
    f1().TabSheet7->setEnabled(true);
    f1().PageControl1->setActivePageIndex(7);
    activate(f1());
    focus(f1().Button17);
    press(Key::Tab);
    EXPECT_EQ(focusedName(), "Button18");
    press(Key::Tab);
    EXPECT_EQ(focusedName(), "Memo8");
    press(Key::Backtab);
    EXPECT_EQ(focusedName(), "Button18");

    // At start only the language buttons take input on page 0.
    fresh();
    activate(f1());
    focus(f1().Button11);
    press(Key::Tab);
    EXPECT_EQ(focusedName(), "Button12");
    press(Key::Tab);
    EXPECT_NE(focusedName(), "Button19") << "the hidden type selection takes no focus";
    EXPECT_NE(focusedName(), "Memo1");
}

// A window shown for the first time gives the focus to the first control of its
// tab order that takes input, the tabs, so that the first Tab reaches the
// language choice: a screen reader hears the same walk on every system.
TEST_F(KeyboardTest, TheFirstTabInANewWindowReachesTheLanguageChoice) {
    activate(f1());
    press(Key::Tab);
    EXPECT_EQ(focusedName(), "Button11");
}

// Controls that first show in a window already shown take their designed place
// in the Tab order, whatever order they showed in.
TEST_F(KeyboardTest, TabFollowsTheDesignedOrderWhateverOrderControlsFirstShowedIn) {
    activate(f1());
    click(f1().Button11);  // the introduction's text box and buttons show after the language buttons
    click(f1().Button29);  // then the type selection
    const std::vector<std::string> designed = {"Memo1",    "Weiter",   "Button5",  "Button11", "Button12", "Button19",
                                               "Button20", "Button21", "Button22", "Button23", "Button24", "Button25",
                                               "Button26", "Button29", "Button30", "Button10"};
    std::vector<std::string> expected;
    for (const std::string& name : designed) {
        const platform::TControl& c = f1().control(name);
        if (platform::probe::isShowing(c) && platform::probe::isEnabled(c)) expected.push_back(name);
    }
    ASSERT_GT(expected.size(), 8u);
    focus(f1().Memo1);
    std::vector<std::string> walked = {focusedName()};
    // One turn: the tabs hold the focus once on the way round.
    for (std::size_t i = 0; i <= expected.size(); ++i) {
        press(Key::Tab);
        const std::string name = focusedName();
        if (name != "Memo1" && std::find(designed.begin(), designed.end(), name) != designed.end()) walked.push_back(name);
    }
    EXPECT_EQ(walked, expected);
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButton) {
    struct Row {
        const char* key;
        Key code;
        unsigned modifiers;
        bool presses;
    };
    const Row rows[] = {
        {"Space", Key::Space, NoModifier, true},
        {"Return", Key::Return, NoModifier, true},
        {"Enter on the keypad", Key::Enter, Keypad, true},
        {"Shift+Return", Key::Return, Shift, false},
        {"Ctrl+Return", Key::Return, Control, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        fresh();
        activate(f1());
        focus(f1().Button11);
        press(row.code, row.modifiers);
        EXPECT_EQ(state().language == Language::German, row.presses);
    }
}

// The step keys press the Next or Back button of the page the user sees, and
// only where a click on that button would coun
TEST_F(KeyboardTest, StepKeysPressTheVisiblePagesNextAndBack) {
    struct Row {
        const char* scenario;
        std::function<void()> prepare;  // ends with the window active
        Key key;
        unsigned modifiers;
        int page;          // the counter to watch
        int expectedStep;  // its value after the key
    };
    const auto onPage1AtStep = [this](int steps) {
        return [this, steps] {
            startTutorial(Language::German, MapKind::Ground);
            next(1, steps);
            activate(f1());
            focus(f1().Button1);
        };
    };
    const Row rows[] = {
        {"Alt+Right on page 1", onPage1AtStep(0), Key::Right, Alt, 1, 1},
        {"Page Down on page 1", onPage1AtStep(0), Key::PageDown, NoModifier, 1, 1},
        {"Alt+Left on page 1", onPage1AtStep(2), Key::Left, Alt, 1, 1},
        {"Page Up on page 1", onPage1AtStep(2), Key::PageUp, NoModifier, 1, 1},
        {"plain Right only moves the focus", onPage1AtStep(0), Key::Right, NoModifier, 1, 0},
        {"no control focused",
         [this] {
             startTutorial(Language::English, MapKind::Ground);
             activate(f1());
             platform::probe::focusForm(f1());
         },
         Key::PageDown, NoModifier, 1, 1},
        {"a text box keeps Page Down",
         [this] {
             startTutorial(Language::German, MapKind::Ground);
             activate(f1());
             focus(f1().Memo2);
         },
         Key::PageDown, NoModifier, 1, 0},
        {"a text box lets Alt+Right through",
         [this] {
             startTutorial(Language::German, MapKind::Ground);
             activate(f1());
             focus(f1().Memo2);
         },
         Key::Right, Alt, 1, 1},
        {"the introduction steps forward",
         [this] {
             click(f1().Button11);
             activate(f1());
         },
         Key::Right, Alt, 0, 1},
        {"page 0 before a language: Next is hidden",
         [this] { activate(f1()); }, Key::Right, Alt, 0, 0},
        {"page 0 at the introduction's first step: Back is disabled",
         [this] {
             click(f1().Button11);
             activate(f1());
         },
         Key::Left, Alt, 0, 0},
        {"a disabled page brought to the front by its tab",
         [this] {
             click(f1().Button11);
             clickTab(3);
             activate(f1());
         },
         Key::Right, Alt, 3, 0},
        {"a page behind the visible one does not step",
         [this] {
             startTutorial(Language::German, MapKind::Ground);
             clickTab(0);
             activate(f1());
         },
         Key::Right, Alt, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        fresh();
        row.prepare();
        press(row.key, row.modifiers);
        EXPECT_EQ(state().pageStep[static_cast<std::size_t>(row.page)], row.expectedStep);
        EXPECT_TRUE(boxes.empty());
    }
}

// A button that hides or disables itself under the focus hands it on to the
// control a keyboard user presses next, and so does a window that closes.
TEST_F(KeyboardTest, TheFocusGoesWhereTheUserGoesOn) {
    struct Row {
        const char* scenario;
        std::function<void()> prepare;  // ends with the focus on the control the key presses
        Key key;
        unsigned modifiers;
        std::string focused;      // the control holding the focus afterwards
        const char* activeForm;   // and the window it is in
    };
    const auto atTypeSelection = [this](Language language, platform::TButton* (*button)(TForm1&)) {
        return [this, language, button] {
            click(language == Language::German ? f1().Button11 : f1().Button12);
            click(f1().Button29);
            activate(f1());
            focus(button(f1()));
        };
    };
    // The user opens a secondary tutorial with its button in the main window.
    const auto openSecondary = [this](platform::TButton* (*button)(TForm1&)) {
        startTutorial(Language::German, MapKind::None);
        activate(f1());
        focus(button(f1()));
        press(Key::Space);
        activate(f2());
    };
    const Row rows[] = {
        {"Deutsch: the introduction's Next",
         [this] {
             activate(f1());
             focus(f1().Button11);
         },
         Key::Space, NoModifier, "Weiter", "Form1"},
        {"English: the introduction's Next",
         [this] {
             activate(f1());
             focus(f1().Button12);
         },
         Key::Return, NoModifier, "Weiter", "Form1"},
        {"Next at the type selection: the first map kind",
         [this] {
             click(f1().Button11);
             next(0, 5);
             activate(f1());
             focus(f1().Weiter);
         },
         Key::PageDown, NoModifier, "Button19", "Form1"},
        {"ground maps: the map properties' Next", atTypeSelection(Language::German, [](TForm1& f) { return f.Button19; }),
         Key::Space, NoModifier, "Button1", "Form1"},
        {"space maps: the map properties' Next", atTypeSelection(Language::English, [](TForm1& f) { return f.Button20; }),
         Key::Space, NoModifier, "Button1", "Form1"},
        {"Back off a chapter's first step: the previous chapter's Back",
         [this] {
             startTutorial(Language::German, MapKind::Ground);
             walkToPage(2);
             activate(f1());
             focus(f1().Button4);
         },
         Key::Space, NoModifier, "Button2", "Form1"},
        {"Next off a chapter's last step: the next chapter's Next",
         [this] {
             startTutorial(Language::German, MapKind::Ground);
             walkToPage(2);
             next(2, 5);
             activate(f1());
             focus(f1().Button3);
         },
         Key::Right, Alt, "Button6", "Form1"},
        {"Finish: the first map kind of the type selection",
         [this] {
             startTutorial(Language::English, MapKind::Space);
             walkToPage(kConclusionPage);
             next(kConclusionPage, 3);
             activate(f1());
             focus(f1().Button27);
         },
         Key::Space, NoModifier, "Button19", "Form1"},
        {"a step that keeps its buttons keeps the focus",
         [this] {
             startTutorial(Language::German, MapKind::Ground);
             activate(f1());
             focus(f1().Memo2);
         },
         Key::Right, Alt, "Memo2", "Form1"},
        {"the secondary window's Continue: the tutorial panel's Next",
         [this] {
             startTutorial(Language::English, SecondaryKind::GalacticConquest);
             activate(f2());
             focus(f2().Button2);
         },
         Key::Space, NoModifier, "Button3", "Form2"},
        {"the secondary window closed by its Back: the main window",
         [this, openSecondary] {
             openSecondary([](TForm1& f) { return f.Button22; });
             click(f2().Button2);
             focus(f2().Button4);
         },
         Key::Space, NoModifier, "Button22", "Form1"},
        {"the notice's Back closes the secondary window: the main window",
         [this, openSecondary] {
             openSecondary([](TForm1& f) { return f.Button10; });
             focus(f2().Button1);
         },
         Key::Space, NoModifier, "Button10", "Form1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        fresh();
        row.prepare();
        if (::testing::Test::HasFatalFailure()) return;
        press(row.key, row.modifiers);
        platform::TForm* active = platform::probe::activeForm();
        EXPECT_EQ(active == nullptr ? std::string("(none)") : active->name(), row.activeForm);
        EXPECT_EQ(focusedName(), row.focused);
    }
}

TEST_F(KeyboardTest, StepKeysWorkTheSecondaryTutorialPanel) {
    startTutorial(Language::English, SecondaryKind::GalacticConquest);
    activate(f2());
    // On the notice the tutorial panel is hidden: the keys do nothing.
    press(Key::Right, Alt);
    EXPECT_EQ(state().secondaryStep, 0);
    click(f2().Button2);
    ASSERT_EQ(state().secondaryStep, 1);
    press(Key::PageDown);
    EXPECT_EQ(state().secondaryStep, 2);
    press(Key::Left, Alt);
    EXPECT_EQ(state().secondaryStep, 1);
    // Back at step 1 reaches the close row, as the button would.
    press(Key::PageUp);
    EXPECT_FALSE(f2().isShowing());
    // The main window's keys belong to the main window.
    EXPECT_EQ(state().pageStep[1], 0);
}

}  // namespace
}  // namespace korvanth::testing

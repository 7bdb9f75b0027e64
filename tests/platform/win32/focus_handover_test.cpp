// A key whose handler hides or disables the control under the focus: once the
// focus has moved on, every window of the main window is shown and enabled
// just as its control says, the one that held the focus included.
#include <functional>
#include <string>

#include "platform/win32/native.h"
#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using platform::probe::Key;

using FocusHandoverTest = TutorialTest;

// A control counts as enabled only while each parent up to the form is enabled too.
// IsWindowEnabled looks at a window's own state alone, so the comparison below also demands that
// the windows inside a disabled parent are disabled themselves.
bool enabledAsSaid(const platform::TControl& control) {
    for (const platform::TControl* c = &control; c != nullptr; c = c->parent())
        if (!c->enabled()) return false;
    return true;
}

TEST_F(FocusHandoverTest, TheControlThatHeldTheFocusEndsAsItsHandlerLeftIt) {
    struct Row {
        const char* scenario;
        // Called only after fresh(), so the steps and the control returned belong to the row's own
        // run and not to the moment the table was built.
        std::function<platform::TControl*()> prepare;  // the control the key presses
        Key key;
        unsigned modifiers;
    };
    const Row rows[] = {
        {"the language buttons hide", [this] { return f1().Button11; }, Key::Space, platform::probe::NoModifier},
        {"the type selection's Next disables itself",
         [this] {
             click(f1().Button11);
             next(0, 5);
             return f1().Weiter;
         },
         Key::PageDown, platform::probe::NoModifier},
        {"a map kind's button sends its page to the back",
         [this] {
             click(f1().Button11);
             click(f1().Button29);
             return f1().Button19;
         },
         Key::Space, platform::probe::NoModifier},
        {"Next off a chapter's last step sends its page to the back",
         [this] {
             startTutorial(Language::German, MapKind::Ground);
             walkToPage(2);
             next(2, 5);
             return f1().Button3;
         },
         Key::Right, platform::probe::Alt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        fresh();
        platform::TControl* pressed = row.prepare();
        ASSERT_TRUE(platform::probe::activate(f1()));
        // The key goes to whatever holds the focus, and the case under test is the window that
        // loses it, so a failed activation or focus ends the test before the key is pressed.
        ASSERT_TRUE(platform::probe::focus(*pressed));
        platform::probe::press(row.key, row.modifiers);

        EXPECT_NE(platform::probe::focusedControl(), pressed);
        // Either way out of use will do: the language button is hidden, while the type selection's
        // Next is disabled.
        EXPECT_FALSE(platform::probe::isShowing(*pressed) && enabledAsSaid(*pressed)) << "the key took it out of use";
        for (const platform::TControl* c : f1().allControls()) {
            const HWND hwnd = c->native().hwnd;
            // Controls without a window of their own have nothing to compare, and the form itself
            // is left out because only the windows within it are in question.
            if (hwnd == nullptr || c == &f1()) continue;
            SCOPED_TRACE(c->name());
            EXPECT_EQ(IsWindowVisible(hwnd) != FALSE, platform::probe::isShowing(*c));
            EXPECT_EQ(IsWindowEnabled(hwnd) != FALSE, enabledAsSaid(*c));
        }
    }
}

}  // namespace
}  // namespace korvanth::testing

// Where the desktop lets no program have another's keys (Wayland; here Qt's
// offscreen platform, which has no X server either), the step keys' item is
// shown disabled with the reason as its tooltip, and nothing can turn them on.
// With an X server they are tested end to end (tests/e2e/step_keys.sh).
#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

namespace probe = platform::probe;

using StepKeysWithoutGrabsTest = TutorialTest;

TEST_F(StepKeysWithoutGrabsTest, TheItemIsDisabledWithItsReasonAndTurnsNothingOn) {
    struct Row {
        Language language;
        const char* reason;
    };
    const Row rows[] = {
        {Language::German, "Unter Wayland kann kein Programm Tasten empfangen, die in anderen Programmen gedrückt werden."},
        {Language::English, "On Wayland no program can receive keys pressed in other programs."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(languageName(row.language));
        fresh();
        startTutorial(row.language, MapKind::Ground);
        const TutorialState before = state();
        const probe::MenuItem item = probe::windowMenu(f1()).at(1);
        EXPECT_FALSE(item.enabled);
        EXPECT_FALSE(item.checked);
        EXPECT_EQ(item.toolTip, row.reason);

        probe::chooseWindowMenuItem(f1(), 1);
        probe::pressStepKeyEverywhere(true);
        EXPECT_FALSE(probe::windowMenu(f1()).at(1).checked);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(state().pageStep, before.pageStep) << "a step key reached a tutorial whose keys are off";
    }
}

}  // namespace
}  // namespace korvanth::testing

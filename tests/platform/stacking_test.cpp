// Where controls overlap, the one made later lies above, whichever of them was
// shown first: a window may get its window system's side only when it first
// shows, and must still take its designed place among its siblings.
#include "platform/controls.h"
#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using platform::Rect;

class StackingTest : public TutorialTest {};

TEST_F(StackingTest, ALaterControlLiesAboveAnEarlierOneWhicheverShowsFirst) {
    struct Row {
        const char* name;
        bool earlierShowsFirst;
        bool formShowsFirst;
    };
    const Row rows[] = {
        {"the earlier one shows first, in a shown window", true, true},
        {"the later one shows first, in a shown window", false, true},
        {"the later one shows first, before its window", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::TForm form("StackingForm", Rect{40, 40, 200, 120});
        // A white text box, and a panel in the face colour that covers its right half.
        platform::TControl* earlier = platform::make<platform::TMemo>(form, "Earlier", Rect{10, 10, 100, 60});
        platform::TControl* later = platform::make<platform::TPanel>(form, "Later", Rect{60, 30, 100, 60});
        earlier->setVisible(false);
        later->setVisible(false);
        if (row.formShowsFirst) form.show();
        (row.earlierShowsFirst ? earlier : later)->setVisible(true);
        (row.earlierShowsFirst ? later : earlier)->setVisible(true);
        if (!row.formShowsFirst) form.show();

        const platform::Bitmap shown = platform::probe::grab(form);
        const std::uint32_t textBox = shown.at(30, 30), panel = shown.at(140, 75);
        ASSERT_NE(textBox, panel) << "the two controls cannot be told apart";
        EXPECT_EQ(shown.at(85, 50), panel) << "where they overlap, the panel made after the text box lies above it";
        form.close();
    }
}

}  // namespace
}  // namespace korvanth::testing

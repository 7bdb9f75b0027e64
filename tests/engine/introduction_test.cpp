#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using IntroductionTest = TutorialTest;

TEST_F(IntroductionTest, StartsWithOnlyTheLanguageSelection) {
    EXPECT_TRUE(f1().GroupBox1->visible());
    EXPECT_TRUE(f1().Label1->visible());
    for (platform::TControl* hidden : std::initializer_list<platform::TControl*>{
             f1().Memo1, f1().Weiter, f1().Button5, f1().Button29, f1().Button30, f1().Button10, f1().GroupBox2,
             f1().GroupBox3})
        EXPECT_FALSE(hidden->visible()) << hidden->name();
    EXPECT_EQ(f1().PageControl1->activePageIndex(), 0);
    EXPECT_FALSE(f1().Kartenparameter->enabled());
}

TEST_F(IntroductionTest, ChoosingGermanRendersStepZero) {
    click(f1().Button11);
    EXPECT_EQ(lines(f1().Memo1).size(), 2u);
    EXPECT_FALSE(f1().Button11->enabled());
    EXPECT_FALSE(f1().Button12->enabled());
    EXPECT_EQ(f1().Weiter->caption(), "Weiter");
}

}  // namespace
}  // namespace korvanth::testing

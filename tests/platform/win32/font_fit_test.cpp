// A window's font steps down only as far as its captions need: a label keeps
// the designed size where its ink just fits, and takes the first smaller size
// whose ink fits where it does not.
#include "platform/win32/native.h"

#include "platform/win32/text.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using FontFitTest = TutorialTest;

TEST_F(FontFitTest, ALabelTakesTheFirstFontStepInWhichItsInkFits) {
    const std::string text = "and all those who supported me and tested the tutorial!";
    const auto ink = [&](int step) {
        return platform::win32::inkWidth(platform::win32::fontFor(platform::FontStyle::Window, 96, step),
                                         platform::win32::wide(text));
    };
    const auto firstFitting = [&](int room) {
        for (int step = 0; step < platform::win32::kFontSteps; ++step) {
            if (ink(step) <= room) return step;
        }
        return platform::win32::kFontSteps - 1;
    };
    struct Case {
        const char* name;
        int room;
    };
    const Case cases[] = {
        {"its ink just fits the designed size", ink(0)},
        {"a pixel short of the designed size", ink(0) - 1},
        {"narrower than any size", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TForm form("FitProbe", platform::Rect{0, 0, c.room, 40});
        platform::make<platform::TLabel>(form, "FitLabel", platform::Rect{0, 8, 10, 13}, text);
        EXPECT_EQ(platform::win32::fittingFontStep(form, 96), firstFitting(c.room));
    }
    EXPECT_GT(firstFitting(ink(0) - 1), 0) << "the smaller sizes draw the text narrower";
}

}  // namespace
}  // namespace korvanth::testing

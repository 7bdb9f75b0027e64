// What a window draws of a control's caption is its window's text: each
// control's window carries its caption, and a group box's frame, which draws
// it, carries it too, whenever the window was made and after the caption
// changed.
#include "platform/win32/native.h"

#include <iterator>
#include <string>

#include "platform/win32/text.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using WindowTextTest = TutorialTest;

std::wstring textOf(HWND hwnd) {
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, static_cast<int>(std::size(text)));
    return text;
}

void expectCaptionsShown(const platform::TForm& form) {
    int checked = 0;
    for (platform::TControl* control : form.allControls()) {
        const platform::NativeControl& native = control->native();
        if (native.hwnd == nullptr) continue;  // made when it first shows
        const std::wstring caption = platform::win32::wide(control->caption());
        switch (native.kind) {
            case platform::NativeKind::GroupBox:
                // With the blank that gives the last letter its room.
                EXPECT_EQ(textOf(native.frame), caption.empty() ? caption : caption + L" ") << control->name();
                [[fallthrough]];
            case platform::NativeKind::Button:
            case platform::NativeKind::Label:
            case platform::NativeKind::Sheet:
                EXPECT_EQ(textOf(native.hwnd), caption) << control->name();
                ++checked;
                break;
            default: break;
        }
    }
    EXPECT_GT(checked, 0) << "no control of " << form.name() << " has its window";
    EXPECT_EQ(textOf(platform::win32::hwndOf(form)), platform::win32::wide(form.caption()));
}

TEST_F(WindowTextTest, EveryWindowCarriesItsControlsCaption) {
    struct Row {
        const char* name;
        bool english;    // the language chosen first, which changes every caption
        bool secondary;  // the secondary window, made after the choice
    };
    const Row rows[] = {
        {"the main window at its first show", false, false},
        {"the main window after the language changed", true, false},
        {"the secondary window, made after the language changed", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fresh();
        f1().show();
        if (row.english) click(f1().Button12);
        if (row.secondary) f2().show();
        expectCaptionsShown(row.secondary ? static_cast<platform::TForm&>(f2()) : f1());
    }
}

}  // namespace
}  // namespace korvanth::testing

// A window moved to a monitor of another scale: where the system suggests,
// at that scale or the largest below it at which the whole window fits the
// work area, kept inside it, with every caption still whole.
#include "platform/win32/native.h"

#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using PlacementTest = TutorialTest;

RECT workAreaOf(HWND hwnd) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

TEST_F(PlacementTest, AScaleChangeKeepsTheWholeWindowInsideTheWorkArea) {
    struct Move {
        const char* name;
        UINT dpi;
        POINT suggested;  // the top left corner the system suggests
    };
    // The test display is 1400 x 1000: at 192 dpi the design is too high for it.
    const Move moves[] = {
        {"to 150 % where it stands", 144, {398, 236}},
        {"to 200 % near the bottom right corner", 192, {1300, 900}},
        {"back to 100 % beyond the top left corner", 96, {-300, -200}},
    };
    click(f1().Button12);  // English: the longer tab captions
    f1().show();
    HWND hwnd = platform::win32::hwndOf(f1());
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        RECT suggested{move.suggested.x, move.suggested.y, move.suggested.x + 800, move.suggested.y + 900};
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(move.dpi, move.dpi), reinterpret_cast<LPARAM>(&suggested));
        platform::probe::processEvents();

        RECT window, client;
        GetWindowRect(hwnd, &window);
        GetClientRect(hwnd, &client);
        const RECT work = workAreaOf(hwnd);
        EXPECT_GE(window.left, work.left);
        EXPECT_GE(window.top, work.top);
        EXPECT_LE(window.right, work.right);
        EXPECT_LE(window.bottom, work.bottom);
        // Where the window fits where it was suggested, it stays there.
        if (move.suggested.x >= work.left && move.suggested.y >= work.top &&
            move.suggested.x + (window.right - window.left) <= work.right &&
            move.suggested.y + (window.bottom - window.top) <= work.bottom) {
            EXPECT_EQ(window.left, move.suggested.x);
            EXPECT_EQ(window.top, move.suggested.y);
        }

        // The largest scale that fits: one step more would not.
        const UINT dpi = f1().native().dpi;
        EXPECT_LE(dpi, move.dpi);
        if (dpi < move.dpi) {
            const int frame = (window.bottom - window.top) - client.bottom;
            EXPECT_GT(MulDiv(608, static_cast<int>(dpi) + 1, 96) + frame, work.bottom - work.top);
        }
        // The design at that scale: geometry, text and the tab row together.
        const platform::probe::FormFrame shown = platform::probe::frameOf(f1());
        EXPECT_EQ(shown.clientWidth, 520);
        EXPECT_EQ(shown.clientHeight, 608);
        EXPECT_TRUE(f1().PageControl1->tabsFit());
        for (platform::TControl* c : f1().allControls()) EXPECT_TRUE(c->captionFits()) << c->name();
    }
}

TEST_F(PlacementTest, AWindowShownAgainComesBackInsideTheWorkArea) {
    struct Row {
        const char* name;
        bool pastBottomRight;  // else beyond the top left corner
    };
    const Row rows[] = {
        {"moved past the bottom right corner while hidden", true},
        {"moved beyond the top left corner while hidden", false},
    };
    f2().show();
    HWND hwnd = platform::win32::hwndOf(f2());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        f2().close();
        platform::probe::processEvents();
        const RECT work = workAreaOf(hwnd);
        const int x = row.pastBottomRight ? work.right - 40 : work.left - 300;
        const int y = row.pastBottomRight ? work.bottom - 30 : work.top - 200;
        SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        f2().show();
        platform::probe::processEvents();

        RECT window;
        GetWindowRect(hwnd, &window);
        EXPECT_GE(window.left, work.left);
        EXPECT_GE(window.top, work.top);
        EXPECT_LE(window.right, work.right);
        EXPECT_LE(window.bottom, work.bottom);
    }
}

}  // namespace
}  // namespace korvanth::testing

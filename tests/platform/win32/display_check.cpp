// Starts the tutorial's two windows as a reader meets them (a language chosen,
// the type selection shown, a secondary tutorial opened and continued) and
// checks what the screen shows of them at the prefix's DPI on this display:
// both windows inside the screen, every control inside its window, one row of
// tabs without scroll arrows, every caption whole in the font the system gave.
//   display_check de|en
// Prints a line per fault and ends with 1 where there is one; tests/windows/
// display_matrix.sh runs it for every scale and screen of its table.
#include "platform/win32/native.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "platform/probe.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

int faults = 0;

void fault(const std::string& what) {
    std::printf("  %s\n", what.c_str());
    ++faults;
}

std::string describe(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A control whose design overlaps its parent's edge (the page control is one
// pixel larger than the window) is held to the part its parent shows.
bool designedInside(const platform::TControl& control) {
    const platform::TWinControl* parent = control.parent();
    if (parent == nullptr || dynamic_cast<const platform::TTabSheet*>(parent) != nullptr) return true;
    const platform::Rect c = control.bounds(), p = parent->bounds();
    return c.left >= 0 && c.top >= 0 && c.left + c.width <= p.width && c.top + c.height <= p.height;
}

void checkForm(const platform::TForm& form, const std::string& state) {
    HWND hwnd = platform::win32::hwndOf(form);
    RECT window;
    GetWindowRect(hwnd, &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const std::string where = form.name() + " (" + state + ")";
    std::printf("%s: window %s, screen %s, laid out at %u dpi of %u\n", where.c_str(), describe(window).c_str(),
                describe(monitor.rcMonitor).c_str(), form.native().dpi, form.native().monitorDpi);
    if (!inside(window, monitor.rcWork)) fault(where + ": the window leaves the work area " + describe(monitor.rcWork));

    RECT client;
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (platform::TControl* control : form.allControls()) {
        if (!designedInside(*control)) continue;
        RECT r;
        GetWindowRect(platform::win32::hwndOf(*control), &r);
        if (!inside(r, client)) fault(where + ": " + control->name() + " at " + describe(r) + " leaves the window " + describe(client));
        if (!control->captionFits()) fault(where + ": " + control->name() + " \"" + control->caption() + "\" is cut");
        if (auto* pages = dynamic_cast<platform::TPageControl*>(control)) {
            HWND tabs = platform::win32::frameHwndOf(*pages);
            if (SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0) != 1) fault(where + ": the tabs take more than one row");
            if (FindWindowExW(tabs, nullptr, UPDOWN_CLASSW, nullptr) != nullptr) fault(where + ": the tabs scroll");
            if (!pages->tabsFit()) fault(where + ": the tabs do not fit");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool english = argc > 1 && std::strcmp(argv[1], "en") == 0;
    int qtArgc = argc > 0 ? 1 : 0;
    platform::TApplication application(qtArgc, argv);
    application.setMessageBoxPresenter([](platform::MessageBoxKind, const std::string&, const std::string& text) {
        fault("message box: " + text);
    });
    korvanth::startUp(application);
    korvanth::Form1->show();
    platform::probe::processEvents();
    (english ? korvanth::Form1->Button12 : korvanth::Form1->Button11)->click();
    korvanth::Form1->Button29->click();
    platform::probe::processEvents();
    checkForm(*korvanth::Form1, english ? "English" : "German");
    korvanth::Form1->Button21->click();
    platform::probe::processEvents();
    checkForm(*korvanth::Form2, "notice");
    korvanth::Form2->Button2->click();
    platform::probe::processEvents();
    checkForm(*korvanth::Form2, "tutorial");
    std::printf("%s\n", faults == 0 ? "all whole and inside" : "FAULTS");
    return faults == 0 ? 0 : 1;
}

// Starts the tutorial's two windows as a reader meets them (a language chosen,
// the type selection shown, the ground maps chosen, a secondary tutorial
// opened and continued) and
// checks what the screen shows of them at the prefix's DPI on this display:
// both windows inside the screen, every control inside its window, one row of
// tabs without scroll arrows, every caption whole in the font the system gave.
//   display_check de|en
// Prints a line per fault and ends with 1 where there is one; tests/windows/
// display_matrix.sh runs it for every scale and screen of its table.
#include "platform/win32/native.h"

#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "platform/probe.h"
#include "platform/win32/text.h"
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

// Whether a window above the label, or above one of its parents, hides part of
// it: the secondary window's tutorial panel lies over its notice.
bool covered(HWND label, HWND form) {
    RECT mine;
    GetWindowRect(label, &mine);
    for (HWND w = label; w != nullptr && w != form; w = GetParent(w)) {
        for (HWND above = GetWindow(w, GW_HWNDPREV); above != nullptr; above = GetWindow(above, GW_HWNDPREV)) {
            RECT theirs, both;
            GetWindowRect(above, &theirs);
            if (IsWindowVisible(above) && IntersectRect(&both, &mine, &theirs)) return true;
        }
    }
    return false;
}

// How far a label's text reaches on the screen against how far it reaches
// drawn whole: where the system draws text wider than the label was made, the
// last glyphs are lost.
void checkLabelsShowWhole(const platform::TForm& form, const std::string& where) {
    HWND formHwnd = platform::win32::hwndOf(form);
    RedrawWindow(formHwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    for (platform::TControl* control : form.allControls()) {
        if (dynamic_cast<platform::TLabel*>(control) == nullptr) continue;
        HWND hwnd = platform::win32::windowOf(*control);
        if (hwnd == nullptr || !IsWindowVisible(hwnd) || covered(hwnd, formHwnd)) continue;
        RECT client;
        GetClientRect(hwnd, &client);
        if (client.right <= 0 || client.bottom <= 0) continue;
        const BITMAPINFO info = platform::win32::pixelRows(client.right, client.bottom);
        void* bits = nullptr;
        HDC screen = GetDC(hwnd);
        HDC copy = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        const std::uint32_t background = pixels[static_cast<std::size_t>(client.right) - 1] & 0xFFFFFF;
        int shown = 0;
        for (int x = client.right - 1; x >= 0 && shown == 0; --x) {
            for (int y = 0; y < client.bottom; ++y) {
                if ((pixels[static_cast<std::size_t>(y) * client.right + x] & 0xFFFFFF) != background) {
                    shown = x + 1;
                    break;
                }
            }
        }
        SelectObject(copy, old);
        DeleteObject(bitmap);
        DeleteDC(copy);
        ReleaseDC(hwnd, screen);
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
        const int whole = platform::win32::inkWidth(font, platform::win32::wide(control->caption()));
        if (shown < whole - 1)
            fault(where + ": " + control->name() + " shows " + std::to_string(shown) + " of its text's " +
                  std::to_string(whole) + " pixels");
    }
}

// Where a letter with a mark draws the same pixels as its bare letter in the
// font a control shows, a reader sees another word ("Ubersetzung").
struct MarkedLetter {
    wchar_t letter, bare;
};
constexpr MarkedLetter kMarkedLetters[] = {{L'\u00c4', L'A'}, {L'\u00d6', L'O'}, {L'\u00dc', L'U'}, {L'\u00e4', L'a'},
                                           {L'\u00f6', L'o'}, {L'\u00fc', L'u'}, {L'\u00e9', L'e'}, {L'\u00e8', L'e'}};

bool drawnAlike(HFONT font, wchar_t a, wchar_t b) {
    constexpr int cell = 64;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    const BITMAPINFO info = platform::win32::pixelRows(2 * cell, cell);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, 2 * cell, cell};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 8, 8, &a, 1);
    TextOutW(dc, cell + 8, 8, &b, 1);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    bool alike = true;
    for (int y = 0; y < cell && alike; ++y) {
        for (int x = 0; x < cell && alike; ++x)
            alike = (pixels[y * 2 * cell + x] & 0xFFFFFF) == (pixels[y * 2 * cell + cell + x] & 0xFFFFFF);
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return alike;
}

// Where no size fits and shows the mark, the program must say so in its log.
void checkMarksShow(const platform::TControl& control, HFONT font, const std::string& where) {
    const std::wstring text = platform::win32::wide(control.caption());
    const std::string& told = platform::formOf(control)->native().fontNote;
    for (const MarkedLetter& m : kMarkedLetters) {
        if (text.find(m.letter) == std::wstring::npos || !drawnAlike(font, m.letter, m.bare)) continue;
        const std::string lost = "draws \"" + platform::win32::utf8(std::wstring(1, m.letter)) + "\" as \"" +
                                 platform::win32::utf8(std::wstring(1, m.bare)) + "\"";
        const std::string line = where + ": " + control.name() + " \"" + control.caption() + "\" " + lost;
        if (told.find(lost) != std::string::npos && told.find("no larger size fits") != std::string::npos)
            std::printf("  told: %s\n", line.c_str());
        else
            fault(line);
    }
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
        // A sheet's caption shows on its tab, in the page control's font.
        const platform::TControl& shows = dynamic_cast<platform::TTabSheet*>(control) != nullptr ? *control->parent() : *control;
        HWND drawn = shows.native().frame != nullptr ? platform::win32::frameHwndOf(shows) : platform::win32::hwndOf(shows);
        checkMarksShow(*control, reinterpret_cast<HFONT>(SendMessageW(drawn, WM_GETFONT, 0, 0)), where);
        if (auto* pages = dynamic_cast<platform::TPageControl*>(control)) {
            HWND tabs = platform::win32::frameHwndOf(*pages);
            if (SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0) != 1) fault(where + ": the tabs take more than one row");
            if (FindWindowExW(tabs, nullptr, UPDOWN_CLASSW, nullptr) != nullptr) fault(where + ": the tabs scroll");
            if (!pages->tabsFit()) fault(where + ": the tabs do not fit");
        }
    }
    // Every page's labels as they show when it is in front.
    platform::TPageControl* pages = nullptr;
    for (platform::TControl* control : form.allControls()) {
        if (auto* p = dynamic_cast<platform::TPageControl*>(control)) pages = p;
    }
    if (pages == nullptr) {
        checkLabelsShowWhole(form, where);
        return;
    }
    const int front = pages->activePageIndex();
    for (int page = 0; page < pages->pageCount(); ++page) {
        pages->setActivePageIndex(page);
        platform::probe::processEvents();
        checkLabelsShowWhole(form, where + ", page " + std::to_string(page));
    }
    pages->setActivePageIndex(front);
    platform::probe::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    const bool english = argc > 1 && std::strcmp(argv[1], "en") == 0;
    int qtArgc = argc > 0 ? 1 : 0;
    korvanth::Program program(qtArgc, argv);
    program.application().setMessageBoxPresenter(
        [](platform::MessageBoxKind, const std::string&, const std::string& text) { fault("message box: " + text); });
    program.openWindows();
    korvanth::Form1->show();
    platform::probe::processEvents();
    (english ? korvanth::Form1->Button12 : korvanth::Form1->Button11)->click();
    korvanth::Form1->Button29->click();
    platform::probe::processEvents();
    const std::string language = english ? "English" : "German";
    checkForm(*korvanth::Form1, language + ", type selection");
    // The ground maps switch every page on: enabled text is drawn otherwise.
    korvanth::Form1->Button19->click();
    platform::probe::processEvents();
    checkForm(*korvanth::Form1, language + ", ground maps");
    korvanth::Form1->PageControl1->setActivePageIndex(0);
    platform::probe::processEvents();
    korvanth::Form1->Button21->click();
    platform::probe::processEvents();
    checkForm(*korvanth::Form2, "notice");
    korvanth::Form2->Button2->click();
    platform::probe::processEvents();
    checkForm(*korvanth::Form2, "tutorial");
    std::printf("%s\n", faults == 0 ? "all whole and inside" : "FAULTS");
    return faults == 0 ? 0 : 1;
}

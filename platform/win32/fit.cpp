// Where a form opens and how large its text is: inside the work area of its
// monitor, at the largest scale up to the monitor's DPI at which the whole
// window fits, and in the largest font, down to two points below the design,
// in which every caption fits its control.
#include "platform/win32/native.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/win32/text.h"

namespace platform::win32 {

namespace {

// One device context for measuring text, kept for the program's life: a
// window's own costs more to get than the measuring does. A context of the
// display, as windows draw on: a memory context draws in black and white,
// where a font's advances may differ.
HDC measuringContext() {
    static HDC dc = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    return dc;
}

// A hidden tab control that lays out a row of captions as the page control's
// own would, so that a font can be tried before any tab shows in it.
HWND measuringTabs() {
    static HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_POPUP | TCS_FOCUSNEVER, 0, 0, 100, 100, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    return tabs;
}

int parentWidth(const TControl& control, UINT dpi, const RECT& sheet) {
    const TWinControl* parent = control.parent();
    if (parent == nullptr) return 0;
    if (dynamic_cast<const TTabSheet*>(parent) != nullptr) return sheet.right - sheet.left;
    return scaled(parent->bounds().width, dpi);
}

struct TabRow {
    bool fits;
    RECT sheet;  // where the page control's sheets show
};

TabRow layTabs(const TPageControl& pages, UINT dpi, HFONT font) {
    HWND tabs = measuringTabs();
    const Rect bounds = pages.bounds();
    SendMessageW(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(tabs, TCM_SETMINTABWIDTH, 0, scaled(kMinTabWidth, dpi));
    SetWindowPos(tabs, nullptr, 0, 0, scaled(bounds.width, dpi), scaled(bounds.height, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(tabs, TCM_DELETEALLITEMS, 0, 0);
    for (int i = 0; i < pages.pageCount(); ++i) {
        std::wstring text = wide(pages.page(i)->caption());
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    TabRow row{true, {}};
    GetClientRect(tabs, &row.sheet);
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&row.sheet));
    if (pages.pageCount() == 0) return row;
    // The page control may be wider than its parent shows: the tabs must end
    // inside what the parent shows, on one row, with no scroll arrows.
    RECT last{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(pages.pageCount() - 1), reinterpret_cast<LPARAM>(&last));
    const int room = parentWidth(pages, dpi, row.sheet) - scaled(bounds.left, dpi);
    row.fits = SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0) == 1 && last.right <= room;
    return row;
}

bool buttonFits(const TControl& button, UINT dpi, HFONT font, const std::wstring& text) {
    const Rect bounds = button.bounds();
    const int inside = scaled(bounds.width, dpi) - scaled(4, dpi);
    if (textExtent(font, text).cx <= inside) return true;
    if (bounds.height < 2 * kLineHeight + 4) return false;  // one line only
    HDC dc = measuringContext();
    HGDIOBJ old = SelectObject(dc, font);
    RECT room{0, 0, inside, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
    SelectObject(dc, old);
    return room.bottom <= scaled(bounds.height, dpi) - scaled(4, dpi) && room.right <= inside;
}

bool captionFitsAt(const TControl& control, UINT dpi, HFONT font, const RECT& sheet) {
    const std::wstring text = wide(control.caption());
    if (text.empty()) return true;
    switch (control.native().kind) {
        case NativeKind::Button: return buttonFits(control, dpi, font, text);
        case NativeKind::GroupBox:
            return textExtent(font, text).cx + scaled(16, dpi) <= scaled(control.bounds().width, dpi);
        case NativeKind::Label: {
            // The ink ends within a line's height past the advances: only a
            // caption that comes that close to the edge is drawn to see.
            const int room = parentWidth(control, dpi, sheet) - scaled(control.bounds().left, dpi);
            const SIZE advance = textExtent(font, text);
            return advance.cx + advance.cy <= room || inkWidth(font, text) <= room;
        }
        default: return true;
    }
}

bool fitsAt(const TForm& form, UINT dpi, int step) {
    RECT sheet{};
    for (TControl* control : form.allControls()) {
        if (auto* pages = dynamic_cast<TPageControl*>(control)) {
            const TabRow row = layTabs(*pages, dpi, fontFor(pages->native().font, dpi, step));
            if (!row.fits) return false;
            sheet = row.sheet;
        }
    }
    for (TControl* control : form.allControls()) {
        if (!captionFitsAt(*control, dpi, fontFor(control->native().font, dpi, step), sheet)) return false;
    }
    return true;
}

}  // namespace

SIZE textExtent(HFONT font, const std::wstring& text) {
    HDC dc = measuringContext();
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
    SelectObject(dc, old);
    return size;
}

// Where the ink of the text ends, drawn as the system draws it: a raster
// font's last advance ends in a blank column of spacing that need not be seen,
// and smoothed text may reach a pixel or two past its advances.
int inkWidth(HFONT font, const std::wstring& text) {
    const SIZE size = textExtent(font, text);
    if (size.cx <= 0 || size.cy <= 0) return 0;
    const int width = size.cx + size.cy;  // room for whatever reaches past the advances
    HDC dc = CreateCompatibleDC(measuringContext());
    const BITMAPINFO info = pixelRows(width, size.cy);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, width, size.cy};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    int right = 0;
    for (int x = width - 1; x >= 0 && right == 0; --x) {
        for (int y = 0; y < size.cy; ++y) {
            if ((pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                right = x + 1;
                break;
            }
        }
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return right;
}

int fittingFontStep(const TForm& form, UINT dpi) {
    for (int step = 0; step < kFontSteps; ++step) {
        if (fitsAt(form, dpi, step)) return step;
    }
    return kFontSteps - 1;
}

void tellFont(const TForm& form) {
    NativeControl& native = form.native();
    HFONT font = fontFor(FontStyle::Window, native.dpi, native.fontStep);
    const std::wstring face = faceOf(font);
    if (native.fontStep == 0 && face == kDesignedFace) return;
    const int tenths = fontTenths(FontStyle::Window, native.fontStep);
    char size[16];
    std::snprintf(size, sizeof size, tenths % 10 == 0 ? "%d" : "%d.5", tenths / 10);
    const std::string line = form.name() + ": window font \"" + utf8(face) + "\" " + size + " pt at " +
                             std::to_string(native.dpi) + " dpi";
    if (line == native.fontTold) return;
    native.fontTold = line;
    std::fprintf(stderr, "korvanth-mapping-tutorial: %s\n", line.c_str());
    std::fflush(stderr);
}

RECT workAreaAt(const RECT& window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

UINT fittingDpi(const Rect& client, UINT monitorDpi, UINT frameDpi, const RECT& work) {
    // Never below half the design: a work area that small holds no readable window.
    for (UINT dpi = monitorDpi; dpi > 48; --dpi) {
        const SIZE size = frameSize(scaled(client.width, dpi), scaled(client.height, dpi), frameDpi);
        if (size.cx <= work.right - work.left && size.cy <= work.bottom - work.top) return dpi;
    }
    return 48;
}

POINT keptInside(POINT at, SIZE size, const RECT& work) {
    at.x = std::max(std::min(at.x, work.right - size.cx), work.left);
    at.y = std::max(std::min(at.y, work.bottom - size.cy), work.top);
    return at;
}

}  // namespace platform::win32

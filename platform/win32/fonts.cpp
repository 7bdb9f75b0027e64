// The designed window font at the DPI of the window that shows it.
#include <map>
#include <utility>

#include "platform/win32/native.h"

namespace platform::win32 {

namespace {

// Character heights at 96 dpi: 8 point is 11 pixels, 10 point is 13.
int points(FontStyle style) {
    return style == FontStyle::Large || style == FontStyle::LargeUnderlined ? 10 : 8;
}

}  // namespace

HFONT fontFor(FontStyle style, UINT dpi) {
    static std::map<std::pair<int, UINT>, HFONT> fonts;
    const auto key = std::make_pair(static_cast<int>(style), dpi);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    const int height = -MulDiv(points(style), static_cast<int>(dpi), 72);
    HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, style == FontStyle::LargeUnderlined, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    fonts.emplace(key, font);
    return font;
}

UINT windowDpi(HWND hwnd) {
    // GetDpiForWindow exists from Windows 10 on; before, one DPI serves the whole screen.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && hwnd != nullptr) {
        if (const UINT dpi = getDpiForWindow(hwnd); dpi != 0) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace platform::win32

// The designed window font at the DPI of the window that shows it, and the
// smaller sizes a form steps down to where the system's stand-in is wider.
#include <iterator>
#include <map>
#include <tuple>

#include "platform/win32/native.h"

namespace platform::win32 {

namespace {

// Tenths of a point: 8 point is 11 pixels at 96 dpi, 10 point is 13.
int designTenths(FontStyle style) {
    return style == FontStyle::Large || style == FontStyle::LargeUnderlined ? 100 : 80;
}

// How far below the design each size lies, by half points, at most two points
// in all (kFitOrder gives the order they are tried in).
constexpr int kStepTenths[kFontSizes] = {0, 5, 10, 15, 20};
// The designed face first; where none of its sizes fits (a raster font has no
// sizes between its strikes), the scalable cut of the same design.
constexpr const wchar_t* kFaces[] = {kDesignedFace, L"Microsoft Sans Serif"};
static_assert(kFontSteps == kFontSizes * static_cast<int>(std::size(kFaces)));

int averageWidth(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    return metrics.tmAveCharWidth;
}

}  // namespace

int fontTenths(FontStyle style, int step) { return designTenths(style) - kStepTenths[step % kFontSizes]; }

HFONT fontFor(FontStyle style, UINT dpi, int step) {
    static std::map<std::tuple<int, UINT, int>, HFONT> fonts;
    const auto key = std::make_tuple(static_cast<int>(style), dpi, step);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    const int size = step % kFontSteps;
    const int height = -MulDiv(fontTenths(style, size), static_cast<int>(dpi), 720);
    // A narrowed cut asks for the average letter width the half point below
    // is drawn with; the smallest size has none below it.
    int width = 0;
    if (step >= kFontSteps && size % kFontSizes + 1 < kFontSizes) width = averageWidth(fontFor(style, dpi, size + 1));
    HFONT font = CreateFontW(height, width, 0, 0, FW_NORMAL, FALSE, style == FontStyle::LargeUnderlined, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, kFaces[size / kFontSizes]);
    fonts.emplace(key, font);
    return font;
}

std::wstring faceOf(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    DeleteDC(dc);
    return face;
}

UINT windowDpi(HWND hwnd) {
    // GetDpiForWindow exists from Windows 10 on; before, one DPI serves the whole screen.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && hwnd != nullptr) {
        if (const UINT dpi = getDpiForWindow(hwnd); dpi != 0) return dpi;
    }
    // The system's DPI without a device context, where the system tells it so.
    using GetDpiForSystemFn = UINT(WINAPI*)();
    static const auto getDpiForSystem = reinterpret_cast<GetDpiForSystemFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
    if (getDpiForSystem != nullptr && hwnd == nullptr) {
        if (const UINT dpi = getDpiForSystem(); dpi != 0) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace platform::win32

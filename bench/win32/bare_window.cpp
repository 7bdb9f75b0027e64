// The references for start-up on Windows: a bare window with the main window's
// client size, frame style and position, and one push button captioned "Weiter" in
// the designed font, so that it pays for the window system's fonts as every
// window with text does. Built as bare_tab_window (KORVANTH_BARE_TABS), it
// also holds the system's tab control with the nine tabs of the designed
// captions where the main window has its page control, so that it pays for the
// common controls as the tutorial does. It ends once its first frame is painted.
#include <windows.h>
#ifdef KORVANTH_BARE_TABS
#include <commctrl.h>
#endif

#include "bench/win32/first_frame.h"

namespace {

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int main() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"BareWindow";
    RegisterClassExW(&wc);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT frame{0, 0, 520, 608};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    HWND window = CreateWindowExW(exStyle, wc.lpszClassName, L"Bare window", style, 265, 157, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
#ifdef KORVANTH_BARE_TABS
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    // Beneath the button, and not painting over it.
    HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | TCS_FOCUSNEVER,
                                0, 0, 521, 609, window, nullptr, instance, nullptr);
    SendMessageW(tabs, TCM_SETMINTABWIDTH, 0, 10);
    const wchar_t* captions[] = {L"Einf\u00fchrung", L"Kartenparameter", L"Texturen", L"H\u00f6he", L"Begehbarkeit",
                                 L"Wasser", L"Natur", L"Objekte", L"Ende"};
    for (int i = 0; i < 9; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(captions[i]);
        SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
#endif
    HWND button = CreateWindowExW(0, L"BUTTON", L"Weiter", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 396,
                                  561, 113, 33, window, nullptr, instance, nullptr);
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
#ifdef KORVANTH_BARE_TABS
    SendMessageW(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
#endif

    korvanth::bench::watchFirstPaintOf(window);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

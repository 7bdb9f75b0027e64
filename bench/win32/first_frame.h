#pragma once
// The end of a start-up benchmark's child on Windows: once the watched window's
// first WM_PAINT has returned, the paints it set off in its child windows run
// too, what GDI holds back is flushed, and the message loop is told to quit. The
// tutorial's start-up and the bare window end the same way.
#include <windows.h>

namespace korvanth::bench {

inline WNDPROC watchedProc = nullptr;
inline bool framePainted = false;

inline void finishFrame() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&message);
    GdiFlush();
    PostQuitMessage(0);
}

inline LRESULT CALLBACK watchFirstPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcW(watchedProc, hwnd, message, wParam, lParam);
    if (message == WM_PAINT && !framePainted) {
        framePainted = true;
        finishFrame();
    }
    return result;
}

// Watches a window made by someone else (the tutorial's main window).
inline void watchFirstPaintOf(HWND hwnd) {
    watchedProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&watchFirstPaint)));
}

}  // namespace korvanth::bench

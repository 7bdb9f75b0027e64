// The helps beside another program on Windows: two items of the main window's
// system menu, the windows kept on top as topmost windows, and the step keys as
// hot keys of the system.
#include "platform/window_options.h"

#include "platform/backend.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

namespace platform {

namespace win32 {

namespace {

// Commands of the system menu keep the low four bits clear: the system uses them.
constexpr UINT kAlwaysOnTopCommand = 0x0100;
constexpr UINT kStepKeysCommand = 0x0110;

bool formsOnTop = false;
HWND hotKeyWindow = nullptr;
HWND lastActive = nullptr;

UINT commandOf(WindowOption option) {
    return option == WindowOption::AlwaysOnTop ? kAlwaysOnTopCommand : kStepKeysCommand;
}

bool isTopmost(HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void putOnTop(HWND hwnd, bool onTop) {
    constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(hwnd, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
    if (!onTop || isTopmost(hwnd)) return;
    // Wine slips a window in just below the popups it owns that lie above it
    // (its tooltip), where it stays an ordinary window unless a topmost one
    // follows. Owned by no one for the moment, they stay out of the way.
    std::vector<HWND> owned;
    for (HWND above = GetWindow(hwnd, GW_HWNDPREV); above != nullptr; above = GetWindow(above, GW_HWNDPREV))
        if (GetWindow(above, GW_OWNER) == hwnd) owned.push_back(above);
    for (HWND popup : owned) SetWindowLongPtrW(popup, GWLP_HWNDPARENT, 0);
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
    for (HWND popup : owned) SetWindowLongPtrW(popup, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hwnd));
}

void showItems(HWND hwnd, const std::vector<WindowMenuItem>& items) {
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (menu == nullptr) return;
    for (const WindowMenuItem& item : items) {
        const UINT command = commandOf(item.option);
        std::wstring caption = wide(item.caption);
        if (GetMenuState(menu, command, MF_BYCOMMAND) == static_cast<UINT>(-1)) {
            if (item.option == items.front().option) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(menu, MF_STRING, command, caption.c_str());
        }
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_STATE;
        info.dwTypeData = caption.data();
        info.fState = (item.checked ? MFS_CHECKED : MFS_UNCHECKED) | (item.enabled ? MFS_ENABLED : MFS_DISABLED);
        SetMenuItemInfoW(menu, command, FALSE, &info);
    }
}

BOOL CALLBACK putFormOnTop(HWND hwnd, LPARAM) {
    if (dynamic_cast<TForm*>(controlOf(hwnd)) != nullptr) putOnTop(hwnd, formsOnTop);
    return TRUE;
}

}  // namespace

void formWindowMade(const TForm& form, HWND hwnd) {
    if (TWindowOptions* options = TWindowOptions::of(form)) showItems(hwnd, options->menuItems());
}

void formShown(HWND hwnd) {
    // A hidden window need not take a new place in the stack (Wine leaves some
    // as they were), so a form takes it again whenever it shows.
    const bool topmost = (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    if (topmost != formsOnTop) putOnTop(hwnd, formsOnTop);
}

bool windowMenuCommand(TForm& form, WPARAM command) {
    TWindowOptions* options = TWindowOptions::of(form);
    if (options == nullptr) return false;
    for (WindowOption option : {WindowOption::AlwaysOnTop, WindowOption::StepKeys}) {
        if ((command & 0xFFF0) == commandOf(option)) {
            options->toggle(option);
            return true;
        }
    }
    return false;
}

void hotKeyPressed(WPARAM id) {
    if (id != kStepForwardHotKey && id != kStepBackwardHotKey) return;
    if (TWindowOptions* options = TWindowOptions::current()) options->stepKey(id == kStepForwardHotKey);
}

void formActivated(HWND hwnd) { lastActive = hwnd; }

}  // namespace win32

namespace backend {

void keepFormsOnTop(bool onTop) {
    win32::formsOnTop = onTop;
    EnumThreadWindows(GetCurrentThreadId(), win32::putFormOnTop, 0);
}

bool stepKeysSupported() { return true; }

StepKeysGrab grabStepKeys(TForm& form) {
    HWND hwnd = win32::hwndOf(form);
    // One press, one step: a key held down does not repeat.
    const UINT modifiers = MOD_CONTROL | MOD_ALT | MOD_NOREPEAT;
    if (!RegisterHotKey(hwnd, win32::kStepForwardHotKey, modifiers, VK_NEXT)) return StepKeysGrab::Taken;
    if (!RegisterHotKey(hwnd, win32::kStepBackwardHotKey, modifiers, VK_PRIOR)) {
        UnregisterHotKey(hwnd, win32::kStepForwardHotKey);
        return StepKeysGrab::Taken;
    }
    win32::hotKeyWindow = hwnd;
    return StepKeysGrab::Grabbed;
}

void releaseStepKeys() {
    if (win32::hotKeyWindow == nullptr) return;
    UnregisterHotKey(win32::hotKeyWindow, win32::kStepForwardHotKey);
    UnregisterHotKey(win32::hotKeyWindow, win32::kStepBackwardHotKey);
    win32::hotKeyWindow = nullptr;
}

void showWindowMenu(TForm& form, const std::vector<WindowMenuItem>& items) {
    // A form without its window yet gets the items when it is made.
    if (HWND hwnd = win32::windowOf(form)) win32::showItems(hwnd, items);
}

TForm* lastActiveForm() {
    if (win32::lastActive == nullptr || !IsWindow(win32::lastActive)) return nullptr;
    return dynamic_cast<TForm*>(win32::controlOf(win32::lastActive));
}

}  // namespace backend

}  // namespace platform

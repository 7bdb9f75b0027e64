// The application object on Windows: the message loop with the keyboard of the
// designed tab order, and the system's message boxes.
#include "platform/backend.h"
#include "platform/win32/native.h"

#include <commctrl.h>

#include <vector>

#include "platform/win32/text.h"

namespace platform {

using win32::controlOf;
using win32::hwndOf;

namespace win32 {

namespace {

// The Alt key's release after a step key: the window would otherwise take it
// for a press of Alt alone and open its system menu.
bool swallowAltRelease = false;

bool isDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The control a key went to: its window's, or that of the nearest parent that is one.
TControl* controlForKey(HWND hwnd) {
    for (HWND h = hwnd; h != nullptr; h = GetParent(h)) {
        if (TControl* control = controlOf(h)) return control;
    }
    return nullptr;
}

// Moves the focus to the next (or previous) control of the designed tab order
// that can take input now.
void moveFocus(TForm& form, bool forward) {
    const std::vector<TControl*>& chain = form.native().focusChain;
    if (chain.empty()) return;
    const int count = static_cast<int>(chain.size());
    TControl* focused = controlForKey(GetFocus());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (chain[static_cast<std::size_t>(i)] == focused) at = i;
    }
    if (at < 0) at = forward ? count - 1 : 0;
    for (int step = 1; step <= count; ++step) {
        const int i = ((at + (forward ? step : -step)) % count + count) % count;
        TControl* candidate = chain[static_cast<std::size_t>(i)];
        if (showingInForm(*candidate) && enabledInForm(*candidate)) {
            SetFocus(focusWindowOf(*candidate));
            // The focus shows from now on, as after any key in a dialog.
            SendMessageW(hwndOf(form), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            return;
        }
    }
}

}  // namespace

bool preTranslate(MSG& message) {
    const UINT kind = message.message;
    if (kind == WM_SYSKEYUP && message.wParam == VK_MENU && swallowAltRelease) {
        swallowAltRelease = false;
        return true;
    }
    if (kind != WM_KEYDOWN && kind != WM_SYSKEYDOWN) return false;
    TControl* target = controlForKey(message.hwnd);
    TForm* form = target != nullptr ? formOf(*target) : nullptr;
    if (form == nullptr) return false;
    const bool alt = isDown(VK_MENU), shift = isDown(VK_SHIFT), control = isDown(VK_CONTROL);
    const bool repeat = (message.lParam & (1L << 30)) != 0;
    const bool plain = !alt && !shift && !control;
    const bool focusOnMemo = target->native().kind == NativeKind::Memo;
    switch (message.wParam) {
        case VK_TAB:
            if (alt || control) return false;
            moveFocus(*form, !shift);
            return true;
        case VK_RETURN:
            // Enter presses the focused button, as Space does.
            if (auto* button = dynamic_cast<TButton*>(target); button != nullptr && plain) {
                if (!repeat) button->click();
                return true;
            }
            return false;
        case VK_RIGHT:
        case VK_LEFT:
            if (!alt || shift || control) return false;
            if (!repeat) {
                const bool forward = message.wParam == VK_RIGHT;
                invokeGuarded([form, forward] { forward ? form->stepForward() : form->stepBackward(); });
            }
            swallowAltRelease = true;
            return true;
        case VK_NEXT:
        case VK_PRIOR:
            // A text box keeps Page Up and Page Down for its own text.
            if (!plain || focusOnMemo) return false;
            if (!repeat) {
                const bool forward = message.wParam == VK_NEXT;
                invokeGuarded([form, forward] { forward ? form->stepForward() : form->stepBackward(); });
            }
            return true;
        default: return false;
    }
}

void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (preTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

namespace {

struct DisabledForms {
    HWND except;
    std::vector<HWND> windows;
};

BOOL CALLBACK disableForm(HWND hwnd, LPARAM data) {
    auto* disabled = reinterpret_cast<DisabledForms*>(data);
    if (hwnd != disabled->except && dynamic_cast<TForm*>(controlOf(hwnd)) != nullptr && IsWindowEnabled(hwnd)) {
        EnableWindow(hwnd, FALSE);
        disabled->windows.push_back(hwnd);
    }
    return TRUE;
}

}  // namespace

void showMessageBox(MessageBoxKind kind, const std::string& caption, const std::string& text) {
    // The box belongs to the window the user works in; every other window of the
    // program is disabled while it is open, as its owner is by the system.
    HWND owner = GetActiveWindow();
    if (dynamic_cast<TForm*>(controlOf(owner)) == nullptr) owner = nullptr;
    if (owner == nullptr && Application != nullptr && Application->mainForm() != nullptr &&
        Application->mainForm()->isShowing())
        owner = hwndOf(*Application->mainForm());
    DisabledForms disabled{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), disableForm, reinterpret_cast<LPARAM>(&disabled));
    const UINT icon = kind == MessageBoxKind::Error ? MB_ICONSTOP : 0;
    MessageBoxW(owner, wide(text).c_str(), wide(caption).c_str(), MB_OK | icon | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL));
    for (HWND hwnd : disabled.windows) EnableWindow(hwnd, TRUE);
    if (owner != nullptr) SetActiveWindow(owner);
}

}  // namespace win32

void backend::showMessageBox(MessageBoxKind kind, const std::string& caption, const std::string& text) {
    win32::showMessageBox(kind, caption, text);
}

void backend::captionsSettled() { win32::fitChangedCaptions(); }

TApplication::TApplication(int&, char**) : native_(std::make_unique<NativeApplication>()) {
    // Where the executable carries no manifest (a test program), the process
    // still scales by each monitor's DPI.
    using SetAwarenessFn = BOOL(WINAPI*)(HANDLE);
    if (const auto setAwareness = reinterpret_cast<SetAwarenessFn>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
        setAwareness(reinterpret_cast<HANDLE>(-4));  // per monitor, version 2
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    Application = this;
}

TApplication::~TApplication() {
    DestroyForms();
    win32::endLiveRegions();
    if (Application == this) Application = nullptr;
}

// Each form is fitted to its monitor's work area as its window is made.
void TApplication::fitScaleToScreen(int, int) {}

void TApplication::Initialize() {}

// The program's name, version and icon are resources of the executable on Windows.
void TApplication::setIdentity(std::string_view, std::string_view, std::string_view) {}
void TApplication::setIcon(std::string_view) {}

int TApplication::Run() {
    if (mainForm_ == nullptr) return 0;
    mainForm_->show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (win32::preTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace platform

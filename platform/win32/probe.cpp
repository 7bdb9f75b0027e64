// What tests and benchmarks may ask of the window system, answered from the
// system's own windows: their pixels, styles, texts, focus and keys.
#include "platform/probe.h"

#include <windows.h>
#include <commctrl.h>


#include <cstring>

#include "platform/win32/native.h"
#include "platform/win32/text.h"
#include "platform/window_options.h"

namespace platform::probe {

using win32::controlOf;
using win32::hwndOf;
using win32::utf8;

namespace {

// The buffer takes one character more than the reported length for the terminating null. The
// resize then cuts it to what was actually copied: for "Weiter", room for 7, copied 6, so a string
// of 6.
std::string windowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return utf8(text);
}

// Climbs from an inner window to the nearest one that stands for a control, so a system control's
// own child windows still lead to the right owner. Null in gives null out.
TControl* controlForWindow(HWND hwnd) {
    for (HWND h = hwnd; h != nullptr; h = GetParent(h)) {
        if (TControl* control = controlOf(h)) return control;
    }
    return nullptr;
}

// The window's client size in logical pixels at 96 dpi.
SIZE logicalClientSize(HWND hwnd, UINT dpi) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The reverse of win32::scaled, rounded to the nearest pixel: at 144 dpi a client width of 300
    // device pixels gives 300 * 96 / 144 = 200.
    return SIZE{MulDiv(client.right, 96, static_cast<int>(dpi)), MulDiv(client.bottom, 96, static_cast<int>(dpi))};
}

}  // namespace

// The same pump the backend uses, so keys posted by press pass through preTranslate and its tab
// order like typed ones.
void processEvents() { win32::pumpMessages(); }

// Asks for the window first, which makes it if need be, then lets queued messages run and pending
// painting finish, and only then copies the pixels. Copying earlier would catch a half-painted
// surface.
Bitmap grab(const TControl& control) {
    HWND hwnd = hwndOf(control);
    processEvents();
    // Without RDW_INVALIDATE this paints only what is already marked as out of date. A change that
    // forgot to invalidate its window therefore stays visible as old pixels in the grab.
    if (TForm* form = formOf(control))
        RedrawWindow(hwndOf(*form), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // What the window shows now, as its form's surface holds it: a control on a
    // page behind another shows that page's pixels, and is not painted for it.
    RECT client;
    GetClientRect(hwnd, &client);
    const UINT dpi = win32::dpiOf(control);
    const SIZE size = logicalClientSize(hwnd, dpi);
    Bitmap bitmap;
    bitmap.width = size.cx;
    bitmap.height = size.cy;
    bitmap.stride = bitmap.width;
    bitmap.pixels = std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // An empty client area ends here, with its sizes set, because a bitmap section of zero width
    // or height cannot be created.
    if (bitmap.width == 0 || bitmap.height == 0) return bitmap;

    // pixelRows describes the top row first and the stride equals the width, so pixel (x, y) lies
    // at y * width + x in both buffers.
    const BITMAPINFO info = win32::pixelRows(bitmap.width, bitmap.height);
    void* bits = nullptr;
    HDC source = GetDC(hwnd);
    HDC target = CreateCompatibleDC(source);
    HBITMAP section = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(target, section);
    if (dpi == 96) {
        BitBlt(target, 0, 0, bitmap.width, bitmap.height, source, 0, 0, SRCCOPY);
    } else {
        // Brings device pixels back to logical size. HALFTONE averages the source pixels, where
        // the default mode would drop rows and columns.
        SetStretchBltMode(target, HALFTONE);
        StretchBlt(target, 0, 0, bitmap.width, bitmap.height, source, 0, 0, client.right, client.bottom, SRCCOPY);
    }
    // GDI may still hold the copy in its batch. The section's memory is read directly below, so
    // the batch has to be carried out first.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // GDI leaves the top byte without a meaning, so each pixel is made opaque: 0x00C0C0C0 becomes
    // 0xFFC0C0C0.
    for (std::size_t i = 0; i < static_cast<std::size_t>(bitmap.width) * bitmap.height; ++i)
        bitmap.pixels[i] = pixels[i] | 0xFF000000u;
    // The section must be out of the device context before it can be deleted, hence the old object
    // goes back in first.
    SelectObject(target, old);
    DeleteObject(section);
    DeleteDC(target);
    ReleaseDC(hwnd, source);
    return bitmap;
}

bool isShowing(const TControl& control) { return win32::showingInForm(control); }

// As the system has it: a control on a disabled page is disabled itself.
bool isEnabled(const TControl& control) { return IsWindowEnabled(hwndOf(control)) != FALSE; }

// The window property holds an atom, not a pointer to text; the name itself comes from the
// process's atom table. A window without the property yields atom 0 and so an empty name.
std::string nativeName(const TControl& control) {
    wchar_t name[256] = {};
    const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(hwndOf(control), L"KorvanthName")));
    if (atom == 0 || GetAtomNameW(atom, name, 256) == 0) return {};
    return utf8(name);
}

std::string toolTip(const TControl& control) {
    const TForm* form = formOf(control);
    if (form == nullptr) return {};
    hwndOf(control);  // a control without its window has not given its hint to the tooltip yet
    if (form->native().toolTip == nullptr) return {};
    wchar_t text[512] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tooltip finds a tool by the pair of hwnd and uId: here the form's window and the
    // control's window handle. Both must match what the tool was registered with.
    tool.hwnd = hwndOf(*form);
    tool.uId = reinterpret_cast<UINT_PTR>(hwndOf(control));
    tool.lpszText = text;
    SendMessageW(form->native().toolTip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
    return utf8(text);
}

// The system's accessibility proxies name a button, a label, a group box, a
// window and a picture box by their window text.
std::string accessibleName(const TControl& control) { return windowText(hwndOf(control)); }

// Read from the control's own state, so this does not make a window.
std::string accessibleDescription(const TControl& control) { return control.native().description; }

bool isAccessibleGraphic(const TControl& control) { return control.native().kind == NativeKind::Picture; }

// Turns the edit control's line ends back into single line feeds: "a\r\nb" becomes "a\nb". A
// carriage return with no line feed after it is kept.
std::string shownText(const TMemo& memo) {
    std::string text = windowText(hwndOf(memo));
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

bool isAccessibleReadOnly(const TMemo& memo) { return (GetWindowLongPtrW(hwndOf(memo), GWL_STYLE) & ES_READONLY) != 0; }

int textUpdates(const TMemo& memo) { return memo.native().textUpdates; }

// A COLORREF has red in its lowest byte, the result has blue there: 0x00102030 becomes 0x00302010.
// The top byte stays zero.
std::uint32_t placeholderFill(const TImage&) {
    const COLORREF colour = win32::placeholderFill();
    return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) | GetBValue(colour);
}

std::vector<std::string> tabNames(const TPageControl& pages) {
    std::vector<std::string> names;
    // The tabs belong to the system's tab control, which is a window apart from the page control's
    // own.
    HWND tabs = win32::frameHwndOf(pages);
    const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        names.push_back(utf8(text));
    }
    return names;
}

int noticeCount(const TForm& form) { return form.native().notices; }

// The notice's window is made when first needed, so a form that has announced nothing gives an
// empty string.
std::string lastNotice(const TForm& form) {
    HWND notice = form.native().notice;
    return notice == nullptr ? std::string() : windowText(notice);
}

void clickTab(TPageControl& pages, int index) {
    HWND tabs = win32::frameHwndOf(pages);
    RECT tab{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
    // Button messages carry client coordinates, and the tab's rectangle is in them already: a tab
    // from 60 to 100 is clicked at 80.
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    PostMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(tabs, WM_LBUTTONUP, 0, at);
    processEvents();
}

// Pending messages run first, as they may still change the activation. GetActiveWindow knows only
// this thread's windows, so the result is null while another program is in front.
TForm* activeForm() {
    processEvents();
    return dynamic_cast<TForm*>(controlOf(GetActiveWindow()));
}

FormFrame frameOf(const TForm& form) {
    HWND hwnd = hwndOf(form);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    const SIZE client = logicalClientSize(hwnd, win32::dpiOf(form));
    FormFrame frame;
    frame.clientWidth = client.cx;
    frame.clientHeight = client.cy;
    frame.fixedSize = (style & WS_THICKFRAME) == 0;
    frame.closeButton = (style & WS_SYSMENU) != 0;
    frame.minimizeButton = (style & WS_MINIMIZEBOX) != 0;
    frame.maximizeButton = (style & WS_MAXIMIZEBOX) != 0;
    frame.title = windowText(hwnd);
    // An icon may belong to the window class or be set on the window itself; either counts.
    frame.hasIcon = GetClassLongPtrW(hwnd, GCLP_HICON) != 0 || SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0) != 0;
    return frame;
}

// Shows the form before activating it. The system may refuse the foreground to a program, so the
// result is read back after the events have run.
bool activate(TForm& form) {
    form.show();
    HWND hwnd = hwndOf(form);
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    processEvents();
    return GetActiveWindow() == hwnd;
}

// True only if the focus is still there after the queued events, since a handler may have moved it
// on.
bool focus(TControl& control) {
    HWND hwnd = win32::focusWindowOf(control);
    SetFocus(hwnd);
    processEvents();
    return GetFocus() == hwnd;
}

void focusForm(TForm& form) {
    SetFocus(hwndOf(form));
    processEvents();
}

TControl* focusedControl() { return controlForWindow(GetFocus()); }

std::vector<TControl*> focusChain(const TForm& form) { return form.native().focusChain; }

void press(Key key, unsigned modifiers) {
    HWND target = GetFocus();
    // With no focused window the key goes to the active one; with neither, nothing is pressed.
    if (target == nullptr) target = GetActiveWindow();
    if (target == nullptr) return;
    UINT vk = 0;
    bool extended = false;
    bool shift = (modifiers & Shift) != 0;
    switch (key) {
        case Key::Tab: vk = VK_TAB; break;
        case Key::Backtab: vk = VK_TAB; shift = true; break;
        case Key::Space: vk = VK_SPACE; break;
        case Key::Return: vk = VK_RETURN; break;
        case Key::Enter: vk = VK_RETURN; extended = true; break;  // the keypad's Enter
        // The separate arrow and page keys carry the extended flag and their keypad twins do not;
        // for Enter above it is the other way round.
        case Key::Left: vk = VK_LEFT; extended = (modifiers & Keypad) == 0; break;
        case Key::Right: vk = VK_RIGHT; extended = (modifiers & Keypad) == 0; break;
        case Key::PageUp: vk = VK_PRIOR; extended = (modifiers & Keypad) == 0; break;
        case Key::PageDown: vk = VK_NEXT; extended = (modifiers & Keypad) == 0; break;
    }
    const bool alt = (modifiers & Alt) != 0;
    const bool control = (modifiers & Control) != 0;
    // The modifiers held, as the keyboard's state tells the program while the key arrives.
    BYTE saved[256], state[256];
    GetKeyboardState(saved);
    std::memcpy(state, saved, sizeof state);
    // The high bit, 0x80, marks a key as down in the state table that GetKeyState reads.
    const auto hold = [&state](int vkey, bool down) { state[vkey] = down ? 0x80 : 0; };
    hold(VK_SHIFT, shift);
    hold(VK_LSHIFT, shift);
    hold(VK_CONTROL, control);
    hold(VK_LCONTROL, control);
    hold(VK_MENU, alt);
    hold(VK_LMENU, alt);
    SetKeyboardState(state);
    const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    // Bit 0 is a repeat count of one, bits 16 to 23 the scan code, bit 24 the extended key, bit 29
    // Alt held. Scan code 0x0F without flags gives 0x000F0001.
    LPARAM lParam = 1 | (static_cast<LPARAM>(scan) << 16) | (extended ? (1L << 24) : 0) | (alt ? (1L << 29) : 0);
    // Windows sends a key as a system key when Alt is held alone; with Ctrl as well it arrives as
    // an ordinary one.
    const bool system = alt && !control;
    PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, lParam);
    processEvents();
    // Bits 30 and 31 say that the key was down before and is now being released.
    lParam |= (1L << 30) | (1L << 31);
    // The key press may have moved the focus, and a real release goes to the window focused by
    // then.
    PostMessageW(GetFocus() != nullptr ? GetFocus() : target, system ? WM_SYSKEYUP : WM_KEYUP, vk, lParam);
    processEvents();
    // Restored only after both messages were handled, because handlers look up the modifiers while
    // they run.
    SetKeyboardState(saved);
}

void turnWheelOverTabs(TPageControl& pages, int notches) {
    HWND tabs = win32::frameHwndOf(pages);
    RECT first{};
    SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    POINT at{(first.left + first.right) / 2, (first.top + first.bottom) / 2};
    // Wheel messages carry screen coordinates, unlike button messages.
    ClientToScreen(tabs, &at);
    // Positive notches turn the wheel towards the user: 2 notches give a delta of -240.
    SendMessageW(tabs, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<short>(-WHEEL_DELTA * notches)), MAKELPARAM(at.x, at.y));
    processEvents();
}

namespace {

// The form's own items of its system menu: the system's commands lie at 0xF000 and above.
std::vector<UINT> ownMenuCommands(HMENU menu) {
    std::vector<UINT> commands;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT id = GetMenuItemID(menu, i);
        // Separators have the id 0 and submenus report -1; both are left out. Menu order is kept,
        // so an index into windowMenu's result names the same item in chooseWindowMenuItem.
        if (id != 0 && id != static_cast<UINT>(-1) && id < 0xF000) commands.push_back(id);
    }
    return commands;
}

}  // namespace

std::vector<MenuItem> windowMenu(TForm& form) {
    std::vector<MenuItem> items;
    // FALSE fetches the window's own copy of the menu; TRUE would reset it to the system's default
    // and lose the added items.
    HMENU menu = GetSystemMenu(hwndOf(form), FALSE);
    for (UINT command : ownMenuCommands(menu)) {
        wchar_t caption[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_STATE;
        info.dwTypeData = caption;
        info.cch = static_cast<UINT>(std::size(caption));
        GetMenuItemInfoW(menu, command, FALSE, &info);
        items.push_back({utf8(caption), (info.fState & MFS_CHECKED) != 0, (info.fState & MFS_DISABLED) == 0, ""});
    }
    return items;
}

void chooseWindowMenuItem(TForm& form, int index) {
    HWND hwnd = hwndOf(form);
    const std::vector<UINT> commands = ownMenuCommands(GetSystemMenu(hwnd, FALSE));
    if (index < 0 || index >= static_cast<int>(commands.size())) return;
    // What the system menu sends for a chosen item that is enabled.
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if ((GetMenuState(menu, commands[static_cast<std::size_t>(index)], MF_BYCOMMAND) & MF_DISABLED) != 0) return;
    // Sent, so the command has run on return; the pump then delivers whatever it posted.
    SendMessageW(hwnd, WM_SYSCOMMAND, commands[static_cast<std::size_t>(index)], 0);
    win32::pumpMessages();
}

bool staysOnTop(const TForm& form) { return (GetWindowLongPtrW(hwndOf(form), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void pressStepKeyEverywhere(bool forward) {
    // The system posts WM_HOTKEY to the window that holds the key, whichever program has the focus.
    if (TWindowOptions* options = TWindowOptions::current()) {
        // Laid out as the system does it: the hot key's id in wParam, the modifiers in the low
        // word of lParam and the key in the high word.
        PostMessageW(hwndOf(options->mainForm()), WM_HOTKEY, forward ? win32::kStepForwardHotKey : win32::kStepBackwardHotKey, MAKELPARAM(MOD_CONTROL | MOD_ALT, forward ? VK_NEXT : VK_PRIOR));
    }
    win32::pumpMessages();
}

}  // namespace platform::probe

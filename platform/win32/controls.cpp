// The controls on the system's own windows. Forms and the containers that hold
// controls (tab sheets, group boxes, panels) are windows of one class of ours,
// so that the notifications of the system controls inside them reach the
// tutorial; a group box draws itself with the system's group box, laid beneath
// its children. A page control is the system's tab control, holding its sheets.
#include "platform/win32/native.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "platform/backend.h"
#include "platform/screen_reader.h"
#include "platform/win32/text.h"

namespace platform {

using win32::controlOf;
using win32::dpiOf;
using win32::fontFor;
using win32::hwndOf;
using win32::scaled;
using win32::wide;

namespace {
constexpr wchar_t kNameProperty[] = L"KorvanthName";
}  // namespace

namespace win32 {

namespace {

constexpr wchar_t kContainerClass[] = L"KorvanthContainer";
constexpr wchar_t kFormClass[] = L"KorvanthForm";

LRESULT CALLBACK containerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void registerClasses() {
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = containerProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kContainerClass;
        RegisterClassExW(&wc);
        // The program's icon, when its resources carry one (id 1). The title
        // bar's small one is read from them too, at its own size: left to the
        // system, it is made by copying the large one, at a cost paid at start-up.
        wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
        wc.hIconSm = static_cast<HICON>(LoadImageW(wc.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        wc.lpszClassName = kFormClass;
        RegisterClassExW(&wc);
        return true;
    }();
    (void)registered;
}

constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// The first child of a window: it has no siblings to be placed among. It is
// made with its text, which saves setting it again.
HWND createFirstChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent, const RECT& r,
                      const wchar_t* text = L"") {
    return CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_CLIPSIBLINGS | style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The system's buttons, labels and group box frames have no frame, caption or
// scroll bars either: their windows skip painting the non-client area too, and
// go on to the system's procedure of their class for everything else.
LRESULT CALLBACK withoutFrame(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCPAINT) return 0;
    const auto system = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC));
    return CallWindowProcW(system, hwnd, message, wParam, lParam);
}

HWND paintingNoFrame(HWND hwnd) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&withoutFrame));
    return hwnd;
}

// `above`: the window the new one goes beneath (HWND_TOP: above all others).
// A new child lies beneath its siblings; the only one needs no place among them.
HWND createChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent, const RECT& r, HWND above,
                 const wchar_t* text, bool alone) {
    HWND hwnd = createFirstChild(windowClass, style, exStyle, parent, r, text);
    if (!alone) SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return hwnd;
}

// Later controls lie above earlier ones, as in the design (the secondary
// window's tutorial panel covers its notice), whatever order their windows are
// made in: a new window goes beneath that of the first later sibling that has one.
HWND windowAbove(const TControl& control) {
    const std::vector<TControl*>& siblings = control.parent()->controls();
    auto later = std::find(siblings.begin(), siblings.end(), &control);
    if (later != siblings.end()) ++later;
    for (; later != siblings.end(); ++later) {
        if (HWND hwnd = windowOf(**later)) return hwnd;
    }
    return HWND_TOP;
}

// A group box's frame is a window of its own inside the container's; a page
// control's tab control is the page control's window.
bool hasOwnFrame(const NativeControl& native) { return native.frame != nullptr && native.frame != native.hwnd; }


bool isFront(const TTabSheet& sheet) {
    return static_cast<const TPageControl*>(sheet.parent())->native().currentPage == sheet.pageIndex();
}

RECT deviceRect(Rect bounds, UINT dpi) {
    return RECT{scaled(bounds.left, dpi), scaled(bounds.top, dpi), scaled(bounds.left + bounds.width, dpi),
                scaled(bounds.top + bounds.height, dpi)};
}

void setFont(HWND hwnd, HFONT font) { SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

// What the system's group box is given to draw: Wine's clips its caption
// where the advances end, which smoothed text may reach past; a trailing
// blank gives the last glyph its room.
std::wstring groupBoxText(const std::wstring& caption) { return caption.empty() ? caption : caption + L" "; }

HFONT windowFont(HWND hwnd) { return reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)); }

SIZE windowTextExtent(HWND hwnd, const std::wstring& text) { return textExtent(windowFont(hwnd), text); }

std::wstring windowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Where a page control shows its sheets: the tab control's display area.
RECT sheetArea(const TPageControl& pages) {
    RECT area;
    GetClientRect(pages.native().frame, &area);
    SendMessageW(pages.native().frame, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}

void realizeChildren(const TWinControl& container);

bool holdsFocus(HWND hwnd) {
    HWND focus = GetFocus();
    return hwnd != nullptr && focus != nullptr && (focus == hwnd || IsChild(hwnd, focus));
}

// A window a handler takes out of use while it holds the focus keeps it, shown
// and enabled, until the handler's end has moved the focus on (focusSettled):
// the focus goes straight to where the user goes on, without a stop on the
// form or the tabs that a screen reader would name.
enum class Held { Hidden, Disabled, Sheets };
std::vector<std::pair<TControl*, Held>>& heldBack() {
    static std::vector<std::pair<TControl*, Held>> held;
    return held;
}

// Holds back taking `window` (the control's own, or one of its parts) out of use.
bool holdBack(TControl& control, Held what, HWND window) {
    if (!insideEventHandler() || control.native().kind == NativeKind::Form || !holdsFocus(window)) return false;
    auto& held = heldBack();
    const std::pair<TControl*, Held> entry{&control, what};
    if (std::find(held.begin(), held.end(), entry) == held.end()) held.push_back(entry);
    return true;
}

bool focusHeldBack() {
    const auto& held = heldBack();
    return std::any_of(held.begin(), held.end(),
                       [](const auto& entry) { return holdsFocus(entry.first->native().hwnd); });
}

void showSheets(TPageControl& pages, int current) {
    for (int i = 0; i < pages.pageCount(); ++i) {
        HWND sheet = windowOf(*pages.page(i));
        if (i == current || sheet == nullptr) continue;
        if (holdsFocus(sheet)) {
            if (holdBack(pages, Held::Sheets, sheet)) continue;
            SetFocus(pages.native().frame);
        }
        ShowWindow(sheet, SW_HIDE);
    }
    if (current >= 0 && current < pages.pageCount()) {
        TTabSheet& front = *pages.page(current);
        HWND sheet = hwndOf(front);
        realizeChildren(front);
        ShowWindow(sheet, SW_SHOWNA);
    }
}

// The focus leaves a control that is hidden or disabled, for the next control
// that can take it, as it would leave a control that went away.
void moveFocusOff(const TControl& control) {
    HWND focus = GetFocus();
    HWND hwnd = windowOf(control);
    if (hwnd == nullptr || focus == nullptr || (focus != hwnd && !IsChild(hwnd, focus))) return;
    if (TForm* form = formOf(control)) {
        if (&control != form) SetFocus(hwndOf(*form));
    }
}

void closeForm(TForm& form) {
    ShowWindow(hwndOf(form), SW_HIDE);
    form.closed();
    if (form.isMainForm()) PostQuitMessage(0);
}

void relayout(TForm& form, UINT dpi);

void activateForm(TForm& form, bool active) {
    NativeControl& native = form.native();
    if (!active) {
        HWND focus = GetFocus();
        // A control held back for a moment is not one to give the focus back to.
        if (focus != nullptr && IsChild(native.hwnd, focus) && !focusHeldBack()) native.lastFocus = focus;
        return;
    }
    if (native.lastFocus != nullptr && IsWindow(native.lastFocus) && IsWindowVisible(native.lastFocus) &&
        IsWindowEnabled(native.lastFocus)) {
        SetFocus(native.lastFocus);
        return;
    }
    // As a dialog does: the first control of the tab order that takes input.
    for (TControl* control : native.focusChain) {
        if (showingInForm(*control) && enabledInForm(*control)) {
            SetFocus(focusWindowOf(*control));
            return;
        }
    }
    SetFocus(native.hwnd);
}

void paintPanel(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT rect;
    GetClientRect(hwnd, &rect);
    // The raised one-pixel bevel: light at the top and left, shadow at the bottom and right.
    DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
    EndPaint(hwnd, &paint);
}

LRESULT CALLBACK containerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TControl* self = controlOf(hwnd);
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
                if (auto* button = dynamic_cast<TButton*>(controlOf(reinterpret_cast<HWND>(lParam)))) {
                    invokeGuarded([button] {
                        if (button->OnClick) button->OnClick(button);
                    });
                    return 0;
                }
            }
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == TCN_SELCHANGE) {
                if (auto* pages = dynamic_cast<TPageControl*>(controlOf(header->hwndFrom))) {
                    pages->native().currentPage = static_cast<int>(SendMessageW(header->hwndFrom, TCM_GETCURSEL, 0, 0));
                    showSheets(*pages, pages->native().currentPage);
                    // The tab control tells only of the user's choices, never of the program's.
                    if (!insideEventHandler()) screen_reader::pageChosenByUser(*pages, GetFocus() == header->hwndFrom);
                }
                return 0;
            }
            break;
        }
        case WM_CTLCOLORSTATIC: {
            // Labels on the face colour; a read-only text box keeps the window
            // colour. On a disabled page both are greyed.
            auto* dc = reinterpret_cast<HDC>(wParam);
            const TControl* child = controlOf(reinterpret_cast<HWND>(lParam));
            const bool memo = child != nullptr && child->native().kind == NativeKind::Memo;
            const bool enabled = IsWindowEnabled(reinterpret_cast<HWND>(lParam)) != FALSE;
            const int background = memo && enabled ? COLOR_WINDOW : COLOR_BTNFACE;
            SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            SetBkColor(dc, GetSysColor(background));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
        }
        case WM_PAINT:
            if (self != nullptr && self->native().kind == NativeKind::Panel) {
                paintPanel(hwnd);
                return 0;
            }
            break;
        case WM_NCPAINT:
            // A sheet, group box or panel has no frame, caption or scroll bars,
            // so nothing outside its client area to paint: a device context of
            // the whole window, got only to draw nothing, costs about as much as
            // painting a label.
            if (self != nullptr && self->native().kind != NativeKind::Form) return 0;
            break;
        case WM_CLOSE:
            if (auto* form = dynamic_cast<TForm*>(self)) {
                closeForm(*form);
                return 0;
            }
            break;
        case WM_SYSCOMMAND:
            if (auto* form = dynamic_cast<TForm*>(self); form != nullptr && windowMenuCommand(*form, wParam)) return 0;
            break;
        case WM_HOTKEY:
            hotKeyPressed(wParam);
            return 0;
        case WM_ACTIVATE:
            if (auto* form = dynamic_cast<TForm*>(self)) {
                if (LOWORD(wParam) != WA_INACTIVE) formActivated(hwnd);
                activateForm(*form, LOWORD(wParam) != WA_INACTIVE);
                return 0;
            }
            break;
        case WM_DPICHANGED:
            if (auto* form = dynamic_cast<TForm*>(self)) {
                // Where the system suggests, at the new monitor's scale or the
                // largest below it that fits there, kept inside its work area.
                // The frame is the one the system gives the window now.
                const auto* suggested = reinterpret_cast<const RECT*>(lParam);
                NativeControl& native = form->native();
                native.monitorDpi = HIWORD(wParam);
                const UINT frameDpi = windowDpi(hwnd);
                const RECT work = workAreaAt(*suggested);
                const UINT dpi = fittingDpi(form->bounds(), native.monitorDpi, frameDpi, work);
                native.fontStep = fittingFontStep(*form, dpi);
                relayout(*form, dpi);
                tellFont(*form);
                const SIZE size = frameSize(scaled(form->bounds().width, dpi), scaled(form->bounds().height, dpi), frameDpi);
                const POINT at = keptInside(POINT{suggested->left, suggested->top}, size, work);
                SetWindowPos(hwnd, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
                return 0;
            }
            break;
        default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void placeSheet(const TTabSheet& sheet, const TPageControl& pages) {
    const RECT area = sheetArea(pages);
    SetWindowPos(windowOf(sheet), nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Lines of a text box break at blanks only: the system's own rule also breaks
// after a backslash, which splits a quoted folder path that would fit whole on
// the next line.
bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

int CALLBACK breakAtBlanks(LPWSTR text, int at, int length, int code) {
    switch (code) {
        case WB_ISDELIMITER: return at >= 0 && at < length && isBlank(text[at]) ? TRUE : FALSE;
        case WB_LEFT:
            // The start of the word before `at`.
            while (at > 0 && isBlank(text[at - 1])) --at;
            while (at > 0 && !isBlank(text[at - 1])) --at;
            return at;
        case WB_RIGHT:
            // The start of the word after `at`.
            while (at < length && !isBlank(text[at])) ++at;
            while (at < length && isBlank(text[at])) ++at;
            return at;
        default: return 0;
    }
}

// Labels size themselves to their text: its advances, or as far as its ink
// reaches where that is further (smoothed text may reach past its advances),
// as far as their parent shows them.
SIZE labelSize(HFONT font, const std::wstring& text, int left, HWND parent) {
    SIZE size = textExtent(font, text);
    RECT room;
    GetClientRect(parent, &room);
    const LONG ink = inkWidth(font, text);
    if (ink > size.cx) size.cx = std::max(size.cx, std::min(ink, static_cast<LONG>(room.right - left)));
    return size;
}

void fitLabel(const TControl& label) {
    HWND hwnd = windowOf(label);
    RECT at;
    GetWindowRect(hwnd, &at);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&at), 2);
    const SIZE size = labelSize(windowFont(hwnd), windowText(hwnd), at.left, GetParent(hwnd));
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Places every control of the form again for a new DPI, in its font for it.
void relayout(TForm& form, UINT dpi) {
    form.native().dpi = dpi;
    for (TControl* control : form.allControls()) {
        NativeControl& native = control->native();
        if (native.hwnd == nullptr) continue;  // made later, at the DPI of then
        const RECT r = deviceRect(control->bounds(), dpi);
        setFont(native.hwnd, fontOf(*control));
        if (native.kind != NativeKind::Sheet)
            SetWindowPos(native.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        if (hasOwnFrame(native)) {
            setFont(native.frame, fontOf(*control));
            SetWindowPos(native.frame, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (auto* label = dynamic_cast<TLabel*>(control)) fitLabel(*label);
    }
    for (TControl* control : form.allControls()) {
        auto* sheet = dynamic_cast<TTabSheet*>(control);
        if (sheet != nullptr && windowOf(*sheet) != nullptr) placeSheet(*sheet, *static_cast<TPageControl*>(sheet->parent()));
    }
}

}  // namespace

TControl* controlOf(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    return reinterpret_cast<TControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

UINT dpiOf(const TControl& control) {
    const TForm* form = formOf(control);
    return form != nullptr ? form->native().dpi : 96;
}

HFONT fontOf(const TControl& control) {
    const TForm* form = formOf(control);
    const int own = control.native().ownFontStep;
    return fontFor(control.native().font, dpiOf(control), own >= 0 ? own : form != nullptr ? form->native().fontStep : 0);
}

SIZE frameSize(int width, int height, UINT dpi) {
    RECT rect{0, 0, width, height};
    using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjustForDpi != nullptr)
        adjustForDpi(&rect, kFormStyle, FALSE, kFormExStyle, dpi);
    else
        AdjustWindowRectEx(&rect, kFormStyle, FALSE, kFormExStyle);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// From the controls' own state, which their windows follow: a control need have
// no window yet.
bool showingInForm(const TControl& control) {
    for (const TControl* c = &control; c != nullptr && dynamic_cast<const TForm*>(c) == nullptr; c = c->parent()) {
        const auto* sheet = dynamic_cast<const TTabSheet*>(c);
        if (sheet != nullptr ? !isFront(*sheet) : !c->visible()) return false;
    }
    return true;
}

bool enabledInForm(const TControl& control) {
    for (const TControl* c = &control; c != nullptr && dynamic_cast<const TForm*>(c) == nullptr; c = c->parent()) {
        if (!c->enabled()) return false;
    }
    return true;
}

std::unique_ptr<NativeControl> newNative(NativeKind kind) {
    auto native = std::make_unique<NativeControl>();
    native->kind = kind;
    return native;
}

namespace {

void addTool(const TControl& control);

// The window of a control whose parent has its window already.
void createWindow(const TControl& control) {
    registerClasses();
    NativeControl& native = control.native();
    const Rect bounds = control.bounds();
    if (native.kind == NativeKind::Form) {
        // The designed position is in pixels at 96 dpi, as on the screen the
        // window opens on; the size follows the window's own DPI. It is made
        // where and as large as it fits the work area at the system's DPI, and
        // placed again only where the window's own differs.
        const UINT systemDpi = windowDpi(nullptr);
        const POINT designed{scaled(bounds.left, systemDpi), scaled(bounds.top, systemDpi)};
        const auto place = [&](UINT monitorDpi, POINT at) {
            SIZE size = frameSize(scaled(bounds.width, monitorDpi), scaled(bounds.height, monitorDpi), monitorDpi);
            const RECT work = workAreaAt(RECT{at.x, at.y, at.x + size.cx, at.y + size.cy});
            native.dpi = fittingDpi(bounds, monitorDpi, monitorDpi, work);
            size = frameSize(scaled(bounds.width, native.dpi), scaled(bounds.height, native.dpi), monitorDpi);
            return std::make_pair(keptInside(at, size, work), size);
        };
        auto [at, size] = place(systemDpi, designed);
        native.hwnd = CreateWindowExW(kFormExStyle, kFormClass, wide(control.caption()).c_str(), kFormStyle, at.x, at.y,
                                      size.cx, size.cy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        native.monitorDpi = windowDpi(native.hwnd);
        if (native.monitorDpi != systemDpi) {
            std::tie(at, size) = place(native.monitorDpi, designed);
            SetWindowPos(native.hwnd, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // The captions are measured before any control has its window, so that
        // each is made in the font it keeps.
        native.fontStep = fittingFontStep(static_cast<const TForm&>(control), native.dpi);
        native.fitted = true;
        tellFont(static_cast<const TForm&>(control));
        formWindowMade(static_cast<const TForm&>(control), native.hwnd);
        return;
    }
    HWND parentHwnd = windowOf(*control.parent());
    const UINT dpi = dpiOf(control);
    HFONT font = fontOf(control);
    RECT r = deviceRect(bounds, dpi);
    // Made where and as large as they end up: a sheet fills its page control's
    // display area, a label is as large as its text.
    if (native.kind == NativeKind::Sheet) r = sheetArea(*static_cast<const TPageControl*>(control.parent()));
    if (native.kind == NativeKind::Label) {
        const SIZE text = labelSize(font, wide(control.caption()), r.left, parentHwnd);
        r.right = r.left + text.cx;
        r.bottom = r.top + text.cy;
    }
    const RECT inside{0, 0, r.right - r.left, r.bottom - r.top};
    const HWND above = windowAbove(control);
    // No window in the parent yet (no sibling's, no frame, none of the system's):
    // the new one is its only child.
    const bool alone = GetWindow(parentHwnd, GW_CHILD) == nullptr;
    const auto* sheet = dynamic_cast<const TTabSheet*>(&control);
    const DWORD shown = (sheet != nullptr ? isFront(*sheet) : control.visible()) ? WS_VISIBLE : 0;
    const std::wstring caption = wide(control.caption());
    const wchar_t* text = caption.c_str();
    const auto createChild = [&](const wchar_t* windowClass, DWORD style, DWORD exStyle) {
        return win32::createChild(windowClass, style, exStyle, parentHwnd, r, above, text, alone);
    };
    switch (native.kind) {
        case NativeKind::PageControl:
            // The system's tab control itself, holding the sheets, which its
            // drawing leaves out. A click on a tab leaves the keyboard focus
            // where it was, as on Windows by default (the tab control of some
            // systems takes it).
            native.hwnd = createChild(WC_TABCONTROLW, WS_CLIPCHILDREN | shown | WS_TABSTOP | TCS_FOCUSNEVER,
                                      WS_EX_CONTROLPARENT);
            native.frame = native.hwnd;
            SendMessageW(native.frame, TCM_SETMINTABWIDTH, 0, scaled(kMinTabWidth, dpi));
            break;
        case NativeKind::Sheet:
            native.hwnd = createChild(kContainerClass, WS_CLIPCHILDREN | shown, WS_EX_CONTROLPARENT);
            break;
        case NativeKind::GroupBox:
            // Not clipping its children: the system's group box draws only its
            // frame and caption, the container's background fills the rest.
            native.hwnd = createChild(kContainerClass, shown, WS_EX_CONTROLPARENT);
            // Made first, so beneath the controls it holds.
            native.frame = paintingNoFrame(createFirstChild(L"BUTTON", WS_VISIBLE | BS_GROUPBOX, 0, native.hwnd, inside,
                                                            groupBoxText(caption).c_str()));
            break;
        case NativeKind::Panel:
            native.hwnd = createChild(kContainerClass, WS_CLIPCHILDREN | shown, WS_EX_CONTROLPARENT);
            break;
        case NativeKind::Button: {
            // A caption wraps onto a second line where the button is high enough
            // for two; a lower one keeps it on one line.
            const bool twoLines = bounds.height >= 2 * kLineHeight + 4;
            native.hwnd = paintingNoFrame(
                createChild(L"BUTTON", shown | WS_TABSTOP | BS_PUSHBUTTON | (twoLines ? BS_MULTILINE : 0), 0));
            break;
        }
        case NativeKind::Label:
            native.hwnd = paintingNoFrame(createChild(L"STATIC", shown | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0));
            break;
        case NativeKind::Memo:
            // Read-only, wrapping at the box's width, no scroll bars.
            native.hwnd = createChild(L"EDIT", shown | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                      WS_EX_CLIENTEDGE);
            SendMessageW(native.hwnd, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(breakAtBlanks));
            break;
        case NativeKind::Picture: {
            const std::wstring description = wide(static_cast<const TImage&>(control).description());
            text = description.c_str();
            native.hwnd = createChild(pictureClass(), shown, 0);
            break;
        }
        case NativeKind::Form: break;
    }
    // Not painted yet: the font needs no repaint.
    SendMessageW(native.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (hasOwnFrame(native)) SendMessageW(native.frame, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

// What the control was given before it had a window, given to the window.
void applyState(const TControl& control) {
    NativeControl& native = control.native();
    HWND hwnd = native.hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    if (hasOwnFrame(native)) SetWindowLongPtrW(native.frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    // The design name, where tools that inspect windows find it.
    const ATOM atom = AddAtomW(wide(control.name()).c_str());
    SetPropW(hwnd, kNameProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(atom)));
    switch (native.kind) {
        case NativeKind::Memo:
            // After its rule for breaking lines, which lays the text out again.
            if (!native.text.empty()) SetWindowTextW(hwnd, native.text.c_str());
            break;
        case NativeKind::PageControl: {
            const auto& pages = static_cast<const TPageControl&>(control);
            for (int i = 0; i < pages.pageCount(); ++i) {
                std::wstring text = wide(pages.page(i)->caption());
                TCITEMW item{};
                item.mask = TCIF_TEXT;
                item.pszText = text.data();
                SendMessageW(native.frame, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            }
            if (native.currentPage > 0) SendMessageW(native.frame, TCM_SETCURSEL, static_cast<WPARAM>(native.currentPage), 0);
            break;
        }
        default: break;
    }
    // Disabled with a parent, as the page it stands on, so that it looks it.
    if (!enabledInForm(control)) {
        EnableWindow(hwnd, FALSE);
        if (native.kind == NativeKind::GroupBox) EnableWindow(native.frame, FALSE);
    }
    if (!native.hint.empty()) addTool(control);
}

HWND ensureWindow(const TControl& control) {
    NativeControl& native = control.native();
    if (native.hwnd == nullptr) {
        if (control.parent() != nullptr) ensureWindow(*control.parent());
        createWindow(control);
        applyState(control);
    }
    return native.hwnd;
}

// Gives a window to every control of the container that shows, and to theirs:
// what a user can see has its windows, the rest gets them when it first shows.
void realizeChildren(const TWinControl& container) {
    for (const TControl* child : container.controls()) {
        const auto* sheet = dynamic_cast<const TTabSheet*>(child);
        if (sheet != nullptr ? !isFront(*sheet) : !child->visible()) continue;
        ensureWindow(*child);
        if (const auto* inner = dynamic_cast<const TWinControl*>(child)) realizeChildren(*inner);
    }
}

// The control's hint as a tool of its form's tooltip; the form makes its
// tooltip when the first hint needs it.
void addTool(const TControl& control) {
    TForm* form = formOf(control);
    if (form == nullptr) return;
    NativeControl& formNative = form->native();
    if (formNative.toolTip == nullptr) {
        formNative.toolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, formNative.hwnd,
                                             nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    std::wstring text = wide(control.native().hint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = formNative.hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(control.native().hwnd);
    tool.lpszText = text.data();
    SendMessageW(formNative.toolTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!text.empty()) SendMessageW(formNative.toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Forms whose captions changed inside the running event handler.
std::vector<TForm*>& formsToFit() {
    static std::vector<TForm*> forms;
    return forms;
}

void refit(TForm& form) {
    NativeControl& native = form.native();
    const std::string note = native.fontNote;
    const auto ownSteps = [&form] {
        std::vector<int> steps;
        for (TControl* control : form.allControls()) steps.push_back(control->native().ownFontStep);
        return steps;
    };
    const std::vector<int> before = ownSteps();
    const int step = fittingFontStep(form, native.dpi);
    if (step == native.fontStep && ownSteps() == before) {
        if (native.fontNote != note) tellFont(form);  // the same size, other letters it loses or keeps
        return;
    }
    native.fontStep = step;
    relayout(form, native.dpi);
    tellFont(form);
}

}  // namespace

// Every window below the control takes input only where it and all its parents
// are enabled: a child of a disabled page is disabled itself, and drawn so.
void applyEnabled(const TControl& control) {
    const NativeControl& native = control.native();
    if (native.hwnd == nullptr) return;
    const BOOL enabled = enabledInForm(control) ? TRUE : FALSE;
    EnableWindow(native.hwnd, enabled);
    if (native.kind == NativeKind::GroupBox) EnableWindow(native.frame, enabled);
    if (const auto* container = dynamic_cast<const TWinControl*>(&control)) {
        for (const TControl* child : container->controls()) applyEnabled(*child);
    }
}

void keepInsideWorkArea(HWND hwnd) {
    RECT window;
    GetWindowRect(hwnd, &window);
    const SIZE size{window.right - window.left, window.bottom - window.top};
    const POINT at = keptInside(POINT{window.left, window.top}, size, workAreaAt(window));
    if (at.x != window.left || at.y != window.top)
        SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void captionChanged(const TControl& control) {
    if (control.native().kind == NativeKind::Form) return;  // the title bar's caption is the system's to fit
    TForm* form = formOf(control);
    if (form == nullptr || !form->native().fitted) return;
    if (!insideEventHandler()) {
        refit(*form);
        return;
    }
    // A handler changes many captions in turn; only the last of them are seen.
    std::vector<TForm*>& forms = formsToFit();
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
}

void fitChangedCaptions() {
    std::vector<TForm*> forms;
    forms.swap(formsToFit());
    for (TForm* form : forms) refit(*form);
}

void forgetFit(const TForm& form) {
    std::vector<TForm*>& forms = formsToFit();
    forms.erase(std::remove(forms.begin(), forms.end(), &form), forms.end());
}

HWND hwndOf(const TControl& control) { return ensureWindow(control); }

HWND frameHwndOf(const TControl& control) {
    ensureWindow(control);
    return control.native().frame;
}

HWND focusWindowOf(const TControl& control) {
    // A page control takes the focus on its row of tabs.
    return control.native().kind == NativeKind::PageControl ? frameHwndOf(control) : hwndOf(control);
}

}  // namespace win32

// ---------------------------------------------------------------- TControl

TControl::TControl(TWinControl* parent, std::string name, Rect bounds, std::unique_ptr<NativeControl> native)
    : native_(std::move(native)), parent_(parent), name_(std::move(name)), bounds_(bounds) {
    native_->owner = this;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        if (TForm* form = formOf(*parent_)) form->registerControl(this);
        // Into a window that shows already, the control comes with its window (a
        // sheet, once its page control has counted it).
        HWND parentHwnd = win32::windowOf(*parent_);
        if (native_->kind != NativeKind::Sheet && parentHwnd != nullptr && IsWindowVisible(parentHwnd)) win32::hwndOf(*this);
    }
}

TControl::~TControl() {
    auto& held = win32::heldBack();
    held.erase(std::remove_if(held.begin(), held.end(), [this](const auto& entry) { return entry.first == this; }),
               held.end());
    if (native_->hwnd == nullptr) return;
    // The windows go with their form; none of them may reach this control again.
    SetWindowLongPtrW(native_->hwnd, GWLP_USERDATA, 0);
    if (win32::hasOwnFrame(*native_)) SetWindowLongPtrW(native_->frame, GWLP_USERDATA, 0);
    if (const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(RemovePropW(native_->hwnd, kNameProperty))))
        DeleteAtom(atom);
}

void TControl::setVisible(bool visible) {
    visible_ = visible;
    if (native_->kind == NativeKind::Sheet) return;  // its page control shows one sheet at a time
    const bool form = native_->kind == NativeKind::Form;
    if (!visible) {
        if (native_->hwnd == nullptr || win32::holdBack(*this, win32::Held::Hidden, native_->hwnd)) return;
        win32::moveFocusOff(*this);
        ShowWindow(native_->hwnd, SW_HIDE);
        return;
    }
    // A control that shows gets its window, and so do its controls that show; one
    // inside a window that has none yet waits for that window.
    if (!form && native_->hwnd == nullptr && win32::windowOf(*parent_) == nullptr) return;
    HWND hwnd = win32::hwndOf(*this);
    if (auto* container = dynamic_cast<TWinControl*>(this)) win32::realizeChildren(*container);
    // A form that shows already stays where it is in the stack of windows.
    if (form && IsWindowVisible(hwnd)) return;
    // A form's window is made inside its work area: it may have left it once shown.
    if (form && native_->shownOnce) win32::keepInsideWorkArea(hwnd);
    ShowWindow(hwnd, form ? SW_SHOW : SW_SHOWNA);
    if (form) native_->shownOnce = true;
    if (form) win32::formShown(hwnd);
}

void TControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (native_->hwnd == nullptr) return;
    if (!enabled) {
        if (win32::holdBack(*this, win32::Held::Disabled, native_->hwnd)) return;
        win32::moveFocusOff(*this);
    }
    win32::applyEnabled(*this);
}

bool TControl::captionFits() const {
    HWND hwnd = win32::hwndOf(*this);
    if (native_->kind == NativeKind::GroupBox) {
        RECT rect;
        GetClientRect(hwnd, &rect);
        return win32::windowTextExtent(native_->frame, wide(caption_)).cx + scaled(16, dpiOf(*this)) <= rect.right;
    }
    if (native_->kind == NativeKind::Label && parent_ != nullptr) {
        RECT rect, room;
        GetWindowRect(hwnd, &rect);
        MapWindowPoints(nullptr, hwndOf(*parent_), reinterpret_cast<POINT*>(&rect), 2);
        GetClientRect(hwndOf(*parent_), &room);
        return rect.left + win32::inkWidth(win32::windowFont(hwnd), wide(caption_)) <= room.right;
    }
    return true;
}

void TControl::applyCaption() {
    if (native_->hwnd != nullptr) SetWindowTextW(native_->hwnd, wide(caption_).c_str());
    win32::captionChanged(*this);
}

void TControl::setHint(std::string_view hint) {
    if (formOf(*this) == nullptr) return;
    const bool hadHint = !native_->hint.empty();
    native_->hint = std::string(hint);
    if (native_->hwnd != nullptr && (hadHint || !native_->hint.empty())) win32::addTool(*this);
}

void TControl::setFont(FontStyle style) {
    native_->font = style;
    if (native_->hwnd == nullptr) return;
    win32::setFont(native_->hwnd, win32::fontOf(*this));
    applyCaption();  // a label sizes itself to its text in the new font
}

// ---------------------------------------------------------------- TForm

TForm::TForm(std::string name, Rect bounds)
    : TWinControl(nullptr, std::move(name), bounds, win32::newNative(NativeKind::Form)) {
    rememberVisible(false);
}

TForm::~TForm() {
    win32::forgetFit(*this);
    owned_.clear();
    HWND hwnd = native_->hwnd;
    if (hwnd == nullptr) return;
    if (native_->toolTip != nullptr) DestroyWindow(native_->toolTip);
    win32::dropLiveRegion(native_->notice);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
}

void TForm::applyCaption() { TWinControl::applyCaption(); }

bool TForm::isShowing() const { return native_->hwnd != nullptr && IsWindowVisible(native_->hwnd) != FALSE; }

void TForm::close() { SendMessageW(win32::hwndOf(*this), WM_CLOSE, 0, 0); }

namespace backend {

bool isShowingInForm(const TControl& control) { return win32::showingInForm(control); }

TControl* focusedControl(const TForm& form) {
    TControl* focused = controlOf(GetFocus());
    if (focused == nullptr || formOf(*focused) != &form || focused == &form) return nullptr;
    return focused;
}

bool takesFocus(const TControl& control) {
    const NativeKind kind = control.native().kind;
    return kind == NativeKind::Button || kind == NativeKind::Memo || kind == NativeKind::PageControl;
}

void linkFocusChain(const std::vector<TControl*>& chain) {
    if (chain.empty()) return;
    if (TForm* form = formOf(*chain.front())) form->native().focusChain = chain;
}

TForm* activeForm() { return dynamic_cast<TForm*>(controlOf(GetActiveWindow())); }

void activate(TForm& form) {
    HWND hwnd = hwndOf(form);
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
}

void focus(TControl& control) { SetFocus(win32::focusWindowOf(control)); }

void focusSettled() {
    // The held windows take the states the handler left them in, now that the
    // focus has moved on; where nothing took it, it leaves them as it always did.
    std::vector<std::pair<TControl*, win32::Held>> held;
    held.swap(win32::heldBack());
    for (const auto& [control, what] : held) {
        switch (what) {
            case win32::Held::Hidden:
                if (control->visible()) break;
                win32::moveFocusOff(*control);
                ShowWindow(control->native().hwnd, SW_HIDE);
                break;
            case win32::Held::Disabled:
                if (!win32::enabledInForm(*control)) win32::moveFocusOff(*control);
                win32::applyEnabled(*control);
                break;
            case win32::Held::Sheets: {
                auto& pages = static_cast<TPageControl&>(*control);
                win32::showSheets(pages, pages.native().currentPage);
                break;
            }
        }
    }
}

void announce(TForm& form, const std::string& text) {
    NativeControl& native = form.native();
    if (native.notice == nullptr) native.notice = win32::makeLiveRegion(win32::hwndOf(form));
    if (native.notice == nullptr) return;
    ++native.notices;
    win32::announceInLiveRegion(native.notice, wide(text));
}

}  // namespace backend

// ---------------------------------------------------------------- TButton

TButton::TButton(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TControl(parent, std::move(name), bounds, win32::newNative(NativeKind::Button)) {
    setCaption(caption);
}

void TButton::applyCaption() { TControl::applyCaption(); }

bool TButton::captionFits() const {
    // On one line inside the button's border, or wrapped within its height where
    // it is high enough for two lines, as the system draws it.
    HWND hwnd = win32::hwndOf(*this);
    RECT client;
    GetClientRect(hwnd, &client);
    const UINT dpi = dpiOf(*this);
    const int inside = client.right - scaled(4, dpi);
    RECT room{0, 0, inside, 0};
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, win32::windowFont(hwnd));
    const std::wstring text = wide(caption());
    SIZE line{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &line);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    if (line.cx <= inside) return true;
    if ((GetWindowLongPtrW(hwnd, GWL_STYLE) & BS_MULTILINE) == 0) return false;
    return room.bottom <= client.bottom - scaled(4, dpi) && room.right <= inside;
}

void TButton::click() {
    // A user can press neither a disabled button nor one that is hidden.
    if (win32::enabledInForm(*this) && win32::showingInForm(*this)) {
        invokeGuarded([this] {
            if (OnClick) OnClick(this);
        });
    }
}

void TButton::pressByKey() {
    if (win32::showingInForm(*this)) click();
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TControl(parent, std::move(name), bounds, win32::newNative(NativeKind::Label)) {
    setCaption(caption);
}

void TLabel::applyCaption() {
    TControl::applyCaption();
    if (native_->hwnd != nullptr) win32::fitLabel(*this);
}

// ---------------------------------------------------------------- TGroupBox, TPanel

TGroupBox::TGroupBox(TWinControl* parent, std::string name, Rect bounds, std::string_view caption)
    : TWinControl(parent, std::move(name), bounds, win32::newNative(NativeKind::GroupBox)) {
    setCaption(caption);
}

void TGroupBox::applyCaption() {
    TWinControl::applyCaption();
    if (native_->frame != nullptr) SetWindowTextW(native_->frame, win32::groupBoxText(wide(caption())).c_str());
}

TPanel::TPanel(TWinControl* parent, std::string name, Rect bounds)
    : TWinControl(parent, std::move(name), bounds, win32::newNative(NativeKind::Panel)) {}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TWinControl* parent, std::string name, Rect bounds)
    : TControl(parent, std::move(name), bounds, win32::newNative(NativeKind::Memo)) {}

namespace backend {

void showLines(TMemo& memo, const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    NativeControl& native = memo.native();
    native.text = wide(text);
    ++native.textUpdates;
    // The text box tells assistive technology of its new text itself.
    if (native.hwnd != nullptr) SetWindowTextW(native.hwnd, native.text.c_str());
}

}  // namespace backend

namespace {

// A hidden text box of the same style, font and size, that lays out lines for
// measuring: the count of lines it wraps them into is the box's own.
HWND measuringBox(HWND like) {
    static HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_POPUP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                      0, 0, 100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(box, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(win32::breakAtBlanks));
    RECT rect;
    GetWindowRect(like, &rect);
    SendMessageW(box, WM_SETFONT, SendMessageW(like, WM_GETFONT, 0, 0), FALSE);
    SetWindowPos(box, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return box;
}

int lineHeight(HWND hwnd) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return metrics.tmHeight;
}

int logical(int devicePixels, UINT dpi) {
    return static_cast<int>(std::ceil(devicePixels * 96.0 / static_cast<double>(dpi)));
}

}  // namespace

int TMemo::textHeight() const {
    if (lines_.empty()) return 0;
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines_[i];
    }
    HWND box = measuringBox(win32::hwndOf(*this));
    SetWindowTextW(box, wide(text).c_str());
    const int lines = static_cast<int>(SendMessageW(box, EM_GETLINECOUNT, 0, 0));
    return logical(lines * lineHeight(native_->hwnd), dpiOf(*this));
}

int TMemo::visibleHeight() const {
    RECT rect{};
    SendMessageW(win32::hwndOf(*this), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return static_cast<int>(std::floor((rect.bottom - rect.top) * 96.0 / dpiOf(*this)));
}

// ---------------------------------------------------------------- TImage

TImage::TImage(TWinControl* parent, std::string name, Rect bounds)
    : TControl(parent, std::move(name), bounds, win32::newNative(NativeKind::Picture)) {
    picture_.OnChange = [this] {
        if (native_->hwnd != nullptr) InvalidateRect(native_->hwnd, nullptr, FALSE);
        native_->description = pictureDescription();
    };
}

void TImage::setDescription(std::string_view description) {
    description_ = std::string(description);
    if (native_->hwnd != nullptr) SetWindowTextW(native_->hwnd, wide(description).c_str());
    native_->description = pictureDescription();
}

// ---------------------------------------------------------------- TTabSheet, TPageControl

TTabSheet::TTabSheet(TPageControl* parent, std::string name, std::string_view caption)
    : TWinControl(parent, std::move(name), Rect{0, 0, 0, 0}, win32::newNative(NativeKind::Sheet)),
      pages_(parent) {
    index_ = pages_->addSheet(this);
    setCaption(caption);
}

void TTabSheet::applyCaption() {
    // The tab first: the font is fitted to the row of tabs as it then is.
    if (HWND tabs = pages_->native().frame; tabs != nullptr) {
        std::wstring text = wide(caption());
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        SendMessageW(tabs, TCM_SETITEMW, static_cast<WPARAM>(index_), reinterpret_cast<LPARAM>(&item));
    }
    TWinControl::applyCaption();
}

TPageControl::TPageControl(TWinControl* parent, std::string name, Rect bounds)
    : TWinControl(parent, std::move(name), bounds, win32::newNative(NativeKind::PageControl)) {}

int TPageControl::addSheet(TTabSheet* sheet) {
    sheets_.push_back(sheet);
    const int index = static_cast<int>(sheets_.size()) - 1;
    // The first sheet comes to the front, as the first tab of a tab control does.
    if (native_->currentPage < 0) native_->currentPage = 0;
    if (native_->frame != nullptr) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(L"");
        SendMessageW(native_->frame, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    return index;
}

namespace backend {

void showPage(TPageControl& pages, int index) {
    NativeControl& native = pages.native();
    if (index >= 0 && index < pages.pageCount()) native.currentPage = index;
    if (native.frame == nullptr) return;  // the sheet in front gets its windows when the page control does
    SendMessageW(native.frame, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    win32::showSheets(pages, index);
}

int shownPage(const TPageControl& pages) { return pages.native().currentPage; }

}  // namespace backend

bool TPageControl::tabsFit() const {
    HWND tabs = win32::frameHwndOf(*this);
    const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    if (count == 0) return true;
    if (SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0) != 1) return false;
    // The page control is one pixel wider than its window: the tabs must end
    // inside what the window shows. The system sizes each tab to its caption.
    RECT last{}, room{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(count - 1), reinterpret_cast<LPARAM>(&last));
    GetClientRect(hwndOf(*parent()), &room);
    MapWindowPoints(tabs, hwndOf(*parent()), reinterpret_cast<POINT*>(&last), 2);
    return last.right <= room.right;
}

}  // namespace platform

#pragma once
// The Windows side of a control: its window and what the backend keeps beside
// it. Included by the Win32 backend only.
#include <windows.h>
// The form library's TApplication::MessageBox keeps its name; the system's box
// is called by its full name, MessageBoxW.
#undef MessageBox

#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"

namespace platform {

enum class NativeKind { Form, PageControl, Sheet, GroupBox, Panel, Button, Label, Memo, Picture };

// A control's window is made when it is first shown or first asked for (see
// ensureWindow); until then the control keeps its state on its own.
struct NativeControl {
    NativeKind kind;
    HWND hwnd = nullptr;   // the control's window, once made; for containers one of ours
    HWND frame = nullptr;  // the system control a container draws with: tab control (its own window), group box
    TControl* owner = nullptr;
    FontStyle font = FontStyle::Window;
    // The size of its own a caption takes where the form's font draws one of
    // its marks away (a font step; -1: the form's).
    int ownFontStep = -1;
    // Forms only. The DPI the form is laid out at: its monitor's, or less where
    // the design at the monitor's would not fit the work area.
    UINT dpi = 96;
    UINT monitorDpi = 96;
    int fontStep = 0;        // how far the form's font is below the design (see fontFor)
    std::string fontNote;    // why the fit took another size than its order gave, for the log
    bool fitted = false;     // the font step was chosen for the form's captions
    bool shownOnce = false;  // it was made inside its work area, and has shown since
    std::string fontTold;    // the last font the log was told of
    std::vector<TControl*> focusChain;  // the designed tab order
    HWND lastFocus = nullptr;           // given back when the form is activated again
    HWND toolTip = nullptr;
    HWND notice = nullptr;  // what a screen reader is told (a live region), made when first needed
    int notices = 0;
    // Page controls only: the sheet in front.
    int currentPage = -1;
    // Text boxes only: what the box shows, and how often it was replaced.
    std::wstring text;
    int textUpdates = 0;
    std::string hint;
    std::string description;  // a picture box's, for assistive technology
};

struct NativeApplication {};

namespace win32 {

// The native side of a new control; its window comes later.
std::unique_ptr<NativeControl> newNative(NativeKind kind);

// The control's window, made now (with those of its parents) if it has none yet.
HWND hwndOf(const TControl& control);
// The system control a container draws with (tab control, group box), made now if need be.
HWND frameHwndOf(const TControl& control);
// The control's window if it has one; null before it was first shown or asked for.
inline HWND windowOf(const TControl& control) { return control.native().hwnd; }
// The window that takes the keyboard focus for the control: a page control's row of tabs.
HWND focusWindowOf(const TControl& control);
// The control a window of ours or a system control stands for; null for others.
TControl* controlOf(HWND hwnd);
UINT dpiOf(const TControl& control);
inline int scaled(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), 96); }

constexpr wchar_t kDesignedFace[] = L"MS Sans Serif";
// The designed size and the four half points below it, down to two points, in
// the designed face and then in a scalable one.
constexpr int kFontSizes = 5;
constexpr int kFontSteps = 2 * kFontSizes;
// A size of those narrowed to the letter widths of the half point below it:
// the stand-in face may draw a mark away at the smaller size ("Ü" as "U") and
// keep it at this height, where a caption's full widths no longer fit.
constexpr int narrowedStep(int step) { return kFontSteps + step; }
// The steps a form tries in turn, each face in turn: the design, one point
// down, then by half points. Half a point down is taken only where a size of
// these draws a letter's mark away (see fittingFontStep).
constexpr int kFitOrder[] = {0, 2, 3, 4, 5, 7, 8, 9};
// The designed font at a DPI, at font step `step` or its narrowed cut (shared,
// never deleted while the program runs).
HFONT fontFor(FontStyle style, UINT dpi, int step = 0);
// Its size in tenths of a point.
int fontTenths(FontStyle style, int step);
// The face the system actually selects for a font (after substitution).
std::wstring faceOf(HFONT font);
// The font a control shows its text in: its style at its form's DPI and step.
HFONT fontOf(const TControl& control);
// The window's DPI, from the system where it can tell (Windows 10 and later).
UINT windowDpi(HWND hwnd);

// The smallest tab: narrow captions get no wider tab than their text needs, so
// that all nine tabs fit in one row in both languages.
constexpr int kMinTabWidth = 10;
// A line of the window font at 96 dpi.
constexpr int kLineHeight = 13;

// Text measured in a font: the advance of `text` and the font's line height,
// and how far its ink reaches to the right (it may end before the advance, or
// reach past it where the system smooths the text).
SIZE textExtent(HFONT font, const std::wstring& text);
int inkWidth(HFONT font, const std::wstring& text);
// The outer size of a form whose client area is `width` x `height` device
// pixels, with the frame of a window at `dpi`.
SIZE frameSize(int width, int height, UINT dpi);
// The first font step of kFitOrder at which every caption of the form fits its
// control at `dpi` (the last step where none does). Where that step draws a
// letter of the captions the same as its bare letter ("Ü" as "U"), the largest
// half point above it that fits and draws them apart, if there is one; where
// there is none, each caption that loses a mark takes a size of its own.
int fittingFontStep(const TForm& form, UINT dpi);
// The choice itself, from whether each step fits and shows the marks: the
// step the order picked (-1 where none fits) and the one taken.
struct FontChoice {
    int picked;
    int chosen;
};
FontChoice chooseFontStep(const std::function<bool(int)>& fits, const std::function<bool(int)>& marksShow);
// The font step a caption takes of its own where the form's `step` draws one
// of its marks away: the nearest size above it, up to the design, in which it
// fits and keeps its marks (`keepsMarks`), in full widths, else narrowed; -1
// where none does.
int ownFontStep(int step, const std::function<bool(int)>& keepsMarks);
// Whether `font` draws every letter with a mark in `text` in pixels of its own,
// unlike the letter without the mark; the first one it does not, in `lost`.
bool drawsMarks(HFONT font, const std::wstring& text, wchar_t* lost = nullptr);
// Says on stderr, once per choice, which font the form took where it is not
// the designed one at its designed size.
void tellFont(const TForm& form);
// The work area of the monitor that holds most of `window`.
RECT workAreaAt(const RECT& window);
// The largest DPI, at most the monitor's, at which a form of `client` logical
// size fits the work area with the frame of a window at `frameDpi`.
UINT fittingDpi(const Rect& client, UINT monitorDpi, UINT frameDpi, const RECT& work);
// `at`, moved in just enough that a window of `size` lies inside `work`.
POINT keptInside(POINT at, SIZE size, const RECT& work);

// Gives the enabled state of the control and its parents to its window and
// those of the controls it holds.
void applyEnabled(const TControl& control);
// Moves a form's window in just enough to lie inside its monitor's work area.
void keepInsideWorkArea(HWND hwnd);
// The caption of a control changed: its form's font is chosen again, at once or
// when the running event handler returns.
void captionChanged(const TControl& control);
void fitChangedCaptions();
void forgetFit(const TForm& form);

// Whether the control and every parent below its form are visible and enabled.
bool showingInForm(const TControl& control);
bool enabledInForm(const TControl& control);

// What the message loop does with a message before it is dispatched: the
// keyboard of the designed tab order, Enter on a button and the step keys.
// True when the message was handled and must not be dispatched.
bool preTranslate(MSG& message);
// Dispatches what is queued, through preTranslate.
void pumpMessages();

// How 32-bit pixels 0xFFRRGGBB, `width` to a row, top row first, are described
// to the system's bitmap calls.
inline BITMAPINFO pixelRows(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A form's step notice for screen readers: a live region made on the form's
// window, told a new text, and let go of before the form's window goes;
// endLiveRegions lets go of what they needed, when the program ends.
HWND makeLiveRegion(HWND form);
void announceInLiveRegion(HWND region, const std::wstring& text);
void dropLiveRegion(HWND region);
void endLiveRegions();

// The main window's helps beside another program (window_options.cpp): a form's
// new window takes the menu's items, a form that shows takes its place on top; a
// command of its system menu and a hot key go to them; the form last activated is
// the one the step keys press.
void formWindowMade(const TForm& form, HWND hwnd);
void formShown(HWND hwnd);
bool windowMenuCommand(TForm& form, WPARAM command);  // false: one of the system's own
void hotKeyPressed(WPARAM id);
// The ids of the two hot keys, Ctrl+Alt+Page Down and Ctrl+Alt+Page Up.
constexpr int kStepForwardHotKey = 1;
constexpr int kStepBackwardHotKey = 2;
void formActivated(HWND hwnd);

// The quiet placeholder's colours.
COLORREF placeholderFill();

// The window class of the picture box.
const wchar_t* pictureClass();

}  // namespace win32

}  // namespace platform

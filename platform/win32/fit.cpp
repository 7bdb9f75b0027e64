// Where a form opens and how large its text is: inside the work area of its
// monitor, at the largest scale up to the monitor's DPI at which the whole
// window fits, and in the largest font, down to two points below the design,
// in which every caption fits its control and keeps the marks of its letters.
#include "platform/win32/native.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>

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

// The page control's own row of tabs, in the font to try: it is made at
// start-up anyway, and a row it holds already is laid out again only where the
// font or the size differs, so the designed font costs no layout of its own.
TabRow layTabs(const TPageControl& pages, UINT dpi, HFONT font) {
    HWND tabs = frameHwndOf(pages);
    const Rect bounds = pages.bounds();
    const SIZE size{scaled(bounds.width, dpi), scaled(bounds.height, dpi)};
    RECT now{};
    GetClientRect(tabs, &now);
    if (now.right != size.cx || now.bottom != size.cy) {
        SendMessageW(tabs, TCM_SETMINTABWIDTH, 0, scaled(kMinTabWidth, dpi));
        SetWindowPos(tabs, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (reinterpret_cast<HFONT>(SendMessageW(tabs, WM_GETFONT, 0, 0)) != font)
        SendMessageW(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    TabRow row{true, {}};
    GetClientRect(tabs, &row.sheet);
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&row.sheet));
    const auto count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    if (count == 0) return row;
    // The page control may be wider than its parent shows: the tabs must end
    // inside what the parent shows, on one row, with no scroll arrows.
    RECT last{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(count - 1), reinterpret_cast<LPARAM>(&last));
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
    // The font stays selected for the next caption, which is most often in
    // the same font; selected, its handle cannot stand for another font.
    HDC dc = measuringContext();
    static HFONT selected = nullptr;
    static LONG lineHeight = 0;
    if (font != selected || lineHeight == 0) {
        // No font is the context's own, the system font.
        SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        selected = font;
        lineHeight = metrics.tmHeight;
    }
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    size.cy = lineHeight;
    return size;
}

// Where the ink of the text ends, drawn as the system draws it: a raster
// font's last advance ends in a blank column of spacing that need not be seen,
// and smoothed text may reach a pixel or two past its advances.
int inkWidth(HFONT font, const std::wstring& text) {
    const SIZE size = textExtent(font, text);
    if (size.cx <= 0 || size.cy <= 0) return 0;
    const int width = size.cx + size.cy;  // room for whatever reaches past the advances
    // One bitmap for every caption, made larger where one needs more: a
    // bitmap costs more to make than a caption to draw. Only the part the
    // caption is drawn in is cleared and looked at.
    static HDC dc = CreateCompatibleDC(measuringContext());
    static HBITMAP bitmap = nullptr;
    static const std::uint32_t* pixels = nullptr;
    static SIZE room{0, 0};
    if (width > room.cx || size.cy > room.cy) {
        const SIZE larger{std::max<LONG>(width, room.cx), std::max(size.cy, room.cy)};
        const BITMAPINFO info = pixelRows(larger.cx, larger.cy);
        void* bits = nullptr;
        HBITMAP made = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (made == nullptr) return size.cx;
        SelectObject(dc, made);
        if (bitmap != nullptr) DeleteObject(bitmap);
        bitmap = made;
        pixels = static_cast<const std::uint32_t*>(bits);
        room = larger;
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
    }
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, width, size.cy};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    const auto stride = static_cast<std::size_t>(room.cx);
    int right = 0;
    for (int x = width - 1; x >= 0 && right == 0; --x) {
        for (int y = 0; y < size.cy; ++y) {
            if ((pixels[static_cast<std::size_t>(y) * stride + x] & 0xFFFFFF) != 0xFFFFFF) {
                right = x + 1;
                break;
            }
        }
    }
    SelectObject(dc, oldFont);
    return right;
}

namespace {

// Latin letters with marks begin at "À"; a surrogate is half a letter.
bool mayHaveMark(wchar_t letter) { return letter >= 0x00C0 && (letter < 0xD800 || letter > 0xDFFF); }

// The letter a letter with a mark is made of ("U" of "Ü"), by the system's
// decomposition; 0 for one without a mark.
wchar_t bareLetter(wchar_t letter) {
    if (!mayHaveMark(letter)) return 0;
    wchar_t parts[8];
    const int length = FoldStringW(MAP_COMPOSITE, &letter, 1, parts, static_cast<int>(std::size(parts)));
    if (length < 2 || parts[1] < 0x0300 || parts[1] > 0x036F) return 0;  // combining marks
    return parts[0];
}

// A scaled face may lose a mark at a small size, so that "Übersetzung" reads
// "Ubersetzung": both letters are drawn side by side and compared.
bool drawsApart(HFONT font, wchar_t letter, wchar_t bare) {
    const SIZE marked = textExtent(font, std::wstring(1, letter));
    const SIZE plain = textExtent(font, std::wstring(1, bare));
    const int height = std::max(marked.cy, plain.cy);
    if (height <= 0) return true;
    // Room for what reaches past the advances on either side.
    const int pad = height / 2;
    const int cell = std::max(marked.cx, plain.cx) + 2 * pad;
    HDC dc = CreateCompatibleDC(measuringContext());
    const BITMAPINFO info = pixelRows(2 * cell, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool apart = true;
    if (bitmap != nullptr) {
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        HGDIOBJ oldFont = SelectObject(dc, font);
        RECT all{0, 0, 2 * cell, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, pad, 0, &letter, 1);
        TextOutW(dc, cell + pad, 0, &bare, 1);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        apart = false;
        for (int y = 0; y < height && !apart; ++y) {
            const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * 2 * cell;
            for (int x = 0; x < cell && !apart; ++x) apart = ((row[x] ^ row[cell + x]) & 0xFFFFFF) != 0;
        }
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    return apart;
}

// Whether the system scales the font's outlines to the size: a raster font's
// strikes are drawn by hand, each letter with its marks.
bool scaledOutlines(HFONT font) {
    HDC dc = measuringContext();
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    return (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
}

// The first marked letter of `text` that `font` draws as its bare letter, or 0.
// Answers are kept only for the fonts of fontFor, which live as long as the
// program: another font's handle may be reused once it is deleted.
wchar_t lostMark(HFONT font, const std::wstring& text, bool keep) {
    static std::map<HFONT, bool> outlines;
    static std::map<std::pair<HFONT, wchar_t>, bool> apart;
    const auto remembered = [keep](auto& answers, const auto& key, const auto& measure) {
        if (!keep) return measure();
        if (const auto found = answers.find(key); found != answers.end()) return found->second;
        return answers.emplace(key, measure()).first->second;
    };
    bool asked = false;
    for (const wchar_t letter : text) {
        if (!mayHaveMark(letter)) continue;
        // Before the system's decomposition, which loads its tables on first use.
        if (!asked && !remembered(outlines, font, [&] { return scaledOutlines(font); })) return 0;
        asked = true;
        const wchar_t bare = bareLetter(letter);
        if (bare == 0) continue;
        if (!remembered(apart, std::make_pair(font, letter), [&] { return drawsApart(font, letter, bare); }))
            return letter;
    }
    return 0;
}

// Most captions are plain ASCII, which has no marked letters.
bool plainAscii(const std::string& caption) {
    return std::all_of(caption.begin(), caption.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The first marked letter of the form's captions that its font at `step`
// draws as its bare letter, or 0; with `ownSteps`, each caption in the size
// it took of its own, if it took one.
wchar_t lostMarkAt(const TForm& form, UINT dpi, int step, bool ownSteps = false) {
    for (TControl* control : form.allControls()) {
        if (plainAscii(control->caption())) continue;
        const NativeControl& native = control->native();
        const int shown = ownSteps && native.ownFontStep >= 0 ? native.ownFontStep : step;
        if (const wchar_t letter = lostMark(fontFor(native.font, dpi, shown), wide(control->caption()), true))
            return letter;
    }
    return 0;
}

std::string sizeText(int step) {
    const int tenths = fontTenths(FontStyle::Window, step);
    char size[16];
    std::snprintf(size, sizeof size, tenths % 10 == 0 ? "%d pt" : "%d.5 pt", tenths / 10);
    return size;
}

std::string stepText(int step) {
    if (step < kFontSteps) return sizeText(step);
    return sizeText(step) + " narrowed to the letter widths of " + sizeText(step % kFontSteps + 1);
}

std::string lostText(int step, wchar_t letter) {
    return sizeText(step) + " draws \"" + utf8(std::wstring(1, letter)) + "\" as \"" +
           utf8(std::wstring(1, bareLetter(letter))) + "\"";
}

// The page controls' rows of tabs in the font the form takes, after the fit
// tried others on them.
void showFontOnTabs(const TForm& form, UINT dpi, int step) {
    for (TControl* control : form.allControls()) {
        const NativeControl& native = control->native();
        if (native.kind != NativeKind::PageControl || native.frame == nullptr) continue;
        HFONT font = fontFor(native.font, dpi, step);
        if (reinterpret_cast<HFONT>(SendMessageW(native.frame, WM_GETFONT, 0, 0)) != font)
            SendMessageW(native.frame, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

// Where the sheets of the form's page control show, with its tabs in the
// font at `step`.
RECT sheetAt(const TForm& form, UINT dpi, int step) {
    for (TControl* control : form.allControls()) {
        if (auto* pages = dynamic_cast<TPageControl*>(control))
            return layTabs(*pages, dpi, fontFor(pages->native().font, dpi, step)).sheet;
    }
    return {};
}

// Each caption the form's font at `step` draws a mark of away takes a size of
// its own that keeps the marks, should one fit; the rest of the window keeps
// its size. A sheet's caption shows on the tabs, in the page control's font.
// Returns the log's words for the captions that took one.
std::string fitMarkedCaptions(const TForm& form, UINT dpi, int step) {
    std::string told;
    RECT sheet{};
    bool laid = false;
    for (TControl* control : form.allControls()) {
        NativeControl& native = control->native();
        native.ownFontStep = -1;
        if (native.kind == NativeKind::Sheet || plainAscii(control->caption())) continue;
        const std::wstring text = wide(control->caption());
        const wchar_t lost = lostMark(fontFor(native.font, dpi, step), text, true);
        if (lost == 0) continue;
        if (!laid) {
            sheet = sheetAt(form, dpi, step);
            laid = true;
        }
        native.ownFontStep = ownFontStep(step, [&](int own) {
            HFONT font = fontFor(native.font, dpi, own);
            return captionFitsAt(*control, dpi, font, sheet) && lostMark(font, text, true) == 0;
        });
        if (native.ownFontStep >= 0)
            told += "; " + control->name() + " " + stepText(native.ownFontStep) + ", since " + lostText(step, lost);
    }
    return told;
}

}  // namespace

int ownFontStep(int step, const std::function<bool(int)>& keepsMarks) {
    // The nearest size above first, the least unlike the rest of the window;
    // a size in its full widths before any narrowed one.
    const int face = step / kFontSizes * kFontSizes;
    for (int own = step - 1; own >= face; --own) {
        if (keepsMarks(own)) return own;
    }
    for (int own = step - 1; own >= face; --own) {
        if (keepsMarks(narrowedStep(own))) return narrowedStep(own);
    }
    return -1;
}

FontChoice chooseFontStep(const std::function<bool(int)>& fits, const std::function<bool(int)>& marksShow) {
    FontChoice choice{-1, kFitOrder[std::size(kFitOrder) - 1]};
    for (const int step : kFitOrder) {
        if (fits(step)) {
            choice = {step, step};
            break;
        }
    }
    if (choice.picked < 0 || marksShow(choice.picked)) return choice;
    // It loses a mark only: the largest size between it and its face's design
    // that fits and shows the marks. The sizes of the order there did not fit.
    const int face = choice.picked / kFontSizes * kFontSizes;
    for (int step = face + 1; step < choice.picked; ++step) {
        if (std::find(std::begin(kFitOrder), std::end(kFitOrder), step) != std::end(kFitOrder)) continue;
        if (fits(step) && marksShow(step)) {
            choice.chosen = step;
            break;
        }
    }
    return choice;
}

bool drawsMarks(HFONT font, const std::wstring& text, wchar_t* lost) {
    const wchar_t letter = lostMark(font, text, false);
    if (lost != nullptr) *lost = letter;
    return letter == 0;
}

int fittingFontStep(const TForm& form, UINT dpi) {
    const FontChoice choice = chooseFontStep([&](int step) { return fitsAt(form, dpi, step); },
                                             [&](int step) { return lostMarkAt(form, dpi, step) == 0; });
    std::string& note = form.native().fontNote;
    note.clear();
    showFontOnTabs(form, dpi, choice.chosen);
    const std::string own = fitMarkedCaptions(form, dpi, choice.chosen);
    if (choice.picked >= 0) {
        if (const wchar_t lost = lostMarkAt(form, dpi, choice.picked); lost != 0 && choice.chosen != choice.picked)
            note = ", since " + lostText(choice.picked, lost);
        note += own;
        if (const wchar_t lost = lostMarkAt(form, dpi, choice.chosen, true); lost != 0)
            note += "; " + lostText(choice.chosen, lost) + "; no larger size fits";
    }
    return choice.chosen;
}

void tellFont(const TForm& form) {
    NativeControl& native = form.native();
    HFONT font = fontFor(FontStyle::Window, native.dpi, native.fontStep);
    const std::wstring face = faceOf(font);
    if (native.fontStep == 0 && face == kDesignedFace && native.fontNote.empty()) return;
    const std::string line = form.name() + ": window font \"" + utf8(face) + "\" " + sizeText(native.fontStep) +
                             " at " + std::to_string(native.dpi) + " dpi" + native.fontNote;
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

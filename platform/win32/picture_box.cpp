// The picture box: its picture at natural size from the top left, clipped to the
// box, the rest of the box in the background colour. The pixels are decoded at
// the first paint, only the part the box shows, and drawn with the system's
// bitmap calls; on a screen of more than 96 dpi they are scaled smoothly.
#include <algorithm>

#include "platform/win32/native.h"

namespace platform::win32 {

namespace {

void fill(HDC dc, const RECT& rect, int colour) { FillRect(dc, &rect, GetSysColorBrush(colour)); }

void paint(HWND hwnd, HDC dc) {
    RECT client;
    GetClientRect(hwnd, &client);
    auto* image = dynamic_cast<TImage*>(controlOf(hwnd));
    TGraphic* graphic = image != nullptr ? image->picture().graphic() : nullptr;
    RECT covered{0, 0, 0, 0};
    if (graphic != nullptr && graphic->width() > 0 && graphic->height() > 0) {
        const UINT dpi = dpiOf(*image);
        const Rect box = image->bounds();
        // Nothing here reports an error: a repaint must never bring up a message box.
        const Bitmap* bitmap = graphic->decoded(box.width, box.height);
        if (bitmap != nullptr && bitmap->width > 0 && bitmap->height > 0) {
            const BITMAPINFO info = pixelRows(bitmap->stride, bitmap->height);
            covered = RECT{0, 0, scaled(bitmap->width, dpi), scaled(bitmap->height, dpi)};
            if (dpi == 96) {
                SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(bitmap->width), static_cast<DWORD>(bitmap->height), 0, 0, 0,
                                  static_cast<UINT>(bitmap->height), bitmap->pixels.get(), &info, DIB_RGB_COLORS);
            } else {
                SetStretchBltMode(dc, HALFTONE);
                SetBrushOrgEx(dc, 0, 0, nullptr);
                StretchDIBits(dc, 0, 0, covered.right, covered.bottom, 0, 0, bitmap->width, bitmap->height,
                              bitmap->pixels.get(), &info, DIB_RGB_COLORS, SRCCOPY);
            }
        } else {
            // A header that promised pixels the data could not deliver: a quiet
            // placeholder the size of the picture's visible part.
            covered = RECT{0, 0, scaled(std::min(box.width, graphic->width()), dpi),
                           scaled(std::min(box.height, graphic->height()), dpi)};
            HBRUSH brush = CreateSolidBrush(placeholderFill());
            FillRect(dc, &covered, brush);
            DeleteObject(brush);
            FrameRect(dc, &covered, GetSysColorBrush(COLOR_3DDKSHADOW));
        }
    }
    // What the picture leaves free shows the background behind the box.
    fill(dc, RECT{covered.right, 0, client.right, client.bottom}, COLOR_BTNFACE);
    fill(dc, RECT{0, covered.bottom, std::min(covered.right, client.right), client.bottom}, COLOR_BTNFACE);
}

LRESULT CALLBACK pictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: return 1;  // the paint covers the whole box
        case WM_NCPAINT: return 0;     // nothing outside the box to paint
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            paint(hwnd, dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_PRINTCLIENT: paint(hwnd, reinterpret_cast<HDC>(wParam)); return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

COLORREF placeholderFill() { return GetSysColor(COLOR_BTNSHADOW); }

const wchar_t* pictureClass() {
    static const wchar_t* const name = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = pictureProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = L"KorvanthPicture";
        RegisterClassExW(&wc);
        return L"KorvanthPicture";
    }();
    return name;
}

}  // namespace platform::win32

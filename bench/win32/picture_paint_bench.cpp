// A picture box's first paint of a 513 x 377 picture on Windows: the decode at
// that paint (through the codec's JpegGraphic) and the draw with the system's
// bitmap calls, against a plain libjpeg decode of the same file's bytes by the
// same build. The box stands where the main window has its picture, in a shown
// form. BM_FirstPaint reports `x_plain`, its median over the plain decode's,
// both measured in the same run, and the same for its two parts: the decode
// alone (`decode_x_plain`, also BM_Decode) and a later paint of the decoded
// picture, the draw alone (`draw_x_plain`, also BM_Redraw). The draw has a
// reference of its own: a bare window's paint of as many pixels with the same
// system call (`draw_x_bare`, also BM_BareDraw); and the whole paint one of
// the system's parts together, the plain decode plus that bare draw
// (`x_plain_bare_draw`). What any paint costs before it draws a pixel, a bare
// window's paint that draws nothing, is the floor of all (`empty_paint_x_plain`,
// also BM_EmptyPaint). The counters are those of the Linux benchmark
// (bench/first_paint_counters.h).
//
// Run in a folder that holds ./pictures (see the README's benchmark section):
//   picture_paint_bench.exe
#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstdint>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/benchmark_main.h"
#include "bench/first_paint_counters.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/win32/native.h"

namespace {

using Clock = std::chrono::steady_clock;

using korvanth::bench::kPaintedPicture;

// The draw's own reference: a bare child window of the box's size that draws
// decoded pixels of the same size with the same system call, and nothing else.
struct BareBox {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(513 * 377, 0xFF808080u);
    HWND hwnd = nullptr;
    bool drawNothing = false;

    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_ERASEBKGND) return 1;
        if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
        const auto* self = reinterpret_cast<const BareBox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (self->drawNothing) {
            EndPaint(hwnd, &ps);
            return 0;
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 513;
        info.bmiHeader.biHeight = -377;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, 513, 377, 0, 0, 0, 377, self->pixels.data(), &info, DIB_RGB_COLORS);
        EndPaint(hwnd, &ps);
        return 0;
    }

    explicit BareBox(HWND parent) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"BareBox";
        RegisterClassExW(&wc);
        hwnd = CreateWindowExW(0, wc.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 4, 33, 513, 377, parent, nullptr,
                               wc.hInstance, nullptr);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
};

struct Setup {
    Setup() {
        image = platform::make<platform::TImage>(form, "Image1", platform::Rect{4, 33, 513, 377});
        form.show();
        // Beside the tutorial's form, as large, so that neither covers the other.
        bareForm = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 800, 157, 520, 608, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        bare = std::make_unique<BareBox>(bareForm);
        platform::win32::pumpMessages();
        std::ifstream in(kPaintedPicture, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int argc = 1;
    char name[16] = "bench";
    char* argv[2] = {name, nullptr};
    // The form goes before the application object.
    korvanth::Program program{argc, argv};
    platform::TForm form{"Form1", platform::Rect{265, 157, 520, 608}};
    platform::TImage* image = nullptr;
    HWND bareForm = nullptr;
    std::unique_ptr<BareBox> bare;
    std::string file;
};

std::optional<Setup>& setupSlot() {
    static std::optional<Setup> slot;
    return slot;
}

Setup& setup() {
    if (!setupSlot()) setupSlot().emplace();
    return *setupSlot();
}

void endSetup() { setupSlot().reset(); }

// One load (not timed), then the box's first paint of it, drawn now.
double firstPaint() {
    Setup& s = setup();
    s.image->picture().LoadFromFile(kPaintedPicture);
    const HWND box = platform::win32::hwndOf(*s.image);
    InvalidateRect(box, nullptr, FALSE);
    const platform::TGraphic* graphic = s.image->picture().graphic();
    if (graphic->decodes() != 0) throw std::runtime_error("the load painted the box already");
    const auto start = Clock::now();
    UpdateWindow(box);
    GdiFlush();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (graphic->decodes() != 1) throw std::runtime_error("the box did not paint");
    return elapsed;
}

double plainDecode() { return korvanth::bench::timePlainDecode(setup().file); }

// A later paint of the decoded picture: the draw alone.
double redraw() {
    const HWND box = platform::win32::hwndOf(*setup().image);
    InvalidateRect(box, nullptr, FALSE);
    const auto start = Clock::now();
    UpdateWindow(box);
    GdiFlush();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The bare window's paint of the same number of pixels, or of none.
double barePaint(bool drawNothing) {
    BareBox& bare = *setup().bare;
    bare.drawNothing = drawNothing;
    InvalidateRect(bare.hwnd, nullptr, FALSE);
    const auto start = Clock::now();
    UpdateWindow(bare.hwnd);
    GdiFlush();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double bareDraw() { return barePaint(false); }
double emptyPaint() { return barePaint(true); }

}  // namespace

int main(int argc, char** argv) {
    korvanth::bench::registerFirstPaintBenchmarks({.firstPaint = firstPaint,
                                                   .plainDecode = plainDecode,
                                                   .decodeOnly = korvanth::bench::timeDecodeOnly,
                                                   .redraw = redraw,
                                                   .bareDraw = bareDraw,
                                                   .emptyPaint = emptyPaint});
    return korvanth::bench::runBenchmarks(argc, argv, endSetup);
}

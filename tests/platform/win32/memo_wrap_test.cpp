// A text box wraps its lines at blanks only: a quoted folder path that fits
// on a line of its own moves to the next line whole instead of breaking after
// one of its backslashes, and a word too long for any line loses no text.
#include "platform/win32/native.h"

#include "platform/probe.h"
#include "platform/win32/text.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using MemoWrapTest = TutorialTest;

std::vector<std::wstring> shownLines(HWND box) {
    std::vector<std::wstring> lines;
    const int count = static_cast<int>(SendMessageW(box, EM_GETLINECOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t buffer[512] = {};
        buffer[0] = static_cast<wchar_t>(std::size(buffer) - 1);
        const auto length = SendMessageW(box, EM_GETLINE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        lines.emplace_back(buffer, static_cast<std::size_t>(length));
    }
    return lines;
}

std::wstring withoutBlanks(std::wstring text) {
    std::erase_if(text, [](wchar_t c) { return c == L' ' || c == L'\r' || c == L'\n'; });
    return text;
}

TEST_F(MemoWrapTest, LinesBreakAtBlanksSoThatAPathStaysWhole) {
    const std::wstring path = L"\"C:\\Games\\Korvanth\\Maps\\Ridge\"";
    struct Case {
        const char* name;
        std::wstring text;
        int extra;          // device pixels of room beyond the path's own width
        bool pathOnOneLine;  // false: the path is longer than a line
    };
    const Case cases[] = {
        {"a path that fits a line of its own", L"Copy the new folder to " + path + L" and start again.", 24, true},
        {"a path after a long line of words", L"Start the editor, then copy the folder to " + path + L".", 24, true},
        {"a path wider than the box", L"Copy it to " + path + L" now.", -40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TForm form("WrapProbe", platform::Rect{0, 0, 600, 200});
        auto* memo = platform::make<platform::TMemo>(form, "WrapMemo", platform::Rect{0, 0, 100, 150});
        form.show();
        platform::probe::processEvents();
        HWND box = platform::win32::hwndOf(*memo);
        RECT format{};
        SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        RECT outer;
        GetWindowRect(box, &outer);
        const int frame = (outer.right - outer.left) - (format.right - format.left);
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0));
        const int width = platform::win32::textExtent(font, path).cx + c.extra + frame;
        SetWindowPos(box, nullptr, 0, 0, width, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        memo->addLine(platform::win32::utf8(c.text));
        memo->syncWidget();
        platform::probe::processEvents();
        const std::vector<std::wstring> lines = shownLines(box);
        ASSERT_GT(lines.size(), 1u);
        std::wstring joined;
        bool whole = false;
        for (const std::wstring& line : lines) {
            joined += line;
            if (line.find(path) != std::wstring::npos) whole = true;
        }
        EXPECT_EQ(withoutBlanks(joined), withoutBlanks(c.text)) << "no text is lost at a break";
        if (c.pathOnOneLine) {
            EXPECT_TRUE(whole) << "the path breaks inside its name";
        }
    }
}

}  // namespace
}  // namespace korvanth::testing

// The system's own message boxes, as the user meets them: the application's
// title as caption, the stop icon on the error box only, one OK button, the text
// as given, and every window of the program disabled while a box is open.
#include <windows.h>
#undef MessageBox  // the application object's, not the system's

#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using MessageBoxTest = TutorialTest;

// Cuts the text off after 1023 characters. The zeroed buffer makes a window without text give an
// empty string, which readChild relies on to pass over blank static controls.
std::wstring textOf(HWND hwnd) {
    wchar_t text[1024] = {};
    GetWindowTextW(hwnd, text, 1024);
    return text;
}

std::wstring wide(const std::string& text) {
    wchar_t out[1024] = {};
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out, 1024);
    return out;
}

// Holds its defaults until findBox meets an open box, so the other fields mean something only when
// `found` is true.
struct SeenBox {
    bool found = false;
    std::wstring caption;
    std::wstring text;  // the texts of its static controls that show text
    bool icon = false;
    int buttons = 0;
    std::vector<std::wstring> enabledForms;  // the program's windows that took input meanwhile
};

// A timer callback gets no argument of the caller's, so the callbacks reach the result through
// this pointer. It is set only while showAndRead runs.
SeenBox* seen = nullptr;
std::vector<HWND> programWindows;

BOOL CALLBACK readChild(HWND child, LPARAM) {
    wchar_t type[64] = {};
    GetClassNameW(child, type, 64);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (lstrcmpiW(type, L"Button") == 0) {
        ++seen->buttons;
    } else if (lstrcmpiW(type, L"Static") == 0) {
        // The static type is a value in the low style bits, not a flag of its own, hence the mask
        // before the comparison. An icon control may be hidden or hold no icon, so both are
        // checked before it counts.
        if ((style & SS_TYPEMASK) == SS_ICON) {
            if (IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0) != 0) seen->icon = true;
        } else if (!textOf(child).empty()) {
            seen->text += textOf(child);
        }
    }
    return TRUE;
}

BOOL CALLBACK findBox(HWND hwnd, LPARAM) {
    wchar_t type[64] = {};
    GetClassNameW(hwnd, type, 64);
    // L"#32770" is the window class of the system's dialogs, message boxes among them. Returning
    // TRUE goes on to the thread's next window.
    if (lstrcmpW(type, L"#32770") != 0 || !IsWindowVisible(hwnd)) return TRUE;
    seen->found = true;
    seen->caption = textOf(hwnd);
    EnumChildWindows(hwnd, readChild, 0);
    // Must run before OK is pressed: once the box closes, the program's windows take input again
    // and the list would prove nothing.
    for (HWND form : programWindows)
        if (IsWindowEnabled(form)) seen->enabledForms.push_back(textOf(form));
    // Posted, not sent, so that the box's own message loop handles it after this callback has
    // returned.
    PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// Reads the box once it is open, then presses its OK button.
void CALLBACK readBox(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer set by SetTimer repeats, so it is stopped before the box is read; otherwise it could
    // fire again and add to the same counts.
    KillTimer(nullptr, timer);
    EnumThreadWindows(GetCurrentThreadId(), findBox, 0);
}

// `show` blocks in the box's message loop, and that loop delivers the timer to readBox, which
// closes the box. The timer must therefore be set first.
SeenBox showAndRead(const std::function<void()>& show) {
    SeenBox box;
    seen = &box;
    SetTimer(nullptr, 0, 50, readBox);
    show();
    seen = nullptr;
    return box;
}

TEST_F(MessageBoxTest, TheSystemsBoxesShowTheTextWithTheDesignedCaptionAndIcon) {
    struct Row {
        const char* scenario;
        bool error;
        std::string message;
        std::string shown;
    };
    const Row rows[] = {
        {"open error", true, "Datei C:\\Karten\\pictures\\xml.jpg kann nicht geöffnet werden. Zugriff verweigert",
         "Datei C:\\Karten\\pictures\\xml.jpg kann nicht geöffnet werden. Zugriff verweigert."},
        {"an ampersand is no mnemonic", true, "Datei C:\\Maps & Mods\\pictures\\Logo.jpg kann nicht geöffnet werden",
         "Datei C:\\Maps & Mods\\pictures\\Logo.jpg kann nicht geöffnet werden."},
        {"JPEG error", true, "JPEG-Fehler #53", "JPEG-Fehler #53."},
        {"simple box with line feeds", false, "erste Zeile\nzweite Zeile\ndritte Zeile",
         "erste Zeile\nzweite Zeile\ndritte Zeile"},
    };
    platform::TApplication& app = *platform::Application;
    // Without a presenter the application opens the system's box, the one findBox looks for.
    app.setMessageBoxPresenter(nullptr);
    ASSERT_TRUE(platform::probe::activate(f1()));
    f2().show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        // The enumeration below only appends, so the previous row's windows would make the count 4
        // instead of 2.
        programWindows.clear();
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND hwnd, LPARAM) -> BOOL {
                wchar_t type[64] = {};
                GetClassNameW(hwnd, type, 64);
                if (lstrcmpW(type, L"KorvanthForm") == 0 && IsWindowVisible(hwnd)) programWindows.push_back(hwnd);
                return TRUE;
            },
            0);
        ASSERT_EQ(programWindows.size(), 2u) << "both windows show";
        const SeenBox box = showAndRead([&] {
            if (row.error)
                app.HandleException(platform::Exception(row.message));
            else
                app.MessageBox(row.message);
        });
        ASSERT_TRUE(box.found) << "no box was open";
        EXPECT_EQ(box.caption, wide(app.title()));
        EXPECT_EQ(box.icon, row.error) << "the stop icon on the error box only";
        EXPECT_EQ(box.buttons, 1);
        EXPECT_EQ(box.text, wide(row.shown));
        EXPECT_TRUE(box.enabledForms.empty()) << "a window of the program took input while the box was open";
        for (HWND form : programWindows) EXPECT_TRUE(IsWindowEnabled(form)) << "enabled again after the box";
    }
}

}  // namespace
}  // namespace korvanth::testing

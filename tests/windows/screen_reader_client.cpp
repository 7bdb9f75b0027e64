// A screen reader's side of the tutorial on Windows, under Wine: starts the real
// program, listens for its live-region changes as a screen reader's MSAA side
// does (an out-of-context SetWinEventHook, the object read back through
// AccessibleObjectFromEvent), walks it with the keyboard and checks that each
// new step's text arrives once, from a control a screen reader can see, in the
// order of the walk, and that the focus lands where the Linux build puts it,
// in the main window and in the secondary window the walk opens and closes,
// straight, without a stop on the way that a screen reader would name.
// What each step says comes from the step tables.
//   screen_reader_client PROGRAM.exe de|en
// Run in a folder that holds pictures/.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/steps.h"
#include "scripts/recorded_window.h"
#include "scripts/secondary.h"

namespace {

using namespace korvanth;

// --- what the step tables say a step tells --------------------------------------

// A step as a screen reader hears it: its lines, the empty ones left out.
std::string spoken(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

struct Key {
    const char* name;
    WORD key;
    WORD modifier;  // held down with it, or 0
};
constexpr Key kTab{"Tab", VK_TAB, 0}, kShiftTab{"Shift+Tab", VK_TAB, VK_SHIFT}, kSpace{"Space", VK_SPACE, 0},
    kPageDown{"Page Down", VK_NEXT, 0}, kAltRight{"Alt+Right", VK_RIGHT, VK_MENU}, kAltLeft{"Alt+Left", VK_LEFT, VK_MENU},
    kAltF4{"Alt+F4", VK_F4, VK_MENU};

// The secondary window's tutorial panel, as a page of its own after the chapters.
constexpr int kPanel = kPageCount;

// One key of the walk: what it does to the tutorial, the page whose new step
// it tells (-1: none, the focus only moves), and the caption of the control
// the focus moves to (empty: it stays where it is; kPanelNext: the panel's Next).
struct Stroke {
    Key key;
    std::function<void(TutorialState&)> act;
    int page;
    std::string focus;
};
const std::string kPanelNext = "(the panel's Next)";

std::vector<Stroke> walk(bool german) {
    const auto next = [](int page) { return [page](TutorialState& s) { nextStep(s, page); }; };
    const auto back = [](int page) { return [page](TutorialState& s) { previousStep(s, page); }; };
    const Language language = german ? Language::German : Language::English;
    const std::string nextButton = german ? "Weiter" : "Next";
    std::vector<Stroke> strokes{{kTab, nullptr, -1, "Deutsch"}};
    if (!german) strokes.push_back({kTab, nullptr, -1, "English"});
    // With the language chosen, the focus is on the first page's Next.
    strokes.push_back({kSpace, [language](TutorialState& s) { chooseLanguage(s, language); }, 0, nextButton});
    for (const Key& key : {kPageDown, kAltRight, kPageDown}) strokes.push_back({key, next(0), 0, ""});
    strokes.push_back({kAltLeft, back(0), 0, ""});
    // On to the type selection, whose Next disables itself: the focus goes to
    // the first map kind, the ground maps.
    for (int i = 0; i < 3; ++i) strokes.push_back({kPageDown, next(0), 0, ""});
    const std::string ground = german ? "Bodenkarten (Mehrspieler)" : "Groundmaps (Multiplayer)";
    const std::string space = german ? "Weltraumkarten (Mehrspieler)" : "Spacemaps (Multiplayer)";
    const std::string conquest = german ? "Galaktische Eroberungskarten" : "Galactic Conquest Maps";
    strokes.push_back({kPageDown, next(0), 0, ground});
    // A secondary tutorial in its own window, whose notice takes the focus
    // first, then its panel; closed, it gives the focus back where it was.
    strokes.push_back({kTab, nullptr, -1, space});
    strokes.push_back({kTab, nullptr, -1, conquest});
    strokes.push_back({kSpace, [](TutorialState& s) { openSecondaryTutorial(s, SecondaryKind::GalacticConquest); }, -1,
                       german ? "Zurück" : "Back"});
    strokes.push_back({kTab, nullptr, -1, nextButton});
    strokes.push_back({kSpace, [](TutorialState& s) { startSecondaryTutorial(s); }, kPanel, kPanelNext});
    strokes.push_back({kPageDown, [](TutorialState& s) { nextSecondaryStep(s); }, kPanel, ""});
    strokes.push_back({kAltF4, nullptr, -1, conquest});
    strokes.push_back({kShiftTab, nullptr, -1, space});
    strokes.push_back({kShiftTab, nullptr, -1, ground});
    // The map-properties page comes to the front with the focus on its Next.
    strokes.push_back({kSpace, [](TutorialState& s) { chooseMapKind(s, MapKind::Ground); }, 1, nextButton});
    strokes.push_back({kAltRight, next(1), 1, ""});
    strokes.push_back({kPageDown, next(1), 1, ""});
    return strokes;
}

// --- what the listener hears -----------------------------------------------------

struct Heard {
    std::string text;
    bool seen;  // not invisible to a screen reader
};
std::vector<Heard> heard;
struct Focused {
    std::string name;
    bool window;  // a window itself, not a control in it: heard as its title
};
std::vector<Focused> focused;  // each control that took the focus

std::string utf8(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

// Reading an object back calls into the program, and while the call waits the
// next event comes in: each event takes its place in the record on arrival.
void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    const bool focus = event == EVENT_OBJECT_FOCUS;
    const std::size_t slot = focus ? focused.size() : heard.size();
    if (focus) focused.push_back({"(no accessible object)", hwnd != nullptr && GetAncestor(hwnd, GA_ROOT) == hwnd});
    else heard.push_back({"(no accessible object)", false});
    IAccessible* accessible = nullptr;
    VARIANT self;
    VariantInit(&self);
    if (FAILED(AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible, &self)) ||
        accessible == nullptr)
        return;
    BSTR text = nullptr;
    if (focus) {
        accessible->get_accName(self, &text);
        focused[slot].name = text != nullptr ? utf8(text, static_cast<int>(SysStringLen(text))) : std::string();
        SysFreeString(text);
        VariantClear(&self);
        accessible->Release();
        return;
    }
    if (accessible->get_accName(self, &text) != S_OK || text == nullptr || SysStringLen(text) == 0) {
        SysFreeString(text);
        text = nullptr;
        accessible->get_accValue(self, &text);
    }
    VARIANT state;
    VariantInit(&state);
    const bool known = SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4;
    const bool seen = known && (state.lVal & STATE_SYSTEM_INVISIBLE) == 0;
    std::string said = text != nullptr ? utf8(text, static_cast<int>(SysStringLen(text))) : std::string();
    // A window's text keeps its lines apart with \r\n, or with \n as given.
    std::string plain;
    for (char c : said)
        if (c != '\r') plain += c;
    heard[slot] = {plain, seen};
    SysFreeString(text);
    VariantClear(&self);
    accessible->Release();
}

// Lets the hook's events in for `ms` milliseconds, or until `until` holds.
void listen(DWORD ms, const std::function<bool()>& until = nullptr) {
    const DWORD end = GetTickCount() + ms;
    while (static_cast<LONG>(end - GetTickCount()) > 0) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (until && until()) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

void press(const Key& key) {
    std::vector<INPUT> inputs;
    const auto add = [&inputs](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) |
                           (vk == VK_NEXT || vk == VK_LEFT || vk == VK_RIGHT ? KEYEVENTF_EXTENDEDKEY : 0);
        inputs.push_back(input);
    };
    if (key.modifier != 0) add(key.modifier, false);
    add(key.key, false);
    add(key.key, true);
    if (key.modifier != 0) add(key.modifier, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

struct FindMain {
    DWORD process;
    HWND found;
};

BOOL CALLBACK findMain(HWND hwnd, LPARAM data) {
    auto* find = reinterpret_cast<FindMain*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    wchar_t caption[64] = {};
    GetWindowTextW(hwnd, caption, 64);
    if (process == find->process && IsWindowVisible(hwnd) && std::wstring(caption) == L"Korvanth  Mapping-Tutorial") {
        find->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: screen_reader_client PROGRAM.exe de|en\n", stderr);
        return 2;
    }
    const bool german = std::wstring(argv[2]) == L"de";
    const std::vector<Stroke> strokes = walk(german);

    // What each key must tell, from the step tables, and where the panel's
    // Next stands then.
    std::vector<std::string> told(strokes.size());
    std::vector<std::string> focusTo(strokes.size());
    TutorialState state;
    RecordedWindow view;
    RecordedWindow panel;  // the secondary window
    resetForStart(state);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (strokes[i].act) strokes[i].act(state);
        if (strokes[i].page == kPanel) {
            steps2(state.language, state.secondaryKind, state.secondaryStep, panel, {});
            told[i] = spoken(panel.linesOf(kPanelBoxes.memo));
        } else if (strokes[i].act) {
            steps(state, view);
            if (strokes[i].page >= 0) told[i] = spoken(view.linesOf(chapter(strokes[i].page).memo));
        }
        // The panel's Next reads its design caption until a row sets it.
        focusTo[i] = strokes[i].focus == kPanelNext ? panel.captionOf("Button3", "Weiter") : strokes[i].focus;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "FAILED: cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    const auto stop = [&process](int code) {
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return code;
    };
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, onEvent,
                                         process.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
    HWINEVENTHOOK focusHook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, onEvent,
                                              process.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr || focusHook == nullptr) {
        std::fputs("FAILED: no event hook\n", stderr);
        return stop(1);
    }
    FindMain find{process.dwProcessId, nullptr};
    listen(60000, [&find] {
        EnumWindows(findMain, reinterpret_cast<LPARAM>(&find));
        return find.found != nullptr;
    });
    if (find.found == nullptr) {
        std::fputs("FAILED: the program showed no main window\n", stderr);
        return stop(1);
    }
    // Keys go to the window in the foreground: the program's, before the first.
    listen(60000, [&find] {
        if (GetForegroundWindow() == find.found) return true;
        SetForegroundWindow(find.found);
        return false;
    });
    if (GetForegroundWindow() != find.found) {
        std::fputs("FAILED: the program's window did not come to the foreground\n", stderr);
        return stop(1);
    }
    listen(500);

    int failures = 0;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const std::size_t before = heard.size();
        const std::size_t focusBefore = focused.size();
        press(strokes[i].key);
        if (told[i].empty()) listen(700);
        else listen(10000, [before] { return heard.size() > before; });
        listen(300);  // anything more it says for the same key
        std::vector<Heard> now(heard.begin() + static_cast<std::ptrdiff_t>(before), heard.end());
        std::vector<Focused> focusNow(focused.begin() + static_cast<std::ptrdiff_t>(focusBefore), focused.end());
        const bool right = told[i].empty() ? now.empty()
                                           : now.size() == 1 && now.front().text == told[i] && now.front().seen;
        // Where the focus moves, the reader hears it once, where it ends up:
        // no stop on the way (the window's title, the tabs); where it stays,
        // nothing.
        const bool focusRight = focusTo[i].empty() ? focusNow.empty()
                                                   : focusNow.size() == 1 && focusNow.front().name == focusTo[i];
        std::printf("key %zu (%s): %s\n", i + 1, strokes[i].key.name, right && focusRight ? "ok" : "WRONG");
        if (right && focusRight) continue;
        ++failures;
        if (!right) {
            std::printf("  expected: %s\n", told[i].empty() ? "(nothing)" : told[i].c_str());
            for (const Heard& h : now)
                std::printf("  heard%s: %s\n", h.seen ? "" : " (from an invisible object)", h.text.c_str());
            if (now.empty()) std::printf("  heard: (nothing)\n");
        }
        if (!focusRight) {
            std::printf("  expected the focus on: %s\n", focusTo[i].empty() ? "(where it was)" : focusTo[i].c_str());
            for (const Focused& f : focusNow)
                std::printf("  the focus went to: %s%s\n", f.window ? "the window " : "", f.name.c_str());
            if (focusNow.empty()) std::printf("  the focus did not move\n");
        }
    }
    UnhookWinEvent(hook);
    UnhookWinEvent(focusHook);

    // The program ends as a user closes it.
    PostMessageW(find.found, WM_CLOSE, 0, 0);
    DWORD code = 1;
    if (WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
    else TerminateProcess(process.hProcess, 1);
    if (code != 0) {
        std::printf("FAILED: the program did not end with exit code 0 (%lu)\n", code);
        ++failures;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (failures > 0) {
        std::printf("FAILED: %d of %zu keys told otherwise than the step tables say\n", failures, strokes.size());
        return 1;
    }
    std::printf("PASSED: %zu keys, every step told once, in order\n", strokes.size());
    return 0;
}

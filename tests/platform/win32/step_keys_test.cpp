// The step keys of every program as the system delivers them: hot keys that
// reach the tutorial while a window of another program is in front. Keys are
// typed into the system's input queue (SendInput), as a keyboard types them.
#include <windows.h>
#undef MessageBox  // the application object's, not the system's

#include <string>
#include <vector>

#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

namespace probe = platform::probe;

constexpr int kStepKeysItem = 1;

// A plain window that stands for the program the reader works in.
class OtherProgram {
public:
    OtherProgram() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OtherProgram";
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(0, L"OtherProgram", L"Other program", WS_OVERLAPPEDWINDOW, 900, 40, 300, 200, nullptr,
                                nullptr, wc.hInstance, nullptr);
    }
    ~OtherProgram() { DestroyWindow(hwnd_); }
    HWND hwnd() const { return hwnd_; }
    // In front with the keyboard focus.
    bool focus() {
        ShowWindow(hwnd_, SW_SHOW);
        SetForegroundWindow(hwnd_);
        SetActiveWindow(hwnd_);
        SetFocus(hwnd_);
        probe::processEvents();
        return GetForegroundWindow() == hwnd_;
    }

private:
    HWND hwnd_ = nullptr;
};

// What a screen reader hears for a step: its lines, empty ones left out.
std::string spokenLines(const platform::TMemo* memo) {
    std::string text;
    for (const std::string& line : memo->lines()) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

// Ctrl+Alt+`key`, pressed and released, then the messages it caused.
void typeStepKey(WORD key) {
    INPUT keys[6] = {};
    const WORD order[] = {VK_CONTROL, VK_MENU, key, key, VK_MENU, VK_CONTROL};
    for (int i = 0; i < 6; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i];
        keys[i].ki.dwFlags = (i >= 3 ? KEYEVENTF_KEYUP : 0) | (order[i] == key ? KEYEVENTF_EXTENDEDKEY : 0);
    }
    SendInput(6, keys, sizeof keys[0]);
    for (int i = 0; i < 10; ++i) {
        Sleep(20);
        probe::processEvents();
    }
}

class StepKeysTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        ASSERT_TRUE(probe::activate(f1()));
    }
    bool keysOn() { return probe::windowMenu(f1()).at(kStepKeysItem).checked; }
    OtherProgram other;
};

TEST_F(StepKeysTest, WhileOnTheyStepTheMainWindowFromAnotherProgramWhichKeepsTheFocus) {
    startTutorial(Language::German, MapKind::Ground);
    const int start = state().pageStep[1];
    ASSERT_TRUE(other.focus());
    typeStepKey(VK_NEXT);
    EXPECT_EQ(state().pageStep[1], start) << "a step key reached the tutorial while they were off";

    probe::chooseWindowMenuItem(f1(), kStepKeysItem);
    ASSERT_TRUE(keysOn());
    EXPECT_EQ(probe::lastNotice(f1()), "Schritt-Tasten in allen Programmen (Strg+Alt+Bild ab/auf): an");
    ASSERT_TRUE(other.focus());
    for (int n = 1; n <= 5; ++n) {
        const int notices = probe::noticeCount(f1());
        typeStepKey(VK_NEXT);
        EXPECT_EQ(state().pageStep[1], start + n) << "Ctrl+Alt+Page Down number " << n;
        EXPECT_EQ(GetForegroundWindow(), other.hwnd()) << "the other program lost the focus";
        // Read out as any step: the new lines as the window's notice.
        EXPECT_EQ(probe::noticeCount(f1()), notices + 1);
        EXPECT_EQ(probe::lastNotice(f1()), spokenLines(f1().Memo2));
    }
    typeStepKey(VK_PRIOR);
    EXPECT_EQ(state().pageStep[1], start + 4);

    probe::chooseWindowMenuItem(f1(), kStepKeysItem);
    EXPECT_FALSE(keysOn());
    ASSERT_TRUE(other.focus());
    typeStepKey(VK_NEXT);
    EXPECT_EQ(state().pageStep[1], start + 4) << "the keys still stepped after they were turned off";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StepKeysTest, TheSecondaryWindowIsSteppedWhileItIsTheOneLastUsed) {
    startTutorial(Language::English, SecondaryKind::Campaign);
    click(f2().Button2);  // on to the tutorial panel
    ASSERT_TRUE(f2().Panel2->visible());
    probe::chooseWindowMenuItem(f1(), kStepKeysItem);
    ASSERT_TRUE(keysOn());
    const TutorialState before = state();

    ASSERT_TRUE(probe::activate(f2()));
    ASSERT_TRUE(other.focus());
    typeStepKey(VK_NEXT);
    EXPECT_EQ(state().secondaryStep, before.secondaryStep + 1);
    EXPECT_EQ(state().pageStep, before.pageStep);

    // The main window shows its type selection, whose Back is the key's to press.
    ASSERT_TRUE(probe::activate(f1()));
    ASSERT_TRUE(other.focus());
    typeStepKey(VK_PRIOR);
    EXPECT_EQ(state().secondaryStep, before.secondaryStep + 1) << "the main window was the last one used";
    EXPECT_EQ(state().pageStep[0], before.pageStep[0] - 1);

    // A closed secondary window is no longer the target.
    ASSERT_TRUE(probe::activate(f2()));
    f2().close();
    const TutorialState closed = state();
    ASSERT_TRUE(other.focus());
    typeStepKey(VK_NEXT);
    EXPECT_EQ(state().pageStep[0], closed.pageStep[0] + 1);
}

TEST_F(StepKeysTest, KeysThatAnotherProgramHoldsAreSaidOnceAndLeftOff) {
    startTutorial(Language::English, MapKind::Ground);
    ASSERT_TRUE(RegisterHotKey(other.hwnd(), 7, MOD_CONTROL | MOD_ALT, VK_PRIOR));
    probe::chooseWindowMenuItem(f1(), kStepKeysItem);
    UnregisterHotKey(other.hwnd(), 7);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, platform::MessageBoxKind::Plain);
    EXPECT_EQ(boxes[0].text,
              "Another program already uses Ctrl+Alt+Page Down or Ctrl+Alt+Page Up.\nThe step keys stay off.");
    EXPECT_FALSE(keysOn());

    // The key it did get was given back: another program can have it.
    EXPECT_TRUE(RegisterHotKey(other.hwnd(), 8, MOD_CONTROL | MOD_ALT, VK_NEXT));
    UnregisterHotKey(other.hwnd(), 8);
    probe::chooseWindowMenuItem(f1(), kStepKeysItem);
    EXPECT_TRUE(keysOn());
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(StepKeysTest, TheSystemMenuHoldsBothItemsWithTheirCheckMarks) {
    probe::chooseWindowMenuItem(f1(), 0);
    probe::chooseWindowMenuItem(f1(), kStepKeysItem);
    HMENU menu = GetSystemMenu(FindWindowW(L"KorvanthForm", L"Korvanth  Mapping-Tutorial"), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    std::vector<std::wstring> checked;
    for (int i = 0; i < count; ++i) {
        wchar_t caption[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_STATE | MIIM_FTYPE;
        info.dwTypeData = caption;
        info.cch = 256;
        ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info));
        if ((info.fState & MFS_CHECKED) != 0) checked.push_back(caption);
    }
    EXPECT_EQ(checked, (std::vector<std::wstring>{L"Immer im Vordergrund",
                                                   L"Schritt-Tasten in allen Programmen (Strg+Alt+Bild ab/auf)"}));
    EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1)) << "the system's own items stay";
}

}  // namespace
}  // namespace korvanth::testing

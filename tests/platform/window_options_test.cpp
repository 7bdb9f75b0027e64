// The main window's own menu, as the window system shows it: its two items in
// the chosen language with their check marks, "always on top" for both windows,
// and a screen reader told each item's new state. Step keys that another program
// can deliver are the backends' own tests (tests/platform/qt, tests/platform/win32).
#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

namespace probe = platform::probe;

class WindowOptionsTest : public TutorialTest {
protected:
    std::vector<std::string> captions() {
        std::vector<std::string> all;
        for (const probe::MenuItem& item : probe::windowMenu(f1())) all.push_back(item.caption);
        return all;
    }
    bool checked(int index) { return probe::windowMenu(f1()).at(static_cast<std::size_t>(index)).checked; }
};

TEST_F(WindowOptionsTest, TheItemsSpeakTheChosenLanguageGermanBeforeAChoice) {
    const std::vector<std::string> german = {"Immer im Vordergrund",
                                             "Schritt-Tasten in allen Programmen (Strg+Alt+Bild ab/auf)"};
    const std::vector<std::string> english = {"Always on top", "Step keys in every program (Ctrl+Alt+Page Down/Up)"};
    struct Row {
        const char* name;
        platform::TButton* TForm1::*language;  // null: no choice yet
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"before a choice", nullptr, german},
        {"German chosen", &TForm1::Button11, german},
        {"English chosen", &TForm1::Button12, english},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fresh();
        f1().show();
        if (row.language != nullptr) click(f1().*row.language);
        EXPECT_EQ(captions(), row.expected);
        for (const probe::MenuItem& item : probe::windowMenu(f1())) EXPECT_FALSE(item.checked) << item.caption;
    }
}

TEST_F(WindowOptionsTest, AlwaysOnTopKeepsBothWindowsAboveAndTellsAScreenReader) {
    f1().show();
    ASSERT_FALSE(probe::staysOnTop(f1()));
    probe::chooseWindowMenuItem(f1(), 0);
    EXPECT_TRUE(checked(0));
    EXPECT_TRUE(probe::staysOnTop(f1()));
    EXPECT_TRUE(f1().isShowing()) << "the window stays shown while it is put on top";
    EXPECT_EQ(probe::lastNotice(f1()), "Immer im Vordergrund: an");
    EXPECT_TRUE(boxes.empty());

    // The secondary window, shown after the choice, stays above too.
    startTutorial(Language::English, SecondaryKind::Campaign);
    ASSERT_TRUE(f2().isShowing());
    EXPECT_TRUE(probe::staysOnTop(f2()));

    const TutorialState before = state();
    probe::chooseWindowMenuItem(f1(), 0);
    EXPECT_FALSE(checked(0));
    EXPECT_FALSE(probe::staysOnTop(f1()));
    EXPECT_FALSE(probe::staysOnTop(f2()));
    EXPECT_EQ(probe::lastNotice(f1()), "Always on top: off");
    EXPECT_EQ(state().pageStep, before.pageStep) << "the menu steps nothing";
    EXPECT_EQ(state().secondaryStep, before.secondaryStep);

    // The main window alone, with the tooltip that the type selection made for
    // it, which lies above the window it belongs to.
    fresh();
    f1().show();
    startTutorial(Language::English, MapKind::Ground);
    probe::chooseWindowMenuItem(f1(), 0);
    EXPECT_TRUE(probe::staysOnTop(f1()));
}

TEST_F(WindowOptionsTest, ANewMainWindowStartsWithBothOff) {
    f1().show();
    probe::chooseWindowMenuItem(f1(), 0);
    ASSERT_TRUE(probe::staysOnTop(f1()));
    fresh();
    f1().show();
    f2().show();
    EXPECT_FALSE(probe::staysOnTop(f1()));
    EXPECT_FALSE(probe::staysOnTop(f2()));
    EXPECT_FALSE(checked(0));
    EXPECT_FALSE(checked(1));
}

}  // namespace
}  // namespace korvanth::testing

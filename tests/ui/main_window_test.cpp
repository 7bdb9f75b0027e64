// The main window's description: names, captions in both languages, and the
// controls every step table and caption list refers to. Every caption of both
// windows is also pinned, as designed, in captions_test.cpp.
#include "scripts/english_captions.h"
#include "scripts/pages.h"
#include "scripts/secondary.h"
#include "support/fixture.h"

#include "platform/probe.h"
#include <map>
#include <utility>
#include <vector>

namespace korvanth::testing {
namespace {

using MainWindowTest = TutorialTest;

// Walks the scripts entry by entry and looks up each control name in the window the script drives:
// page scripts in the main window, secondary scripts in the second one. A renamed control shows up
// here with its step, even if no other test plays that step.
TEST_F(MainWindowTest, EveryControlAScriptNamesExists) {
    auto checkScript = [](Script script, const platform::TForm& form, const char* what) {
        for (const ScriptEntry& entry : script) {
            // Only for these five operations is the target looked up as a control name; the rest
            // are skipped. A new operation that names a control needs its own case here, or its
            // targets go unchecked.
            switch (entry.effect.op) {
                case Op::Enable:
                case Op::Disable:
                case Op::Show:
                case Op::Hide:
                case Op::Caption:
                    EXPECT_NE(form.findControl(entry.effect.target), nullptr)
                        << what << " step " << entry.step << ": " << entry.effect.target;
                    break;
                default: break;
            }
        }
    };
    for (int page = 0; page < kPageCount; ++page) checkScript(pageScript(page), f1(), "page script");
    for (SecondaryKind kind : {SecondaryKind::GalacticConquest, SecondaryKind::Campaign, SecondaryKind::Mods})
        checkScript(secondaryScript(kind), f2(), "secondary script");
    // The English captions are looked up in the main window alone.
    for (const EnglishCaption& c : englishCaptions()) EXPECT_NE(f1().findControl(c.control), nullptr) << c.control;
}

TEST_F(MainWindowTest, EnglishSetsItsCaptionsAndLeavesTheBilingualOnes) {
    // Records the captions before a language is chosen. This has to come before the click on
    // Button11, or the comparison after it would hold the captions against themselves.
    const std::map<std::string, std::string> germanDesign = [&] {
        std::map<std::string, std::string> m;
        for (platform::TControl* c : f1().allControls()) m[c->name()] = c->caption();
        return m;
    }();
    click(f1().Button11);
    // German is the language of the design, so choosing it must change nothing. A control that was
    // not there when the map was filled makes at() throw, which fails the test too.
    for (platform::TControl* c : f1().allControls())
        EXPECT_EQ(c->caption(), germanDesign.at(c->name())) << "German keeps the designed caption of " << c->name();

    fresh();
    click(f1().Button12);
    // The pointers are taken after the restart above. The list mixes captions that English
    // replaces with ones it must leave: the language box, the "Deutsch" button and the credits.
    const std::pair<platform::TControl*, const char*> english[] = {
        {f1().Button21, "Galactic Conquest Maps"},
        {f1().Button19, "Groundmaps (Multiplayer)"},
        {f1().Button29, "Skip Introduction"},
        {f1().GroupBox3, "Advanced Tutorials"},
        {f1().Button27, "Next"},
        {f1().Button28, "Back"},
        {f1().GroupBox1, "Sprachauswahl/Language Selection:"},
        {f1().Button11, "Deutsch"},
        {f1().Label3, "Program/Pictures/Text:"},
        {f1().Label5, "Information about Campaign Maps:"},
    };
    for (const auto& [control, caption] : english) EXPECT_EQ(control->caption(), caption) << control->name();
    EXPECT_EQ(f1().caption(), "Korvanth  Mapping-Tutorial");
    // Searching backwards from position 0 can only match at the start, so 0 means that the caption
    // begins with this text; otherwise the result is npos.
    EXPECT_EQ(f1().Label1->caption().rfind("Program and German Text: ", 0), 0u);
    const std::pair<platform::TTabSheet*, const char*> tabs[] = {
        {f1().TabSheet1, "Introduction"}, {f1().Kartenparameter, "Map Properties"}, {f1().TabSheet2, "Textures"},
        {f1().TabSheet3, "Height"},       {f1().TabSheet4, "Passability"},         {f1().TabSheet5, "Water"},
        {f1().TabSheet6, "Nature"},       {f1().TabSheet7, "Objects"},             {f1().TabSheet8, "Conclusion"}};
    for (const auto& [sheet, caption] : tabs) EXPECT_EQ(sheet->caption(), caption) << sheet->name();
}

// Checks the width in both languages because the same control holds texts of different length:
// "Höhe" becomes "Height", while "Begehbarkeit" shrinks to "Passability".
TEST_F(MainWindowTest, CaptionsAndTabsFitInBothLanguages) {
    for (Language language : {Language::German, Language::English}) {
        fresh();
        click(language == Language::German ? f1().Button11 : f1().Button12);
        EXPECT_TRUE(f1().PageControl1->tabsFit()) << static_cast<int>(language);
        for (platform::TControl* c : f1().allControls())
            EXPECT_TRUE(c->captionFits()) << c->name() << " \"" << c->caption() << "\"";
    }
}

// A tutorial is started first, so the four buttons are checked after the language and the map type
// have been chosen, when a script could have switched them on.
TEST_F(MainWindowTest, TheAdvancedTutorialsStayUnavailable) {
    startTutorial(Language::English, MapKind::Ground);
    for (platform::TButton* b : {f1().Button23, f1().Button24, f1().Button25, f1().Button26})
        EXPECT_FALSE(b->enabled()) << b->name();
    EXPECT_EQ(platform::probe::toolTip(*f1().GroupBox3), "Not available yet!");
}

// A page that is off takes no input, and the window system has every control
// on it disabled too, so that it looks disabled when its tab brings it up.
TEST_F(MainWindowTest, EveryControlOfADisabledPageIsDisabled) {
    // Collects the controls at any depth below a page by climbing from each one through its
    // parents. The climb starts at the parent, so the page's own sheet is not in the list.
    const auto onPage = [this](int page) {
        std::vector<platform::TControl*> controls;
        const platform::TControl* sheet = f1().PageControl1->page(page);
        for (platform::TControl* c : f1().allControls()) {
            for (const platform::TControl* p = c->parent(); p != nullptr; p = p->parent()) {
                if (p == sheet) controls.push_back(c);
            }
        }
        return controls;
    };
    f1().show();
    // Page 0 is left out because it is not expected to be off; it is checked further down with the
    // pages that are on.
    for (int page = 1; page < kPageCount; ++page) {
        // The tab is brought up although its page is off, so that the state is read while the page
        // is the one showing.
        platform::probe::clickTab(*f1().PageControl1, page);
        for (platform::TControl* c : onPage(page))
            EXPECT_FALSE(platform::probe::isEnabled(*c)) << "page " << page << ": " << c->name();
    }
    // Switched on (space maps leave the terrain pages off), a page's controls
    // follow their own state again: a Back button at a chapter's first step, or
    // an advanced tutorial's button, stays off.
    platform::probe::clickTab(*f1().PageControl1, 0);
    startTutorial(Language::German, MapKind::Space);
    // Here the window system's answer is compared with the control's own flag instead of a fixed
    // value, since some controls on a page that is on are themselves off.
    for (int page : {0, 1, 6}) {
        for (platform::TControl* c : onPage(page))
            EXPECT_EQ(platform::probe::isEnabled(*c), c->enabled()) << "page " << page << ": " << c->name();
    }
    // The comparison above would also hold if everything were off, so one button known to be off
    // and one known to be on are pinned by value.
    EXPECT_FALSE(platform::probe::isEnabled(*f1().Button23));
    EXPECT_TRUE(platform::probe::isEnabled(*f1().Button1));
    // Page 2 is a terrain page, so it must have stayed off after a space map was chosen.
    for (platform::TControl* c : onPage(2)) EXPECT_FALSE(platform::probe::isEnabled(*c)) << "page 2: " << c->name();
}

// The size is that of the client area, without title bar and borders. The last two checks ask that
// the window system knows a button and a tab sheet by the same names as the code does.
TEST_F(MainWindowTest, HasTheDesignedFrame) {
    const platform::probe::FormFrame frame = platform::probe::frameOf(f1());
    EXPECT_EQ(frame.clientWidth, 520);
    EXPECT_EQ(frame.clientHeight, 608);
    EXPECT_TRUE(frame.fixedSize);
    EXPECT_FALSE(frame.minimizeButton);
    EXPECT_FALSE(frame.maximizeButton);
    EXPECT_TRUE(frame.closeButton);
    EXPECT_EQ(platform::probe::nativeName(*f1().Weiter), "Weiter");
    EXPECT_EQ(platform::probe::nativeName(*f1().Kartenparameter), "Kartenparameter");
}

// A wheel turned over the tab row on the way to a text box leaves the chapter as it is.
TEST_F(MainWindowTest, TheMouseWheelOverTheTabsDoesNotSwitchPages) {
    startTutorial(Language::German, MapKind::Ground);
    f1().show();
    // Page 1 has a neighbour on either side, so a wheel turn in either direction would have
    // somewhere to go and would show up in the index.
    ASSERT_EQ(f1().PageControl1->activePageIndex(), 1);
    for (int notches : {1, -1, 3}) {
        platform::probe::turnWheelOverTabs(*f1().PageControl1, notches);
        // Events still waiting are handled before the index is read; otherwise the check could
        // pass only because the turn had not arrived yet.
        platform::probe::processEvents();
        EXPECT_EQ(f1().PageControl1->activePageIndex(), 1) << notches << " notches";
    }
}

}  // namespace
}  // namespace korvanth::testing

// Seeded random event sequences over both windows, with missing and damaged
// pictures mixed in, checking after every event the rules that hold whatever the
// user did. A failing seed prints the events that lead to the fault; run it alone
// with KORVANTH_RANDOM_SEED=<seed> (KORVANTH_RANDOM_SEQUENCES changes how many run).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/steps.h"
#include "scripts/secondary.h"
#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

constexpr const char* kMainCaption = "Korvanth  Mapping-Tutorial";
const std::vector<std::string> kSecondaryCaptions = {
    "FORM2",           "Galaktische Eroberungskarten", "Kampagnenkarten", "Karten für Mods",
    "Galactic Conquest Maps", "Campaign Maps",          "Maps for Mods"};

// The secondary window's three states: hidden, the notice, or the tutorial panel.
// A hidden window whose panel is still up is none of them.
enum class Secondary { Closed, Notice, Tutorial, HiddenWithPanel };

const char* name(Secondary s) {
    switch (s) {
        case Secondary::Closed: return "Closed";
        case Secondary::Notice: return "Notice";
        case Secondary::Tutorial: return "Tutorial";
        case Secondary::HiddenWithPanel: return "hidden with its panel up";
    }
    return "?";
}

// Whether a step table's entry runs for `step` under the main window's kind.
bool selects(const ScriptEntry& entry, int step, MapKind kind) {
    if (entry.step != step) return false;
    return entry.only == Only::Every || (entry.only == Only::Ground && kind == MapKind::Ground) ||
           (entry.only == Only::Space && kind == MapKind::Space);
}

// Whether page `page`'s counter rests on one of its back or leave-forward entries.
bool restsOnTransition(int page, int step, MapKind kind) {
    for (const ScriptEntry& entry : pageTransitions(page))
        if (selects(entry, step, kind)) return true;
    return false;
}

enum class Damage { Good, Missing, Bitmap, Truncated, Empty };

struct Event {
    // The window menu's two items, and a step key pressed in another program.
    enum Kind { MainButton, SecondaryButton, Tab, TitleBarClose, Picture, Paint, ToggleOnTop, ToggleStepKeys, StepKey } kind;
    int index = 0;          // button number, page, picture index, or for a step key 1 forward, 0 back
    Damage damage = Damage::Good;
    int cut = 0;            // bytes kept of a truncated picture
};

class RandomEventsTest : public TutorialTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        if (goodJpeg_.empty()) {
            std::ifstream in(pictures() / "Logo.jpg", std::ios::binary);
            goodJpeg_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        changed_.assign(allPictureFiles().size(), false);
        findButtons();
    }

    // The next sequence on a program just started: new windows, and the picture
    // folder as the fixture wrote it. Only the pictures a sequence changed are
    // written again (every picture of a fresh folder holds the same small JPEG),
    // which spares a whole picture set per sequence.
    void startOver() {
        freshWindows([this] {
            for (std::size_t i = 0; i < changed_.size(); ++i)
                if (changed_[i]) writePicture(allPictureFiles()[i], goodJpeg_);
        });
        changed_.assign(allPictureFiles().size(), false);
        findButtons();
    }

    // ------------------------------------------------------------ the buttons

    // The buttons are looked up once per pair of windows: the events ask for
    // them by number many times per event.
    void findButtons() {
        buttons_.clear();
        for (int number = 0;; ++number) {
            const std::string name = number == 0 ? "Weiter" : "Button" + std::to_string(number);
            auto* button = dynamic_cast<platform::TButton*>(f1().findControl(name));
            if (button == nullptr && number > 0) break;
            buttons_.push_back(button);
        }
        for (int page = 0; page < kPageCount; ++page) {
            next_[static_cast<std::size_t>(page)] = nextButton(page);
            back_[static_cast<std::size_t>(page)] = backButton(page);
        }
    }

    // Form1's `Weiter` is number 0, `ButtonN` number N; null past the last.
    platform::TButton* mainButton(int number) {
        return number >= 0 && number < mainButtons() ? buttons_[static_cast<std::size_t>(number)] : nullptr;
    }
    int mainButtons() const { return static_cast<int>(buttons_.size()); }
    platform::TButton* pageNext(int page) const { return next_[static_cast<std::size_t>(page)]; }
    platform::TButton* pageBack(int page) const { return back_[static_cast<std::size_t>(page)]; }

    platform::TButton* secondaryButton(int number) {
        TForm2& f = f2();
        platform::TButton* all[] = {nullptr, f.Button1, f.Button2, f.Button3, f.Button4};
        return all[number];
    }

    // A user can press what is on the screen: a button on the main window's front
    // page, or on the secondary window while it shows (the notice's buttons only
    // while the tutorial panel does not cover them). Disabled ones count: pressing
    // them must do nothing.
    bool reachable(const Event& e) {
        if (e.kind == Event::MainButton) return platform::probe::isShowing(*mainButton(e.index));
        if (e.kind == Event::SecondaryButton) {
            if (!f2().isShowing()) return false;
            if (e.index <= 2 && f2().Panel2->visible()) return false;
            return platform::probe::isShowing(*secondaryButton(e.index));
        }
        if (e.kind == Event::TitleBarClose) return f2().isShowing();
        return true;
    }

    bool pressable(const Event& e) {
        if (e.kind == Event::MainButton) return platform::probe::isEnabled(*mainButton(e.index));
        if (e.kind == Event::SecondaryButton) return platform::probe::isEnabled(*secondaryButton(e.index));
        return true;
    }

    static bool rendersMainWindow(int number) {
        // The secondary-tutorial buttons and the installation hint run no pass; the
        // advanced tutorials have no event at all.
        return !(number == 10 || number == 21 || number == 22 || number == 30 || (number >= 23 && number <= 26));
    }

    std::string describe(const Event& e) const {
        const std::vector<std::string>& files = allPictureFiles();
        switch (e.kind) {
            case Event::MainButton: return e.index == 0 ? "Form1.Weiter" : "Form1.Button" + std::to_string(e.index);
            case Event::SecondaryButton: return "Form2.Button" + std::to_string(e.index);
            case Event::Tab: return "Tab" + std::to_string(e.index);
            case Event::TitleBarClose: return "Form2.TitleBarClose";
            case Event::Paint: return "Paint";
            case Event::ToggleOnTop: return "Menu(AlwaysOnTop)";
            case Event::ToggleStepKeys: return "Menu(StepKeys)";
            case Event::StepKey: return e.index == 1 ? "Everywhere(Ctrl+Alt+PageDown)" : "Everywhere(Ctrl+Alt+PageUp)";
            case Event::Picture: {
                const std::string& file = files[static_cast<std::size_t>(e.index)];
                switch (e.damage) {
                    case Damage::Good: return "Restore(" + file + ")";
                    case Damage::Missing: return "Remove(" + file + ")";
                    case Damage::Bitmap: return "Bitmap(" + file + ")";
                    case Damage::Empty: return "Empty(" + file + ")";
                    case Damage::Truncated: return "Truncate(" + file + "," + std::to_string(e.cut) + ")";
                }
            }
        }
        return "?";
    }

    // ------------------------------------------------------------ choosing events

    Event randomPictureEvent(std::mt19937& rng) {
        Event e{Event::Picture};
        e.index = static_cast<int>(rng() % allPictureFiles().size());
        e.damage = static_cast<Damage>(rng() % 5);
        e.cut = 2 + static_cast<int>(rng() % (goodJpeg_.size() - 2));
        return e;
    }

    int frontPage() { return f1().PageControl1->activePageIndex(); }

    int numberOf(platform::TButton* button) const {
        const auto found = std::find(buttons_.begin(), buttons_.end(), button);
        return button != nullptr && found != buttons_.end() ? static_cast<int>(found - buttons_.begin()) : -1;
    }

    // Mostly forward through the front page, so that sequences reach the later
    // pages, the restart and the secondary tutorials' ends; otherwise anything a
    // user can do.
    Event randomEvent(std::mt19937& rng) {
        for (;;) {
            const unsigned roll = rng() % 110;
            Event e{Event::MainButton};
            if (roll < 30) {
                e.index = numberOf(pageNext(frontPage()));
            } else if (roll < 38) {
                e.index = numberOf(pageBack(frontPage()));
            } else if (roll < 50) {
                e.kind = Event::SecondaryButton;
                e.index = 1 + static_cast<int>(rng() % 4);
                if (f2().Panel2->visible() && rng() % 4 != 0) e.index = 3;  // mostly forward here too
            } else if (roll < 78) {
                e.index = static_cast<int>(rng() % static_cast<unsigned>(mainButtons()));
            } else if (roll < 86) {
                e.kind = Event::Tab;
                e.index = static_cast<int>(rng() % kPageCount);
            } else if (roll < 90) {
                e.kind = Event::TitleBarClose;
            } else if (roll < 98) {
                e = randomPictureEvent(rng);
            } else if (roll < 100) {
                e.kind = Event::Paint;
            } else if (roll < 102) {
                e.kind = Event::ToggleOnTop;
            } else if (roll < 104) {
                e.kind = Event::ToggleStepKeys;
            } else {
                e.kind = Event::StepKey;
                e.index = rng() % 4 == 0 ? 0 : 1;
            }
            // Disabled buttons are pressed now and then, not as often as they show.
            if (reachable(e) && (pressable(e) || rng() % 4 == 0)) return e;
        }
    }

    // ------------------------------------------------------------ running events

    void apply(const Event& e) {
        switch (e.kind) {
            case Event::MainButton: click(mainButton(e.index)); break;
            case Event::SecondaryButton: click(secondaryButton(e.index)); break;
            case Event::Tab: clickTab(e.index); break;
            case Event::TitleBarClose: f2().close(); break;
            case Event::ToggleOnTop: platform::probe::chooseWindowMenuItem(f1(), 0); break;
            case Event::ToggleStepKeys: platform::probe::chooseWindowMenuItem(f1(), 1); break;
            case Event::StepKey: platform::probe::pressStepKeyEverywhere(e.index == 1); break;
            case Event::Paint:
                // Draws the front page and the secondary window, which decodes the
                // pictures they show, damaged ones included.
                platform::probe::grab(f1());
                if (f2().isShowing()) platform::probe::grab(f2());
                break;
            case Event::Picture: {
                const std::string& file = allPictureFiles()[static_cast<std::size_t>(e.index)];
                changed_[static_cast<std::size_t>(e.index)] = true;
                switch (e.damage) {
                    case Damage::Good: writePicture(file, goodJpeg_); break;
                    case Damage::Missing: removePicture(file); break;
                    case Damage::Bitmap: writePicture(file, "BM\x36\x10\x0e\x00\x00\x00\x00\x00\x36\x00\x00\x00"); break;
                    case Damage::Empty: writePicture(file, ""); break;
                    case Damage::Truncated: writePicture(file, goodJpeg_.substr(0, static_cast<std::size_t>(e.cut))); break;
                }
                break;
            }
        }
    }

    Secondary secondaryState() {
        const bool window = f2().isShowing();
        const bool panel = f2().Panel2->visible();
        if (window) return panel ? Secondary::Tutorial : Secondary::Notice;
        return panel ? Secondary::HiddenWithPanel : Secondary::Closed;
    }

    struct Snapshot {
        TutorialState state;
        int front;
        Secondary secondary;
        std::string secondaryCaption;
        std::vector<std::string> secondaryLines;
        bool operator==(const Snapshot& o) const {
            return state.language == o.state.language && state.mapKind == o.state.mapKind &&
                   state.pageStep == o.state.pageStep && state.secondaryKind == o.state.secondaryKind &&
                   state.secondaryStep == o.state.secondaryStep &&
                   front == o.front && secondary == o.secondary && secondaryCaption == o.secondaryCaption &&
                   secondaryLines == o.secondaryLines;
        }
    };

    Snapshot snapshot() {
        return {state(), frontPage(), secondaryState(), f2().caption(), lines(f2().Memo1)};
    }

    // The secondary window's next state by its state table.
    // Every opening shows the notice of the tutorial opened, and every close ends
    // the tutorial under way.
    std::optional<Secondary> expectedSecondary(const Event& e, Secondary before, int stepBefore, bool failed) {
        if (e.kind == Event::MainButton && opensSecondary(e.index)) return Secondary::Notice;
        if (e.kind == Event::TitleBarClose) return Secondary::Closed;
        if (e.kind == Event::SecondaryButton) {
            if (e.index == 1) return Secondary::Closed;
            if (e.index == 2) return Secondary::Tutorial;
            // Next and Back close the window exactly when they reach the close row
            // or the finish row of the tutorial in hand.
            const int step = stepBefore + (e.index == 3 ? 1 : -1);
            bool closes = false;
            for (const ScriptEntry& entry : secondaryScript(state().secondaryKind))
                closes = closes || (entry.step == step && entry.effect.op == Op::CloseWindow);
            if (failed) return std::nullopt;  // a load that fails may come before or after the close
            return closes ? Secondary::Closed : Secondary::Tutorial;
        }
        return before;
    }

    static const char* secondaryCaptionFor(Language language, SecondaryKind kind) {
        const bool german = language == Language::German;
        switch (kind) {
            case SecondaryKind::GalacticConquest: return german ? "Galaktische Eroberungskarten" : "Galactic Conquest Maps";
            case SecondaryKind::Campaign: return german ? "Kampagnenkarten" : "Campaign Maps";
            case SecondaryKind::Mods: return german ? "Karten für Mods" : "Maps for Mods";
            case SecondaryKind::None: break;
        }
        return "";
    }

    static bool opensSecondary(int number) { return number == 10 || number == 21 || number == 22; }

    // The page, if any, that the rows a main-window click reaches bring to the
    // front: those of the counter its handler moved, run for the kind it leaves.
    std::optional<int> pageChosenBy(int number, const TutorialState& before) {
        int page = -1;
        int step = 0;
        if (number == 19 || number == 20) {
            page = 0;
            step = 7;
        } else {
            for (int p = 0; p < kPageCount; ++p) {
                if (mainButton(number) == pageNext(p)) page = p, step = before.pageStep[p] + 1;
                if (mainButton(number) == pageBack(p)) page = p, step = before.pageStep[p] - 1;
            }
        }
        if (page < 0) return std::nullopt;
        const MapKind kind = number == 19 ? MapKind::Ground : number == 20 ? MapKind::Space : before.mapKind;
        std::optional<int> chosen;
        for (const ScriptEntry& entry : pageTransitions(page)) {
            if (!selects(entry, step, kind)) continue;
            if (entry.effect.op == Op::ActivatePage) chosen = namedPage(page, kind, entry.effect.page);
            if (entry.effect.op == Op::Restart) chosen = 0;
        }
        return chosen;
    }

    // What one sequence carries from event to event.
    struct Sequence {
        unsigned seed = 0;
        std::vector<std::string> events{};
        std::vector<std::string> faults{};
        // A page whose counter a failed pass left at 0 or below: its Back button may
        // then take the counter lower than any row repairs (page 0 has no back row at
        // all, and a counter pushed from -1 to -2 selects nothing).
        std::array<bool, kPageCount> unrepaired{};
        // A failed pass may have left rows that the next pass runs.
        bool pendingRows = false;
    };

    void fault(Sequence& seq, const std::string& what) { seq.faults.push_back(what); }

    // The button a step key from another program presses while the keys are on:
    // Next or Back of the window last used, as an event of its own; none where
    // that window shows no such button.
    std::optional<Event> buttonOfStepKey(const Event& key) {
        if (!f1().windowOptions->isOn(platform::WindowOption::StepKeys)) return std::nullopt;
        platform::TForm& target = f1().windowOptions->stepKeyTarget();
        platform::TWinControl* container = target.visibleStepContainer();
        if (container == nullptr) return std::nullopt;
        platform::TButton* button = key.index == 1 ? container->stepNext() : container->stepBack();
        if (&target == &f1()) {
            const int number = numberOf(button);
            if (number >= 0) return Event{Event::MainButton, number};
        }
        for (int n = 1; n <= 4; ++n)
            if (&target == &f2() && secondaryButton(n) == button) return Event{Event::SecondaryButton, n};
        return std::nullopt;
    }

    // The window menu's items: their check marks say what is on, and choosing
    // one changes nothing of the tutorial.
    void checkMenuEvent(Sequence& seq, const Event& e) {
        const Snapshot before = snapshot();
        const std::size_t boxesBefore = boxes.size();
        const bool wasOn = f1().windowOptions->isOn(platform::WindowOption::StepKeys);
        // The menu belongs to the window on the screen.
        if (!f1().isShowing()) f1().show();
        apply(e);
        if (!(snapshot() == before)) fault(seq, "a window menu item changed the tutorial");
        const std::vector<platform::probe::MenuItem> items = platform::probe::windowMenu(f1());
        if (items.size() != 2) return fault(seq, "the window menu holds " + std::to_string(items.size()) + " items");
        const bool onTop = f1().windowOptions->isOn(platform::WindowOption::AlwaysOnTop);
        const bool keys = f1().windowOptions->isOn(platform::WindowOption::StepKeys);
        if (items[0].checked != onTop || items[1].checked != keys) fault(seq, "a check mark disagrees with its option");
        const std::string asked = onTop ? " (the menu says on top, the window is not)" : " (the menu says off, the window is on top)";
        if (platform::probe::staysOnTop(f1()) != onTop)
            fault(seq, "the main window's place on top disagrees with the menu" + asked);
        if (f2().isShowing() && platform::probe::staysOnTop(f2()) != onTop)
            fault(seq, "the secondary window's place on top disagrees with the menu" + asked);
        // Keys another program holds are said in one box and stay off; nothing
        // else ever shows a box.
        const bool refused = e.kind == Event::ToggleStepKeys && !wasOn && !keys && items[1].enabled;
        if (boxes.size() != boxesBefore + (refused ? 1 : 0))
            fault(seq, std::to_string(boxes.size() - boxesBefore) + " message boxes from a window menu item");
        for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
            if (boxes[i].kind != platform::MessageBoxKind::Plain || boxes[i].caption != "Mapping-Tutorial")
                fault(seq, "the box about taken step keys is not the simple message box");
    }

    // Runs one event and checks every rule that holds after it. A step key that
    // presses a button is checked as that button's press (`e`), delivered as the key (`via`).
    void step(Sequence& seq, const Event& e, const Event* via = nullptr) {
        if (e.kind == Event::ToggleOnTop || e.kind == Event::ToggleStepKeys) {
            seq.events.push_back(describe(e));
            return checkMenuEvent(seq, e);
        }
        if (e.kind == Event::StepKey) {
            if (const std::optional<Event> button = buttonOfStepKey(e); button && reachable(*button))
                return step(seq, *button, &e);
            // Off, or nothing to press: the key changes nothing.
            seq.events.push_back(describe(e));
            const Snapshot before = snapshot();
            const std::size_t boxesBefore = boxes.size();
            apply(e);
            if (!(snapshot() == before) || boxes.size() != boxesBefore) fault(seq, "a step key with nothing to press changed something");
            return;
        }
        if (!reachable(e)) return;  // not on the screen: no user can raise it
        seq.events.push_back(via != nullptr ? describe(*via) + "=" + describe(e) : describe(e));
        const Snapshot before = snapshot();
        const std::size_t boxesBefore = boxes.size();
        const bool pressed = pressable(e);
        apply(via != nullptr ? *via : e);

        std::size_t errorBoxes = 0;
        for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
            if (boxes[i].kind == platform::MessageBoxKind::Error) ++errorBoxes;
        const bool failed = errorBoxes > 0;
        const TutorialState& s = state();
        TForm1& f = f1();

        // A press on a disabled button does nothing at all.
        if ((e.kind == Event::MainButton || e.kind == Event::SecondaryButton) && !pressed) {
            if (!(snapshot() == before) || boxes.size() != boxesBefore) fault(seq, "a disabled button changed something");
            return;
        }

        // A pass ends at its first failing load: one error box at most, and only
        // from events that load pictures.
        const bool loads = (e.kind == Event::MainButton && rendersMainWindow(e.index)) ||
                           (e.kind == Event::SecondaryButton && e.index >= 2);
        if (errorBoxes > 1) fault(seq, std::to_string(errorBoxes) + " error boxes for one event");
        if (failed && !loads) fault(seq, "an error box from an event that loads nothing");
        for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
            if (boxes[i].caption != "Mapping-Tutorial") fault(seq, "a message box captioned \"" + boxes[i].caption + "\"");

        // Rules that hold whatever failed: the language lock comes first in every
        // pass, before anything that can fail; captions and the advanced tutorials
        // are never touched.
        if (s.language != Language::None && (f.Button11->enabled() || f.Button12->enabled()))
            fault(seq, "a language button is enabled after the language was chosen");
        for (platform::TButton* advanced : {f.Button23, f.Button24, f.Button25, f.Button26})
            if (advanced->enabled()) fault(seq, advanced->name() + " is enabled");
        if (f.caption() != kMainCaption) fault(seq, "main window caption \"" + f.caption() + "\"");
        if (std::find(kSecondaryCaptions.begin(), kSecondaryCaptions.end(), f2().caption()) == kSecondaryCaptions.end())
            fault(seq, "secondary window caption \"" + f2().caption() + "\"");
        if (frontPage() < 0 || frontPage() >= kPageCount) fault(seq, "no front page");

        // Each window keeps a kind of its own: the main window's is never a
        // secondary tutorial, and neither window's events change the other's kind.
        if (s.mapKind != MapKind::None && s.mapKind != MapKind::Ground && s.mapKind != MapKind::Space)
            fault(seq, "MapKind " + std::to_string(static_cast<int>(s.mapKind)));
        const bool opening = e.kind == Event::MainButton && opensSecondary(e.index);
        if (e.kind == Event::MainButton && !opening &&
            (s.secondaryKind != before.state.secondaryKind || s.secondaryStep != before.state.secondaryStep))
            fault(seq, "a main-window event changed the secondary tutorial");
        if ((opening || e.kind == Event::SecondaryButton || e.kind == Event::TitleBarClose) &&
            (s.mapKind != before.state.mapKind || s.pageStep != before.state.pageStep))
            fault(seq, "a secondary-window event changed the main window's tutorial");

        // The secondary window: one of its three states, the one its table gives.
        const Secondary now = secondaryState();
        if (f2().visible() != f2().isShowing()) fault(seq, "the secondary window's visible flag disagrees with the screen");
        if (const auto expected = expectedSecondary(e, before.secondary, before.state.secondaryStep, failed)) {
            if (*expected != now)
                fault(seq, std::string("secondary window ") + name(now) + ", expected " + name(*expected) + " (from " +
                               name(before.secondary) + ")");
        } else if (now != Secondary::Tutorial && now != Secondary::Closed) {
            fault(seq, std::string("secondary window ") + name(now) + " after a failed step");
        }
        if (now == Secondary::HiddenWithPanel) fault(seq, "the secondary window is hidden with its panel up");
        if (s.secondaryUnderWay != f2().Panel2->visible())
            fault(seq, std::string("the panel ") + (f2().Panel2->visible() ? "shows" : "is hidden") +
                           " though the state says a tutorial is " + (s.secondaryUnderWay ? "" : "not ") + "under way");
        // Outside the tutorial panel the counter is 0: every way into Closed or
        // Notice sets it so. With the panel up it selects a content step of the
        // tutorial in hand.
        if ((now == Secondary::Closed || now == Secondary::Notice) && s.secondaryStep != 0)
            fault(seq, "secondaryStep " + std::to_string(s.secondaryStep) + " in state " + name(now));
        if (now == Secondary::Tutorial) {
            bool content = false;
            for (const ScriptEntry& entry : secondaryScript(s.secondaryKind))
                content = content || (entry.step == s.secondaryStep && entry.effect.op == Op::Picture);
            if (!content) fault(seq, "the tutorial panel is up at secondaryStep " + std::to_string(s.secondaryStep));
        }
        if (opening) {
            if (s.secondaryStep != 0 || !lines(f2().Memo1).empty()) fault(seq, "opening did not reset the secondary tutorial");
            if (s.language != Language::None && f2().caption() != secondaryCaptionFor(s.language, s.secondaryKind))
                fault(seq, "opening left the caption \"" + f2().caption() + "\"");
        }

        // Rules about the main window's pass hold only after a pass that ran to its
        // end: a failing load leaves controls and counters as the pass had them.
        if (e.kind != Event::MainButton || !rendersMainWindow(e.index)) return;
        if (failed) {
            for (int p = 0; p < kPageCount; ++p)
                if (s.pageStep[p] <= 0) seq.unrepaired[p] = true;
            seq.pendingRows = true;
            return;
        }
        // A completed pass leaves no counter on a back or leave-forward step, so no
        // later pass runs one again; and the page in front is the one the click's
        // own rows chose, or the one the user was on. After a failed pass rows it
        // did not reach may still be pending, and the next pass runs them.
        for (int p = 0; p < kPageCount; ++p)
            if (restsOnTransition(p, s.pageStep[p], s.mapKind))
                fault(seq, "pageStep[" + std::to_string(p) + "] rests on its transition step " +
                               std::to_string(s.pageStep[p]));
        if (!seq.pendingRows) {
            const int expectedFront = pageChosenBy(e.index, before.state).value_or(before.front);
            if (frontPage() != expectedFront)
                fault(seq, "page " + std::to_string(frontPage()) + " in front, expected " + std::to_string(expectedFront));
        }
        seq.pendingRows = false;
        for (int p = 0; p < kPageCount; ++p) {
            if (s.pageStep[p] < 0 && !seq.unrepaired[p])
                fault(seq, "pageStep[" + std::to_string(p) + "] is " + std::to_string(s.pageStep[p]));
            if (s.pageStep[p] >= 0) seq.unrepaired[p] = false;
        }
        if (s.pageStep[0] == 6 && f.Weiter->enabled()) fault(seq, "Weiter enabled at the type selection");
        if (s.language == Language::English && (f.Button27->caption() == "Finish!") != (s.pageStep[kConclusionPage] == 3))
            fault(seq, "Button27 reads \"" + f.Button27->caption() + "\" at page 8 step " + std::to_string(s.pageStep[kConclusionPage]));
    }

    // A user's quick way into the middle of a tutorial, event by event.
    void guidedStart(Sequence& seq, std::mt19937& rng) {
        auto press = [&](int number) { step(seq, Event{Event::MainButton, number}); };
        press(rng() % 2 == 0 ? 11 : 12);
        if (rng() % 3 == 0) {
            for (int i = 0; i < 6; ++i) press(0);
        } else {
            press(29);
        }
        const int kinds[] = {19, 20, 21, 22, 10};
        const int kind = kinds[rng() % 5];
        press(kind);
        if (kind == 19 || kind == 20) {
            // Forward along the kind's path by the front page's Next button, half of
            // the time to its last pages and past the restart.
            int path = 4;  // and a few presses past the restart
            for (int page = 1; page < kPageCount; ++page)
                if (teaches(chapter(page), kind == 19 ? MapKind::Ground : MapKind::Space)) path += leaveForwardStep(page);
            const int presses = static_cast<int>(rng() % 2 == 0 ? rng() % path : path - 10 + rng() % 10);
            for (int i = 0; i < presses && seq.faults.empty(); ++i) press(numberOf(pageNext(frontPage())));
        } else if (f2().isShowing()) {
            step(seq, Event{Event::SecondaryButton, 2});
            const int presses = static_cast<int>(rng() % 8);
            for (int i = 0; i < presses && seq.faults.empty(); ++i) step(seq, Event{Event::SecondaryButton, 3});
        }
    }

    // Runs sequence `seed` on the windows as they are; returns its faults.
    Sequence runSequence(unsigned seed, int events) {
        Sequence seq{seed};
        std::mt19937 rng(seed);
        // Some sequences start with pictures already missing or damaged.
        if (rng() % 2 == 0) {
            const int damaged = 1 + static_cast<int>(rng() % 3);
            for (int i = 0; i < damaged; ++i) step(seq, randomPictureEvent(rng));
        }
        if (rng() % 2 == 0) guidedStart(seq, rng);
        for (int i = 0; i < events && seq.faults.empty(); ++i) step(seq, randomEvent(rng));
        return seq;
    }

    static int envInt(const char* name, int fallback) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
    }

    std::string goodJpeg_;
    std::vector<platform::TButton*> buttons_;
    std::array<platform::TButton*, kPageCount> next_{};
    std::array<platform::TButton*, kPageCount> back_{};
    std::vector<bool> changed_;  // by index into allPictureFiles()
};

// The sequences run in blocks of seeds, each block a test of its own, so that
// CTest runs them side by side. Block b runs the seeds b+1, b+1+kBlocks, ...: the
// count (KORVANTH_RANDOM_SEQUENCES) is shared out whatever it is. A single seed
// (KORVANTH_RANDOM_SEED) runs in block 0 alone.
constexpr int kBlocks = 24;

TEST_P(RandomEventsTest, EveryRuleHoldsAfterEveryEventOfRandomSequences) {
    const int block = GetParam();
    const int single = envInt("KORVANTH_RANDOM_SEED", -1);
    if (single >= 0 && block != 0) GTEST_SKIP() << "KORVANTH_RANDOM_SEED runs in block 0";
    const int count = single >= 0 ? 1 : envInt("KORVANTH_RANDOM_SEQUENCES", 2000);
    constexpr int kEventsPerSequence = 60;
    int failing = 0;
    bool first = true;
    for (int i = single >= 0 ? 0 : block; i < count && failing < 5; i += kBlocks) {
        const unsigned seed = single >= 0 ? static_cast<unsigned>(single) : static_cast<unsigned>(i + 1);
        if (!first) startOver();
        first = false;
        const Sequence seq = runSequence(seed, kEventsPerSequence);
        if (seq.faults.empty()) continue;
        ++failing;
        std::ostringstream events;
        for (std::size_t n = 0; n < seq.events.size(); ++n) events << (n ? ", " : "") << seq.events[n];
        ADD_FAILURE() << "seed " << seed << ": " << seq.faults.front() << "\n  after the events: " << events.str()
                      << "\n  replay: KORVANTH_RANDOM_SEED=" << seed
                      << " engine_tests --gtest_filter=RandomEventsTest.*";
    }
}

// No prefix: the tests are named RandomEventsTest.*, as the replay command asks.
INSTANTIATE_TEST_SUITE_P(, RandomEventsTest, ::testing::Range(0, kBlocks),
                         [](const ::testing::TestParamInfo<int>& info) { return "Block" + std::to_string(info.param); });

// The walkthrough that tools/run-tests.sh runs once more under LeakSanitizer: both
// tutorials to their restart in both languages, all three secondary tutorials to
// their finish and back to their close row, failing and damaged pictures, paints.
TEST_F(RandomEventsTest, FullWalkthroughOfBothWindows) {
    Sequence seq{0};
    auto press = [&](int number) { step(seq, Event{Event::MainButton, number}); };
    auto secondary = [&](int number) { step(seq, Event{Event::SecondaryButton, number}); };
    auto paint = [&] { step(seq, Event{Event::Paint}); };

    for (Language language : {Language::German, Language::English}) {
        fresh();
        press(language == Language::German ? 11 : 12);
        for (int i = 0; i < 6; ++i) press(0);
        press(30);
        for (int kind : {19, 20}) {
            press(kind);
            for (int page = 1; page < kPageCount; ++page) {
                if (!teaches(chapter(page), kind == 19 ? MapKind::Ground : MapKind::Space)) continue;
                for (int i = 0; i < leaveForwardStep(page); ++i) press(numberOf(pageNext(frontPage())));
                paint();
            }
            EXPECT_EQ(frontPage(), 0) << "the restart brings the introduction back";
            EXPECT_EQ(state().mapKind, MapKind::None);
        }
        for (int kind : {21, 22, 10}) {
            press(kind);
            secondary(2);
            for (int i = 0; i < 8 && f2().isShowing(); ++i) {
                secondary(3);
                paint();
            }
            EXPECT_FALSE(f2().isShowing()) << "the finish row closes the window";
            press(kind);
            secondary(2);
            secondary(4);  // the close row
            EXPECT_FALSE(f2().isShowing());
        }
        // A failing load and a damaged picture on screen.
        press(19);
        step(seq, Event{Event::Picture, 2, Damage::Missing});        // "Map Content1_G.jpg"
        press(numberOf(pageNext(frontPage())));
        step(seq, Event{Event::Picture, 2, Damage::Truncated, 200});
        press(numberOf(pageNext(frontPage())));
        paint();
        clickTab(1);
        paint();
    }
    for (const std::string& f : seq.faults) ADD_FAILURE() << f;
    EXPECT_GT(boxes.size(), 0u);
}

}  // namespace
}  // namespace korvanth::testing

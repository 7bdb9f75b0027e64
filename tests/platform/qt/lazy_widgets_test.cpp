// Widgets are made when their controls first show or are first asked for: at
// start-up only what the main window shows has them, and a control made later
// shows everything it was given meanwhile.
#include <QAccessible>
#include <QFont>
#include <QLabel>
#include <QTabBar>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/probe.h"
#include "platform/qt/native.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using platform::existingWidgetOf;

// Each helper answers with a set of control names, so a test can compare what has widgets, what
// the controls' state says and what the accessible tree holds, and a mismatch prints readable
// names. None of them may make a widget, because that would change the very thing being measured.
class LazyWidgetsTest : public TutorialTest {
protected:
    // The names of the form's controls that have their widgets.
    static std::set<std::string> withWidgets(const platform::TForm& form) {
        std::set<std::string> names;
        for (const platform::TControl* c : form.allControls()) {
            // existingWidgetOf gives null for a control without a widget. widgetOf would make the
            // missing widget, and every control would then count as having one.
            if (existingWidgetOf(*c) != nullptr) names.insert(c->name());
        }
        return names;
    }

    // The controls a user of the shown form could see, from the controls' own
    // state: each one and every parent visible, a sheet only while in front.
    static std::set<std::string> showingByState(const platform::TForm& form) {
        std::set<std::string> names;
        for (const platform::TControl* c : form.allControls()) {
            bool showing = true;
            // The climb runs from the control itself up to the form and stops at the first level
            // that hides it. A visible button directly on a sheet with page index 3, while page 0
            // is active, passes its own test, fails at the sheet and is left out. The form's own
            // visibility is not looked at, so the result means something only for a window that is
            // showing.
            for (const platform::TControl* p = c; p != &form && showing; p = p->parent()) {
                const auto* sheet = dynamic_cast<const platform::TTabSheet*>(p);
                const auto* pages = sheet != nullptr ? static_cast<const platform::TPageControl*>(sheet->parent()) : nullptr;
                // For a sheet the active page decides and visible() is not asked. The cast above
                // relies on the parent of a sheet being its page control.
                showing = sheet != nullptr ? pages->activePageIndex() == sheet->pageIndex() : p->visible();
            }
            if (showing) names.insert(c->name());
        }
        return names;
    }

    // The controls assistive technology finds below the form's window, walking
    // its accessible tree through what shows, as a screen reader explores it.
    static std::set<std::string> inAccessibleTree(const platform::TForm& form) {
        std::set<std::string> names;
        QWidget* window = existingWidgetOf(form);
        // A form without a window yields the empty set, and asking does not create the window.
        if (window == nullptr) return names;
        // A std::function is used because the lambda calls itself, which needs a declared name it
        // can capture by reference.
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                // Skipping an invisible node skips its whole subtree, so a control below a hidden
                // parent is not reported whatever its own state says.
                if (child == nullptr || child->state().invisible) continue;
                if (auto* widget = qobject_cast<QWidget*>(child->object())) {
                    // Widgets that stand for no control give null here and add no name, yet the
                    // walk still goes through them, since controls may lie further down.
                    if (const platform::TControl* c = platform::controlOfWidget(*widget)) names.insert(c->name());
                }
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(window));
        return names;
    }
};

TEST_F(LazyWidgetsTest, AtStartOnlyWhatTheMainWindowShowsHasWidgets) {
    f1().show();
    platform::probe::processEvents();
    // The comparison is for the exact set, so a widget made too early fails it just as a missing
    // one does. Of the sheets only TabSheet1, the one in front, is in it.
    EXPECT_EQ(withWidgets(f1()),
              (std::set<std::string>{"PageControl1", "TabSheet1", "Label1", "GroupBox1", "Button11", "Button12"}));
    // The secondary form lacks even its window, not just the widgets of its controls.
    EXPECT_EQ(existingWidgetOf(f2()), nullptr);
    EXPECT_TRUE(withWidgets(f2()).empty());
    // Every tab can be reached from the start, though its sheet has no widgets yet.
    EXPECT_EQ(platform::probe::tabNames(*f1().PageControl1).size(), static_cast<std::size_t>(kPageCount));
}

TEST_F(LazyWidgetsTest, ControlsGetTheirWidgetsWhenTheyFirstShow) {
    // The two lists are samples: a control named in neither is not checked. The actions call f1()
    // and f2() when they run, so they work on the forms that fresh() has left for the row.
    struct Row {
        const char* scenario;
        std::function<void()> act;
        std::vector<std::string> made;     // have their widgets now, and show
        std::vector<std::string> waiting;  // still have none
        bool secondary;                    // in the secondary window, else in the main one
    };
    constexpr bool main = false, secondary = true;
    const Row rows[] = {
        {"the language choice shows the introduction", [this] { click(f1().Button11); },
         {"Memo1", "Weiter", "Button5", "Button29", "Button30", "Button10"},
         {"GroupBox2", "Button19", "GroupBox3", "Kartenparameter"}, main},
        {"skipping the introduction shows the type selection",
         [this] {
             click(f1().Button11);
             click(f1().Button29);
         },
         {"GroupBox2", "Button19", "Button22", "GroupBox3", "Button23", "Button26"}, {"Kartenparameter", "Image1"}, main},
        {"a tab brings its sheet to the front with what shows on it",
         [this] {
             startTutorial(Language::German, MapKind::Ground);
             platform::probe::clickTab(*f1().PageControl1, 2);
         },
         {"TabSheet2", "Image2", "Memo3", "Button3", "Button4"}, {"TabSheet3", "Memo4", "TabSheet8", "Label2"}, main},
        {"the secondary window opens with its notice",
         [this] { startTutorial(Language::English, SecondaryKind::Campaign); },
         {"GroupBox1", "Label1", "Label2", "Panel1", "Label3", "Button1", "Button2"},
         {"Panel2", "Image1", "Memo1", "Button3", "Button4"}, secondary},
        {"the secondary tutorial's panel comes with its first step",
         [this] {
             startTutorial(Language::English, SecondaryKind::Campaign);
             click(f2().Button2);
         },
         {"Panel2", "Image1", "Memo1", "Button3", "Button4"}, {}, secondary},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        // Widgets stay once made, so without a new start a row would find those of the rows before
        // it and its waiting list would fail.
        fresh();
        f1().show();
        row.act();
        // The cast gives both branches the common type TForm, which the conditional needs to yield
        // one reference.
        platform::TForm& form = row.secondary ? static_cast<platform::TForm&>(f2()) : f1();
        // The set is taken once, before the isShowing probes below. Were it read again after each
        // probe, a widget made by asking could pass for one made by showing.
        const std::set<std::string> made = withWidgets(form);
        for (const std::string& name : row.made) {
            EXPECT_TRUE(made.count(name)) << name << " has no widget";
            EXPECT_TRUE(platform::probe::isShowing(form.control(name))) << name;
        }
        for (const std::string& name : row.waiting) EXPECT_FALSE(made.count(name)) << name << " was made too early";
    }
}

// Each row changes a control before it has its widget; the widget, made when
// a probe asks for it, shows the change.
TEST_F(LazyWidgetsTest, AWidgetMadeLaterShowsWhatItsControlWasGivenMeanwhile) {
    // A row runs in two halves: change works on a control that has no widget, and check then asks
    // for the widget and compares what it shows.
    struct Row {
        const char* what;
        std::function<void()> change;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"a caption, and a label as large as its text",
         [this] { f2().Label1->setCaption("Kurz"); },
         [this] {
             EXPECT_EQ(platform::probe::accessibleName(*f2().Label1), "Kurz");
             auto* label = static_cast<QLabel*>(platform::widgetOf(*f2().Label1));
             EXPECT_EQ(label->text(), QStringLiteral("Kurz"));
             // The label must have taken the size of the new text, "Kurz", and not that of the
             // caption it started with.
             EXPECT_EQ(label->size(), label->sizeHint());
         }},
        {"a tab's caption", [this] { f1().PageControl1->page(4)->setCaption("Wege"); },
         [this] { EXPECT_EQ(platform::probe::tabNames(*f1().PageControl1).at(4), "Wege"); }},
        {"the enabled state", [this] { f2().Button3->setEnabled(false); },
         [this] { EXPECT_FALSE(platform::probe::isEnabled(*f2().Button3)); }},
        {"the hidden state", [this] { f2().Button2->setVisible(false); },
         [this] { EXPECT_FALSE(platform::probe::isShowing(*f2().Button2)); }},
        {"a hint", [this] { f2().Panel1->setHint("Noch nicht"); },
         [this] { EXPECT_EQ(platform::probe::toolTip(*f2().Panel1), "Noch nicht"); }},
        {"a font", [this] { f2().Button1->setFont(platform::FontStyle::Large); },
         [this] { EXPECT_EQ(platform::widgetOf(*f2().Button1)->font().pixelSize(), 13); }},
        {"a text box's lines",
         [this] {
             platform::invokeGuarded([this] {
                 f2().Memo1->addLine("Erste Zeile");
                 f2().Memo1->addLine("Zweite Zeile");
             });
         },
         [this] {
             EXPECT_EQ(platform::probe::shownText(*f2().Memo1), "Erste Zeile\nZweite Zeile");
             // Two lines were added but one update is counted: the widget gets the finished text
             // when it is made, not a replay of each addLine.
             EXPECT_EQ(platform::probe::textUpdates(*f2().Memo1), 1);
         }},
        {"a picture box's description", [this] { f2().Image1->setDescription("Bild"); },
         [this] { EXPECT_EQ(platform::probe::accessibleName(*f2().Image1), "Bild"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fresh();
        row.change();
        // This has to stand between change and check, because check makes the widget. If a change
        // had already made one, the row would only prove that a live widget follows its control,
        // so the test stops here.
        ASSERT_TRUE(withWidgets(f1()).empty() && withWidgets(f2()).empty()) << "a change made a widget";
        row.check();
    }
}

// Whatever a user reached, assistive technology finds every control that shows,
// and none that does not.
TEST_F(LazyWidgetsTest, TheAccessibleTreeHoldsEveryControlThatShows) {
    struct Row {
        std::string reached;
        std::function<void()> act;
    };
    // A vector, unlike the fixed arrays of the other tests, because the rows for the pages are
    // added in a loop below.
    std::vector<Row> rows = {
        {"the start", [] {}},
        {"the introduction", [this] { click(f1().Button11); }},
        {"the type selection",
         [this] {
             click(f1().Button12);
             click(f1().Button29);
         }},
        {"the secondary tutorial's first step",
         [this] {
             startTutorial(Language::German, SecondaryKind::Campaign);
             click(f2().Button2);
         }},
    };
    // Page 0 is already covered by the row for the start, so the loop begins at 1 and adds
    // kPageCount - 1 rows. The page number is captured by value, since the action runs long after
    // the loop variable is gone.
    for (int page = 1; page < kPageCount; ++page) {
        rows.push_back({"page " + std::to_string(page) + " by its tab", [this, page] {
                            startTutorial(Language::English, MapKind::Space);
                            clickTab(page);
                        }});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reached);
        fresh();
        f1().show();
        row.act();
        platform::probe::processEvents();
        for (const platform::TForm* form : {static_cast<const platform::TForm*>(&f1()), static_cast<const platform::TForm*>(&f2())}) {
            // A window that is not showing has to be skipped: showingByState judges by the
            // controls alone and could name controls of a window never opened, while its
            // accessible tree is empty.
            if (!form->isShowing()) continue;
            // Equality of the sets checks both directions: a control that shows but cannot be
            // found fails, and so does one that is found but does not show.
            EXPECT_EQ(inAccessibleTree(*form), showingByState(*form)) << form->name();
        }
    }
}

TEST_F(LazyWidgetsTest, APageBroughtToTheFrontBeforeTheWindowShowsIsTheOneItShows) {
    // No widget exists yet, so the index can only be kept in the control. The tab bar made by
    // show() has to start from it.
    f1().PageControl1->setActivePageIndex(3);
    f1().show();
    auto* tabs = platform::widgetOf(*f1().PageControl1)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_TRUE(platform::probe::isShowing(*f1().Memo4));
    // existingWidgetOf is needed here as well, since asking through widgetOf would make the widget
    // whose absence is expected.
    EXPECT_EQ(existingWidgetOf(*f1().TabSheet1), nullptr) << "the first sheet never showed";
}

}  // namespace
}  // namespace korvanth::testing

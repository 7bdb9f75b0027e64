// What assistive technology sees: names, text, pictures, and the notice that a
// text box shows a new step.
#include <QAccessible>
#include <QTabBar>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace korvanth::testing {
namespace {

std::string nameOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface == nullptr ? std::string("(no interface)") : iface->text(QAccessible::Name).toStdString();
}

// Text changes reported for each widget while a test observes them.
std::map<QObject*, std::vector<QString>>& reportedText() {
    static std::map<QObject*, std::vector<QString>> reported;
    return reported;
}

void recordUpdate(QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::TextUpdated:
            reportedText()[event->object()].push_back(static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
            break;
        case QAccessible::TextInserted:
            reportedText()[event->object()].push_back(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
            break;
        default: break;
    }
}

class AccessibilityTest : public TutorialTest {
protected:
    void TearDown() override {
        platform::setAccessibilityNoticeObserver(nullptr);
        reportedText().clear();
        TutorialTest::TearDown();
    }
    // Qt hands notices to assistive technology only while a screen reader is
    // active; the platform shows them to tests all the same.
    void observeUpdates() {
        reportedText().clear();
        platform::setAccessibilityNoticeObserver(recordUpdate);
    }
    static std::vector<QString> reported(const platform::TControl* control) {
        auto found = reportedText().find(control->widget());
        return found == reportedText().end() ? std::vector<QString>{} : found->second;
    }
};

TEST_F(AccessibilityTest, EveryCaptionedControlIsNamedByItsCaptionInBothLanguages) {
    for (Language language : {Language::German, Language::English}) {
        SCOPED_TRACE(language == Language::German ? "German" : "English");
        fresh();
        startTutorial(language, MapKind::Ground);
        int named = 0;
        for (platform::TForm* form : {static_cast<platform::TForm*>(&f1()), static_cast<platform::TForm*>(&f2())}) {
            for (platform::TControl* c : form->allControls()) {
                const bool captioned = dynamic_cast<platform::TButton*>(c) != nullptr ||
                                       dynamic_cast<platform::TLabel*>(c) != nullptr ||
                                       dynamic_cast<platform::TGroupBox*>(c) != nullptr;
                if (!captioned) continue;
                ++named;
                EXPECT_EQ(nameOf(c->widget()), c->caption()) << form->name() << "." << c->name();
            }
        }
        EXPECT_GT(named, 40);
        // Tabs are named by their captions, as the render pass sets them.
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(f1().PageControl1->tabBar());
        ASSERT_NE(tabs, nullptr);
        std::vector<std::string> tabNames;
        for (int i = 0; i < tabs->childCount(); ++i) {
            if (tabs->child(i)->role() == QAccessible::PageTab)
                tabNames.push_back(tabs->child(i)->text(QAccessible::Name).toStdString());
        }
        ASSERT_EQ(tabNames.size(), static_cast<std::size_t>(kPageCount));
        for (int page = 0; page < kPageCount; ++page)
            EXPECT_EQ(tabNames[static_cast<std::size_t>(page)], f1().PageControl1->page(page)->caption()) << "tab " << page;
    }
}

TEST_F(AccessibilityTest, TextBoxesExposeTheirLinesAndPicturesAreNamedGraphics) {
    startTutorial(Language::English, MapKind::Ground);
    next(1);
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(f1().Memo2->widget());
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(memo->textInterface(), nullptr);
    QString expected;
    for (const std::string& line : f1().Memo2->lines())
        expected += (expected.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(line);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(memo->textInterface()->text(0, memo->textInterface()->characterCount()), expected);
    EXPECT_TRUE(memo->state().readOnly);

    for (platform::TImage* image : {f1().Image1, f1().Image2, f1().Image7, f2().Image1}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(image->widget());
        ASSERT_NE(iface, nullptr) << image->name();
        EXPECT_EQ(iface->role(), QAccessible::Graphic) << image->name();
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << image->name();
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty()) << image->name();
    }
}

// A screen reader hears a new step: Next, Back and the secondary tutorial's steps
// report the new text of their box; boxes whose text stayed the same are quiet.
TEST_F(AccessibilityTest, ANewStepIsReportedForItsTextBoxOnly) {
    startTutorial(Language::German, MapKind::Ground);
    observeUpdates();
    next(1);
    ASSERT_FALSE(f1().Memo2->lines().empty());
    const std::vector<QString> forMemo2 = reported(f1().Memo2);
    ASSERT_EQ(forMemo2.size(), 1u) << "one report per new step";
    EXPECT_TRUE(forMemo2.front().contains(QString::fromStdString(f1().Memo2->lines().front())));
    for (platform::TMemo* quiet : {f1().Memo1, f1().Memo3, f1().Memo9})
        EXPECT_TRUE(reported(quiet).empty()) << quiet->name() << " kept its text";

    reportedText().clear();
    back(1);
    EXPECT_EQ(reported(f1().Memo2).size(), 1u) << "Back shows a new step too";

    reportedText().clear();
    click(f1().Button21);
    click(f2().Button2);
    click(f2().Button3);
    EXPECT_EQ(reported(f2().Memo1).size(), 2u) << "each step of the secondary tutorial";
}

}  // namespace
}  // namespace korvanth::testing

// What assistive technology sees: names, text, pictures, and the notice that a
// text box shows a new step.
#include <QAccessible>
#include <QPlainTextEdit>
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

class AccessibilityTest : public TutorialTest {
protected:
    // Qt tells assistive technology of every change of a text box's document (as
    // a text update event, sent while a screen reader listens); the test counts
    // the changes themselves, which it can see without one.
    void countTextChanges(std::initializer_list<platform::TMemo*> memos) {
        changes_.clear();
        for (platform::TMemo* memo : memos) {
            auto* edit = qobject_cast<QPlainTextEdit*>(memo->widget());
            ASSERT_NE(edit, nullptr) << memo->name();
            changes_[memo];
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, memo] { ++changes_[memo]; });
        }
    }
    int changes(platform::TMemo* memo) { return changes_.at(memo); }
    void resetCounts() {
        for (auto& entry : changes_) entry.second = 0;
    }

private:
    std::map<platform::TMemo*, int> changes_;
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
// change their text box once; boxes whose lines stayed the same are not touched.
TEST_F(AccessibilityTest, ANewStepChangesItsTextBoxOnlyAndOnce) {
    startTutorial(Language::German, MapKind::Ground);
    countTextChanges({f1().Memo1, f1().Memo2, f1().Memo3, f1().Memo9, f2().Memo1});
    next(1);
    ASSERT_FALSE(f1().Memo2->lines().empty());
    EXPECT_EQ(changes(f1().Memo2), 1) << "one report per new step";
    const QString shown = qobject_cast<QPlainTextEdit*>(f1().Memo2->widget())->toPlainText();
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(f1().Memo2->lines().front())));
    for (platform::TMemo* quiet : {f1().Memo1, f1().Memo3, f1().Memo9})
        EXPECT_EQ(changes(quiet), 0) << quiet->name() << " kept its lines";

    resetCounts();
    back(1);
    EXPECT_EQ(changes(f1().Memo2), 1) << "Back shows a new step too";

    resetCounts();
    clickTab(0);  // the type selection lives on the introduction
    click(f1().Button21);
    click(f2().Button2);
    click(f2().Button3);
    EXPECT_EQ(changes(f2().Memo1), 2) << "each step of the secondary tutorial";
}

}  // namespace
}  // namespace korvanth::testing

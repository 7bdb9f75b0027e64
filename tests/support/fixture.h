#pragma once
// A fresh pair of windows per test, offscreen, in a scratch working directory
// with its own copy of the picture set; message boxes are recorded, not shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/tutorial_state.h"
#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace korvanth::testing {

struct RecordedBox {
    platform::MessageBoxKind kind;
    std::string caption;
    std::string text;
};

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Presses a button as a user would (ignored while it or its page is disabled).
    void click(platform::TButton* button);
    // Brings a page to the front by its tab.
    void clickTab(int page);

    // Picture folder of the scratch directory.
    std::filesystem::path pictures() const { return dir_ / "pictures"; }
    void removePicture(const std::string& name);
    void writePicture(const std::string& name, const std::string& bytes);

    std::vector<std::string> lines(const platform::TMemo* memo) const { return memo->lines(); }
    // The picture path an image last loaded successfully ("" when none).
    static std::string shown(const platform::TImage* image) { return image->picture().source(); }

    TForm1& f1() { return *form1_; }
    TForm2& f2() { return *form2_; }
    TutorialState& state() { return tutorialState; }

    std::vector<RecordedBox> boxes;

private:
    std::filesystem::path dir_;
    std::filesystem::path previousDir_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
};

// Walks to a given state quickly: language, then a map kind from step 6.
void startTutorial(TutorialTest& test, Language language, MapKind kind);

}  // namespace korvanth::testing

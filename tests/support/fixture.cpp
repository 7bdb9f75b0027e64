#include "support/fixture.h"

#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <random>

#include "ui/jpeg_picture.h"

namespace korvanth::testing {

namespace {

platform::TApplication& application() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static platform::TApplication app(argc, argv);
    static bool initialised = [] {
        app.Initialize();
        app.setTitle("Mapping-Tutorial");
        registerJpegFormat();
        return true;
    }();
    (void)initialised;
    return app;
}

std::filesystem::path sourcePictures() {
    const char* source = std::getenv("KORVANTH_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "pictures";
}

}  // namespace

void TutorialTest::SetUp() {
    platform::TApplication& app = application();
    app.setMessageBoxPresenter([this](platform::MessageBoxKind kind, const std::string& caption, const std::string& text) {
        boxes.push_back({kind, caption, text});
    });
    previousDir_ = std::filesystem::current_path();
    std::random_device seed;
    dir_ = std::filesystem::temp_directory_path() / ("korvanth-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dir_ / "pictures");
    if (std::filesystem::exists(sourcePictures())) {
        for (const auto& entry : std::filesystem::directory_iterator(sourcePictures())) {
            if (entry.path().extension() == ".jpg") std::filesystem::copy_file(entry.path(), dir_ / "pictures" / entry.path().filename());
        }
    }
    std::filesystem::current_path(dir_);
    tutorialState = TutorialState{};
    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
    form2_ = std::make_unique<TForm2>();
    Form2 = form2_.get();
}

void TutorialTest::TearDown() {
    form2_.reset();
    form1_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
    std::filesystem::current_path(previousDir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    application().setMessageBoxPresenter(nullptr);
}

void TutorialTest::click(platform::TButton* button) { button->click(); }

void TutorialTest::clickTab(int page) { f1().PageControl1->setActivePageIndex(page); }

void TutorialTest::removePicture(const std::string& name) { std::filesystem::remove(pictures() / name); }

void TutorialTest::writePicture(const std::string& name, const std::string& bytes) {
    std::ofstream(pictures() / name, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace korvanth::testing

#include "support/fixture.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <unistd.h>
#endif

#include "app/startup.h"
#include "engine/steps.h"

#include "support/picture_samples.h"

namespace korvanth::testing {

namespace {

// The program of the whole test run, made for the first test that needs it.
std::optional<Program>& programSlot() {
    static std::optional<Program> program;
    return program;
}

// Each test, and each random sequence, makes its windows anew, and with them
// pixel buffers of a window's size that the allocator would otherwise map and
// unmap, and fault in page by page, every time.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

Program& program() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    if (!programSlot()) {
        keepFreedMemory();
        programSlot().emplace(argc, argv);
    }
    return *programSlot();
}

// Ends the program once the tests have run, before the test program's main()
// returns; left to the slot's destructor at exit it would end after the toolkit.
class EndProgram : public ::testing::Environment {
public:
    void TearDown() override { programSlot().reset(); }
};
::testing::Environment* const endProgram = ::testing::AddGlobalTestEnvironment(new EndProgram);

// Where the scratch folders go: in memory where the system has a folder for it,
// since every test writes and removes a whole picture set, and every random
// sequence writes back the pictures it damaged (on this machine's disk the
// writing was a quarter of the sequences' time); else the temporary folder.
std::filesystem::path scratchRoot() {
#ifdef __linux__
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
#endif
    return std::filesystem::temp_directory_path();
}

// A small valid JPEG (8 x 8 grey), encoded once.
const std::string& tinyJpeg() {
    static const std::string bytes = [] {
        samples::JpegRecipe recipe;
        recipe.width = 8;
        recipe.height = 8;
        recipe.solid = true;
        recipe.r = recipe.g = recipe.b = 128;
        return samples::makeJpeg(recipe);
    }();
    return bytes;
}

}  // namespace

const std::vector<std::string>& allPictureFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names = {"Spacemap_error_D.jpg", "Spacemap_error_E.jpg", "Map Content1_G.jpg",
                                          "Map Content1_S.jpg",   "Map Content2_G.jpg",   "Map Content2_S.jpg",
                                          "Wasser1_G.jpg",        "Wasser2_G.jpg",        "wasser3_G.jpg",
                                          "wasser4_G.jpg",        "Natur1_G.jpg",         "Natur1_S.jpg",
                                          "Natur2_G.jpg",         "Natur2_S.jpg",         "xml.jpg",
                                          "Logo.jpg"};
        for (int i = 1; i <= 5; ++i) names.push_back("Textur" + std::to_string(i) + "_G.jpg");
        for (int i = 1; i <= 5; ++i) names.push_back("Hoehe" + std::to_string(i) + "_G.jpg");
        for (int i = 1; i <= 3; ++i) names.push_back("Begehbarkeit" + std::to_string(i) + "_G.jpg");
        for (int i = 1; i <= 8; ++i) names.push_back("Objekt" + std::to_string(i) + "_G.jpg");
        for (int i = 1; i <= 7; ++i) names.push_back("Objekt" + std::to_string(i) + "_S.jpg");
        for (int i = 1; i <= 5; ++i) names.push_back("GalacticConquest" + std::to_string(i) + ".jpg");
        return names;
    }();
    return files;
}

void TutorialTest::SetUp() {
    Program& tutorial = program();
    boxes.clear();
    tutorial.application().setMessageBoxPresenter(
        [this](platform::MessageBoxKind kind, const std::string& caption, const std::string& text) {
            boxes.push_back({kind, caption, text});
        });
    previousDir_ = std::filesystem::current_path();
    std::random_device seed;
    dir_ = scratchRoot() / ("korvanth-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dir_ / "pictures");
    std::filesystem::current_path(dir_);
    // Tests see the tutorial's behaviour, not its artwork: every picture name gets
    // a small valid JPEG of its own.
    for (const std::string& name : allPictureFiles()) writePicture(name, tinyJpeg());
    tutorial.openWindows();
}

void TutorialTest::TearDown() {
    program().closeWindows();
    std::filesystem::current_path(previousDir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    program().application().setMessageBoxPresenter(nullptr);
}

void TutorialTest::freshWindows(const std::function<void()>& whileClosed) {
    program().closeWindows();
    whileClosed();
    boxes.clear();
    program().openWindows();
}

TutorialState& TutorialTest::state() { return program().state(); }

void TutorialTest::click(platform::TButton* button) { button->click(); }

void TutorialTest::clickTab(int page) { f1().PageControl1->setActivePageIndex(page); }

platform::TButton* TutorialTest::nextButton(int page) {
    return dynamic_cast<platform::TButton*>(f1().findControl(chapter(page).next));
}

platform::TButton* TutorialTest::backButton(int page) {
    return dynamic_cast<platform::TButton*>(f1().findControl(chapter(page).back));
}

int leaveForwardStep(int page) {
    for (const ScriptEntry& entry : pageTransitions(page)) {
        const Effect& e = entry.effect;
        if ((e.op == Op::ActivatePage && e.page == kNextPage) || e.op == Op::Restart) return entry.step;
    }
    return 0;
}

platform::TMemo* TutorialTest::memo(int page) {
    return dynamic_cast<platform::TMemo*>(f1().findControl(chapter(page).memo));
}

platform::TImage* TutorialTest::image(int page) {
    return dynamic_cast<platform::TImage*>(f1().findControl(chapter(page).image));
}

void TutorialTest::renderAt(Language language, MapKind kind, int page, int step) {
    state() = TutorialState{};
    state().language = language;
    state().mapKind = kind;
    state().pageStep[static_cast<std::size_t>(page)] = step;
    platform::invokeGuarded([this] { f1().steps(); });
}

void TutorialTest::expectLinesFit(int page) {
    clickTab(page);
    const platform::TMemo* box = memo(page);
    ASSERT_LT(box->visibleHeight(), box->bounds().height) << "text box not laid out";
    ASSERT_GT(box->visibleHeight(), 0);
    EXPECT_LE(box->textHeight(), box->visibleHeight());
}

void TutorialTest::next(int page, int times) {
    for (int i = 0; i < times; ++i) click(nextButton(page));
}

void TutorialTest::back(int page, int times) {
    for (int i = 0; i < times; ++i) click(backButton(page));
}

void TutorialTest::walkToPage(int page) {
    // Presses from step 0 to the leave-forward step of each page on the way.
    for (int p = 1; p < page; ++p) {
        if (!teaches(chapter(p), state().mapKind)) continue;
        next(p, leaveForwardStep(p));
    }
}

void TutorialTest::startTutorial(Language language, MapKind kind) {
    click(language == Language::German ? f1().Button11 : f1().Button12);
    click(f1().Button29);
    switch (kind) {
        case MapKind::Ground: click(f1().Button19); break;
        case MapKind::Space: click(f1().Button20); break;
        case MapKind::None: break;
    }
}

void TutorialTest::startTutorial(Language language, SecondaryKind kind) {
    startTutorial(language, MapKind::None);
    openSecondary(kind);
}

void TutorialTest::openSecondary(SecondaryKind kind) {
    switch (kind) {
        case SecondaryKind::GalacticConquest: click(f1().Button21); break;
        case SecondaryKind::Campaign: click(f1().Button22); break;
        case SecondaryKind::Mods: click(f1().Button10); break;
        case SecondaryKind::None: break;
    }
}

void TutorialTest::removePicture(const std::string& name) { std::filesystem::remove(pictures() / name); }

void TutorialTest::writePicture(const std::string& name, const std::string& bytes) {
    std::ofstream(pictures() / name, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace korvanth::testing
